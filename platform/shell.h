// SPDX-License-Identifier: GPL-3.0-or-later
// Other programs, the clipboard, global memory blocks and the help engine.
//
// Contract:
// - WinExec starts a program without a shell: the command line is split into
//   words as a POSIX shell splits them (quotes and backslashes, no variables,
//   no globbing, no redirection) and the first word is looked up on PATH. It
//   returns 33 when the program started and a number below 32 when it did not
//   (2: not found, 11: not executable or not a program). It does not wait.
//   "NOTEPAD.EXE" as the first word stands for the desktop's text editor.
//   The program starts in the current folder of the moment.
// - Global blocks are plain memory that the caller allocates, locks and frees;
//   SetClipboardData takes ownership of the block it is given.
// - The clipboard holds text as built (CR LF kept); CF_TEXT is Windows-1252.
// - OpenWebPage opens an http or https address (printable ASCII, its parts
//   already percent-encoded) in the desktop's web browser through the
//   desktop's handler for web addresses, never through a shell or a command
//   line. Anything else is refused. It returns FALSE when it was refused or
//   the desktop could not open it, and does not wait for the browser.
// - WinHelp opens the program's own help window at the topic of the keyword
//   (HELP_KEY) and returns at once; HELP_QUIT closes it. Unknown keywords show
//   the contents.
#pragma once

#include "platform/types.h"

#include <cstddef>

UINT WinExec(const char* commandLine, int showState);

constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_DDESHARE = 0x2000;
HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes); // null on failure
void* GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);
HGLOBAL GlobalFree(HGLOBAL block); // null on success
std::size_t GlobalSize(HGLOBAL block);

constexpr UINT CF_TEXT = 1;
BOOL OpenClipboard(HWND owner);
BOOL EmptyClipboard();
HGLOBAL SetClipboardData(UINT format, HGLOBAL block);
// A block owned by the clipboard (do not free it), or null.
HGLOBAL GetClipboardData(UINT format);
BOOL CloseClipboard();

BOOL OpenWebPage(const char* url);

constexpr UINT HELP_QUIT = 0x0002;
constexpr UINT HELP_KEY = 0x0101;
// `data` is the keyword for HELP_KEY, ignored otherwise.
BOOL WinHelp(HWND window, const char* helpFile, UINT command, const char* data);
