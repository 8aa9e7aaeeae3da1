// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing: device contexts, fonts, pens, brushes, bitmaps, and print jobs.
//
// Contract, as the program relies on it:
// - One device context interface for every surface: an owner-drawn button
//   during its WM_DRAWITEM, a window's own surface (GetDC; what is drawn shows
//   at the window's next paint), a memory DC, a printer page, and in tests a
//   recording DC whose text extents the test fixes (platform/seams.h).
// - Coordinates are logical units of the DC's mapping mode: MM_TEXT (pixels,
//   y down) by default; MM_LOENGLISH is 0.01 inch with y growing upwards, so a
//   line whose top lies y below the corner is drawn at (x, -y).
// - Fonts are asked for by face name; "Arial", "Times New Roman" and
//   "Courier New" (and "MS Sans Serif") map to metric-compatible stand-ins. A
//   negative height asks for that character height, a positive one for that
//   cell height, 0 for a default height. Text extents come from the font's
//   metrics; the height of an extent is the font's line height, also for an
//   empty text.
// - Objects are created and deleted in pairs by the caller; SelectObject
//   returns the object it replaced. Deleting a selected object is harmless.
// - Text is Windows-1252 bytes with an explicit length.
// - Print jobs: StartDoc returns a job number > 0, SP_USERABORT when the
//   person cancelled where the job asked them (the PDF printer's save dialog),
//   or SP_ERROR; EndPage and EndDoc finish the output, EndDoc with SP_ERROR
//   when it could not be delivered; AbortDoc drops the job.
// - A job written into a file (the PDF printer's, or DOCINFO's lpszOutput)
//   goes through the writer of every file for a person (output_file.h), and
//   lands whole or not at all: the pages go into a temporary file beside it,
//   every write, the flush and the close are checked, and only then is it
//   renamed over the file (a link is followed, so the file it points at is
//   replaced). After a failure no part of the job is left where the file was
//   to be, an earlier file of that name is as it was, and
//   LastPrintFileFailure() names the file and the reason. A FIFO or a
//   character device (a pipe, /dev/null) is written into as it is, and must
//   have a reader when the job starts; a folder, socket or disk is refused.
#pragma once

#include "platform/types.h"

#include <string>

// ---- device contexts ------------------------------------------------------------
HDC GetDC(HWND window); // the window's own drawing surface; release with ReleaseDC
int ReleaseDC(HWND window, HDC dc);
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
};
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);

// Mapping modes.
constexpr int MM_TEXT = 1;
constexpr int MM_LOENGLISH = 4;
int SetMapMode(HDC dc, int mode); // returns the previous mode

// Device capabilities.
constexpr int HORZRES = 8;  // width of the printable area, device pixels
constexpr int VERTRES = 10; // height of the printable area, device pixels
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
int GetDeviceCaps(HDC dc, int index);

// ---- colours and modes ------------------------------------------------------------
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
int SetBkMode(HDC dc, int mode);
COLORREF SetBkColor(HDC dc, COLORREF colour);
COLORREF SetTextColor(HDC dc, COLORREF colour);

constexpr int COLOR_SCROLLBAR = 0;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_BTNFACE = 15;
COLORREF GetSysColor(int index);

// ---- objects ------------------------------------------------------------------------
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int SYSTEM_FONT = 13;
HGDIOBJ GetStockObject(int index); // stock objects are never deleted

constexpr int PS_SOLID = 0;
constexpr int PS_NULL = 5;
HPEN CreatePen(int style, int width, COLORREF colour);
HBRUSH CreateSolidBrush(COLORREF colour);
HBRUSH CreatePatternBrush(HBITMAP bitmap);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);

// ---- fonts ----------------------------------------------------------------------------
constexpr int FW_THIN = 100;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE OUT_DEFAULT_PRECIS = 0;
constexpr BYTE OUT_TT_PRECIS = 4;
constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE DEFAULT_PITCH = 0;
constexpr BYTE FIXED_PITCH = 1;
constexpr BYTE VARIABLE_PITCH = 2;
constexpr BYTE FF_DONTCARE = 0x00;
constexpr BYTE FF_ROMAN = 0x10;
constexpr BYTE FF_SWISS = 0x20;
constexpr BYTE FF_MODERN = 0x30;

