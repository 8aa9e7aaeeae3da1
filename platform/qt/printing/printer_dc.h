// SPDX-License-Identifier: GPL-3.0-or-later
// A printer DC: the settings of one device, a QPrinter made for them, and the
// job under way. The pages of a job are kept as pictures until EndDoc plays
// them onto the printer, so AbortDoc can drop a job that nothing has received.
// A job into a file plays them into a PDF writer on a PrintFile instead, which
// sees every write. Internal to platform/.
#pragma once

#include "platform/qt/gdi/device_context.h"
#include "platform/qt/printing/print_file.h"
#include "platform/qt/printing/printer_drivers.h"

#include <QPainter>
#include <QPicture>
#include <QPrinter>

#include <memory>
#include <string>
#include <vector>

class PrinterDC final : public DeviceContextObject {
public:
    PrinterDC(const PrinterDriver& driver, std::string device, std::unique_ptr<QPrinter> printer);
    ~PrinterDC() override;

    QPainter* Painter() override;
    QPaintDevice* Device() override { return printer_.get(); }
    int DeviceWidth() const override;
    int DeviceHeight() const override;

    int StartDocument(const DOCINFO& info) override;
    int StartPage() override;
    int EndPage() override;
    int EndDocument() override;
    int AbortDocument() override;

private:
    void DropJob();
    bool WriteFile();

    const PrinterDriver& driver_;
    std::string device_;
    std::unique_ptr<QPrinter> printer_;
    bool inDoc_ = false;
    bool inPage_ = false;
    std::vector<std::unique_ptr<QPicture>> pages_;
    QPainter pagePainter_;
    std::unique_ptr<PrintFile> file_; // for a job into a file
};
