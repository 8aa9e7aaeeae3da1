// SPDX-License-Identifier: GPL-3.0-or-later
// The label dialog: its settings, the OK sequence with its printer errors, and
// labels printed on the PDF printer.
#include "app/app_state.h"
#include "platform/gdi.h"
#include "platform/seams.h"
#include "printing/label_dialog.h"
#include "resources/resource_ids.h"
#include "store/settings.h"
#include "tests/printing/print_dialog_fixture.h"
#include "tests/support/pdf_pages.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sys/stat.h>

namespace {

// Drives the label dialog from opening to closing and checks what it leaves behind: message boxes,
// stored settings, the default printer and the printed PDF. A test puts its settings, save file
// name and message box answers in place first, then calls Run, whose action fills in controls and
// presses a button while the dialog is up. Run's result tells the outcomes apart: 1 when the
// dialog closed itself, IDCANCEL when the action left it open. LabelPdfTest builds on this with
// PrintOnPdf, which prints to a file and reads its pages back, so that layout can be measured.
class LabelDialogTest : public PrintDialogTest {};

std::string TextOf(HWND dialog, int id) {
    char text[64];
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

TEST_F(LabelDialogTest, OpensWithTheStoredSettingsAndTheDefaultPrinter) {
    WriteSetting(Setting::LabelWidth, "4.00");
    WriteSetting(Setting::PrintReturn, "1");
    WriteSetting(Setting::UseRMA, "2");
    // The dialog ends with 1 for Cancel too, so 1 means only that it closed itself, not that a
    // label was printed.
    EXPECT_EQ(Run("PRINTLABEL", LABELPROC,
                  [&](HWND dialog) {
                      EXPECT_EQ(Caption(dialog), "Print Label");
                      // Height, margins and font height were not written above, so these are the
                      // defaults; only the width differs from a fresh settings file.
                      EXPECT_EQ(TextOf(dialog, IDC_LABELHEIGHT), "0.94");
                      EXPECT_EQ(TextOf(dialog, IDC_LABELWIDTH), "4.00");
                      EXPECT_EQ(TextOf(dialog, IDC_LEFTMARGIN), "0.10");
                      EXPECT_EQ(TextOf(dialog, IDC_TOPMARGIN), "0.00");
                      EXPECT_EQ(TextOf(dialog, IDC_LABELFONTHEIGHT), "12");
                      EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_PRINTRETURN), BST_CHECKED);
                      // The stored "2" leaves the box clear while "1" checks the other one: a
                      // value that is merely not zero does not count as on.
                      EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_USERMA), BST_UNCHECKED);
                      // The list shows an entry as "name on port"; the driver, the middle part of
                      // PdfDevice, is left out. Selecting by text has to use the same form.
                      EXPECT_EQ(TextOf(dialog, IDC_PRINTERLIST), "Vantrel PDF Printer on PDF:");
                      Press(dialog, IDCANCEL);
                  }),
              1);
    EXPECT_EQ(Device(), PdfDevice);
}

TEST_F(LabelDialogTest, HelpShowsTheLabelsTopic) {
    // Help does not close the dialog, so Run ends it afterwards; the result says nothing about
    // Help and is not checked.
    Run("PRINTLABEL", LABELPROC, [&](HWND dialog) { Press(dialog, IDC_PRINTHELP); });
    ASSERT_EQ(RecordedHelpCalls().size(), 1u);
    // Help is opened for the main window, not for the dialog that asked.
    EXPECT_EQ(RecordedHelpCalls()[0].window, App.MainWindow);
    EXPECT_EQ(RecordedHelpCalls()[0].keyword, "Labels");
}

