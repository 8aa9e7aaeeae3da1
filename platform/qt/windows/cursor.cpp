// SPDX-License-Identifier: GPL-3.0-or-later
// Cursors: the hourglass as an override cursor until the arrow is set again.
#include "platform/qt/windows/test_mode.h"
#include "platform/windows.h"

#include <QApplication>
#include <QGuiApplication>

struct CursorObject {
    Qt::CursorShape shape;
};

const char* const IDC_ARROW = MAKEINTRESOURCE(32512);
const char* const IDC_WAIT = MAKEINTRESOURCE(32514);

namespace {
CursorObject arrowCursor{Qt::ArrowCursor};
CursorObject waitCursor{Qt::WaitCursor};
HCURSOR current = &arrowCursor;
} // namespace

HCURSOR LoadCursor(HINSTANCE, const char* name) {
    if (name == IDC_ARROW) {
        return &arrowCursor;
    }
    if (name == IDC_WAIT) {
        return &waitCursor;
    }
    return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR previous = current;
    if (cursor == nullptr || QApplication::instance() == nullptr) {
        return previous;
    }
    current = cursor;
    while (QApplication::overrideCursor() != nullptr) {
        QApplication::restoreOverrideCursor();
    }
    if (cursor->shape != Qt::ArrowCursor) {
        QApplication::setOverrideCursor(QCursor(cursor->shape));
    }
    // The long job that follows does not run the event loop: show the cursor now.
    if (!InTestMode()) {
        QGuiApplication::sync();
    }
    return previous;
}
