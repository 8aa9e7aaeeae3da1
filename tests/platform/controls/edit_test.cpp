// SPDX-License-Identifier: GPL-3.0-or-later
// Edit controls: texts in and out as Windows-1252, cut to the buffer, limits
// on typing only, lines as CR LF, and the notifications the main window uses.
#include "platform/seams.h"
#include "tests/platform/windows/test_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Puts text into edit fields, by program or by simulated typing, and compares two readings of it:
// the bytes the program gets through Text and the UTF-8 the user sees through ShownText.
// Notifications are read from the messages the dialog has recorded. These pile up until cleared,
// so a test that wants just the later ones clears the record first.
class EditTest : public PickDialogTest {
protected:
    std::string Text(int id, int size = 256) {
        std::string text(static_cast<std::size_t>(size), '\0');
        const UINT n = GetDlgItemText(Dialog(), id, text.data(), size);
        // Checked before the resize, while the terminator written by the call is still within the
        // string.
        EXPECT_EQ(text[n], '\0');
        text.resize(n);
        return text;
    }
};

TEST_F(EditTest, GetDlgItemTextCutsToTheBufferSizeLessOne) {
    SetDlgItemText(Dialog(), PickName, "Acme Tools");
    struct Case {
        int size;
        const char* expected;
    };
    // "Acme Tools" has 10 characters and needs 11 bytes with the terminator; a size of 1 leaves
    // room for the terminator alone.
    for (const Case& c : {Case{11, "Acme Tools"}, Case{10, "Acme Tool"}, Case{5, "Acme"}, Case{1, ""}}) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(Text(PickName, c.size), c.expected);
    }
}

TEST_F(EditTest, Windows1252RoundTrip) {
    SetDlgItemText(Dialog(), PickName, "Caf\xE9 \x80 \x96");
    EXPECT_EQ(ShownText(Item(PickName)), "Caf\u00e9 \u20ac \u2013");
    EXPECT_EQ(Text(PickName), "Caf\xE9 \x80 \x96");
    SetDlgItemText(Dialog(), PickName, "");
    UserTypeText(Item(PickName), "\u00e9t\u00e9");
    EXPECT_EQ(Text(PickName), "\xE9t\xE9");
}

TEST_F(EditTest, ALetterWindows1252LacksIsTypedAsItsClosestOneAndTheRestIsRefusedWithABeep) {
    UserTypeText(Item(PickName), "a\u0151b\u4e2dc");
    EXPECT_EQ(Text(PickName), "aobc");
    UserTypeText(Item(PickNotes), "x\u0151y\U0001F600");
    EXPECT_EQ(Text(PickNotes), "xoy");
    // Three letters have a close or equal form and go in, and the last character has none and is
    // refused.
    UserTypeText(Item(PickCombo), "\u0141\u00f3d\u017a\U0001F69A");
    EXPECT_EQ(ShownText(Item(PickCombo)), "L\u00f3dz");
    // One beep for each of the three refused characters, and none for a letter that was replaced.
    EXPECT_EQ(RecordedBeeps(), 3);
    // Each refusal is told to the dialog, posted.
    PumpMessages();
    const auto told = [](int id) {
        const std::vector<UINT> codes = CommandCodesFor(id);
        return std::count(codes.begin(), codes.end(), EN_CHARREFUSED);
    };
    EXPECT_EQ(told(PickName), 1);
    EXPECT_EQ(told(PickNotes), 1);
    EXPECT_EQ(told(PickCombo), 1); // CBN_CHARREFUSED has the same number
}

TEST_F(EditTest, AnAccentTypedAfterItsLetterMakesOneLetter) {
    UserTypeText(Item(PickName), "Zo\u0308e");
    // The literal is split because "e" is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(Text(PickName), "Z\xF6"
                              "e");
    EXPECT_EQ(RecordedBeeps(), 0);
}

TEST_F(EditTest, LimitBoundsTypingButNotTheProgramsText) {
    SendDlgItemMessage(Dialog(), PickName, EM_LIMITTEXT, 5, 0);
    UserTypeText(Item(PickName), "abcdefgh");
    EXPECT_EQ(Text(PickName), "abcde");
    SetDlgItemText(Dialog(), PickName, "a text longer than five");
    EXPECT_EQ(Text(PickName), "a text longer than five");
    // The text is already over the limit, so the key is refused, but nothing of the longer text is
    // cut off.
    UserTypeText(Item(PickName), "x");
    EXPECT_EQ(Text(PickName), "a text longer than five");
}

TEST_F(EditTest, MultiLineTextHasCrLfLinesAndTheLimitCountsThem) {
    SetDlgItemText(Dialog(), PickNotes, "one\r\ntwo");
    EXPECT_EQ(Text(PickNotes), "one\r\ntwo");
    EXPECT_EQ(ShownText(Item(PickNotes)), "one\ntwo");
    EXPECT_EQ(SendDlgItemMessage(Dialog(), PickNotes, EM_GETLINECOUNT, 0, 0), 2);
    char line[16] = {};
    line[0] = 10; // the first WORD holds the room in the buffer
    line[1] = 0;
    // Lines count from zero, so 1 is the second line. The reply is the number of characters
    // copied, and as EM_GETLINE adds no terminator, the string below is built from that length.
    EXPECT_EQ(SendDlgItemMessage(Dialog(), PickNotes, EM_GETLINE, 1, reinterpret_cast<LPARAM>(line)), 3);
    EXPECT_EQ(std::string(line, 3), "two");

    SetDlgItemText(Dialog(), PickNotes, "");
    SendDlgItemMessage(Dialog(), PickNotes, EM_LIMITTEXT, 5, 0);
    // The characters a, b, CR, LF and c use up the limit of 5, so d, e and f are dropped.
    UserTypeText(Item(PickNotes), "ab\ncdef");
    EXPECT_EQ(Text(PickNotes), "ab\r\nc"); // the line break counts two
}

TEST_F(EditTest, ReadOnlyEditTakesNoTyping) {
    SetDlgItemText(Dialog(), PickTotal, "13.25");
    UserTypeText(Item(PickTotal), "9");
    EXPECT_EQ(Text(PickTotal), "13.25");
}

TEST_F(EditTest, TypingNotifiesChangeAndLeavingNotifiesKillFocus) {
    UserSetFocus(Item(PickName));
    // Drops what taking the focus has sent, so that the codes below come from typing alone, one
    // EN_CHANGE for each character.
    Received().clear();
    UserTypeText(Item(PickName), "ab");
    EXPECT_EQ(CommandCodesFor(PickName), (std::vector<UINT>{EN_CHANGE, EN_CHANGE}));
    Received().clear();
    UserSetFocus(Item(PickTotal));
    EXPECT_EQ(CommandCodesFor(PickName), std::vector<UINT>{EN_KILLFOCUS});
    EXPECT_EQ(CommandCodesFor(PickTotal), std::vector<UINT>{EN_SETFOCUS});
    EXPECT_EQ(GetFocus(), Item(PickTotal));
}

TEST_F(EditTest, NumbersInItems) {
    SetDlgItemInt(Dialog(), PickName, 42, FALSE);
    BOOL ok = FALSE;
    EXPECT_EQ(GetDlgItemInt(Dialog(), PickName, &ok, FALSE), 42u);
    EXPECT_TRUE(ok);
    SetDlgItemText(Dialog(), PickName, "4x");
    // A text that is not wholly a number gives 0, the same as a real zero, so the flag is what
    // tells them apart.
    EXPECT_EQ(GetDlgItemInt(Dialog(), PickName, &ok, FALSE), 0u);
    EXPECT_FALSE(ok);
}

} // namespace
