// SPDX-License-Identifier: GPL-3.0-or-later
// The listing of a report text printed into a PDF file through the built-in
// PDF printer, page for page as Print lays it out.
#pragma once

#include <string>

// False when the PDF printer cannot be had or refuses the job.
bool PrintReportToPdf(const char* documentName, const char* pdfFile, const std::string& reportText);
