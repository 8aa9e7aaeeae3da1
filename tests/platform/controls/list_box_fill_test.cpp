// SPDX-License-Identifier: GPL-3.0-or-later
// A list box filled in one go gets what one LB_ADDSTRING after another gives
// it, and a list filled beside the window waits for nothing and lets nothing
// look at it half filled.
#include "platform/list_box_fill.h"
#include "platform/qt/controls/list_collation.h"
#include "platform/seams.h"
#include "tests/platform/windows/test_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Entry = std::pair<std::string, LPARAM>;

class ListBoxFillTest : public PickDialogTest {
protected:
    void TearDown() override {
        ReleaseListFills();
        PickDialogTest::TearDown();
    }
    HWND List() const { return Item(PickList); }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return SendMessage(List(), message, wParam, lParam);
    }
    // The list's entries, with their item data, in the list's order.
    std::vector<Entry> Shown() {
        std::vector<Entry> shown;
        const auto count = static_cast<int>(Send(LB_GETCOUNT));
        for (int i = 0; i < count; ++i) {
            char text[256] = {};
            Send(LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            shown.emplace_back(text, Send(LB_GETITEMDATA, static_cast<WPARAM>(i)));
        }
        return shown;
    }
    // What the list shows after one LB_ADDSTRING and LB_SETITEMDATA after another.
    std::vector<Entry> OneAfterAnother(const std::vector<Entry>& entries) {
        Send(LB_RESETCONTENT);
        for (const auto& [text, data] : entries) {
            const LRESULT at = Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
            Send(LB_SETITEMDATA, static_cast<WPARAM>(at), data);
        }
        return Shown();
    }
    static ListBoxEntries EntriesOf(const std::vector<Entry>& entries) {
        ListBoxEntries made;
        for (const auto& [text, data] : entries)
            made.Add(text, data);
        return made;
    }
};

// Names in every case, with letters beyond ASCII, equal ones (which keep the
// order they came in), long ones alike in their first sixteen letters.
std::vector<Entry> Names() {
    return {{"zeta", 0},
            {"Alpha", 1},
            {"\xE9"
             "clair",
             2},
            {"ALPHA", 3},
            {"", 4},
            {"Eclair", 5},
            {"alpha", 6},
            {"Blue Ridge Electronics Co.", 7},
            {"Blue Ridge Electronics Ltd.", 8},
            {"blue ridge electronics co.", 9},
            {"\xC6gir", 10},
            {"Stra\xDF"
             "e",
             11},
            {"10 Downing", 12},
            {"Blue Ridge Electronics Co.", 13},
            {"9 Elms", 14},
            {"zeta", 15}};
}

TEST_F(ListBoxFillTest, InOneGoTheListHoldsWhatOneAddAfterAnotherGives) {
    const std::vector<Entry> names = Names();
    const std::vector<Entry> expected = OneAfterAnother(names);
    Send(LB_RESETCONTENT);
    ASSERT_TRUE(SetListBoxEntries(List(), EntriesOf(names)));
    EXPECT_EQ(Shown(), expected);

    // Enough of them that several threads sort them, and many alike.
    std::mt19937 random(2027);
    std::vector<Entry> many;
    for (int i = 0; i < 12000; ++i) {
        std::string name = Names()[random() % Names().size()].first + " " + std::to_string(random() % 500);
        many.emplace_back(name, i);
    }
    const std::vector<Entry> manyExpected = OneAfterAnother(many);
    Send(LB_RESETCONTENT);
    ASSERT_TRUE(SetListBoxEntries(List(), EntriesOf(many)));
    EXPECT_EQ(Shown(), manyExpected);
    EXPECT_FALSE(SetListBoxEntries(Item(PickName), EntriesOf(names))) << "an edit is no list box";
}

