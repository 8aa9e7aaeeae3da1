// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/printing/printer_dc.h"

#include "platform/qt/printing/printer_settings.h"

#include <QFile>

#include <cstring>
#include <strings.h>

namespace {

// Shared by all printer DCs and raised only when a job really starts. The first job gets 1, so a
// number is not mistaken for SP_ERROR.
int jobNumbers = 0;

constexpr int SP_ERROR = -1;

} // namespace

// The body must read printer_, because the parameter has been moved from and is null by then.
PrinterDC::PrinterDC(const PrinterDriver& driver, std::string device, std::unique_ptr<QPrinter> printer)
    : driver_(driver), device_(std::move(device)), printer_(std::move(printer)) {
    dpiX = printer_->resolution();
    dpiY = printer_->resolution();
}

// A DC destroyed in mid-job acts like AbortDocument: its pages are dropped unprinted.
PrinterDC::~PrinterDC() {
    if (inDoc_) {
        DropJob(true);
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
    // An empty output name counts as none. Cancelling the question returns before inDoc_ is set,
    // so no job is left open.
    if (output.empty() && driver_.asksForOutput) {
        output = AskPdfFileName((name.empty() ? std::string("Document") : name) + ".pdf");
        if (output.empty()) {
            return SP_ERROR;
        }
    }
    madeOutput_ = false;
    if (!output.empty()) {
        // Make sure the file can be written now, not after the pages are drawn;
        // an existing file stays untouched until the job ends.
        QFile file(QString::fromLocal8Bit(output.c_str()));
        const bool existed = file.exists();
        // Append keeps WriteOnly from emptying an existing file. Opening also creates a missing
        // one, which is why existed is read first.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            return SP_ERROR;
        }
        file.close();
        // DropJob may delete only a file that this job created.
        madeOutput_ = !existed;
        printer_->setOutputFileName(file.fileName());
    } else if (!printer_->isValid()) {
        return SP_ERROR;
    }
    printer_->setDocName(QString::fromLatin1(name.c_str()));
    output_ = output;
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
    // A job without pages succeeds but prints nothing, and a file created for it is removed.
    if (pages_.empty()) {
        DropJob(true);
        return 1;
    }
    QPainter painter;
    if (!painter.begin(printer_.get())) {
        DropJob(true);
        return SP_ERROR;
    }
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        // begin() has already opened the first sheet; asking for a new page there too would put a
        // blank one in front.
        if (i > 0) {
            printer_->newPage();
        }
        // A picture plays back scaled from its own resolution to the
        // printer's; the pages were drawn in printer dots already.
        painter.save();
        // With a picture at 96 dots an inch and a printer at 300, playback enlarges by 300/96;
        // scaling by 96/300 = 0.32 cancels that.
        painter.scale(static_cast<double>(pages_[i]->logicalDpiX()) / printer_->logicalDpiX(),
                      static_cast<double>(pages_[i]->logicalDpiY()) / printer_->logicalDpiY());
        painter.drawPicture(0, 0, *pages_[i]);
        painter.restore();
    }
    // The painter must end before DropJob clears the pages and changes the printer's file name.
    // Its result also decides whether a new file is kept.
    const bool written = painter.end();
    DropJob(!written);
    return written ? 1 : SP_ERROR;
}

int PrinterDC::AbortDocument() {
    if (!inDoc_) {
        return SP_ERROR;
    }
    DropJob(true);
    return 1;
}

// Ends every job that started, printed or not, and readies the DC for another. The page painter is
// ended first because it draws on the last of the pages being destroyed.
void PrinterDC::DropJob(bool removeOutput) {
    if (pagePainter_.isActive()) {
        pagePainter_.end();
    }
    pages_.clear();
    if (removeOutput && madeOutput_) {
        QFile::remove(QString::fromLocal8Bit(output_.c_str()));
    }
    madeOutput_ = false;
    inPage_ = false;
    inDoc_ = false;
    output_.clear();
    printer_->setOutputFileName(QString());
}
