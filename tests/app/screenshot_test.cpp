// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of the main window on the sample data of vantrel --demo, as the
// README shows it: a company and a shipped order picked, the pointer on the
// Ship # field. Set VANTREL_SCREENSHOT to a file name to keep the picture.
#include "app/app_state.h"
#include "app/sample_data.h"
#include "platform/seams.h"
#include "resources/resource_ids.h"
#include "store/data_file_location.h"
#include "tests/app/main_window_fixture.h"

#include <cstdlib>
#include <cstring>

TEST_F(MainWindowTest, PictureOfTheMainWindow) {
    std::strcpy(Store.SettingsFileName, "VANTREL.INI");
    LocateDataFiles();
    ASSERT_TRUE(WriteSampleData({2026, 3, 16}));
    SetToday({2026, 3, 16});
    Start();
    PickCompany("Bellwether Office Supply");
    for (int i = 0; i < Count(IDC_ORDERLIST); ++i)
        if (ItemText(IDC_ORDERLIST, i) == "Toner cartridges (2)")
            PickOrder(i);
    ASSERT_EQ(Text(IDC_SHIPNUMBER), "1Z7A4E190352294117");
    SendMessage(Main(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Item(IDC_SHIPNUMBER)), 0);
    PumpMessages();
    EXPECT_EQ(std::string(App.HintText).rfind("Double-click (or press Ctrl+Enter) to track this shipment", 0), 0u)
        << App.HintText;
    const char* wanted = std::getenv("VANTREL_SCREENSHOT");
    const std::string file = wanted != nullptr && wanted[0] != '\0' ? wanted : PathOf("main-window.png");
    ASSERT_TRUE(SaveWindowImage(Main(), file.c_str()));
    EXPECT_GT(ReadWholeFile(file).size(), 2000u);
}
