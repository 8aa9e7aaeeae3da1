// SPDX-License-Identifier: GPL-3.0-or-later
// The end of the desktop session (or a polite request to stop from outside:
// SIGTERM, SIGHUP) closes the program's windows as the user would, so the
// program can save what it holds before it goes. The windows are told first
// (WM_ENDSESSION); a question, dialog or menu that is up then gets its safe
// answer (Cancel, or No), and any asked later is answered so at once: nobody
// is left to answer.
// Internal to platform/.
#pragma once

// Installed once by RunWinMain.
void CloseWindowsAtSessionEnd();

// Whether the session is ending: each modal loop then ends as its Cancel
// ends it (modal_loop.h), the innermost first, and every question asked
// later gets its safe answer at once.
bool SessionEnding();

// Told by the modal loop as each ends: once the last has, the windows are
// closed, so the close runs in the main loop and never inside a question.
void ModalLoopEnded();
