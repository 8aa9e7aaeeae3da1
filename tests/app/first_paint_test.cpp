// SPDX-License-Identifier: GPL-3.0-or-later
// The window shows and answers before its company list is filled, and a
// click or a key that comes meanwhile waits for the list: on a real X display
// of the test's own, with openbox and with no window manager, the keys and
// clicks from the X server's keyboard and mouse. The copy's start-up fill is
// held until the test lets it go, so nothing depends on how fast it is.
#include "resources/resource_ids.h"
#include "tests/app/copy_process.h"
#include "tests/app/main_window_fixture.h"
#include "tests/app/test_display.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

class FirstPaint : public MainWindowTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // In the file's order, not the list's.
        WriteCompanies({MakeCompany("Zebra Supply", 1), MakeCompany("acme tools", 2), MakeCompany("Mid Way", 3)});
        display_ = std::make_unique<TestDisplay>(GetParam());
        ASSERT_EQ(display_->Problem(), "");
        environment_ = {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display_->Name()};
    }

    void TearDown() override {
        if (copy_) {
            copy_->Signal(SIGTERM);
            copy_->WaitForExit();
            copy_.reset();
        }
        display_.reset();
        MainWindowTest::TearDown();
    }

    std::optional<std::string> Shows(const std::string& start) {
        std::optional<std::string> line = copy_->WaitFor(start, std::chrono::seconds(20));
        if (!line)
            ADD_FAILURE() << "no \"" << start << "\" " << Where() << "; the copy said:\n" << copy_->Said();
        return line;
    }
    // Asks and gives the answer, which begins with `start`.
    std::string Ask(const std::string& deed, const std::string& start) {
        copy_->Send(deed);
        const std::optional<std::string> answer = Shows(start);
        return answer ? *answer : std::string();
    }
    std::string Where() const { return GetParam() ? "(with openbox)" : "(with no window manager)"; }

    std::unique_ptr<TestDisplay> display_;
    std::unique_ptr<CopyProcess> copy_;
    std::vector<std::string> environment_;
};

std::string DisplayKind(const testing::TestParamInfo<bool>& info) {
    return info.param ? "WithOpenbox" : "WithoutAWindowManager";
}

TEST_P(FirstPaint, TheWindowAnswersWhileItsListFillsAndAClickAndAKeyWaitForTheList) {
    copy_ = std::make_unique<CopyProcess>(Folder(), PathOf("run"), std::vector<std::string>{"--hold-list-fills"},
                                          environment_);
    // Shown, painted under its splash screen, taking deeds: the list still fills.
    ASSERT_TRUE(Shows("gone SPLASH"));
    // Active now, or said to be once it is.
    copy_->Send("active?");
    ASSERT_TRUE(Shows("active VANTREL"));
    EXPECT_EQ(Ask("filling?", "filling "), "filling yes");

    // A click on the list's first row and Down after it, while the list fills.
    const std::string list = std::to_string(IDC_COMPANYLIST);
    POINT row{-1, -1};
    std::sscanf(Ask("where top " + list, "at ").c_str(), "at %d %d", &row.x, &row.y);
    ASSERT_GE(row.x, 0);
    ASSERT_TRUE(display_->Click(row, 1));
    ASSERT_TRUE(display_->Keys("Down"));
    EXPECT_EQ(Ask("ping", "pong"), "pong") << "the window answers while the list fills";
    EXPECT_EQ(Ask("filling?", "filling "), "filling yes") << "the click and the key wait";
    const std::string name = std::to_string(IDC_COMPANYNAME);
    EXPECT_EQ(Ask("text " + name, "text " + name), "text " + name + " ") << "no company shown yet";

    // Once the list is full they act on it, in their order: the first row
    // (acme tools), then the one below it.
    copy_->Send("release fills");
    ASSERT_TRUE(Shows("done release fills"));
    std::string shown;
    for (int ask = 0; ask < 400 && shown != "text " + name + " Mid Way"; ++ask)
        shown = Ask("text " + name, "text " + name);
    EXPECT_EQ(shown, "text " + name + " Mid Way") << copy_->Said();
    EXPECT_EQ(Ask("selected " + list, "selected "), "selected " + list + " 1");
    EXPECT_EQ(Ask("filling?", "filling "), "filling no");
}

INSTANTIATE_TEST_SUITE_P(Displays, FirstPaint, testing::Bool(), DisplayKind);

} // namespace
