// SPDX-License-Identifier: GPL-3.0-or-later
// List boxes as the record store drives them: sorted by the language's
// collation without regard to case,
// item data kept with the item, the selection index kept across a refill.
#include "platform/seams.h"
#include "tests/platform/windows/test_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// Drives a sorted list box from outside, through window messages and through helpers that act as a
// person would, and checks what the messages then report. Adding a text gives back the index it
// landed on, and the item data is stored at that index, so the two steps belong together. Changes
// made by message must leave the parent without notifications, while picks, clicks and keys must
// reach it as WM_COMMAND. The longer tests repeat each step on a plain vector and compare indexes,
// texts and item data with it. Tests that change LC_COLLATE change it for the whole process and
// must clear it again.
class ListBoxTest : public PickDialogTest {
protected:
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) {
        return SendDlgItemMessage(Dialog(), PickList, message, wParam, lParam);
    }
    // The data has to be set before anything else is added, because a later entry that sorts
    // earlier would move this one to another index. The index is returned so that a test can check
    // where the text landed.
    LRESULT Add(const char* text, LPARAM data) {
        const LRESULT index = Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        Send(LB_SETITEMDATA, static_cast<WPARAM>(index), data);
        return index;
    }
    // LB_GETTEXT is given no buffer size, so a text read this way must fit in 127 characters and
    // its closing zero.
    std::string TextAt(int index) {
        char text[128] = {};
        Send(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
        return text;
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (int i = 0; i < Send(LB_GETCOUNT, 0, 0); ++i) {
            texts.push_back(TextAt(i));
        }
        return texts;
    }
    // Going through the signed pointer-sized type keeps the sign, so -1 arrives with every bit
    // set, which the messages take as before the first entry, no selection or the end.
    static WPARAM Start(int index) { return static_cast<WPARAM>(static_cast<std::intptr_t>(index)); }
};

TEST_F(ListBoxTest, SortsWithoutRegardToCaseAndKeepsItemDataWithItsItem) {
    Add("zeta", 0);
    Add("Alpha", 1);
    Add("beta", 2);
    Add("ALPHA", 3);
    Add("Gamma", 4);
    // "Alpha" and "ALPHA" compare equal, so they stay in the order they were added, 1 before 3. A
    // comparison by bytes would put "ALPHA" first.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Alpha", "ALPHA", "beta", "Gamma", "zeta"}));
    const std::vector<LRESULT> data = {Send(LB_GETITEMDATA, 0, 0), Send(LB_GETITEMDATA, 1, 0),
                                       Send(LB_GETITEMDATA, 2, 0), Send(LB_GETITEMDATA, 3, 0),
                                       Send(LB_GETITEMDATA, 4, 0)};
    EXPECT_EQ(data, (std::vector<LRESULT>{1, 3, 2, 4, 0}));
}

TEST_F(ListBoxTest, AddStringReturnsTheIndexWhereTheItemWent) {
    // Each index is the place at the moment of adding: "a" goes in at 0 and pushes "m" to 1, "z"
    // goes to the end at 2, then "b" takes 1 and pushes "m" and "z" on. Data 13 at index 1 shows
    // that it went to "b" and not to the entry it displaced.
    EXPECT_EQ(Add("m", 10), 0);
    EXPECT_EQ(Add("a", 11), 0);
    EXPECT_EQ(Add("z", 12), 2);
    EXPECT_EQ(Add("b", 13), 1);
    EXPECT_EQ(Send(LB_GETITEMDATA, 1, 0), 13);
}

TEST_F(ListBoxTest, ItemDataHoldsNegativePositions) {
    // Item data is signed and must come back with its sign. LB_ERR is -1 as well, so a caller who
    // stores -1 cannot read that result as a failure.
    Add("x", -1);
    EXPECT_EQ(Send(LB_GETITEMDATA, 0, 0), -1);
}

