// SPDX-License-Identifier: GPL-3.0-or-later
// Basic types of the platform layer.
//
// The program is written against these names the way it was written against
// the 16-bit Windows API: handles, small integers, rectangles and colours.
// The widths are our own except where the program stores or computes with a
// value of a fixed size (WORD 16 bits, DWORD 32 bits, LONG 32 bits).
#pragma once

#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = DWORD;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// Handles are pointers to opaque platform objects; a null handle is "none".
struct WindowObject;
struct ModuleObject;
struct IconObject;
struct CursorObject;
struct AcceleratorObject;
struct MenuObject;
struct GdiObject;
struct DeviceContextObject;
struct GlobalBlock;
struct DriverModuleObject;

using HWND = WindowObject*;
using HINSTANCE = const ModuleObject*;
using HICON = IconObject*;
using HCURSOR = CursorObject*;
using HACCEL = AcceleratorObject*;
using HMENU = MenuObject*;
using HGDIOBJ = GdiObject*;
using HBITMAP = GdiObject*;
using HBRUSH = GdiObject*;
using HPEN = GdiObject*;
using HFONT = GdiObject*;
using HDC = DeviceContextObject*;
using HGLOBAL = GlobalBlock*;
using HMODULE = DriverModuleObject*;

struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct POINT {
    int x = 0;
    int y = 0;
};

struct SIZE {
    int cx = 0;
    int cy = 0;
};

constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GetGValue(COLORREF c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

constexpr WORD LOWORD(LPARAM v) {
    return static_cast<WORD>(static_cast<std::uintptr_t>(v) & 0xFFFF);
}
constexpr WORD HIWORD(LPARAM v) {
    return static_cast<WORD>((static_cast<std::uintptr_t>(v) >> 16) & 0xFFFF);
}
constexpr LPARAM MAKELPARAM(WORD low, WORD high) {
    return static_cast<LPARAM>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16));
}
