// The label dialog: its settings, the OK sequence with its printer errors, and
// labels printed on the PDF printer.
#include "app/app_state.h"
#include "printing/label_dialog.h"
#include "resources/resource_ids.h"
#include "store/settings.h"
#include "tests/printing/pdf_text.h"
#include "tests/printing/print_dialog_fixture.h"

#include <gtest/gtest.h>

namespace {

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
    EXPECT_EQ(Run("PRINTLABEL", LABELPROC,
                  [&](HWND dialog) {
                      EXPECT_EQ(Caption(dialog), "Print Label");
                      EXPECT_EQ(TextOf(dialog, IDC_LABELHEIGHT), "0.94");
                      EXPECT_EQ(TextOf(dialog, IDC_LABELWIDTH), "4.00");
                      EXPECT_EQ(TextOf(dialog, IDC_LEFTMARGIN), "0.10");
                      EXPECT_EQ(TextOf(dialog, IDC_TOPMARGIN), "0.00");
                      EXPECT_EQ(TextOf(dialog, IDC_LABELFONTHEIGHT), "12");
                      EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_PRINTRETURN), BST_CHECKED);
                      EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_USERMA), BST_UNCHECKED);
                      EXPECT_EQ(TextOf(dialog, IDC_PRINTERLIST), "Vantrel PDF Printer on PDF:");
                      Press(dialog, IDCANCEL);
                  }),
              1);
    EXPECT_EQ(Device(), PdfDevice);
}

TEST_F(LabelDialogTest, HelpShowsTheLabelsTopic) {
    Run("PRINTLABEL", LABELPROC, [&](HWND dialog) { Press(dialog, IDC_PRINTHELP); });
    ASSERT_EQ(RecordedHelpCalls().size(), 1u);
    EXPECT_EQ(RecordedHelpCalls()[0].window, App.MainWindow);
    EXPECT_EQ(RecordedHelpCalls()[0].keyword, "Labels");
}

TEST_F(LabelDialogTest, PrinterErrorKeepsTheDialogOpenAndRestoresTheDefault) {
    // "Other" has a driver that no device context can be made for.
    std::string caption;
    EXPECT_EQ(Run("PRINTLABEL", LABELPROC,
                  [&](HWND dialog) {
                      SetDlgItemText(dialog, IDC_LABELHEIGHT, "1.5in");
                      SendDlgItemMessage(dialog, IDC_PRINTERLIST, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                                         reinterpret_cast<LPARAM>("Other on O:"));
                      Press(dialog, IDC_PRINTOK);
                      caption = Caption(dialog);
                  }),
              IDCANCEL);
    EXPECT_EQ(UnansweredDialogs(), 1);
    EXPECT_EQ(caption, "Printing Label");
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes()[0].text, "Printer error!");
    EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Vantrel");
    EXPECT_EQ(RecordedMessageBoxes()[0].type, MB_OK | MB_ICONSTOP);
    EXPECT_EQ(Device(), PdfDevice);
    EXPECT_EQ(Stored("LabelHeight"), "1.5in");
    EXPECT_EQ(Stored("LabelPrinter"), "Other on O:");
    EXPECT_EQ(Stored("PrintReturn"), "0");
    EXPECT_EQ(Stored("UseRMA"), "0");
}

TEST_F(LabelDialogTest, DocumentThatCannotStartIsAPrinterError) {
    SetNextSaveFileName(""); // the PDF printer's question cancelled
    Run("PRINTLABEL", LABELPROC, [&](HWND dialog) { Press(dialog, IDOK); });
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes()[0].text, "Printer error!");
    EXPECT_EQ(Device(), PdfDevice);
}

class LabelPdfTest : public LabelDialogTest {
protected:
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

TEST_F(LabelPdfTest, RmaAddressLabel) {
    const std::vector<PdfPage> pages = PrintOnPdf([](HWND dialog) { CheckDlgButton(dialog, IDC_USERMA, BST_CHECKED); });
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<PdfLine> lines = pages[0].Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Acme Tools");
    EXPECT_EQ(lines[1].text, "Returns Dept");
    EXPECT_EQ(lines[2].text, "PO Box 9");
    EXPECT_EQ(Stored("UseRMA"), "1");
}

TEST_F(LabelPdfTest, DecliningTheSqueezeAbandonsTheLabelAndClosesTheDialog) {
    SetNextMessageBoxAnswer(IDCANCEL);
    const std::vector<PdfPage> pages = PrintOnPdf([](HWND dialog) { SetDlgItemText(dialog, IDC_LABELHEIGHT, ""); });
    EXPECT_TRUE(pages.empty());
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes()[0].text,
              "Label text may be too large for label.\r\n\r\nWant to try to squeeze all the text on?");
}

} // namespace
