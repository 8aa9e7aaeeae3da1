// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/typing_limit.h"

#include "platform/qt/controls/closest_letters.h"
#include "platform/qt/controls/text_encoding.h"
#include "platform/qt/windows/window_object.h"

#include <limits>

QValidator::State TypingValidator::validate(QString& input, int& position) const {
    if (!FitsWindows1252(input)) {
        // Before and after the cursor apart, so it stays behind what was typed.
        const StorableText before = ClosestWindows1252(input.left(position));
        const StorableText after = ClosestWindows1252(input.mid(position));
        input = before.text + after.text;
        position = static_cast<int>(before.text.size());
        if (before.refused + after.refused > 0 && refused_) {
            refused_();
        }
    }
    // A text longer than the limit (set by the program) may still be shortened.
    if (input.size() > limit_ && input.size() > accepted_) {
        return Invalid;
    }
    return Acceptable;
}

int LimitFromMessage(unsigned long long wParam) {
    if (wParam == 0 || wParam > static_cast<unsigned long long>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(wParam);
}

void TellCharacterRefused(HWND control, UINT code) {
    MessageBeep(0);
    WindowObject* c = LiveWindow(control);
    if (c != nullptr && c->parent != nullptr) {
        PostMessage(c->parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(c->id), static_cast<WORD>(code)),
                    reinterpret_cast<LPARAM>(control));
    }
}
