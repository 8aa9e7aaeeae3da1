// Seams for tests: every place where the program touches the outside world
// (a person answering a box, the clock, the disk failing, a printer's text
// metrics) can be fixed or recorded here, so tests never sleep or wait.
//
// Only tests include this header; the program never does.
#pragma once

#include "platform/clock.h"
#include "platform/types.h"

#include <functional>
#include <string>
#include <vector>

// ---- test mode ------------------------------------------------------------------
// Creates the application object headless (offscreen) if there is none yet and
// switches message boxes and modal dialogs to the seams below. The windows
// folder becomes `windowsFolder` (created if missing).
void EnterTestMode(const char* windowsFolder);
// Forgets queued answers, recorded boxes, fixed date and file faults, destroys
// every window left over, and empties the message queue.
void ResetTestSeams();

// ---- message boxes -----------------------------------------------------------------
struct RecordedMessageBox {
    HWND owner;
    std::string text; // Windows-1252, as passed
    std::string caption;
    UINT type;
    int answer;
};
// Queues the answer for the next box; without one a box gets IDOK for MB_OK and
// MB_OKCANCEL, IDYES for MB_YESNO.
void SetNextMessageBoxAnswer(int answer);
const std::vector<RecordedMessageBox>& RecordedMessageBoxes();
void ClearRecordedMessageBoxes();

// ---- modal dialogs -------------------------------------------------------------------
// The next DialogBox of that template runs `action` once its WM_INITDIALOG has
// been handled, with the dialog's handle, inside its nested loop; the action
// drives it as a user would (SetDlgItemText, SendMessage of commands) and the
// dialog ends when its procedure calls EndDialog. A dialog the action leaves
// open is ended with IDCANCEL and counted in UnansweredDialogs().
void SetNextDialogAction(const char* templateName, std::function<void(HWND dialog)> action);
int UnansweredDialogs();

// Runs queued messages and the system's pending events until the queue is
// empty (posted messages included), without blocking.
void PumpMessages();

// ---- clock ---------------------------------------------------------------------------
void SetToday(LocalDate date);
void UseSystemClock();

// ---- file faults ----------------------------------------------------------------------
// Counts every file call of platform/files.h (not GetWindowsDirectory, nor the
// error texts; the profile calls keep their own files outside the seam). The
// `nth` call from now on (and every later one when `andAfter`) fails with
// `error` (an errno value), which FileError() then reports.
void FailFileCall(int nth, int error, bool andAfter = false);
// Fails calls of one kind only ("_lopen", "_lcreat", "_lread", "_lwrite",
// "_llseek", "_lclose", "_lflush", "FileLength", "OpenFile", "RenameFile",
// "FlushFolder", "CopyWholeFile"), the `nth` of that kind from now on.
void FailFileCallOf(const char* kind, int nth, int error, bool andAfter = false);
// Forgets every fault and sets the count back to 0.
void ClearFileFaults();
// The calls counted since the last ClearFileFaults.
int FileCallCount();

// ---- drawing ---------------------------------------------------------------------------
struct RecordedText {
    int x;
    int y;
    std::string text;
    std::string face; // face of the selected font
    int fontHeight;   // as asked for in CreateFont
};
// A DC that draws nothing and records TextOut, with text extents that the
// function gives (width and height in logical units for a text).
using TextExtentFunction = std::function<SIZE(const std::string& text)>;
HDC CreateRecordingDC(TextExtentFunction extents);
const std::vector<RecordedText>& RecordedTextOf(HDC dc);

// ---- other programs --------------------------------------------------------------------
struct RecordedExec {
    std::string commandLine;
    std::string workingFolder;
    int showState;
};
// While recording, WinExec starts nothing and returns `result`.
void RecordExecs(int result);
const std::vector<RecordedExec>& RecordedExecs();

struct RecordedHelpCall {
    HWND window;
    std::string file;
    UINT command;
    std::string keyword;
};
const std::vector<RecordedHelpCall>& RecordedHelpCalls();

// ---- files the user would choose --------------------------------------------------------
// The next "save as" question (the PDF printer's) answers this path; an empty
// path answers Cancel.
void SetNextSaveFileName(const char* path);
