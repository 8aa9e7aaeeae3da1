// SPDX-License-Identifier: GPL-3.0-or-later
// Where the PDF printer writes a job that names no file: the user chooses in
// the save dialog GetSaveFileName shows, which a test answers through its
// seam like any other.
#include "platform/file_dialogs.h"
#include "platform/qt/printing/printer_drivers.h"
#include "platform/qt/windows/window_object.h"

#include <QApplication>

#include <algorithm>
#include <vector>

namespace {

constexpr DWORD LongestPath = 4096;

} // namespace

std::string AskPdfFileName(const std::string& suggested) {
    if (QApplication::instance() == nullptr) {
        return std::string(); // nobody to ask: the same as Cancel
    }
    std::vector<char> path(std::max<std::size_t>(LongestPath, suggested.size() + 1), '\0');
    std::copy(suggested.begin(), suggested.end(), path.begin());
    OPENFILENAME request{OwnWindow(QApplication::activeWindow()), "PDF files (*.pdf)\0*.pdf\0", path.data(),
                         static_cast<DWORD>(path.size()),         "Save PDF File As",           nullptr};
    return GetSaveFileName(&request) ? std::string(path.data()) : std::string();
}
