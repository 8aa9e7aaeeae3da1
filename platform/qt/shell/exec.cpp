// SPDX-License-Identifier: GPL-3.0-or-later
// WinExec: another program started without a shell.
#include "platform/files.h"
#include "platform/posix/command_words.h"
#include "platform/qt/controls/text_encoding.h"
#include "platform/qt/windows/test_mode.h"
#include "platform/seams.h"
#include "platform/shell.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <cstdlib>
#include <strings.h>

namespace {

// Starts another program from a command line, or only notes the call while recording. The line is
// split into words, with the user's editor put in for NOTEPAD.EXE; the first word must name an
// executable, and the rest become its arguments. As on Windows, a result above 31 means success.
// RecordExecs switches recording on, and a test reset ends it.
constexpr UINT Started = 33;
constexpr UINT FileNotFound = 2;
constexpr UINT NotAProgram = 11;

bool recording = false;
int recordedResult = Started;
std::vector<RecordedExec>& Recorded() {
    static std::vector<RecordedExec> execs;
    return execs;
}

// The recorded result can stay, since RecordExecs sets it anew before it is used again.
void ForgetRecording() {
    recording = false;
    Recorded().clear();
}

// "NOTEPAD.EXE" stands for the user's text editor; a bare file name given to it
// is a file of the windows folder, as on the system the program came from.
std::vector<std::string> TextEditorWords() {
    // VISUAL goes before EDITOR; one that is unset, empty or without words is passed over. The
    // value is split because it may hold options as well as the program.
    for (const char* variable : {"VISUAL", "EDITOR"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            std::vector<std::string> words = SplitCommandWords(value);
            if (!words.empty())
                return words;
        }
    }
    return {"xdg-open"};
}

std::vector<std::string> ProgramWords(const char* commandLine) {
    std::vector<std::string> words = SplitCommandWords(commandLine != nullptr ? commandLine : "");
    if (!words.empty() && strcasecmp(words.front().c_str(), "NOTEPAD.EXE") == 0) {
        std::vector<std::string> editor = TextEditorWords();
        const std::string folder = WindowsFolderPath();
        // For "NOTEPAD.EXE SETUP.INI" the editor's own words come first, then SETUP.INI with the
        // windows folder's path before it. A word holding a slash is passed on unchanged.
        for (auto word = words.begin() + 1; word != words.end(); ++word)
            editor.push_back(word->find('/') == std::string::npos ? folder + "/" + *word : *word);
        words = editor;
    }
    return words;
}

} // namespace

UINT WinExec(const char* commandLine, int showState) {
    // RecordExecs adds the same hook through a static of its own; running ForgetRecording twice in
    // a reset does no harm.
    static const bool hooked = (AddTestResetHook(ForgetRecording), true);
    (void)hooked;
    // Comes before the program is looked up, so a test gets its chosen result even for a program
    // that is not installed.
    if (recording) {
        Recorded().push_back({commandLine != nullptr ? commandLine : "", QDir::currentPath().toStdString(), showState});
        return static_cast<UINT>(recordedResult);
    }
    const std::vector<std::string> words = ProgramWords(commandLine);
    if (words.empty())
        return FileNotFound;
    const QString program = FromWindows1252(words.front());
    // findExecutable searches PATH; QFileInfo also accepts a path relative to the current folder.
    // Checking first tells a missing program from one that fails to start, which gives NotAProgram
    // below.
    if (QStandardPaths::findExecutable(program).isEmpty() && !QFileInfo(program).isExecutable())
        return FileNotFound;
    QStringList arguments;
    for (std::size_t i = 1; i < words.size(); ++i)
        arguments << FromWindows1252(words[i]);
    if (!QProcess::startDetached(program, arguments, QDir::currentPath()))
        return NotAProgram;
    return Started;
}

void RecordExecs(int result) {
    static const bool hooked = (AddTestResetHook(ForgetRecording), true);
    (void)hooked;
    recording = true;
    recordedResult = result;
    Recorded().clear();
}

// This is the list itself, not a copy: later calls add to it, and a reset or a new RecordExecs
// empties it.
const std::vector<RecordedExec>& RecordedExecs() {
    return Recorded();
}