// In one go the list holds the names in the order of ICU's own keys, equal
// ones in the order they came: in the common order and in languages whose
// rules join or move ASCII letters, with texts of every kind mixed; enough
// of them that several threads sort them where there are processors.
TEST_F(ListBoxFillTest, InOneGoTheOrderIsThatOfTheLanguagesOwnKeys) {
    const char* const parts[] = {"Acme",
                                 "acme",
                                 "ACME",
                                 "Chata",
                                 "Aalborg",
                                 "cz",
                                 "Ijssel",
                                 "Istanbul",
                                 "yard",
                                 "Zoo",
                                 "O'Brien",
                                 "A-1",
                                 "&",
                                 "Co.",
                                 "10",
                                 "2",
                                 "Caf\xE9",
                                 "Hat",
                                 "aa",
                                 "ch",
                                 " ",
                                 "Blue Ridge Electronics",
                                 "\xC5ngstr\xF6m",
                                 "x"};
    std::mt19937 random(7);
    std::vector<Entry> names;
    for (int i = 0; i < 40000; ++i) {
        std::string name;
        for (int p = 1 + static_cast<int>(random() % 3); p > 0; --p)
            name += parts[random() % std::size(parts)];
        names.emplace_back(name, i);
    }
    const auto keyBefore = [](const std::vector<char>& a, const std::vector<char>& b) {
        const int common = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
        return common != 0 ? common < 0 : a.size() < b.size();
    };
    // All of them in the common order, a few thousand in each language.
    const std::pair<const char*, std::size_t> languages[] = {{"C.UTF-8", names.size()},
                                                             {"sv_SE.UTF-8", 4000},
                                                             {"cs_CZ.UTF-8", 4000},
                                                             {"da_DK.UTF-8", 4000},
                                                             {"tr_TR.UTF-8", 4000}};
    for (const auto& [locale, count] : languages) {
        SCOPED_TRACE(locale);
        setenv("LC_COLLATE", locale, 1);
        const std::vector<Entry> some(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(count));
        std::vector<std::pair<std::vector<char>, Entry>> keyed;
        for (const Entry& name : some) {
            std::vector<char> key;
            AppendLibraryCollationKey(CurrentCollation(), name.first.data(), name.first.size(), key);
            keyed.emplace_back(std::move(key), name);
        }
        std::stable_sort(keyed.begin(), keyed.end(),
                         [&](const auto& a, const auto& b) { return keyBefore(a.first, b.first); });
        std::vector<Entry> expected;
        for (const auto& [key, entry] : keyed)
            expected.push_back(entry);
        Send(LB_RESETCONTENT);
        ASSERT_TRUE(SetListBoxEntries(List(), EntriesOf(some)));
        EXPECT_EQ(Shown(), expected);
    }
    unsetenv("LC_COLLATE");
}

// Keys that agree up to any byte, the first twenty-four bytes that the sort
// reads as three words and past them, some as the start of others, each text
// once or many times over: the order of their bytes, equal ones as they came.
TEST_F(ListBoxFillTest, InOneGoKeysAlikeUpToAnyByteSortByTheirBytes) {
    const std::string base = "Blue Ridge Electronics Distributors Wholesale";
    const char* const tails[] = {"", "a", "B", "zz", " co", "\xE9"};
    std::vector<Entry> names;
    const auto add = [&](const std::string& text, std::size_t copies) {
        for (std::size_t c = 0; c < copies; ++c)
            names.emplace_back(text, static_cast<LPARAM>(names.size()));
    };
    // The start of one text cut anywhere, then a tail.
    for (std::size_t cut = 0; cut <= base.size(); ++cut)
        for (std::size_t t = 0; t < std::size(tails); ++t)
            add(base.substr(0, cut) + tails[t], (cut + t) % 4 == 0 ? 40 : 1 + (cut * 5 + t) % 3);
    // Texts of their own first letter that all share a run of bytes, then differ.
    const std::size_t runs[] = {5, 6, 7, 8, 9, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 30, 31, 32, 33};
    for (std::size_t r = 0; r < std::size(runs); ++r) {
        const std::string run = std::string(1, static_cast<char>('c' + r)) + base.substr(1, runs[r]);
        for (std::size_t t = 0; t < std::size(tails); ++t)
            add(run + tails[t], r % 2 == 0 ? 12 : 1 + t % 2);
    }
    std::mt19937 random(11);
    std::shuffle(names.begin(), names.end(), random);
    setenv("LC_COLLATE", "C.UTF-8", 1);
    std::vector<std::pair<std::vector<char>, Entry>> keyed;
    for (const Entry& name : names) {
        std::vector<char> key;
        AppendLibraryCollationKey(CurrentCollation(), name.first.data(), name.first.size(), key);
        keyed.emplace_back(std::move(key), name);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const int common = std::memcmp(a.first.data(), b.first.data(), std::min(a.first.size(), b.first.size()));
        return common != 0 ? common < 0 : a.first.size() < b.first.size();
    });
    std::vector<Entry> expected;
    for (const auto& [key, entry] : keyed)
        expected.push_back(entry);
    ASSERT_TRUE(SetListBoxEntries(List(), EntriesOf(names)));
    EXPECT_EQ(Shown(), expected);
    // One after another, each is put where the sort put it.
    EXPECT_EQ(OneAfterAnother(names), expected);
    unsetenv("LC_COLLATE");
}