constexpr int LF_FACESIZE = 32;
struct LOGFONT {
    int lfHeight;
    int lfWidth;
    int lfEscapement;
    int lfOrientation;
    int lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
};

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                 BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily,
                 const char* face);
HFONT CreateFontIndirect(const LOGFONT* font);

struct BITMAP {
    int bmType;
    int bmWidth;
    int bmHeight;
    int bmWidthBytes;
    BYTE bmPlanes;
    BYTE bmBitsPixel;
};
// Copies the description of a font (LOGFONT) or a bitmap (BITMAP); returns the
// bytes copied, 0 on failure.
int GetObject(HGDIOBJ object, int size, void* buffer);

// ---- text and lines ----------------------------------------------------------------------
BOOL TextOut(HDC dc, int x, int y, const char* text, int length);
// Width (low word) and height (high word) of the text in logical units.
DWORD GetTextExtent(HDC dc, const char* text, int length);
BOOL GetTextExtentPoint(HDC dc, const char* text, int length, SIZE* size);
DWORD MoveTo(HDC dc, int x, int y);
BOOL LineTo(HDC dc, int x, int y);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL FillRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);

// Text in a rectangle, left-aligned at its top, clipped to it; lines end at
// CR LF (no word wrap). "&" marks the next character (underlined, the "&"
// not shown) unless DT_NOPREFIX; "&&" shows one "&". Returns the height drawn.
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_NOPREFIX = 0x0800;
int DrawText(HDC dc, const char* text, int length, RECT* rect, UINT format);
// The same for a text in UTF-8, such as a line that names a file or a user as
// the system does (a byte that is no UTF-8 is drawn as U+FFFD), as
// MessageBoxUtf8 shows one.
int DrawTextUtf8(HDC dc, const char* text, int length, RECT* rect, UINT format);

// ---- bitmaps ----------------------------------------------------------------------------------
constexpr DWORD SRCCOPY = 0x00CC0020;
HBITMAP LoadBitmap(HINSTANCE instance, const char* name); // null when missing
// A white bitmap of that size for a memory DC to draw on.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// The colour of a device pixel of a memory DC's bitmap or a window's surface
// at a logical point; CLR_INVALID outside it or for a DC without a picture.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
COLORREF GetPixel(HDC dc, int x, int y);
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop);
// The picture of a bitmap (what a memory DC drew on it so far) as the bytes
// of a PNG file, without its alpha; empty when it cannot be had.
std::string BitmapPngBytes(HBITMAP bitmap);

// ---- printer device contexts and print jobs -------------------------------------------------
struct DEVMODE; // platform/printer.h
// Makes a printer DC for the driver module, device name and port that WIN.INI
// names; initData, when not null, is a device-mode record as the driver's
// ExtDeviceMode gave it (orientation, paper, paper source). Null on failure.
HDC CreateDC(const char* driver, const char* device, const char* port, const DEVMODE* initData);

struct DOCINFO {
    int cbSize;
    const char* lpszDocName;
    const char* lpszOutput; // null: where the printer sends its output
};
constexpr int SP_ERROR = -1;
constexpr int SP_USERABORT = -3;
int StartDoc(HDC dc, const DOCINFO* info);
int StartPage(HDC dc);
int EndPage(HDC dc);
int EndDoc(HDC dc);
int AbortDoc(HDC dc);
// The file of the last print job that failed because its file could not be
// made or written, and the reason (an errno value, or ERROR_NOT_REGULAR_FILE
// of platform/files.h; FileErrorText words it). Error 0 when the last job
// that ended did not fail on its file (a printer that refused it, or none).
struct PrintFileFailure {
    std::string file;
    int error = 0;
};
PrintFileFailure LastPrintFileFailure();
