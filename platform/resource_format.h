// SPDX-License-Identifier: GPL-3.0-or-later
// The form of the program's resources: dialog templates, the string table,
// accelerator tables, pictures and help topics.
//
// resources/ fills one ResourceModule with plain tables; the instance handle
// that WinMain receives points at it, and every Load... call and every
// CreateDialog or DialogBox looks its resource up there by name or number.
// The platform copies nothing out of the tables: they are static data that
// live as long as the program.
#pragma once

#include "platform/types.h"

#include <cstddef>

// Control classes of a template.
enum class ControlClass { Button, Edit, ListBox, ComboBox, Static };

// One control of a dialog template: position and size in dialog units.
struct ControlTemplate {
    int id;
    ControlClass kind;
    const char* text; // Windows-1252; may be empty, never null
    DWORD style;      // WS_* | the class's own style bits; WS_VISIBLE to show, WS_DISABLED to start disabled
    int x, y, cx, cy;
    // What a screen reader calls it (Windows-1252) where neither its caption
    // nor the label beside it says what it is; null for those.
    const char* accessibleName = nullptr;
};

struct DialogTemplate {
    const char* name;      // "VANTREL", "DIAL", ... looked up without regard to case
    DWORD style;           // WS_*, DS_*
    int x, y, cx, cy;      // dialog units
    const char* caption;   // may be empty
    const char* className; // window class, or empty for a plain dialog
    const char* fontName;  // "MS Sans Serif" etc.; the platform maps it to a metric stand-in
    int pointSize;
    const ControlTemplate* controls;
    std::size_t controlCount;
};

struct StringResource {
    UINT id;
    const char* text; // Windows-1252
};

// Accelerator keys: a virtual key, the command it gives, and the Shift and
// Ctrl keys the entry is for, which must be held exactly so. A key with Alt
// gives none.
constexpr UINT FSHIFT = 0x04;
constexpr UINT FCONTROL = 0x08;
struct AcceleratorEntry {
    UINT virtualKey; // VK_F3, VK_F5, ...
    UINT command;
    UINT flags = 0; // 0, FSHIFT, FCONTROL or both
};

struct AcceleratorTable {
    const char* name;
    const AcceleratorEntry* entries;
    std::size_t count;
};

// A picture as XPM text, so it reads and diffs as text. Icons are looked up by
// number (id) or by name; a null name means "numbers only".
struct PictureResource {
    UINT id;                // 0 when only named
    const char* name;       // may be null
    const char* const* xpm; // XPM lines, as in an XPM file's array
};

// A help topic: the keyword the program passes to WinHelp, a title and a body
// of plain text (paragraphs separated by blank lines).
struct HelpTopic {
    const char* keyword;
    const char* title;
    const char* body;
};

struct ModuleObject {
    const char* name; // the program's name, "Vantrel"
    const DialogTemplate* const* templates;
    std::size_t templateCount;
    const StringResource* strings;
    std::size_t stringCount;
    const AcceleratorTable* accelerators;
    std::size_t acceleratorCount;
    const PictureResource* icons;
    std::size_t iconCount;
    const PictureResource* bitmaps;
    std::size_t bitmapCount;
    const HelpTopic* helpTopics;
    std::size_t helpTopicCount;
    // The name the desktop knows the program by, its desktop entry's name
    // without ".desktop" ("org.vantrel.vantrel"); null for none.
    const char* applicationId;
};
