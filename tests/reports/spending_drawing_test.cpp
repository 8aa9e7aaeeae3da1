// SPDX-License-Identifier: GPL-3.0-or-later
// The spending chart drawn on the recording DC and read back: bars in
// proportion to their amounts, in the two colours, and every label there.
#include "platform/gdi.h"
#include "platform/seams.h"
#include "reports/spending_drawing.h"
#include "tests/reports/report_fixture.h"
#include "tests/support/windows_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

// What one drawing left on the recording DC, copied out so that it can be read after the DC is
// gone. The font's measures are kept with it, because the recorded texts give a position but not
// their width.
struct Drawn {
    int charWidth; // of the font drawn with, as the extents give it
    int lineHeight;
    std::vector<RecordedText> texts;
    std::vector<RecordedRectangle> bars; // filled in either bar colour, the legend's first
};

class SpendingDrawingTest : public WindowsFolderTest {
protected:
    // Text measured as a fixed-pitch face of the look's height measures.
    static Drawn Draw(const SpendingChart& chart, const RECT& area) {
        const SpendingLook look = SpendingLookFor(area.right - area.left, area.bottom - area.top, true);
        // A negative lfHeight gives the height of the characters themselves, so the sign is turned
        // round to get it in pixels.
        const int height = -look.font.lfHeight;
        // Six tenths of the height, rounded up by the 9: a height of 21 gives (126 + 9) / 10 = 13,
        // and the line height below comes to (252 + 9) / 10 = 26. Rounding up keeps the text from
        // being measured too narrow.
        const int charWidth = (height * 6 + 9) / 10;
        const int lineHeight = (height * 12 + 9) / 10;
        HDC dc = CreateRecordingDC([=](const std::string& text) {
            return SIZE{static_cast<LONG>(text.size()) * charWidth, lineHeight};
        });
        DrawSpendingChart(dc, area, chart, look);
        Drawn drawn{charWidth, lineHeight, RecordedTextOf(dc), {}};
        for (const RecordedRectangle& r : RecordedRectanglesOf(dc)) {
            // Frames, lines and the ground are left out by their fill, so what remains is the
            // legend's squares and the parts of the bars. The tests rely on this when they count
            // and pair them by index.
            if (r.filled && (r.fill == SpendingArrivedColour || r.fill == SpendingOutstandingColour))
                drawn.bars.push_back(r);
        }
        DeleteDC(dc);
        return drawn;
    }

    // Gives the first text that matches as a whole, or null. The pointer leads into the drawing
    // passed in and is good for as long as that lives. Where a text was drawn twice, as 40.00 is,
    // the later one is not reached.
    static const RecordedText* Find(const Drawn& drawn, const std::string& text) {
        for (const RecordedText& t : drawn.texts) {
            if (t.text == text)
                return &t;
        }
        return nullptr;
    }
};

// The right and bottom edges of a RECT lie just outside it, so the plain difference is the size.
// Downwards is positive, so a higher bar has a smaller top.
int Height(const RECT& r) {
    return r.bottom - r.top;
}

int Width(const RECT& r) {
    return r.right - r.left;
}

