// SPDX-License-Identifier: GPL-3.0-or-later
// Labels are found by where they stand, not by template order: the main
// window lists its labels after all of its fields.
#include "platform/qt/controls/accessible_names.h"

#include "platform/qt/controls/controls.h"
#include "platform/qt/controls/text_encoding.h"
#include "platform/qt/windows/window_object.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace {

// How far a label may stand from its field, in dialog units.
constexpr int MostGapLeft = 24;
constexpr int MostGapAbove = 8;
// A combo box's template height holds its dropped-down list; its row is its edit's.
constexpr int ComboRowHeight = 12;

struct Box {
    int left, top, right, bottom;
};

Box RowOf(const ControlTemplate& c) {
    const int height = c.kind == ControlClass::ComboBox ? std::min(c.cy, ComboRowHeight) : c.cy;
    return {c.x, c.y, c.x + c.cx, c.y + height};
}

bool IsTextLabel(const ControlTemplate& c) {
    const DWORD type = c.style & 0x1F;
    return c.kind == ControlClass::Static && c.text[0] != '\0' &&
           (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT);
}

bool RowsMeet(const Box& a, const Box& b) {
    return a.top < b.bottom && b.top < a.bottom;
}

// Whether a control other than a label lies on the row between the label's right edge and the field.
bool ControlBetween(const DialogTemplate& t, std::size_t field, const Box& label) {
    const Box f = RowOf(t.controls[field]);
    for (std::size_t i = 0; i < t.controlCount; ++i) {
        const ControlTemplate& c = t.controls[i];
        if (i == field || c.kind == ControlClass::Static) {
            continue;
        }
        const Box b = RowOf(c);
        if (RowsMeet(b, f) && b.left >= label.right - 1 && b.right <= f.left + 1) {
            return true;
        }
    }
    return false;
}

int LabelLeftOf(const DialogTemplate& t, std::size_t field) {
    const Box f = RowOf(t.controls[field]);
    int best = -1;
    int bestGap = MostGapLeft + 1;
    for (std::size_t i = 0; i < t.controlCount; ++i) {
        if (!IsTextLabel(t.controls[i])) {
            continue;
        }
        const Box l = RowOf(t.controls[i]);
        const int gap = f.left - l.right;
        if (RowsMeet(l, f) && gap >= -1 && gap < bestGap && !ControlBetween(t, field, l)) {
            best = static_cast<int>(i);
            bestGap = gap;
        }
    }
    return best;
}

int LabelAbove(const DialogTemplate& t, std::size_t field) {
    const Box f = RowOf(t.controls[field]);
    int best = -1;
    int bestGap = MostGapAbove + 1;
    for (std::size_t i = 0; i < t.controlCount; ++i) {
        if (!IsTextLabel(t.controls[i])) {
            continue;
        }
        const Box l = RowOf(t.controls[i]);
        const int gap = f.top - l.bottom;
        if (gap >= -1 && gap < bestGap && l.left >= f.left - 4 && l.left < f.right) {
            best = static_cast<int>(i);
            bestGap = gap;
        }
    }
    return best;
}

bool IsCaptionlessButton(const ControlTemplate& c) {
    return c.kind == ControlClass::Button && c.text[0] == '\0';
}

// The field a captionless button stands against: the control before it in the template, ending where it begins.
int FieldOfButton(const DialogTemplate& t, std::size_t button) {
    if (button == 0) {
        return -1;
    }
    const ControlTemplate& before = t.controls[button - 1];
    const Box b = RowOf(t.controls[button]);
    const Box f = RowOf(before);
    const bool against = RowsMeet(b, f) && b.left - f.right >= -1 && b.left - f.right <= 2;
    return before.kind != ControlClass::Static && against ? static_cast<int>(button - 1) : -1;
}

QString NameOf(const ControlTemplate& label) {
    const QString text = FromWindows1252(label.text);
    return (label.style & SS_NOPREFIX) != 0 ? text : WithoutMnemonic(text);
}

void NameWidget(QWidget& widget, const QString& name) {
    widget.setAccessibleName(name);
    // The edit inside a combo box is what takes the focus and what a reader announces.
    if (auto* combo = qobject_cast<QComboBox*>(&widget); combo != nullptr && combo->lineEdit()) {
        combo->lineEdit()->setAccessibleName(name);
    }
}

} // namespace

int LabelIndexOf(const DialogTemplate& t, std::size_t index) {
    if (index >= t.controlCount || t.controls[index].kind == ControlClass::Static) {
        return -1;
    }
    if (IsCaptionlessButton(t.controls[index])) {
        const int field = FieldOfButton(t, index);
        if (field >= 0) {
            return LabelIndexOf(t, static_cast<std::size_t>(field));
        }
    }
    const int left = LabelLeftOf(t, index);
    return left >= 0 ? left : LabelAbove(t, index);
}

void NameControlFromLabel(const DialogTemplate& t, std::size_t index, HWND control) {
    const ControlTemplate& c = t.controls[index];
    if (control->widget != nullptr && c.accessibleName != nullptr) {
        NameWidget(*control->widget, FromWindows1252(c.accessibleName));
        return;
    }
    // A button with a caption is named by its caption already; a label by its text.
    if (control->widget == nullptr || c.kind == ControlClass::Static ||
        (c.kind == ControlClass::Button && c.text[0] != '\0')) {
        return;
    }
    const int label = LabelIndexOf(t, index);
    if (label < 0) {
        return;
    }
    NameWidget(*control->widget, NameOf(t.controls[label]));
}
