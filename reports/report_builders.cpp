// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/report_builders.h"

#include "late/transit_settings.h"
#include "platform/clock.h"
#include "reports/date_presets.h"
#include "reports/report_files.h"
#include "store/store_messages.h"

namespace {

// Builds a report from the data files under the wait cursor and sets it as the text of a dialog's
// control. Order and payment reports share BuildInto, which passes today as text; the late report
// passes the date itself together with the transit times. Failures reach the person through
// ShowFailure while the report is being built.
void ShowFailure(const std::string& message) {
    ShowStoreMessage(message);
}

void BuildInto(ReportChoice choice, HWND dialog, int controlId, const char* fromText, const char* toText) {
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    const ReportFromFiles report = BuildReportFromFiles(choice, fromText, toText, DateText(Today()), ShowFailure);
    // Set even after a failed read: the control then shows what the builder made of the orders it
    // got.
    SetDlgItemText(dialog, controlId, report.text.c_str());
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
}

} // namespace

void BuildOrderReport(HWND dialog, int controlId, const char* fromText, const char* toText) {
    BuildInto(ReportChoice::Orders, dialog, controlId, fromText, toText);
}

void BuildPaymentReport(HWND dialog, int controlId, const char* fromText, const char* toText) {
    BuildInto(ReportChoice::Payment, dialog, controlId, fromText, toText);
}

void BuildLateReport(HWND dialog, int controlId, const char* fromText, const char* toText) {
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    const ReportFromFiles report = BuildLateReportFromFiles(
        fromText, toText, Today(), ReadTransitTimes(TransitDefaults::WriteWhenMissing), ShowFailure);
    SetDlgItemText(dialog, controlId, report.text.c_str());
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
}