TEST_F(ListBoxTest, SelectionIndexIsKeptAcrossResetAndRefill) {
    for (const char* name : {"a", "b", "c", "d"}) {
        Add(name, 0);
    }
    EXPECT_EQ(Send(LB_SETCURSEL, 2, 0), 2);
    // The reset takes the entries but not the remembered index. While the list is empty the index
    // reads as LB_ERR, and it counts again once the refill has an entry at 2.
    Send(LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(Send(LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(Send(LB_GETCURSEL, 0, 0), LB_ERR); // nothing there to be selected
    for (const char* name : {"w", "x", "y", "z"}) {
        Add(name, 0);
    }
    EXPECT_EQ(Send(LB_GETCURSEL, 0, 0), 2); // the index, not the item
    EXPECT_EQ(ShownText(Item(PickList)), "y");
}

TEST_F(ListBoxTest, SetCurSelOutOfRangeOrMinusOneLeavesNothingSelected) {
    Add("a", 0);
    Add("b", 0);
    Send(LB_SETCURSEL, 1, 0);
    // Passing -1 clears the selection as asked and still answers LB_ERR, so that return value does
    // not mean the call had no effect.
    EXPECT_EQ(Send(LB_SETCURSEL, Start(-1), 0), LB_ERR);
    EXPECT_EQ(Send(LB_GETCURSEL, 0, 0), LB_ERR);
    // Selected again so that the next check starts from a real selection. Otherwise the LB_ERR
    // after index 5 could be left over from the clearing above.
    Send(LB_SETCURSEL, 1, 0);
    EXPECT_EQ(Send(LB_SETCURSEL, 5, 0), LB_ERR);
    EXPECT_EQ(Send(LB_GETCURSEL, 0, 0), LB_ERR);
}

TEST_F(ListBoxTest, SelectingThroughMessagesDoesNotNotify) {
    Add("a", 0);
    Add("b", 0);
    Send(LB_SETCURSEL, 1, 0);
    // The parent hears of changes a person makes, not of those the program makes by message. Code
    // that selects by message has to do the follow-up work itself.
    EXPECT_TRUE(CommandCodesFor(PickList).empty());
}

TEST_F(ListBoxTest, FindStringExactIgnoresCaseAndSearchesAfterTheStartIndex) {
    for (const char* name : {"Acme", "acme", "Acme Tools", "Bolt"}) {
        Add(name, 0);
    }
    struct Case {
        int start;
        const char* text;
        LRESULT found;
    };
    // The search begins one past the start index and looks at the start entry last. From 0, "ACME"
    // skips entry 0 and finds 1; from 3, "BOLT" runs off the end, wraps round and comes back to 3
    // itself. "Acm" fails because the whole text must match.
    const Case cases[] = {
        {-1, "ACME", 0},       {0, "ACME", 1},      {1, "acme", 0}, // wraps round to the top
        {-1, "acme tools", 2}, {-1, "Acm", LB_ERR}, {-1, "bolt", 3}, {3, "BOLT", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " from " + std::to_string(c.start));
        EXPECT_EQ(Send(LB_FINDSTRINGEXACT, Start(c.start), reinterpret_cast<LPARAM>(c.text)), c.found);
    }
    // LB_FINDSTRING matches the beginning of an entry: "acme t" fits "Acme Tools" at 2, while "c"
    // finds nothing although "Acme" has one inside.
    EXPECT_EQ(Send(LB_FINDSTRING, Start(-1), reinterpret_cast<LPARAM>("acme t")), 2);
    EXPECT_EQ(Send(LB_FINDSTRING, Start(-1), reinterpret_cast<LPARAM>("c")), LB_ERR);
}

TEST_F(ListBoxTest, BadIndexesGiveLbErr) {
    Add("a", 0);
    char text[8];
    EXPECT_EQ(Send(LB_GETTEXT, 3, reinterpret_cast<LPARAM>(text)), LB_ERR);
    EXPECT_EQ(Send(LB_GETITEMDATA, 3, 0), LB_ERR);
    EXPECT_EQ(Send(LB_SETITEMDATA, 3, 7), LB_ERR);
    EXPECT_EQ(Send(LB_DELETESTRING, 3, 0), LB_ERR);
    // A deletion answers with the number of entries left, so 0 here is success on a list that is
    // now empty, not an index.
    EXPECT_EQ(Send(LB_DELETESTRING, 0, 0), 0);
}

TEST_F(ListBoxTest, PickingARowNotifiesTheParentWithSelChange) {
    Add("a", 5);
    Add("b", 6);
    UserSelectListItem(Item(PickList), 1);
    // Exactly one notification is expected for one pick, where LB_SETCURSEL would give none.
    EXPECT_EQ(CommandCodesFor(PickList), std::vector<UINT>{LBN_SELCHANGE});
    EXPECT_EQ(Send(LB_GETCURSEL, 0, 0), 1);
    // lParam is the list's window.
    for (const ReceivedMessage& m : Received()) {
        // Other messages may have been received too, so the command and the control's id are
        // checked before lParam is read as a window.
        if (m.message == WM_COMMAND && CommandId(m.wParam) == PickList) {
            EXPECT_EQ(CommandWindow(m.lParam), Item(PickList));
        }
    }
}

TEST_F(ListBoxTest, AClickOnARowReachesTheListThroughTheFrameAroundIt) {
    Add("a", 0);
    Add("b", 0);
    RECT list;
    GetWindowRect(Item(PickList), &list);
    RECT dialog;
    GetWindowRect(Dialog(), &dialog);
    RECT client;
    GetClientRect(Dialog(), &client);
    // The list's top left corner in the dialog's client area (no frame headless).
    const POINT firstRow{list.left - dialog.left + 10, list.top - dialog.top + 5};
    // The click is given to the dialog, not to the list, so it has to find its way to the control
    // under the point.
    UserLeftClick(Dialog(), firstRow);
    EXPECT_EQ(CommandCodesFor(PickList), std::vector<UINT>{LBN_SELCHANGE});
    EXPECT_EQ(Send(LB_GETCURSEL, 0, 0), 0);
}

TEST_F(ListBoxTest, AClickOnTheSelectedRowNotifiesTheParentAgain) {
    // The company list shows the found or new company selected; clicking it
    // must still pick it.
    Add("a", 0);
    Add("b", 0);
    // Selected by message, which notifies nobody, so both notifications counted below come from
    // the clicks, and even the first click lands on a row already selected.
    Send(LB_SETCURSEL, 0, 0);
    RECT list;
    GetWindowRect(Item(PickList), &list);
    RECT dialog;
    GetWindowRect(Dialog(), &dialog);
    const POINT firstRow{list.left - dialog.left + 10, list.top - dialog.top + 5};
    UserLeftClick(Dialog(), firstRow);
    UserLeftClick(Dialog(), firstRow);
    EXPECT_EQ(CommandCodesFor(PickList), (std::vector<UINT>{LBN_SELCHANGE, LBN_SELCHANGE}));
    EXPECT_EQ(Send(LB_GETCURSEL, 0, 0), 0);
}

TEST_F(ListBoxTest, TextCrossesAsWindows1252) {
    Add("Caf\xE9", 0);
    EXPECT_EQ(TextAt(0), "Caf\xE9");
    Add("Z\x81", 0); // a byte the code page leaves undefined comes back as it went in
    EXPECT_EQ(TextAt(1), "Z\x81");
    // The length is in bytes of the code page, without the closing zero: "Z" and the undefined
    // byte make 2.
    EXPECT_EQ(Send(LB_GETTEXTLEN, 1, 0), 2);
    Send(LB_SETCURSEL, 0, 0);
    // The list's messages carry one byte for the accented letter, whereas the shown text is UTF-8,
    // hence the different literal.
    EXPECT_EQ(ShownText(Item(PickList)), "Caf\u00e9");
}

TEST_F(ListBoxTest, LettersBeyondAsciiSortBesideTheirPlainLettersWithoutRegardToCase) {
    // The escape and the rest are joined at run time because a hex escape takes in all hex digits
    // after it: written as one literal, the "c" of "cole" would become part of the number.
    const std::string small = std::string("\xE9") + "cole";   // e with acute
    const std::string capital = std::string("\xC9") + "COLE"; // E with acute
    Add(small.c_str(), 0);
    Add("Zoo", 1);
    Add(capital.c_str(), 2);
    Add("ecole", 3);
    Add("\x9A", 4); // s with caron
    Add("\x8A", 5); // S with caron
    // The plain "ecole" comes first although it was added fourth, since an accent puts a name
    // after its plain twin. The two accented spellings differ in case alone and so keep the order
    // they were added in.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"ecole", small, capital, "\x9A", "\x8A", "Zoo"}));
    const std::string mixed = std::string("\xC9") + "cole";
    // Index 1 and not 0: the exact search ignores case but not accents, so "ecole" is no match.
    EXPECT_EQ(Send(LB_FINDSTRINGEXACT, Start(-1), reinterpret_cast<LPARAM>(mixed.c_str())), 1);
    EXPECT_EQ(Send(LB_FINDSTRING, Start(1), reinterpret_cast<LPARAM>("\xE9")), 2);
    EXPECT_EQ(Send(LB_GETITEMDATA, 3, 0), 4);
}

// The order of the Windows list box, whose comparison without regard to case
// followed the language's collation (here the common one: the tests run in
// C.UTF-8). Each row is added in the order given and then in the reverse
// order: names that differ in more than case land in one order either way;
// names equal but for case keep the order in which they came.
TEST_F(ListBoxTest, SortsByTheLanguagesCollationWithoutRegardToCase) {
    struct Case {
        const char* what;
        std::vector<std::string> added;
        std::vector<std::string> sorted;
    };
    // Accents decide only where the letters tie: "Eclair" and its accented forms stand together
    // before "Ecuador", because l comes before u. Digits compare singly, so "10 Tools" precedes "2
    // Tools". Punctuation counts and is not skipped, which puts "O'Brien" before "Obi" and
    // "OBrien" after it.
    const Case cases[] = {
        {"accents after the plain letter, beside it",
         {"zeta",
          "\xE9"
          "clair",
          "Ecuador", "Eclair",
          "\xE8"
          "clair",
          "\xEB"
          "clair"},
         {"Eclair",
          "\xE9"
          "clair",
          "\xE8"
          "clair",
          "\xEB"
          "clair",
          "Ecuador", "zeta"}},
        {"sharp s as ss",
         {"Strasze",
          "Stra\xDF"
          "e",
          "Strass", "Strasse"},
         {"Strass", "Strasse",
          "Stra\xDF"
          "e",
          "Strasze"}},
        {"ae as a then e",
         {"Azur",
          "\xC6"
          "ble",
          "Abe", "Aebel"},
         {"Abe", "Aebel",
          "\xC6"
          "ble",
          "Azur"}},
        {"digits before letters, one by one",
         {"Zeta 2", "2 Tools", "Alpha", "10 Tools"},
         {"10 Tools", "2 Tools", "Alpha", "Zeta 2"}},
        {"space and punctuation before digits and letters",
         {"Acme", "O'Brien", "A1 Tools", "(Acme)", "Obi", "A-1 Tools", "A Tools", "OBrien"},
         {"(Acme)", "A Tools", "A-1 Tools", "A1 Tools", "Acme", "O'Brien", "Obi", "OBrien"}},
        {"other letters beside theirs",
         {"Zz", "\xD8l", "Ol", "\xC5ngstr\xF6m", "Arg", "\xC4rger"},
         {"\xC5ngstr\xF6m", "Arg", "\xC4rger", "Ol", "\xD8l", "Zz"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Send(LB_RESETCONTENT, 0, 0);
        for (const std::string& name : c.added)
            Add(name.c_str(), 0);
        EXPECT_EQ(Texts(), c.sorted);
        Send(LB_RESETCONTENT, 0, 0);
        // No row holds two names equal but for case, so one expected order serves both passes. A
        // row with such a pair would come out differently here.
        for (auto name = c.added.rbegin(); name != c.added.rend(); ++name)
            Add(name->c_str(), 0);
        EXPECT_EQ(Texts(), c.sorted) << "added in the reverse order";
    }
    // Equal names: each after those already there.
    const std::vector<std::string> equal = {"acme", "ACME", "Acme", "aCME"};
    for (const bool reversed : {false, true}) {
        Send(LB_RESETCONTENT, 0, 0);
        std::vector<std::string> added = equal;
        if (reversed)
            std::reverse(added.begin(), added.end());
        // These two go in first and must end up on either side of the equal names; their data 9
        // cannot be mistaken for the 0 to 3 given to those.
        Add("Acme Tools", 9);
        Add("Abbey", 9);
        for (std::size_t i = 0; i < added.size(); ++i)
            Add(added[i].c_str(), static_cast<LPARAM>(i));
        std::vector<std::string> expected = {"Abbey"};
        expected.insert(expected.end(), added.begin(), added.end());
        expected.push_back("Acme Tools");
        EXPECT_EQ(Texts(), expected);
        // The equal names fill indexes 1 to 4, and their data shows the order they came in even
        // where the texts look alike.
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(Send(LB_GETITEMDATA, static_cast<WPARAM>(i), 0), i - 1);
    }
}

// The language is the locale's for collation: Swedish puts its \xC5 and \xC4
// after z, German keeps them beside a, as the common order does.
TEST_F(ListBoxTest, TheLocalesLanguageDecidesWhereItsOwnLettersGo) {
    struct Case {
        const char* locale;
        std::vector<std::string> sorted;
    };
    const std::vector<std::string> added = {"Zeta", "\xC5ngstr\xF6m", "Alpha", "\xC4rger"};
    const Case cases[] = {
        {"sv_SE.UTF-8", {"Alpha", "Zeta", "\xC5ngstr\xF6m", "\xC4rger"}},
        {"de_DE.UTF-8", {"Alpha", "\xC5ngstr\xF6m", "\xC4rger", "Zeta"}},
        {"C.UTF-8", {"Alpha", "\xC5ngstr\xF6m", "\xC4rger", "Zeta"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        setenv("LC_COLLATE", c.locale, 1);
        // Emptied after the language changes, so that no entry placed by one language's order
        // stands among entries placed by another's.
        Send(LB_RESETCONTENT, 0, 0);
        for (const std::string& name : added)
            Add(name.c_str(), 0);
        // An EXPECT lets the test run on to the unsetenv below; an ASSERT would return early and
        // leave the locale set for later tests.
        EXPECT_EQ(Texts(), c.sorted);
    }
    unsetenv("LC_COLLATE");
}

TEST_F(ListBoxTest, DeletingAnEntryKeepsTheSelectionOnItsEntryOrClearsIt) {
    struct Case {
        int selected;
        int deleted;
        LRESULT selectedAfter;
    };
    // Deleting 0 moves the selected entry from 2 to 1, deleting the selected entry itself clears
    // the selection, and deleting 3 behind a selection at 1 changes nothing.
    const Case cases[] = {{2, 0, 1}, {2, 2, LB_ERR}, {1, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("selected " + std::to_string(c.selected) + ", deleted " + std::to_string(c.deleted));
        Send(LB_RESETCONTENT, 0, 0);
        for (const char* name : {"a", "b", "c", "d"}) {
            Add(name, 0);
        }
        Send(LB_SETCURSEL, static_cast<WPARAM>(c.selected), 0);
        // The answer is the count left of the four entries, whichever one was deleted.
        EXPECT_EQ(Send(LB_DELETESTRING, static_cast<WPARAM>(c.deleted), 0), 3);
        EXPECT_EQ(Send(LB_GETCURSEL, 0, 0), c.selectedAfter);
        EXPECT_EQ(ShownText(Item(PickList)),
                  c.selectedAfter == LB_ERR ? "" : TextAt(static_cast<int>(c.selectedAfter)));
    }
    EXPECT_TRUE(CommandCodesFor(PickList).empty());
}

TEST_F(ListBoxTest, InsertStringPutsTheEntryAtTheIndexEvenInASortedList) {
    Add("a", 0);
    Add("c", 0);
    // LB_INSERTSTRING does not sort: "z" stays between "a" and "c". Later sorted adds can rely on
    // the order only if the inserted texts respect it.
    EXPECT_EQ(Send(LB_INSERTSTRING, 1, reinterpret_cast<LPARAM>("z")), 1);
    EXPECT_EQ(Send(LB_INSERTSTRING, Start(-1), reinterpret_cast<LPARAM>("b")), 3); // -1: at the end
    EXPECT_EQ(Texts(), (std::vector<std::string>{"a", "z", "c", "b"}));
}

// A list far longer than a screenful, filled in scrambled order with many
// equal names: every entry lands where a plain sorted list would put it.
TEST_F(ListBoxTest, AThousandEntriesInScrambledOrderSortAndKeepTheirItemData) {
    std::vector<std::string> names;
    for (int i = 0; i < 1000; ++i) {
        // 7919 shares no factor with 1000, so k takes each value from 0 to 999 once, in scattered
        // order. For i = 1, k is 919: odd, so a capital, 919 % 26 = 9 gives "J", and the name is
        // "Jcme Supply 19". Capitals and small letters alternate through the alphabet, so sorting
        // by bytes would give another order.
        const int k = (i * 7919) % 1000;
        std::string name = std::string(1, static_cast<char>((k % 2 != 0 ? 'A' : 'a') + k % 26)) + "cme Supply " +
                           std::to_string(k % 300);
        names.push_back(name);
    }
    // Lowering ASCII letters is enough to match the collation here, since the names hold nothing
    // but ASCII letters, digits and spaces. The unsigned parameter keeps tolower within the range
    // it accepts.
    const auto folded = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    std::vector<std::pair<std::string, LPARAM>> expected;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // upper_bound finds the first entry greater than the name, which puts a new entry after
        // its equals, as the list box must.
        const auto at = std::upper_bound(expected.begin(), expected.end(), names[i],
                                         [&](const std::string& n, auto& e) { return folded(n) < folded(e.first); });
        // Taken before the insert, which may move the vector's storage and leave the iterator
        // unusable.
        const auto index = at - expected.begin();
        expected.insert(at, {names[i], static_cast<LPARAM>(i)});
        ASSERT_EQ(Add(names[i].c_str(), static_cast<LPARAM>(i)), index) << names[i];
    }
    ASSERT_EQ(Send(LB_GETCOUNT, 0, 0), 1000);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(TextAt(i), expected[static_cast<std::size_t>(i)].first);
        ASSERT_EQ(Send(LB_GETITEMDATA, static_cast<WPARAM>(i), 0), expected[static_cast<std::size_t>(i)].second);
    }
    // The search starts at 501, runs to the end, wraps round and arrives at 20.
    EXPECT_EQ(Send(LB_FINDSTRINGEXACT, 500, reinterpret_cast<LPARAM>(expected[20].first.c_str())), 20);
    Send(LB_SETCURSEL, 700, 0);
    // The model is left as it was, so the selected entry is still expected[700] although the list
    // now has it at 699.
    Send(LB_DELETESTRING, 300, 0);
    EXPECT_EQ(Send(LB_GETCURSEL, 0, 0), 699);
    EXPECT_EQ(TextAt(699), expected[700].first);
    EXPECT_EQ(Send(LB_GETITEMDATA, 699, 0), expected[700].second);
    EXPECT_EQ(ShownText(Item(PickList)), expected[700].first);
}

// Runs of entries split as they fill and go when emptied: after every one of
// many adds, inserts and deletions in a sorted list, each index holds what a
// plain list given the same steps holds.
TEST_F(ListBoxTest, ManyAddsInsertsAndDeletesLeaveEveryEntryWhereAPlainListWould) {
    // A fixed seed gives the same steps on each run, so a failure can be repeated and the printed
    // step number found again.
    std::mt19937 random(2026);
    std::vector<std::pair<std::string, LPARAM>> expected;
    const auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    int step = 0;
    const auto add = [&] {
        // With 700 possible names and well over a thousand adds, many repeat, which tests the
        // placing of equals again and again.
        const std::string name = "Name " + std::to_string(random() % 700);
        const std::string key = lower(name);
        const auto at = std::upper_bound(expected.begin(), expected.end(), key,
                                         [&](const std::string& k, auto& e) { return k < lower(e.first); });
        const auto index = at - expected.begin();
        // The step number doubles as item data and is new for each entry, so equal names can still
        // be told apart in the final comparison.
        expected.insert(at, {name, ++step});
        EXPECT_EQ(Add(name.c_str(), step), index) << step;
    };
    // At an index, a text that keeps the list in order: a copy of the one before it.
    const auto insert = [&] {
        // One more than the size is allowed for, so the end is a possible place, and an empty list
        // gives 0. At 0 the text is empty, which sorts before the rest. Out of order texts would
        // break the binary search that the next add makes in the model.
        const int at = static_cast<int>(random() % (expected.size() + 1));
        expected.insert(expected.begin() + at, {at > 0 ? expected[at - 1].first : std::string(), ++step});
        EXPECT_EQ(Send(LB_INSERTSTRING, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(expected[at].first.c_str())),
                  at);
        // An insert carries no item data, so it is set in a second message at the same index.
        Send(LB_SETITEMDATA, static_cast<WPARAM>(at), step);
    };
    // Many neighbours at once, so that whole runs empty.
    const auto deleteBurst = [&](int many) {
        // The model must not be empty here, or the remainder would divide by zero. It starts at
        // 1200 entries and each round takes at most 250 and adds 100, so it stays well above that.
        const int at = static_cast<int>(random() % expected.size());
        for (int k = 0; k < many && at < static_cast<int>(expected.size()); ++k) {
            // The index stays the same while the following entries move down into it. Erasing from
            // the model first makes its size the count that the message must answer with.
            expected.erase(expected.begin() + at);
            EXPECT_EQ(Send(LB_DELETESTRING, static_cast<WPARAM>(at), 0), static_cast<LRESULT>(expected.size()));
        }
    };
    // The first step is an insert, so the empty list is tried too; then nine adds follow each
    // insert.
    for (int i = 0; i < 1200; ++i)
        i % 10 == 0 ? insert() : add();
    // Adding again after each burst tries the list's bookkeeping once neighbouring entries have
    // gone, not just while it grows.
    for (int i = 0; i < 5; ++i) {
        deleteBurst(250);
        for (int k = 0; k < 100; ++k)
            k % 10 == 0 ? insert() : add();
    }
    // Stops here if the counts differ, since comparing index by index would then report little but
    // shifted entries.
    ASSERT_EQ(Send(LB_GETCOUNT, 0, 0), static_cast<LRESULT>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(TextAt(static_cast<int>(i)), expected[i].first) << i;
        ASSERT_EQ(Send(LB_GETITEMDATA, i, 0), expected[i].second) << i;
    }
}

TEST_F(ListBoxTest, TheArrowKeyRightAfterARefillMovesFromTheKeptIndex) {
    for (const char* name : {"a", "b", "c"}) {
        Add(name, 0);
    }
    Send(LB_SETCURSEL, 1, 0);
    Send(LB_RESETCONTENT, 0, 0);
    for (const char* name : {"w", "x", "y", "z"}) {
        Add(name, 0);
    }
    UserSetFocus(Item(PickList));
    // The index 1 kept through the refill is where the key starts, so down leads to 2, "y". Had
    // the reset lost the place, the key would start from somewhere else. The messages before it
    // notify nobody, so the single LBN_SELCHANGE comes from the key.
    UserPressKey(Item(PickList), VK_DOWN);
    EXPECT_EQ(CommandCodesFor(PickList), std::vector<UINT>{LBN_SELCHANGE});
    EXPECT_EQ(Send(LB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(ShownText(Item(PickList)), "y");
}

} // namespace
