// SPDX-License-Identifier: GPL-3.0-or-later
// Every modal wait (a dialog, a message box, the file dialogs, a menu) turns the
// program's own loop: what was posted and the timers' messages arrive while
// it is up, before the person answers, for a test as for a person.
#include "platform/file_dialogs.h"
#include "platform/seams.h"
#include "tests/platform/windows/test_dialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr UINT Posted = WM_USER + 51;
constexpr UINT TimerId = 7;

// What the watching window got, and whether the modal was up at that moment.
struct Arrival {
    UINT message;
    bool modalUp;
};

std::vector<Arrival>& Arrivals() {
    static std::vector<Arrival> arrivals;
    return arrivals;
}

std::function<bool()>& ModalUp() {
    static std::function<bool()> up;
    return up;
}

// A window that notes the posted message and the timer's first tick.
LRESULT WATCHPROC(HWND window, UINT message, WPARAM wParam, LPARAM) {
    if (message == Posted || (message == WM_TIMER && wParam == TimerId)) {
        Arrivals().push_back(Arrival{message, ModalUp()()});
        if (message == WM_TIMER)
            KillTimer(window, TimerId);
        return 1;
    }
    return 0;
}

constexpr char CsvFilter[] = "CSV files (*.csv)\0*.csv\0\0";

BOOL AskFile(bool save) {
    char path[512] = "orders.csv";
    OPENFILENAME request{nullptr, CsvFilter, path, sizeof path, "Export Orders", "csv"};
    return save ? GetSaveFileName(&request) : GetOpenFileName(&request);
}

// One kind of modal wait: how the test's person answers it, how the modal is
// opened, and how the watching window tells that it is up.
struct ModalCase {
    const char* name;
    std::function<void(const std::string& folder)> answerNext;
    std::function<void()> open;
    std::function<bool()> up;
};

HWND watcher = nullptr;

const std::vector<ModalCase>& Cases() {
    static const std::vector<ModalCase> cases = {
        {"message box", [](const std::string&) { SetNextMessageBoxAnswer(IDNO); },
         [] { EXPECT_EQ(MessageBox(nullptr, "Go on?", "Vantrel", MB_YESNO), IDNO); },
         [] { return ForeignWindowsShown() == 1 && RecordedMessageBoxes().back().answer == 0; }},
        {"save dialog", [](const std::string& folder) { SetNextSaveFileName((folder + "/orders.csv").c_str()); },
         [] { EXPECT_TRUE(AskFile(true)); }, [] { return ForeignWindowsShown() == 1; }},
        {"open dialog", [](const std::string& folder) { SetNextOpenFileName((folder + "/orders.csv").c_str()); },
         [] { EXPECT_TRUE(AskFile(false)); }, [] { return ForeignWindowsShown() == 1; }},
        {"dialog",
         [](const std::string&) { SetNextDialogAction("PICK", [](HWND dialog) { EndDialog(dialog, IDOK); }); },
         [] { EXPECT_EQ(DialogBox(&TestModule, "PICK", nullptr, PICKPROC), IDOK); },
         [] { return PersonsDialogInFront() != nullptr; }},
        {"system menu", [](const std::string&) { WhileNextMenuIsUp([] {}); },
         [] {
             ASSERT_TRUE(AppendMenu(GetSystemMenu(watcher, FALSE), MF_STRING, 121, "&Import..."));
             UserPressKeyWith(watcher, VK_F10, FSHIFT);
         },
         [] { return ForeignWindowsShown() == 1; }},
    };
    return cases;
}

class ModalLoop : public WindowsFolderTest {
protected:
    void SetUp() override {
        WindowsFolderTest::SetUp();
        Arrivals().clear();
        watcher = CreateDialog(&TestModule, "PICK", nullptr, WATCHPROC);
        ASSERT_NE(watcher, nullptr);
        PumpMessages();
    }
};

TEST_F(ModalLoop, PostedMessagesAndTimersArriveWhileAModalIsUp) {
    for (const ModalCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        Arrivals().clear();
        ModalUp() = c.up;
        c.answerNext(Folder());
        ASSERT_TRUE(PostMessage(watcher, Posted, 0, 0));
        ASSERT_NE(SetTimer(watcher, TimerId, 0, nullptr), 0u);
        c.open();
        // Nothing has turned a loop since the modal went: what arrived, arrived inside it.
        std::vector<UINT> arrived;
        for (const Arrival& a : Arrivals()) {
            arrived.push_back(a.message);
            EXPECT_TRUE(a.modalUp) << "message " << a.message << " came after the modal was answered";
        }
        EXPECT_EQ(arrived, (std::vector<UINT>{Posted, WM_TIMER}));
        KillTimer(watcher, TimerId);
        PumpMessages();
    }
}

} // namespace
