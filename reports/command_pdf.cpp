// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/command_pdf.h"

#include "platform/files.h"
#include "platform/gdi.h"
#include "store/command_output.h"
#include "store/leftovers.h"
#include "store/record_file.h"

#include <cerrno>
#include <string_view>

namespace {

// Prints into the file; false, with the reason told, when it could not be written.
bool PrintToFile(const std::string& file, const std::function<bool(const char* path)>& print, std::FILE* err) {
    if (print(file.c_str()))
        return true;
    const PrintFileFailure failure = LastPrintFileFailure();
    TellFailure(err, file + ": could not write the PDF file" +
                         (failure.error != 0 ? std::string(": ") + FileErrorText(failure.error)
                                             : std::string(": the PDF printer refused the job")));
    return false;
}

// Copies the file whole to standard output.
bool CopyToOutput(const std::string& file, std::FILE* out, std::FILE* err) {
    FileHandle input(_lopen(file.c_str(), OF_READ));
    std::string bytes(1 << 16, '\0');
    while (input.IsOpen()) {
        const long got = _lread(input.get(), bytes.data(), static_cast<long>(bytes.size()));
        if (got == HFILE_ERROR)
            break;
        if (got == 0)
            return WriteOutput(out, err, "");
        if (!WriteOutput(out, err, std::string_view(bytes.data(), static_cast<std::size_t>(got))))
            return false;
    }
    TellFailure(err, file + ": could not read the PDF file made for standard output: " +
                         FileErrorText(FileError() != 0 ? FileError() : EIO));
    return false;
}

} // namespace

bool PrintCommandPdf(const std::string& file, const std::function<bool(const char* path)>& print, std::FILE* out,
                     std::FILE* err) {
    if (file != "-") {
        if (!PrintToFile(file, print, err))
            return false;
        // The temporaries a killed run left beside the file go, as after an export.
        RemoveLeftoversBeside(file);
        return true;
    }
    // The folders of earlier runs that were killed before they removed theirs go first.
    RemoveAbandonedTemporaryFolders("vantrel-pdf");
    const std::string folder = MakeTemporaryFolder("vantrel-pdf");
    if (folder.empty()) {
        TellFailure(err, "no temporary folder could be made for the PDF file in " + TemporaryFolderParent() + ": " +
                             FileErrorText(FileError()));
        return false;
    }
    const std::string made = folder + "/output.pdf";
    const bool printed = PrintToFile(made, print, err) && CopyToOutput(made, out, err);
    RemoveTemporaryFolder(folder);
    return printed;
}
