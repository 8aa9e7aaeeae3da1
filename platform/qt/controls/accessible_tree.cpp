// SPDX-License-Identifier: GPL-3.0-or-later
// A window's accessibility tree as a screen reader walks it, for tests.
#include "platform/qt/windows/window_object.h"
#include "platform/seams.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QMetaEnum>

namespace {

// Flattens a window's accessibility tree into a list, a parent before its children and one level
// less deep. AccessibleTreeOf starts at the window's widget with depth 0, and Walk appends to the
// one vector passed down the recursion. A null or invalid node is left out together with
// everything below it.
void Walk(QAccessibleInterface* node, int depth, std::vector<AccessibleNode>& tree) {
    if (node == nullptr || !node->isValid()) {
        return;
    }
    const HWND control = node->object() != nullptr ? OwnWindow(node->object()) : nullptr;
    // A top-level window, or a node without a window of its own, gets id -1.
    const bool isControl = control != nullptr && control->kind != WindowKind::TopLevel;
    const char* role = QMetaEnum::fromType<QAccessible::Role>().valueToKey(node->role());
    tree.push_back({depth, role != nullptr ? role : "", node->text(QAccessible::Name).toStdString(),
                    isControl ? control->id : -1});
    for (int i = 0; i < node->childCount(); ++i) {
        Walk(node->child(i), depth + 1, tree);
    }
}

} // namespace

std::vector<AccessibleNode> AccessibleTreeOf(HWND window) {
    std::vector<AccessibleNode> tree;
    WindowObject* object = LiveWindow(window);
    if (object != nullptr && object->widget != nullptr) {
        Walk(QAccessible::queryAccessibleInterface(object->widget), 0, tree);
    }
    return tree;
}
