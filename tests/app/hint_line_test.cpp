// SPDX-License-Identifier: GPL-3.0-or-later
// What the hint line says: the program line at start, a control's hint under
// the pointer or on a right click (disabled controls too), the mode's
// instruction while a new record is entered.
#include "app/app_state.h"
#include "platform/seams.h"
#include "resources/resource_ids.h"
#include "tests/app/main_window_fixture.h"
#include "ui/hint_line.h"

#include <string>

namespace {

class HintLine : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        WriteCompanies({MakeCompany("Acme Tools", 1)});
        Start();
    }

    std::string Hint() const { return App.HintText; }

    void Hover(HWND window) { SendMessage(Main(), WM_SETCURSOR, reinterpret_cast<WPARAM>(window), 0); }

    // A point of the client area where the control is, found as the window
    // manager finds it.
    POINT PointOn(HWND control) const {
        RECT client{};
        GetClientRect(Main(), &client);
        for (int y = 0; y < client.bottom; y += 2)
            for (int x = 0; x < client.right; x += 2)
                if (ChildWindowFromPoint(Main(), POINT{x, y}) == control)
                    return POINT{x, y};
        ADD_FAILURE() << "control not found";
        return POINT{0, 0};
    }

    void RightClick(POINT at, bool throughParentNotify) {
        const LPARAM point = MAKELPARAM(static_cast<WORD>(at.x), static_cast<WORD>(at.y));
        if (throughParentNotify)
            SendMessage(Main(), WM_PARENTNOTIFY, WM_RBUTTONDOWN, point);
        else
            SendMessage(Main(), WM_RBUTTONDOWN, 0, point);
    }
};

} // namespace

TEST_F(HintLine, ShowsTheProgramLineOnceFilled) {
    EXPECT_EQ(Hint(), ProgramLine);
    EXPECT_EQ(Hint().rfind("Vantrel   Version 1.0    ", 0), 0u);
}

TEST_F(HintLine, HoverShowsTheControlsHintOnceForRepeatedRequests) {
    Hover(Item(IDC_COMPANYNAME));
    EXPECT_EQ(Hint(), "Enter company name");
    EXPECT_EQ(App.LastHint, reinterpret_cast<std::intptr_t>(Item(IDC_COMPANYNAME)));
    Hover(Item(IDC_ARRIVEDON));
    EXPECT_EQ(Hint(), "The date the order arrived (set by changing status to \"Arrived\")");
    // The bare window shows the hint of the control that has the focus.
    SetFocus(Item(IDC_CITY));
    Hover(Main());
    EXPECT_EQ(Hint(), "Enter company's city");
    EXPECT_EQ(App.LastHint, HintOfFocus);
    // A label has no hint.
    Hover(Item(2001));
    EXPECT_EQ(Hint(), "");
}

TEST_F(HintLine, ARightClickOnADisabledButtonShowsItsHint) {
    ASSERT_FALSE(Enabled(IDC_NEWORDER));
    RightClick(PointOn(Item(IDC_NEWORDER)), false);
    EXPECT_EQ(Hint(), "Click here to create a new order for the selected customer");
    RightClick(PointOn(Item(IDC_FINDCOMPANY)), true);
    EXPECT_EQ(Hint(), "Click here to find a customer by name");
    // An empty part of the window asks for the window's own hint: none.
    RECT client{};
    GetClientRect(Main(), &client);
    RightClick(POINT{1, client.bottom - 2}, false);
    EXPECT_EQ(Hint(), "");
}

TEST_F(HintLine, AModeShowsItsInstructionForEveryRequest) {
    const std::string company = "New Company: Enter company information then click Done when finished.";
    Command(IDC_NEWCOMPANY);
    Hover(Item(IDC_DONECOMPANY));
    EXPECT_EQ(Hint(), company);
    Hover(Item(IDC_ZIP));
    EXPECT_EQ(Hint(), company);
    Command(IDC_DONECOMPANY);
    Hover(Item(IDC_CITY));
    EXPECT_EQ(Hint(), "Enter company's city");
    PickCompany("Acme Tools");
    Command(IDC_NEWORDER);
    Hover(Item(IDC_HELP));
    EXPECT_EQ(Hint(), "New Order: Enter order information then click Done when finished.");
}

TEST_F(HintLine, ACharacterThatCannotBeStoredIsRefusedWithABeepAndTheHintLineSaysSo) {
    const std::string company = "New Company: Enter company information then click Done when finished.";
    Command(IDC_NEWCOMPANY);
    UserTypeText(Item(IDC_COMPANYNAME), "\u0141\u00f3d\u017a Tools \u6771");
    EXPECT_EQ(Text(IDC_COMPANYNAME), "L\xF3"
                                     "dz Tools ");
    EXPECT_EQ(RecordedBeeps(), 1);
    PumpMessages();
    EXPECT_EQ(Hint(), CannotStoreLine) << "shown over the mode's instruction";
    Hover(Item(IDC_ZIP));
    EXPECT_EQ(Hint(), company);
    Command(IDC_DONECOMPANY);
    EXPECT_EQ(FieldText(StoredCompany(1).CompanyName), "L\xF3"
                                                       "dz Tools ");
}