TEST_F(LabelDialogTest, PrinterErrorKeepsTheDialogOpenAndRestoresTheDefault) {
    // "Other" has a driver that no device context can be made for.
    std::string caption;
    EXPECT_EQ(Run("PRINTLABEL", LABELPROC,
                  [&](HWND dialog) {
                      SetDlgItemText(dialog, IDC_LABELHEIGHT, "1.5in");
                      // With -1 the search covers the list from its first entry. The text joins
                      // the name and port that UseWinIni put in WIN.INI.
                      SendDlgItemMessage(dialog, IDC_PRINTERLIST, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                                         reinterpret_cast<LPARAM>("Other on O:"));
                      Press(dialog, IDC_PRINTOK);
                      // Copied to a variable outside the action, because the dialog's window is
                      // gone once Run returns. The caption changed from "Print Label" when
                      // printing began, and the failure does not change it back.
                      caption = Caption(dialog);
                  }),
              IDCANCEL);
    EXPECT_EQ(UnansweredDialogs(), 1);
    EXPECT_EQ(caption, "Printing Label");
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes()[0].text, "Printer error!");
    EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Vantrel");
    EXPECT_EQ(RecordedMessageBoxes()[0].type, MB_OK | MB_ICONSTOP);
    // Another printer was chosen for the job, yet the default must read as before, even when the
    // job fails.
    EXPECT_EQ(Device(), PdfDevice);
    // The settings are stored although nothing was printed, so a failed job does not cost the user
    // what was typed. Clear check boxes are stored as "0" rather than left out.
    EXPECT_EQ(Stored("LabelHeight"), "1.5in");
    EXPECT_EQ(Stored("LabelPrinter"), "Other on O:");
    EXPECT_EQ(Stored("PrintReturn"), "0");
    EXPECT_EQ(Stored("UseRMA"), "0");
}

// The PDF printer's save dialog cancelled: nothing is printed and nothing is
// said, and the dialog stays open as after a printer error. A PDF file that
// cannot be made or written whole is a printer error that names the file and
// the reason, and leaves no file.
TEST_F(LabelDialogTest, ACancelledSaveIsQuietAndAFileThatCannotBeWrittenIsNamed) {
    const std::string missing = PathOf("no such folder/label.pdf");
    const std::string full = PathOf("label.pdf");
    const std::string pipe = PathOf("unread.pdf");
    // A FIFO that nobody reads. This is an ASSERT because without the pipe the path would be an
    // ordinary free file name, and the case would print instead of failing.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string named = PathOf("zo\xC3\xAB/label.pdf"); // a folder named in UTF-8, not there
    const std::string settings = PathOf("VANTREL.INI");
    // Gives the settings file a known first entry before the last case names that file as the
    // PDF's target; the check after the loop looks for it.
    WriteSetting(Setting::LabelWidth, "4.00");
    const struct {
        std::string answer; // the save dialog's, "" for Cancel
        const char* fault;  // a file call that fails with ENOSPC from the first on, or null
        std::string message;
    } cases[] = {
        {"", nullptr, ""},
        {missing, nullptr,
         "Printer error!\n\nThe file could not be written:\n" + missing + "\nNo such file or directory."},
        {full, "_lwrite", "Printer error!\n\nThe file could not be written:\n" + full + "\nNo space left on device."},
        {full, "_lflush", "Printer error!\n\nThe file could not be written:\n" + full + "\nNo space left on device."},
        {named, nullptr, "Printer error!\n\nThe file could not be written:\n" + named + "\nNo such file or directory."},
        {pipe, nullptr,
         "Printer error!\n\nThe file could not be written:\n" + pipe +
             "\nNo program is reading from this pipe (FIFO); start the one that reads it first."},
        {settings, nullptr,
         "Printer error!\n\nThe file could not be written:\n" + settings +
             "\nIt is Vantrel's own data or settings file, which is never written over."},
    };
    for (const auto& c : cases) {
        ClearRecordedMessageBoxes();
        // The count runs on through the whole test, so each case compares with the value before
        // its own run.
        const int unanswered = UnansweredDialogs();
        SetNextSaveFileName(c.answer.c_str());
        if (c.fault != nullptr)
            FailFileCallOf(c.fault, 1, ENOSPC, true);
        EXPECT_EQ(Run("PRINTLABEL", LABELPROC, [&](HWND dialog) { Press(dialog, IDOK); }), IDCANCEL) << c.message;
        // Lifted right after the run, so that the fault of one case cannot reach the file calls of
        // the next.
        ClearFileFaults();
        EXPECT_EQ(UnansweredDialogs(), unanswered + 1) << "the dialog stays open: " << c.message;
        if (c.message.empty()) {
            EXPECT_TRUE(RecordedMessageBoxes().empty());
        } else {
            ASSERT_EQ(RecordedMessageBoxes().size(), 1u) << c.message;
            EXPECT_EQ(RecordedMessageBoxes()[0].shown, c.message);
            EXPECT_EQ(RecordedMessageBoxes()[0].type, MB_OK | MB_ICONSTOP);
        }
        // Matters most for the two ENOSPC cases, where the target could be created and the failure
        // came later: the part already made must be removed.
        EXPECT_FALSE(FileExists(full));
        EXPECT_EQ(Device(), PdfDevice);
    }
    // Only the start is compared, since pressing OK stores the dialog's other settings behind this
    // line.
    EXPECT_TRUE(ReadWholeFile(settings).starts_with("[Vantrel]\nLabelWidth=4.00\n")) << "the settings, no PDF";
}

