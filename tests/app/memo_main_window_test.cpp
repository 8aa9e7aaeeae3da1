// SPDX-License-Identifier: GPL-3.0-or-later
// The Memo button of the main window: the company as last loaded or saved
// goes on the clipboard, not what has been typed into its fields since.
#include "platform/seams.h"
#include "platform/shell.h"
#include "resources/resource_ids.h"
#include "tests/app/main_window_fixture.h"

#include <string>

namespace {

// Presses Memo in the real main window after a company has been picked from the list, then reads
// the clipboard and the recorded message boxes. The base fixture supplies the data files, the
// window and the input helpers; this class adds only the clipboard reader, which gives an empty
// string when there is no text.
class MemoFromMainWindow : public MainWindowTest {
protected:
    static std::string ClipboardText() {
        std::string text;
        if (OpenClipboard(nullptr)) {
            if (HGLOBAL block = GetClipboardData(CF_TEXT)) {
                text = static_cast<const char*>(GlobalLock(block));
                GlobalUnlock(block);
            }
            CloseClipboard();
        }
        return text;
    }
};

TEST_F(MemoFromMainWindow, CarriesTheAddressAsLastSavedNotAsTyped) {
    WriteCompanies({MakeCompany("Acme Tools", 1, "Jane Roe"), MakeCompany("Roe Supply", 2)});
    Start();
    EXPECT_FALSE(Enabled(IDC_MEMO)) << "no company picked yet";
    PickCompany("Acme Tools");
    // Command would reach the window even with the button disabled, so its state is checked
    // separately.
    ASSERT_TRUE(Enabled(IDC_MEMO));
    SetText(IDC_ADDRESS1, "1 Typed Street");
    RecordExecs(33);
    Command(IDC_MEMO);
    // MakeCompany leaves the address, state and zip blank: the first address line stays as an
    // empty line, and the city line keeps its comma and three spaces.
    EXPECT_EQ(ClipboardText(), "Acme Tools\r\n\r\nSpringfield,   \r\n\r\nAttn: Jane Roe\r\n\r\n");
    EXPECT_EQ(Text(IDC_ADDRESS1), "1 Typed Street") << "the typing stays on the screen";
    EXPECT_TRUE(RecordedMessageBoxes().empty());
}

TEST_F(MemoFromMainWindow, WithoutAWordProcessorTheMainWindowOwnsTheMessage) {
    WriteCompanies({MakeCompany("Acme Tools", 1)});
    Start();
    PickCompany("Acme Tools");
    // No RecordExecs and no settings come before this, so the start fails and the message box
    // appears. The memo is on the clipboard all the same.
    Command(IDC_MEMO);
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes()[0].owner, Main());
    EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Vantrel");
    EXPECT_EQ(RecordedMessageBoxes()[0].type, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(ClipboardText(), "Acme Tools\r\n\r\nSpringfield,   \r\n");
}

} // namespace
