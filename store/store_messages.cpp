// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/store_messages.h"

#include "platform/profile.h"
#include "store/store_state.h"

namespace {

// Builds the texts the store shows about its files, and shows none itself. Most take a DataFile
// and join its kind and path to fixed wording, sharing FileNamed or a shorter text such as
// WriteFailureText, so a change there alters several messages.
const char* PurposeText(FilePurpose purpose) {
    switch (purpose) {
    case FilePurpose::Reading:
        return "reading";
    case FilePurpose::Writing:
        return "writing";
    case FilePurpose::Sizing:
        return "sizing";
    case FilePurpose::Listing:
        return "listing";
    case FilePurpose::Deleting:
        return "deleting";
    }
    // Reached only by a value outside the enumeration; with no default case, a compiler can warn
    // when a new purpose is not handled.
    return "";
}

std::string FileNamed(const DataFile& file) {
    return std::string("the ") + file.kind + " file: " + file.path;
}

} // namespace

std::string OpenFailureText(FilePurpose purpose, const DataFile& file) {
    // Deleting gives "the temporary or Company file: ..." for the kind "Company", since either
    // file may be the one that failed to open.
    const std::string which = purpose == FilePurpose::Deleting ? "the temporary or " : "the ";
    return std::string("Error, could not open (for ") + PurposeText(purpose) + ")\n" + which + file.kind +
           " file: " + file.path;
}

std::string ReadFailureText(const DataFile& file) {
    return "Error, could not read\n" + FileNamed(file);
}

std::string WriteFailureText(const DataFile& file) {
    return "Error, could not write\n" + FileNamed(file);
}

// The caller passes whether the write was at the end: an append can leave a partial new record, an
// overwrite a partly changed old one.
std::string UndoneWriteFailureText(const DataFile& file, bool append) {
    return WriteFailureText(file) +
           (append ? "\nThe file may end in part of the new record." : "\nThe record there may be partly changed.");
}

std::string UnfinishedAppendText(const DataFile& file) {
    return WriteFailureText(file) +
           "\nThe file may end in part of the new records until Vantrel next starts or changes a file, which "
           "takes them out.";
}

std::string CompanyKeptAfterOrdersText(const DataFile& companies, const DataFile& orders) {
    // The constant is a plain character pointer, so it becomes a std::string before the texts can
    // be joined with +.
    return std::string(RenameFailureText) + "\nThe company's orders were removed from\n" + FileNamed(orders) +
           "\nbut the company itself stays in\n" + FileNamed(companies);
}

std::string SettingsReadFailureText() {
    return "Error, could not read\nthe settings file: " + PrivateProfilePath(Store.SettingsFileName);
}

std::string SettingsWriteFailureText() {
    return "Error, could not write\nthe settings file: " + PrivateProfilePath(Store.SettingsFileName);
}

// The text promises an unchanged file, so it fits only while the data file itself has not been
// touched.
std::string TemporaryWriteFailureText(const DataFile& file) {
    return "Error, could not write the temporary file for\n" + FileNamed(file) + "\nThe file is unchanged.";
}

std::string BackupFailureText(const DataFile& file) {
    return "Error, could not keep a copy of\n" + FileNamed(file) + "\nThe file is unchanged.";
}

std::string PartialTailQuestion(const DataFile& file) {
    return std::string("The ") + file.kind + " file: " + file.path +
           "\nends in an incomplete record, so it may be no file of Vantrel's.\n\n"
           "Keep a copy of the whole file as: " +
           BackupPathOf(file) + "\nand change the file? No opens the files for viewing only.";
}

std::string PartialTailViewingReason(const DataFile& file) {
    return std::string("Viewing only: the ") + file.kind + " file ends in an incomplete record.";
}

// The deed lands in the middle of a sentence, so it must be a past participle: "written" gives
// "Nothing was written; the lists now show the file as it is."
std::string ChangedElsewhereText(const DataFile& file, const char* deed) {
    return std::string("The ") + file.kind + " file: " + file.path +
           "\nwas changed by another program since it was read.\nNothing was " + deed +
           "; the lists now show the file as it is.";
}

// Appends to the full name, so "company.db" becomes "company.db.bak" in the same folder.
std::string BackupPathOf(const DataFile& file) {
    return std::string(file.path) + ".bak";
}