class LabelPdfTest : public LabelDialogTest {
protected:
    // Queues the save name, lets `set` adjust the dialog, presses OK and expects it to close by
    // itself with the default printer unchanged. An empty result means that no file was made,
    // which is not a failure here, so callers must check the number of pages themselves. A file
    // left by an earlier call would be read as this call's output.
    std::vector<PdfPage> PrintOnPdf(const std::function<void(HWND)>& set) {
        const std::string pdf = PathOf("label.pdf");
        SetNextSaveFileName(pdf.c_str());
        EXPECT_EQ(Run("PRINTLABEL", LABELPROC,
                      [&](HWND dialog) {
                          set(dialog);
                          Press(dialog, IDC_PRINTOK);
                      }),
                  1);
        EXPECT_EQ(UnansweredDialogs(), 0);
        EXPECT_EQ(Device(), PdfDevice);
        if (!FileExists(pdf))
            return {};
        std::string error;
        std::vector<PdfPage> pages = ReadPdfPages(pdf, error);
        EXPECT_TRUE(error.empty()) << error;
        return pages;
    }
};

TEST_F(LabelPdfTest, RmaAddressLabelCountsItsEmptyFourthLine) {
    // The hex escape ends at the "g", which is not a hex digit, so the byte C9 stands alone before
    // "glise".
    SetFieldText(App.CurrentCompany.record.RmaAddress1, "Rue de l'\xC9glise");
    const std::vector<PdfPage> pages = PrintOnPdf([](HWND dialog) { CheckDlgButton(dialog, IDC_USERMA, BST_CHECKED); });
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<PdfLine> lines = pages[0].lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Acme Tools");
    EXPECT_EQ(lines[1].text, "Rue de l'\xC3\x89glise"); // Windows-1252 in, UTF-8 out
    EXPECT_EQ(lines[2].text, "PO Box 9");
    EXPECT_EQ(Stored("UseRMA"), "1");
    EXPECT_EQ(ReadPdfInfo(PathOf("label.pdf"), "Title"), "Vantrel Label") << "the document's name";

    // The PDF printer's printable area starts a quarter inch in from the corner.
    const auto down = [](double points) { return (points - 18.0) / 0.72; };
    // Positions are in hundredths of an inch, 0.72 points each: tops 12.96 points apart give a
    // pitch of 18.
    const double pitch = down(lines[1].yMin) - down(lines[0].yMin);
    EXPECT_NEAR(pitch, 18, 1.5);
    // The empty fourth line measures a line's height: the block is four lines
    // tall and its top lies half of it above the label's middle.
    const int block = 4 * static_cast<int>(1.1 * std::lround(pitch));
    // With a pitch of 18, a line counts as 19 (1.1 * 18 = 19.8, cut off), the block is 76 and its
    // top is 47 - 38 = 9; 47 is half of the 0.94 inch height. Counting three lines would give 47 -
    // 28 = 19, well outside the tolerance.
    EXPECT_NEAR(down(lines[0].yMin), 47 - block / 2, 1.5);
}

