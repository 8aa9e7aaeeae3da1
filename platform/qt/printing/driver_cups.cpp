// SPDX-License-Identifier: GPL-3.0-or-later
// CUPS queues through Qt PrintSupport: each queue is a device of driver
// "CUPS" on the port "[<queue>]".
#include "platform/qt/printing/printer_drivers.h"
#include "platform/qt/printing/printer_settings.h"

#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>

#include <strings.h>

namespace {

// Qt's CUPS print engine takes extra job options under this key, as a list
// of names and values.
const auto CupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The PDF printer's name, in upper or lower case, gives a null queue even if the system has a
// queue so named. KnowsQueue then refuses it, leaving the name to the PDF driver.
QPrinterInfo QueueOf(const std::string& device) {
    if (strcasecmp(device.c_str(), PdfPrinterName) == 0) {
        return QPrinterInfo();
    }
    return QPrinterInfo::printerInfo(QString::fromLocal8Bit(device.c_str()));
}

bool KnowsQueue(const std::string& device) {
    return !device.empty() && !QueueOf(device).isNull();
}

// The standard letter paper stays when the queue is not found or reports no valid default page
// size.
FullDevMode QueueDefaults(const std::string& device) {
    FullDevMode settings = StandardSettings("CUPS", device, 0);
    const QPrinterInfo queue = QueueOf(device);
    if (!queue.isNull() && queue.defaultPageSize().isValid()) {
        SetPaperOf(settings.dm, queue.defaultPageSize());
    }
    return settings;
}

// Blocks for up to five seconds while lpoptions runs. A timeout or a failed start gives an empty
// string, which CupsSourceOption treats as a queue that lists no slots.
std::string ListedOptions(const std::string& queue) {
    QProcess lpoptions;
    lpoptions.start(QStringLiteral("lpoptions"),
                    {QStringLiteral("-p"), QString::fromLocal8Bit(queue.c_str()), QStringLiteral("-l")});
    if (!lpoptions.waitForFinished(5000)) {
        lpoptions.kill();
        // Gives the killed process time to end before the QProcess is destroyed.
        lpoptions.waitForFinished(1000);
        return std::string();
    }
    return lpoptions.readAllStandardOutput().toStdString();
}

std::unique_ptr<QPrinter> MakeQueuePrinter(const std::string& device, const FullDevMode& settings) {
    const QPrinterInfo queue = QueueOf(device);
    // The queue is looked up afresh here and may have gone since KnowsQueue accepted it; CreateDC
    // then fails on the null printer.
    if (queue.isNull()) {
        return nullptr;
    }
    auto printer = std::make_unique<QPrinter>(queue, QPrinter::HighResolution);
    ApplySettings(*printer, settings.dm, std::nullopt);
    const short source = settings.dm.dmDefaultSource;
    // Only these three sources need a look at the queue's own slot names, so other jobs don't wait
    // for lpoptions.
    if (source == DMBIN_MANUAL || source == DMBIN_ENVELOPE || source == DMBIN_ENVMANUAL) {
        const auto option = CupsSourceOption(source, ListedOptions(device));
        if (!option.first.empty()) {
            printer->printEngine()->setProperty(CupsOptionsKey, QStringList{QString::fromStdString(option.first),
                                                                            QString::fromStdString(option.second)});
        }
    }
    return printer;
}

} // namespace

// Finds the queue's slot for a source by its name. From "InputSlot/Media Source: *Auto Manual
// EnvFeed", DMBIN_ENVELOPE gives {"InputSlot", "EnvFeed"}, while DMBIN_ENVMANUAL finds no name
// with both parts and takes "Manual". Sources other than the three give an empty pair.
std::pair<std::string, std::string> CupsSourceOption(short source, const std::string& listedOptions) {
    if (source != DMBIN_MANUAL && source != DMBIN_ENVELOPE && source != DMBIN_ENVMANUAL) {
        return {};
    }
    QStringList choices;
    const QStringList lines = QString::fromStdString(listedOptions).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // The keyword is followed by "/" and a label, or directly by the colon; testing for either
        // keeps out longer keywords that merely begin with InputSlot.
        if (line.startsWith(QLatin1String("InputSlot/")) || line.startsWith(QLatin1String("InputSlot:"))) {
            const QString listed = line.mid(line.indexOf(QLatin1Char(':')) + 1);
            for (QString choice : listed.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                // The star marks the current default and is not part of the choice's name, so it
                // must not reach the option value.
                choices.append(choice.startsWith(QLatin1Char('*')) ? choice.mid(1) : choice);
            }
        }
    }
    // Parts of names are matched because slot names differ between queues: "Manual" and
    // "ManualFeed" both fit. The first fitting choice in listed order wins.
    const QRegularExpression manual(QStringLiteral("man"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression envelope(QStringLiteral("env"), QRegularExpression::CaseInsensitiveOption);
    auto first = [&](auto fits) -> QString {
        for (const QString& choice : choices) {
            if (fits(choice)) {
                return choice;
            }
        }
        return QString();
    };
    const auto both = [&](const QString& c) { return c.contains(manual) && c.contains(envelope); };
    const auto byHand = [&](const QString& c) { return c.contains(manual); };
    const auto envelopes = [&](const QString& c) { return c.contains(envelope); };
    QString chosen;
    // For a hand-fed envelope, feeding by hand counts for more than the envelope: a slot with both
    // is best, then a manual one, then an envelope one.
    if (source == DMBIN_ENVMANUAL) {
        chosen = first(both);
        if (chosen.isEmpty()) {
            chosen = first(byHand);
        }
        if (chosen.isEmpty()) {
            chosen = first(envelopes);
        }
    } else if (source == DMBIN_MANUAL) {
        chosen = first(byHand);
    } else {
        chosen = first(envelopes);
        if (chosen.isEmpty()) {
            chosen = first(byHand);
        }
    }
    if (!chosen.isEmpty()) {
        return {"InputSlot", chosen.toStdString()};
    }
    // No listed slot fits, so the general option is sent instead. A manual envelope goes out as
    // "manual".
    return {"media-source", source == DMBIN_ENVELOPE ? "envelope" : "manual"};
}

const PrinterDriver& CupsDriver() {
    static const PrinterDriver driver{"CUPS", "CUPS.DRV", KnowsQueue, QueueDefaults, MakeQueuePrinter, false};
    return driver;
}
