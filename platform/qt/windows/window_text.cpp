// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of windows and dialog items, numbers in items, check marks.
#include "platform/qt/controls/controls.h"
#include "platform/qt/controls/text_encoding.h"
#include "platform/qt/windows/window_object.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

// Reads and writes the text of windows and dialog items as Windows-1252, turns item text into
// numbers and back, and sets or reads check marks. The calls that take a dialog and an ID find the
// item with GetDlgItem, and the text and number calls then mostly pass through GetWindowText or
// SetWindowText. Those two send a control WM_GETTEXT or WM_SETTEXT, while a window without a
// control has its widget's title read or set. The check mark calls send button messages straight
// to the item.
int GetWindowText(HWND window, char* buffer, int size) {
    WindowObject* w = LiveWindow(window);
    if (w == nullptr || buffer == nullptr || size <= 0) {
        if (buffer != nullptr && size > 0) {
            buffer[0] = '\0';
        }
        return 0;
    }
    buffer[0] = '\0'; // a control without a text of its own (a list box) leaves it empty
    if (w->control != nullptr) {
        return static_cast<int>(
            SendMessage(window, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
    }
    if (w->widget == nullptr) {
        buffer[0] = '\0';
        return 0;
    }
    return CopyOut(ToWindows1252(w->widget->windowTitle()), buffer, size);
}

BOOL SetWindowText(HWND window, const char* text) {
    WindowObject* w = LiveWindow(window);
    if (w == nullptr) {
        return FALSE;
    }
    if (w->control != nullptr) {
        return SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text != nullptr ? text : "")) != 0 ? TRUE
                                                                                                              : FALSE;
    }
    if (w->widget == nullptr) {
        return FALSE;
    }
    w->widget->setWindowTitle(FromWindows1252(text));
    return TRUE;
}

UINT GetDlgItemText(HWND dialog, int id, char* buffer, int size) {
    HWND item = GetDlgItem(dialog, id);
    if (item == nullptr) {
        if (buffer != nullptr && size > 0) {
            buffer[0] = '\0';
        }
        return 0;
    }
    return static_cast<UINT>(GetWindowText(item, buffer, size));
}

BOOL SetDlgItemText(HWND dialog, int id, const char* text) {
    HWND item = GetDlgItem(dialog, id);
    return item == nullptr ? FALSE : SetWindowText(item, text);
}

// Takes UTF-8, so it bypasses SetWindowText, whose title path reads text as Windows-1252.
BOOL SetDlgItemTextUtf8(HWND dialog, int id, const char* text) {
    WindowObject* item = LiveWindow(GetDlgItem(dialog, id));
    return item != nullptr && SetStaticTextUtf8(item->widget.data(), text) ? TRUE : FALSE;
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    char text[64];
    // A missing item still leaves an empty string here, so the parsing below never reads an unset
    // buffer.
    GetDlgItemText(dialog, id, text, sizeof text);
    const char* p = text;
    while (*p == ' ') {
        ++p;
    }
    char* end = nullptr;
    const long value = std::strtol(p, &end, 10);
    // At least one digit must have been read. "12 " passes because the loop below skips trailing
    // spaces, while "12a" stops at the letter and fails.
    bool ok = end != p && *p != '\0';
    while (ok && *end == ' ') {
        ++end;
    }
    ok = ok && *end == '\0' && (isSigned != FALSE || value >= 0);
    if (translated != nullptr) {
        *translated = ok ? TRUE : FALSE;
    }
    // Failure gives 0 just as a typed "0" does; only translated tells them apart. A signed -5
    // comes back as its UINT bit pattern, which the caller casts to int.
    return ok ? static_cast<UINT>(value) : 0;
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    char text[32];
    if (isSigned != FALSE) {
        // The same bits print differently by sign: 4294967295 gives "-1" here and "4294967295"
        // below.
        std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    } else {
        std::snprintf(text, sizeof text, "%u", value);
    }
    return SetDlgItemText(dialog, id, text);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND item = GetDlgItem(dialog, id);
    if (item == nullptr) {
        return FALSE;
    }
    SendMessage(item, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    HWND item = GetDlgItem(dialog, id);
    // A missing item reads the same as an unchecked one.
    return item == nullptr ? 0 : static_cast<UINT>(SendMessage(item, BM_GETCHECK, 0, 0));
}

// Both ends of the range are included and IDs without an item are skipped. With 10 to 12 and
// checkId 11, 10 and 12 are cleared and 11 is set; a checkId outside the range clears them all.
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
    if (LiveWindow(dialog) == nullptr) {
        return FALSE;
    }
    for (int id = firstId; id <= lastId; ++id) {
        HWND item = GetDlgItem(dialog, id);
        if (item != nullptr) {
            SendMessage(item, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
    return TRUE;
}