TEST_F(SpendingDrawingTest, BarsStandInProportionToTheirAmountsAndEveryLabelIsWritten) {
    const SpendingChart chart = SpendingChartOf(WinterOrders(), TreeCompanies(), "11/01/99", "02/29/00");
    const Drawn drawn = Draw(chart, RECT{0, 0, 1600, 1000});

    for (const char* text : {"Spending for 11/01/99 to 02/29/00", "Total: $ 1080.00", "Arrived", "Outstanding",
                             "By month", "By company", "11/99", "12/99", "01/00", "02/00", "525.00", "205.00", "350.00",
                             "Birch", "300.00", "Maple", "40.00", "Other", "-10.00"})
        EXPECT_NE(Find(drawn, text), nullptr) << text;
    // Whole texts are compared, so the 0.00 at the end of 40.00 does not count.
    EXPECT_EQ(Find(drawn, "0.00"), nullptr) << "the empty December has no bar and no amount";

    // The legend's two squares, then each bar's part of arrived orders and its part not arrived.
    ASSERT_EQ(drawn.bars.size(), 2 + 2 * 3 + 2 * 11);
    EXPECT_EQ(drawn.bars[0].fill, SpendingArrivedColour);
    EXPECT_EQ(drawn.bars[1].fill, SpendingOutstandingColour);
    struct Bar {
        RECT arrived;
        RECT outstanding;
    };
    std::vector<Bar> bars;
    for (std::size_t i = 2; i < drawn.bars.size(); i += 2) {
        EXPECT_EQ(drawn.bars[i].fill, SpendingArrivedColour);
        EXPECT_EQ(drawn.bars[i + 1].fill, SpendingOutstandingColour);
        bars.push_back({drawn.bars[i].rect, drawn.bars[i + 1].rect});
    }

    // Months: November, January, February, upright from one zero line.
    const double monthAmounts[] = {525, 205, 350};
    const double monthOutstanding[] = {10, 50, 60};
    const int zero = bars[0].arrived.bottom;
    // The scale is taken from the longest bar, where rounding to whole pixels weighs least, and
    // the other bars are measured by it within one pixel.
    const double perDollar = (Height(bars[0].arrived) + Height(bars[0].outstanding)) / monthAmounts[0];
    for (int m = 0; m < 3; ++m) {
        const Bar& bar = bars[static_cast<std::size_t>(m)];
        EXPECT_EQ(bar.arrived.bottom, zero);
        EXPECT_EQ(bar.outstanding.bottom, bar.arrived.top) << "the part not arrived stands on the rest";
        EXPECT_NEAR(Height(bar.arrived) + Height(bar.outstanding), monthAmounts[m] * perDollar, 1.0) << m;
        EXPECT_NEAR(Height(bar.outstanding), monthOutstanding[m] * perDollar, 1.0) << m;
        // Its amount is written above it, and its month under the zero line.
        const RecordedText* amount = Find(drawn, chart.months[m == 0 ? 0 : m + 1].amount.Text());
        ASSERT_NE(amount, nullptr);
        EXPECT_LT(amount->y, bar.outstanding.top);
        // An amount such as 525.00 is six characters wide, so three widths from its start is its
        // middle. That must lie to the right of the bar's left edge, and the text must start
        // before the right one.
        EXPECT_GT(amount->x + 3 * drawn.charWidth, bar.arrived.left);
        EXPECT_LT(amount->x, bar.arrived.right);
    }
    EXPECT_GT(Find(drawn, "11/99")->y, zero);
    EXPECT_LT(Find(drawn, "11/99")->x, Find(drawn, "12/99")->x);
    EXPECT_LT(Find(drawn, "12/99")->x, bars[1].arrived.left) << "December keeps its place, empty";

    // Companies: lying bars from one zero line, largest first, Other's refund to the left of it.
    const double companyAmounts[] = {300, 250, 150, 80, 70, 60, 55, 45, 40, 40};
    // The companies follow the three months, so the first of them, Birch, is bar 3. Lengths across
    // have a scale of their own, apart from that of the upright bars.
    const int left = bars[3].arrived.left;
    const double perDollarAcross = (Width(bars[3].arrived) + Width(bars[3].outstanding)) / companyAmounts[0];
    for (int c = 0; c < 10; ++c) {
        const Bar& bar = bars[static_cast<std::size_t>(3 + c)];
        EXPECT_EQ(bar.arrived.left, left) << c;
        EXPECT_NEAR(Width(bar.arrived) + Width(bar.outstanding), companyAmounts[c] * perDollarAcross, 1.0) << c;
        if (c > 0)
            EXPECT_GT(bar.arrived.top, bars[static_cast<std::size_t>(2 + c)].arrived.top) << "one row under the other";
    }
    const Bar& other = bars.back();
    // Other is -10, so its bar ends at the zero line where the rest begin, and its length is that
    // of 10 dollars.
    EXPECT_EQ(other.arrived.right, left);
    EXPECT_NEAR(Width(other.arrived) + Width(other.outstanding), 10 * perDollarAcross, 1.0);
    EXPECT_LT(Find(drawn, "-10.00")->x, other.arrived.left) << "a negative amount is written before its bar";
}

