// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/printing/printer_dc.h"

#include "platform/qt/printing/printer_settings.h"

#include <QPdfWriter>

#include <cerrno>

#include <cstring>
#include <strings.h>

namespace {

// Shared by all printer DCs and raised only when a job really starts. The first job gets 1, so a
// number is not mistaken for SP_ERROR.
int jobNumbers = 0;

// A picture plays back scaled from its own resolution to the device's; the
// pages were drawn in printer dots already.
void PlayPage(QPainter& painter, const QPicture& page, const QPaintDevice& device) {
    painter.save();
    painter.scale(static_cast<double>(page.logicalDpiX()) / device.logicalDpiX(),
                  static_cast<double>(page.logicalDpiY()) / device.logicalDpiY());
    painter.drawPicture(0, 0, page);
    painter.restore();
}

} // namespace

// The body must read printer_, because the parameter has been moved from and is null by then.
PrinterDC::PrinterDC(const PrinterDriver& driver, std::string device, std::unique_ptr<QPrinter> printer)
    : driver_(driver), device_(std::move(device)), printer_(std::move(printer)) {
    dpiX = printer_->resolution();
    dpiY = printer_->resolution();
}

PrinterDC::~PrinterDC() {
    if (inDoc_) {
        DropJob();
    }
}

// Painting begins at the first request on a page, and the same painter then serves until EndPage,
// so its state lasts for the page. Outside a page the result is null.
QPainter* PrinterDC::Painter() {
    if (!inPage_) {
        return nullptr;
    }
    if (!pagePainter_.isActive()) {
        pagePainter_.begin(pages_.back().get());
    }
    return &pagePainter_;
}

// Measures the printable area, not the sheet: letter paper on the PDF printer is 8.5 - 2 x 0.25 =
// 8 inches wide, or 2400 dots at 300 an inch.
int PrinterDC::DeviceWidth() const {
    return printer_->pageLayout().paintRectPixels(printer_->resolution()).width();
}

int PrinterDC::DeviceHeight() const {
    return printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
}

int PrinterDC::StartDocument(const DOCINFO& info) {
    if (inDoc_) {
        return SP_ERROR;
    }
    const std::string name = info.lpszDocName != nullptr ? info.lpszDocName : "";
    std::string output = info.lpszOutput != nullptr ? info.lpszOutput : "";
    SetPrintFileFailure("", 0);
    if (output.empty() && driver_.asksForOutput) {
        output = AskPdfFileName((name.empty() ? std::string("Document") : name) + ".pdf");
        if (output.empty()) {
            return SP_USERABORT;
        }
    }
    if (!output.empty()) {
        // The file's temporary is made now, so a folder that cannot be
        // written to is known before the pages are drawn; the file itself is
        // left as it is until the job ends.
        file_ = std::make_unique<PrintFile>(output);
        if (file_->Failed()) {
            SetPrintFileFailure(output, file_->Error());
            file_.reset();
            return SP_ERROR;
        }
    } else if (!printer_->isValid()) {
        return SP_ERROR;
    }
    printer_->setDocName(QString::fromLatin1(name.c_str()));
    inDoc_ = true;
    return ++jobNumbers;
}

// Each page is recorded in its own QPicture and reaches the printer only in EndDocument. A page
// still open is ended first.
int PrinterDC::StartPage() {
    if (!inDoc_) {
        return SP_ERROR;
    }
    if (inPage_) {
        EndPage();
    }
    pages_.push_back(std::make_unique<QPicture>());
    inPage_ = true;
    return 1;
}

int PrinterDC::EndPage() {
    if (!inPage_) {
        return SP_ERROR;
    }
    if (pagePainter_.isActive()) {
        pagePainter_.end();
    }
    inPage_ = false;
    return 1;
}

int PrinterDC::EndDocument() {
    if (!inDoc_) {
        return SP_ERROR;
    }
    if (inPage_) {
        EndPage();
    }
    if (pages_.empty()) {
        DropJob();
        return 1;
    }
    if (file_ != nullptr) {
        const bool written = WriteFile();
        DropJob();
        return written ? 1 : SP_ERROR;
    }
    QPainter painter;
    if (!painter.begin(printer_.get())) {
        DropJob();
        return SP_ERROR;
    }
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (i > 0) {
            printer_->newPage();
        }
        PlayPage(painter, *pages_[i], *printer_);
    }
    const bool written = painter.end();
    DropJob();
    return written ? 1 : SP_ERROR;
}

// The pages as a PDF file with the printer's page, resolution, creator and
// title, through the PrintFile; false, with the failure kept for
// LastPrintFileFailure, when a byte did not reach the disk.
bool PrinterDC::WriteFile() {
    QPdfWriter writer(file_.get());
    writer.setPageLayout(printer_->pageLayout());
    writer.setResolution(printer_->resolution());
    writer.setCreator(printer_->creator());
    writer.setTitle(printer_->docName());
    QPainter painter;
    bool written = painter.begin(&writer);
    for (std::size_t i = 0; written && i < pages_.size(); ++i) {
        if (i > 0) {
            written = writer.newPage();
        }
        PlayPage(painter, *pages_[i], writer);
    }
    written = painter.end() && written;
    if (!file_->Commit() || !written) {
        SetPrintFileFailure(file_->Path(), file_->Failed() ? file_->Error() : EIO);
        return false;
    }
    return true;
}

int PrinterDC::AbortDocument() {
    if (!inDoc_) {
        return SP_ERROR;
    }
    DropJob();
    return 1;
}

void PrinterDC::DropJob() {
    if (pagePainter_.isActive()) {
        pagePainter_.end();
    }
    pages_.clear();
    file_.reset(); // a temporary not renamed is removed
    inPage_ = false;
    inDoc_ = false;
}