TEST_F(LabelDialogTest, DialogIsLightGrayButItsEditsAndListKeepTheirColours) {
    Run("PRINTLABEL", LABELPROC, [&](HWND dialog) {
        const HDC dc = GetDC(dialog);
        const auto colour = [&](int id) {
            return SendMessage(dialog, WM_CTLCOLOR, reinterpret_cast<WPARAM>(dc),
                               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
        };
        const LRESULT gray = reinterpret_cast<LRESULT>(GetStockObject(LTGRAY_BRUSH));
        EXPECT_EQ(colour(IDC_PRINTRETURN), gray);
        EXPECT_EQ(colour(IDC_PRINTOK), gray);
        // The dialog's own background is asked for by passing the dialog in the control's place.
        EXPECT_EQ(SendMessage(dialog, WM_CTLCOLOR, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(dialog)),
                  gray);
        // Zero means that the dialog supplies no brush, so the edit is painted in its usual
        // colours.
        EXPECT_EQ(colour(IDC_LABELHEIGHT), 0);
        ReleaseDC(dialog, dc);
        Press(dialog, IDCANCEL);
    });
}

// The squeeze question answered on the real box: OK (clicked, or Enter on
// its default button) prints the label, Cancel and Esc abandon it.
TEST_F(LabelPdfTest, TheSqueezeQuestionAnsweredOnTheBoxPrintsOnOkOnly) {
    // Each answer is a function, so it can be queued for its own run, just before the dialog
    // opens.
    const struct {
        const char* press;
        std::function<void()> queue;
        bool printed;
    } cases[] = {
        {"OK clicked", [] { SetNextMessageBoxAnswer(IDOK); }, true},
        {"Enter", [] { PressOnNextMessageBox(VK_RETURN); }, true},
        {"Cancel clicked", [] { SetNextMessageBoxAnswer(IDCANCEL); }, false},
        {"Esc", [] { PressOnNextMessageBox(VK_ESCAPE); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.press);
        // The cases share one file name. Without this, "Cancel clicked" would find the PDF printed
        // by "Enter" and seem to have printed.
        std::remove(PathOf("label.pdf").c_str());
        ClearRecordedMessageBoxes();
        c.queue();
        // An empty height is enough to raise the question with the fixture's four-line address.
        const std::vector<PdfPage> pages = PrintOnPdf([](HWND dialog) { SetDlgItemText(dialog, IDC_LABELHEIGHT, ""); });
        ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
        EXPECT_EQ(RecordedMessageBoxes()[0].text,
                  "Label text may be too large for label.\r\n\r\nWant to try to squeeze all the text on?");
        EXPECT_EQ(RecordedMessageBoxes()[0].type, MB_OKCANCEL | MB_ICONSTOP);
        // PrintOnPdf has already checked that the dialog closed with 1: declining ends it, unlike
        // a printer error, which keeps it open.
        if (!c.printed) {
            EXPECT_TRUE(pages.empty());
            continue;
        }
        ASSERT_EQ(pages.size(), 1u);
        const std::vector<PdfLine> lines = pages[0].lines;
        // All four lines must be there, the last one whole: squeezing may not drop text.
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0].text, "Acme Tools");
        EXPECT_EQ(lines[3].text, "Springfield, IL 62701");
    }
}

} // namespace