TEST_F(SpendingDrawingTest, AnOtherFarLargerThanTheCompaniesIsDrawnBrokenAndWrittenWhole) {
    std::vector<OrderRecord> orders = WinterOrders();
    // Company 77 has no record, so its 5000 goes to Other and makes it 5000 - 10 = 4990. January
    // grows too, but the number of bars stays the same.
    orders.push_back(MakeOrder({"01/05/00", "BIG", "", 77, "Arrived", "", 5000.0f}));
    const SpendingChart chart = SpendingChartOf(orders, TreeCompanies(), "11/01/99", "02/29/00");
    const Drawn drawn = Draw(chart, RECT{0, 0, 1600, 1000});
    ASSERT_EQ(drawn.bars.size(), 2 + 2 * 3 + 2 * 11);
    const auto length = [&](std::size_t arrived) {
        return Width(drawn.bars[arrived].rect) + Width(drawn.bars[arrived + 1].rect);
    };
    // Index 8 is Birch, after two squares and six parts of months, and the last pair is Other. In
    // proportion Other would be 4990 / 300, more than 16 times as long; it is cut at one and a
    // half times, so that the companies' bars can still be told apart.
    EXPECT_NEAR(length(drawn.bars.size() - 2), 1.5 * length(8), 1.0);
    EXPECT_NE(Find(drawn, "4990.00"), nullptr);
}

// However many months, the labels never run into each other, and the
// amounts are written for every month, in cents or in dollars, or for none.
TEST_F(SpendingDrawingTest, LabelsNeverOverlapHoweverManyMonths) {
    std::set<std::string> forms;
    // The ranges hold 12, 24, 72 and 120 months on the wide picture, then 12 again on a narrow
    // one, so both many months and little room put pressure on the labels.
    for (const auto& [to, width] :
         {std::pair{"12/31/00", 1600}, {"12/31/01", 1600}, {"12/31/05", 1600}, {"12/31/09", 1600}, {"12/31/00", 500}}) {
        std::vector<OrderRecord> orders;
        // One order for each month of ten years. The amounts run from 1000.61 to 5463.11, long
        // enough to make room scarce. Orders after the end of the range are there in the shorter
        // rounds but must not count.
        for (int m = 0; m < 120; ++m) {
            const std::string date = std::to_string(1 + m % 12) + "/15/" + std::to_string(m / 12);
            orders.push_back(MakeOrder({date, "", "", static_cast<std::int16_t>(1 + m % 12), "Arrived", "",
                                        1000.61f + 37.5f * static_cast<float>(m)}));
        }
        const SpendingChart chart = SpendingChartOf(orders, TreeCompanies(), "01/01/00", to);
        const Drawn drawn = Draw(chart, RECT{0, 0, width, width * 5 / 8});
        const std::vector<RecordedText>& texts = drawn.texts;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            for (std::size_t k = i + 1; k < texts.size(); ++k) {
                const RecordedText& a = texts[i];
                const RecordedText& b = texts[k];
                const int aRight = a.x + static_cast<int>(a.text.size()) * drawn.charWidth;
                const int bRight = b.x + static_cast<int>(b.text.size()) * drawn.charWidth;
                // Two texts collide when they share some width and their tops are less than a line
                // apart. Texts that just touch do not count: one that ends at 160 and one that
                // starts at 160 pass.
                const bool overlap = a.x < bRight && b.x < aRight && std::abs(a.y - b.y) < drawn.lineHeight;
                EXPECT_FALSE(overlap) << to << " " << width << ": \"" << a.text << "\" and \"" << b.text << "\"";
            }
        }
        // The amounts written above the companies' part.
        const int companiesTop = Find(drawn, "By company")->y;
        const auto written = [&](const std::string& text) {
            const RecordedText* found = Find(drawn, text);
            return found != nullptr && found->y < companiesTop ? 1 : 0;
        };
        int cents = 0;
        int dollars = 0;
        for (const SpendingBar& bar : chart.months) {
            cents += written(bar.amount.Text());
            dollars += written(bar.amount.DollarsText());
        }
        const int months = static_cast<int>(chart.months.size());
        // Amounts in a mixed form, or on some of the months, would mislead the reader, so the form
        // has to be chosen for the whole row at once.
        EXPECT_TRUE((cents == months && dollars == 0) || (cents == 0 && dollars == months) ||
                    (cents == 0 && dollars == 0))
            << to << " " << width << ": " << cents << " in cents, " << dollars << " in dollars of " << months;
        forms.insert(cents != 0 ? "cents" : dollars != 0 ? "dollars" : "none");
    }
    // The five rounds together must reach all three forms; without this the check above could pass
    // with the amounts left out each time.
    EXPECT_EQ(forms, (std::set<std::string>{"cents", "dollars", "none"}));
}

} // namespace
