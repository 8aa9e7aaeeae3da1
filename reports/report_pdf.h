// SPDX-License-Identifier: GPL-3.0-or-later
// The listing of a report text printed into a PDF file through the built-in
// PDF printer, page for page as Print lays it out.
#pragma once

#include <string>

// False when the PDF printer cannot be had or refuses the job, or when the
// file could not be written whole (LastPrintFileFailure says why; nothing is
// then left where the file was to be).
bool PrintReportToPdf(const char* documentName, const char* pdfFile, const std::string& reportText);
