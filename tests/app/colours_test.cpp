// The gray look: which controls the two shared colourings paint light gray,
// and the main window's own answer for its labels and the arrival date.
#include "platform/gdi.h"
#include "platform/seams.h"
#include "resources/resource_ids.h"
#include "tests/app/main_window_fixture.h"
#include "ui/gray_dialog.h"

namespace {

class Colours : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start();
        dc_ = CreateImageDC(4, 4, RGB(0, 0, 0));
    }
    void TearDown() override {
        DeleteImageDC(dc_);
        MainWindowTest::TearDown();
    }
    WPARAM Dc() const { return reinterpret_cast<WPARAM>(dc_); }
    static LPARAM Of(HWND window) { return reinterpret_cast<LPARAM>(window); }
    static LRESULT Gray() { return reinterpret_cast<LRESULT>(GetStockObject(LTGRAY_BRUSH)); }

    HDC dc_ = nullptr;
};

} // namespace

TEST_F(Colours, TheTwoVariantsOfTheGrayDialogColouring) {
    struct Case {
        int id; // 0: the window itself
        bool allButEditsAndLists;
        bool backgroundAndStatics;
    };
    const Case cases[] = {
        {IDC_COMPANYNAME, false, false},
        {IDC_COMPANYLIST, false, false},
        {IDC_NEWCOMPANY, true, false},
        {2001, true, true},
        {0, true, true},
    };
    for (const Case& c : cases) {
        HWND window = c.id == 0 ? Main() : Item(c.id);
        EXPECT_EQ(GrayDialogColours(Dc(), Of(window)), c.allButEditsAndLists ? Gray() : 0) << c.id;
        EXPECT_EQ(GrayDialogBackgroundColours(Dc(), Of(window)), c.backgroundAndStatics ? Gray() : 0) << c.id;
    }
}

TEST_F(Colours, TheMainWindowPaintsLabelsGrayAndTheArrivalDateWhite) {
    EXPECT_EQ(SendMessage(Main(), WM_CTLCOLOR, Dc(), Of(Item(2001))), Gray());
    EXPECT_EQ(SendMessage(Main(), WM_CTLCOLOR, Dc(), Of(Item(2205))), Gray());
    EXPECT_EQ(SendMessage(Main(), WM_CTLCOLOR, Dc(), Of(Item(IDC_ARRIVEDON))),
              reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH)));
    EXPECT_NE(SendMessage(Main(), WM_CTLCOLOR, Dc(), Of(Item(IDC_COMPANYNAME))), Gray());
}