TEST_F(ListBoxFillTest, InOneGoTheSelectionIndexStays) {
    SetListBoxEntries(List(), EntriesOf({{"a", 1}, {"b", 2}, {"c", 3}}));
    Send(LB_SETCURSEL, 1);
    SetListBoxEntries(List(), EntriesOf({{"z", 4}, {"y", 5}, {"x", 6}}));
    EXPECT_EQ(Send(LB_GETCURSEL), 1);
    EXPECT_EQ(ShownText(List()), "y");
    SetListBoxEntries(List(), EntriesOf({{"only", 7}}));
    EXPECT_EQ(Send(LB_GETCURSEL), LB_ERR);
}

TEST_F(ListBoxFillTest, BesideTheWindowTheEntriesAreMadeOnAThreadOfTheirOwnAndTheListWaitsForThem) {
    HoldListFills();
    std::thread::id madeOn;
    int done = 0;
    FillListBoxBeside(
        List(),
        [&madeOn](ListBoxEntries& entries) {
            madeOn = std::this_thread::get_id();
            for (const auto& [text, data] : Names())
                entries.Add(text, data);
            return true;
        },
        [&done, this] {
            ++done;
            EXPECT_EQ(Send(LB_GETCOUNT), static_cast<LRESULT>(Names().size())) << "the list is full when done runs";
        });
    // The thread waits for the hold: nothing was made, nothing done.
    EXPECT_TRUE(ListFillsUnderWay());
    EXPECT_EQ(done, 0);
    // A message to the list waits for the fill, whatever holds it.
    EXPECT_EQ(Shown(), OneAfterAnother(Names()));
    EXPECT_FALSE(ListFillsUnderWay());
    EXPECT_EQ(done, 1);
    EXPECT_NE(madeOn, std::this_thread::get_id());
}

TEST_F(ListBoxFillTest, TheMessageLoopFinishesAFillOnceItsThreadIsDone) {
    SetListBoxEntries(List(), EntriesOf({{"old", 1}}));
    bool done = false;
    FillListBoxBeside(
        List(),
        [](ListBoxEntries& entries) {
            entries.Add("new", 2);
            return true;
        },
        [&done, this] {
            done = true;
            PostMessage(Dialog(), WM_USER, 0, 0);
        });
    MSG msg{};
    while (!done && GetMessage(&msg, nullptr, 0, 0)) {
    }
    EXPECT_FALSE(ListFillsUnderWay()) << "finished by the loop, not by a message to the list";
    EXPECT_EQ(Shown(), (std::vector<Entry>{{"new", 2}}));
}

TEST_F(ListBoxFillTest, AFillThatFindsNothingToGiveLeavesTheListAsItWas) {
    SetListBoxEntries(List(), EntriesOf({{"kept", 1}}));
    bool done = false;
    FillListBoxBeside(
        List(), [](ListBoxEntries&) { return false; }, [&done] { done = true; });
    EXPECT_EQ(Shown(), (std::vector<Entry>{{"kept", 1}}));
    EXPECT_TRUE(done);
}

TEST_F(ListBoxFillTest, WhatTheFillThrowsComesOutOfTheCallThatFinishesIt) {
    SetListBoxEntries(List(), EntriesOf({{"kept", 1}}));
    FillListBoxBeside(
        List(), [](ListBoxEntries&) -> bool { throw std::runtime_error("no room"); }, [] {});
    EXPECT_THROW(Send(LB_GETCOUNT), std::runtime_error);
    EXPECT_FALSE(ListFillsUnderWay());
    EXPECT_EQ(Shown(), (std::vector<Entry>{{"kept", 1}}));
}

TEST_F(ListBoxFillTest, APersonsDeedAndTheEndOfTheWindowWaitForTheFill) {
    HoldListFills();
    FillListBoxBeside(
        List(),
        [](ListBoxEntries& entries) {
            entries.Add("b", 1);
            entries.Add("a", 2);
            return true;
        },
        [] {});
    UserSelectListItem(List(), 1);
    EXPECT_FALSE(ListFillsUnderWay());
    EXPECT_EQ(ShownText(List()), "b");

    // A window that goes while its list fills waits for the fill's thread, then gives nothing.
    HoldListFills();
    FillListBoxBeside(
        List(), [](ListBoxEntries&) { return true; }, [] { ADD_FAILURE() << "done for a list gone"; });
    ReleaseListFills();
    DestroyWindow(Dialog());
    EXPECT_FALSE(ListFillsUnderWay());
}

} // namespace
