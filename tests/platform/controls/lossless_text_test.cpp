// SPDX-License-Identifier: GPL-3.0-or-later
// Every byte a record can hold comes back from every kind of control exactly
// as it went in: the five bytes Windows-1252 leaves undefined, the control
// characters, and lone CR and LF in a multi-line edit the user has not edited.
#include "platform/seams.h"
#include "tests/platform/windows/test_dialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Sets the bytes into one kind of field and gives them back as the program reads them.
using RoundTrip = std::function<std::string(HWND dialog, const std::string& bytes)>;

// The returned length leaves out the terminator and trims the buffer, so a text is compared by its
// exact bytes. Anything from 4096 bytes up would come back cut.
std::string Read(HWND dialog, int id) {
    std::string text(4096, '\0');
    text.resize(GetDlgItemText(dialog, id, text.data(), static_cast<int>(text.size())));
    return text;
}

std::string ThroughEdit(HWND dialog, int id, const std::string& bytes) {
    SetDlgItemText(dialog, id, bytes.c_str());
    return Read(dialog, id);
}

// Empties the list first, so that the new entry is at index 0 however often the field has been
// used before.
std::string ThroughComboEntry(HWND dialog, const std::string& bytes) {
    SendDlgItemMessage(dialog, PickCombo, CB_RESETCONTENT, 0, 0);
    SendDlgItemMessage(dialog, PickCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(bytes.c_str()));
    std::string entry(4096, '\0');
    const LRESULT n = SendDlgItemMessage(dialog, PickCombo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(entry.data()));
    // A failed read replies with a negative number, which would become a huge size if it were
    // converted as it is; it gives an empty string instead.
    entry.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    // Picking the entry puts it into the edit part, whose text is what is collected.
    SendDlgItemMessage(dialog, PickCombo, CB_SETCURSEL, 0, 0);
    // Checks the second way out of the control as well: the edit part must hold the same bytes as
    // the entry.
    EXPECT_EQ(Read(dialog, PickCombo), entry);
    return entry;
}

std::string ThroughListEntry(HWND dialog, const std::string& bytes) {
    SendDlgItemMessage(dialog, PickList, LB_RESETCONTENT, 0, 0);
    SendDlgItemMessage(dialog, PickList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(bytes.c_str()));
    std::string entry(4096, '\0');
    const LRESULT n = SendDlgItemMessage(dialog, PickList, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(entry.data()));
    entry.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    return entry;
}

struct FieldKind {
    const char* name;
    RoundTrip roundTrip;
};

const FieldKind Kinds[] = {
    {"single-line edit", [](HWND d, const std::string& b) { return ThroughEdit(d, PickName, b); }},
    {"multi-line edit", [](HWND d, const std::string& b) { return ThroughEdit(d, PickNotes, b); }},
    {"combo box edit", [](HWND d, const std::string& b) { return ThroughEdit(d, PickCombo, b); }},
    {"combo box entry", ThroughComboEntry},
    {"list box entry", ThroughListEntry},
};

class LosslessText : public PickDialogTest {};

TEST_F(LosslessText, EveryNonZeroByteComesBackFromEveryKindOfField) {
    std::string all;
    // Starts at 1 because a zero byte would end the string handed to the control.
    for (int b = 1; b <= 255; ++b)
        all += static_cast<char>(b);
    for (const FieldKind& kind : Kinds) {
        SCOPED_TRACE(kind.name);
        for (int b = 1; b <= 255; ++b) {
            SCOPED_TRACE(b);
            // The letters on both sides show whether the byte was dropped, doubled or taken for
            // the end of the text.
            const std::string bytes = std::string("a") + static_cast<char>(b) + "b";
            EXPECT_EQ(kind.roundTrip(Dialog(), bytes), bytes);
        }
        // In this string 11 and 12 lie between LF and CR, so both are lone line ends.
        EXPECT_EQ(kind.roundTrip(Dialog(), all), all);
    }
}

TEST_F(LosslessText, UndefinedBytesShowAsTheControlCharactersOfTheirNumber) {
    SetDlgItemText(Dialog(), PickName, "\x81\x8D\x8F\x90\x9D");
    EXPECT_EQ(ShownText(Item(PickName)), "\u0081\u008D\u008F\u0090\u009D");
}

TEST_F(LosslessText, LineEndsOfANoteNotEditedStayAsTheyAre) {
    for (const char* note : {"one\ntwo", "one\rtwo", "one\r\ntwo", "a\r\r\nb\n\rc\r", "\n", "\r", "\r\n\r\n"}) {
        SCOPED_TRACE(note);
        SetDlgItemText(Dialog(), PickNotes, note);
        EXPECT_EQ(Read(Dialog(), PickNotes), note);
    }
}

TEST_F(LosslessText, AnEditedNoteKeepsEveryOtherByteAndHasItsLinesEndInCrLf) {
    std::string others;
    for (int b = 1; b <= 255; ++b)
        if (b != '\r' && b != '\n')
            others += static_cast<char>(b);
    // The text around the line break holds the other 253 byte values twice, so a single LF is what
    // the edit may change.
    SetDlgItemText(Dialog(), PickNotes, (others + "\n" + others).c_str());
    UserSetFocus(Item(PickNotes));
    // Puts the caret at the start, so the typed letter goes in front and no stored byte is
    // replaced.
    SendDlgItemMessage(Dialog(), PickNotes, EM_SETSEL, 0, 0);
    UserTypeText(Item(PickNotes), "x");
    EXPECT_EQ(Read(Dialog(), PickNotes), "x" + others + "\r\n" + others);

    SetDlgItemText(Dialog(), PickNotes, "one\ntwo\rthree");
    UserSetFocus(Item(PickNotes));
    SendDlgItemMessage(Dialog(), PickNotes, EM_SETSEL, 0, 0);
    UserTypeText(Item(PickNotes), "x");
    const std::string edited = Read(Dialog(), PickNotes);
    EXPECT_EQ(edited.substr(0, 4), "xone");
    // The first LF must directly follow a CR. If there were no line end at all, the two sides
    // would differ and the check would fail too.
    EXPECT_EQ(edited.find('\n'), edited.find("\r\n") + 1);
    // Looks at the character behind each CR. For a CR at the very end that is the string's
    // terminator, which fails the comparison.
    for (std::size_t at = edited.find('\r'); at != std::string::npos; at = edited.find('\r', at + 1))
        EXPECT_EQ(edited[at + 1], '\n') << "a lone CR at " << at;
}

TEST_F(LosslessText, AnEditRestoredByHandGivesBackTheStoredBytes) {
    SetDlgItemText(Dialog(), PickNotes, "one\ntwo");
    UserSetFocus(Item(PickNotes));
    // Selects the first letter, so that typing "o" replaces it with itself. The control was
    // edited, but its text is again the one that was set, and the lone LF must come back instead
    // of CR LF.
    SendDlgItemMessage(Dialog(), PickNotes, EM_SETSEL, 0, 1);
    UserTypeText(Item(PickNotes), "o");
    EXPECT_EQ(Read(Dialog(), PickNotes), "one\ntwo");
}

} // namespace
