// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/spending_drawing.h"

#include "reports/report_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The pens, brushes and fonts of one drawing, deleted at its end.
class ChartTools {
public:
    // Font, pen and brush handles stay owned here until the destructor. The objects that the
    // selections below replace are kept, so that the destructor can put them back.
    ChartTools(HDC dc, const LOGFONT& font) : dc_(dc) {
        font_ = CreateFontIndirect(&font);
        LOGFONT bold = font;
        bold.lfWeight = FW_BOLD;
        bold.lfHeight = font.lfHeight * 5 / 4; // a quarter larger
        title_ = CreateFontIndirect(&bold);
        grid_ = CreatePen(PS_SOLID, 0, SpendingGridColour);
        arrived_ = CreateSolidBrush(SpendingArrivedColour);
        outstanding_ = CreateSolidBrush(SpendingOutstandingColour);
        ground_ = CreateSolidBrush(SpendingGroundColour);
        oldFont_ = SelectObject(dc_, font_);
        oldPen_ = SelectObject(dc_, GetStockObject(BLACK_PEN));
        // With the hollow brush selected, Rectangle draws only an outline, so a frame can go over
        // a filled bar, a legend key or the ground without wiping its colour.
        oldBrush_ = SelectObject(dc_, GetStockObject(NULL_BRUSH));
        SetBkMode(dc_, TRANSPARENT);
        SetTextColor(dc_, RGB(0, 0, 0));
    }
    // The old objects go back first, because GDI must not be asked to delete an object that is
    // still selected into a device context.
    ~ChartTools() {
        SelectObject(dc_, oldFont_);
        SelectObject(dc_, oldPen_);
        SelectObject(dc_, oldBrush_);
        for (HGDIOBJ object :
             {static_cast<HGDIOBJ>(font_), static_cast<HGDIOBJ>(title_), static_cast<HGDIOBJ>(grid_),
              static_cast<HGDIOBJ>(arrived_), static_cast<HGDIOBJ>(outstanding_), static_cast<HGDIOBJ>(ground_)})
            DeleteObject(object);
    }
    // A copy would delete the same handles a second time.
    ChartTools(const ChartTools&) = delete;
    ChartTools& operator=(const ChartTools&) = delete;

    void UseLabelFont() const { SelectObject(dc_, font_); }
    void UseTitleFont() const { SelectObject(dc_, title_); }
    HPEN Grid() const { return grid_; }
    HBRUSH Arrived() const { return arrived_; }
    HBRUSH Outstanding() const { return outstanding_; }
    HBRUSH Ground() const { return ground_; }

private:
    HDC dc_;
    HFONT font_;
    HFONT title_;
    HPEN grid_;
    HBRUSH arrived_;
    HBRUSH outstanding_;
    HBRUSH ground_;
    HGDIOBJ oldFont_;
    HGDIOBJ oldPen_;
    HGDIOBJ oldBrush_;
};

// The result depends on the font selected at the moment, so callers select the title or label font
// before they measure. It stays 0 by 0 if the measuring call fails.
SIZE Extent(HDC dc, const std::string& text) {
    SIZE size{0, 0};
    GetTextExtentPoint(dc, text.data(), static_cast<int>(text.size()), &size);
    return size;
}

void Write(HDC dc, int x, int y, const std::string& text) {
    TextOut(dc, x, y, text.data(), static_cast<int>(text.size()));
}

// LineTo leaves out the end point itself, which is why the months' axis is drawn to one unit past
// its bottom.
void Line(HDC dc, int x0, int y0, int x1, int y1) {
    MoveTo(dc, x0, y0);
    LineTo(dc, x1, y1);
}

// The edges may come in either order, since bars grow up or down, left or right from zero.
// FillRect leaves out the right and bottom edges, so a stretch of no length paints nothing.
void Fill(HDC dc, int left, int top, int right, int bottom, HBRUSH brush) {
    const RECT rect{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    FillRect(dc, &rect, brush);
}

// The part of a bar on orders not arrived, as a stretch of the bar that
// ends at its end: never longer than the bar, never past its zero line.
double OutstandingPart(const SpendingBar& bar) {
    const double total = bar.amount.Value();
    const double part = bar.outstanding.Value();
    // The bounds swap with the sign because std::clamp needs the lower one first. A total of 100
    // with 130 outstanding gives 100, with -20 gives 0; a total of -50 with -80 outstanding gives
    // -50.
    return total >= 0 ? std::clamp(part, 0.0, total) : std::clamp(part, total, 0.0);
}

// A scale from `low` to `high` (0 between them) in round steps.
struct Scale {
    double low = 0;
    double high = 1;
    double step = 1;
};

// Gives the first of 1, 2, 5 or 10 times a power of ten that is not below `rough`: 230 becomes 500
// and 700 becomes 1000. `rough` must be above zero for the logarithm.
double RoundStep(double rough) {
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough)
            return factor * power;
    }
    return 10.0 * power;
}

// At most `steps` steps from the lowest value to the highest.
Scale ScaleOfValues(const std::vector<double>& values, int steps) {
    // Both ends start at 0, so the zero line is on the scale even when the values all have one
    // sign.
    double low = 0;
    double high = 0;
    for (const double value : values) {
        if (std::isfinite(value)) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    // With no values, or only zeros, the default scale of 0 to 1 is used. It keeps RoundStep from
    // a logarithm of 0 and Place from dividing by 0.
    if (high - low <= 0)
        return Scale{};
    Scale scale;
    scale.step = RoundStep((high - low) / std::max(1, steps));
    // The ends move outwards to whole steps. For values from -300 to 1080 and 5 steps, the rough
    // step 276 becomes 500 and the scale runs from -500 to 1500.
    scale.low = std::floor(low / scale.step) * scale.step;
    scale.high = std::ceil(high / scale.step) * scale.step;
    return scale;
}

Scale ScaleOf(const std::vector<SpendingBar>& bars, int steps) {
    std::vector<double> values;
    for (const SpendingBar& bar : bars)
        values.push_back(bar.amount.Value());
    return ScaleOfValues(values, steps);
}

Scale ScaleOf(const std::vector<std::pair<double, double>>& shown) {
    std::vector<double> values;
    for (const auto& [total, part] : shown)
        values.push_back(total);
    return ScaleOfValues(values, 4);
}

// Where a value stands between two device coordinates, `from` standing for the scale's low end.
int Place(const Scale& scale, double value, int from, int to) {
    // An infinite value is drawn at the end of the scale on its own side, and one that is not a
    // number at the low end, so the rounding below gets a finite number.
    if (!std::isfinite(value))
        value = value > 0 ? scale.high : scale.low;
    // `from` may be the larger coordinate, as it is for the months, where y grows downwards: 750
    // on a scale of 0 to 1500 between 400 and 100 lands at 250.
    const double share = (value - scale.low) / (scale.high - scale.low);
    return from + static_cast<int>(std::lround(share * (to - from)));
}

// Steps below 1 need the decimals, or neighbouring labels such as 0.50 and 1.00 would read alike.
std::string StepText(const Scale& scale, double value) {
    char text[64];
    std::snprintf(text, sizeof text, scale.step >= 1 ? "%.0f" : "%.2f", value);
    return text;
}

enum class MonthAmounts { Cents, Dollars, None };

// DrawMonths asks for a text only when the form is not None; every form but Cents gives dollars
// here.
std::string MonthAmountText(const SpendingBar& bar, MonthAmounts form) {
    return form == MonthAmounts::Cents ? bar.amount.Text() : bar.amount.DollarsText();
}

std::string AxisMonth(const SpendingBar& bar) {
    // A bar with month 0 has no month to print and shows its label instead.
    if (bar.month == 0)
        return bar.label;
    char text[32];
    // The second remainder keeps the two digits from going negative: 2024 gives 24, and -1 would
    // give 99.
    std::snprintf(text, sizeof text, "%02d/%02d", bar.month, ((bar.year % 100) + 100) % 100);
    return text;
}

// A company's name cut to fit the width.
std::string FittedName(HDC dc, std::string name, int width) {
    // The name is measured again after each character taken off, and ends up empty where not even
    // one fits.
    while (!name.empty() && Extent(dc, name).cx > width)
        name.pop_back();
    return name;
}

class ChartPainter {
public:
    ChartPainter(HDC dc, const RECT& area, const SpendingChart& chart, const SpendingLook& look)
        : dc_(dc), area_(area), chart_(chart), look_(look), tools_(dc, look.font) {
        // This is measured in the body, once tools_ has selected the label font. Nearly all
        // distances in the chart are multiples of it, so the layout grows with the font; at least
        // 1 keeps them from vanishing.
        unit_ = std::max(1, static_cast<int>(Extent(dc, "0").cy));
    }

    void Draw() {
        if (look_.ground) {
            FillRect(dc_, &area_, tools_.Ground());
            Rectangle(dc_, area_.left, area_.top, area_.right, area_.bottom);
        }
        const int pad = std::max(2, unit_ / 2);
        RECT inner{area_.left + pad, area_.top + pad / 2, area_.right - pad, area_.bottom - pad};
        // The legend's line is also the first line of the months' panel: the caption stands at its
        // left, the legend at its right.
        inner.top = DrawHeading(inner);
        // The companies take what their rows need, up to nine twentieths, or
        // more where rows of one line would not fit; the months the rest.
        const int rows = static_cast<int>(std::max<std::size_t>(1, chart_.companies.size()));
        // With a line height of 10 and 500 units of height, 10 companies want 170 and get it. 30
        // companies want 470, but get 380, the height for rows of 12, since that is more than nine
        // twentieths (225).
        const int companies = std::min(unit_ * 2 + rows * Row(),
                                       std::max((inner.bottom - inner.top) * 9 / 20, unit_ * 2 + rows * (unit_ + 2)));
        const int months = inner.bottom - companies - unit_ / 2;
        DrawMonths(RECT{inner.left, inner.top, inner.right, months});
        DrawCompanies(RECT{inner.left, months + unit_ / 2, inner.right, inner.bottom});
    }

private:
    // The title and the total on one line, the legend at the right of the
    // line under them, where the months' caption begins; that line's top.
    int DrawHeading(const RECT& inner) {
        // The title and the total must be measured in the font they are written in. The label font
        // is selected again below, because the rest of the chart relies on it.
        tools_.UseTitleFont();
        const std::string title = SpendingTitle(chart_);
        const std::string total = SpendingTotalText(chart_);
        const int titleHeight = Extent(dc_, title).cy;
        Write(dc_, inner.left, inner.top, title);
        Write(dc_, inner.right - Extent(dc_, total).cx, inner.top, total);
        tools_.UseLabelFont();
        const int y = inner.top + titleHeight + unit_ / 2;
        const std::pair<HBRUSH, const char*> keys[] = {{tools_.Arrived(), "Arrived"},
                                                       {tools_.Outstanding(), "Outstanding"}};
        int x = inner.right;
        // First the whole legend is measured backwards from the right edge, then it is drawn
        // forwards from the x found. The two loops must use the same distances, or the last word
        // would not end at the edge. The space of two lines between entries is left out for the
        // first one measured.
        for (const auto& [brush, text] : keys)
            x -= unit_ + unit_ / 2 + Extent(dc_, text).cx + (x == inner.right ? 0 : unit_ * 2);
        for (const auto& [brush, text] : keys) {
            Fill(dc_, x, y, x + unit_, y + unit_, brush);
            Rectangle(dc_, x, y, x + unit_, y + unit_);
            x += unit_ + unit_ / 2;
            Write(dc_, x, y, text);
            x += Extent(dc_, text).cx + 2 * unit_;
        }
        return y;
    }

    // A bar between the zero line and the place of `total`, the stretch of
    // `part` at its end (of orders not arrived) in the second colour.
    void DrawBar(double total, double part, bool vertical, int across0, int across1, int zero,
                 const std::function<int(double)>& place) {
        const int end = place(total);
        // As `part` has the sign of `total` and is no longer than it, the split lies between zero
        // and the end: 100 with a part of 30 changes colour at 70.
        const int split = place(total - part);
        // `from` and `to` run along the bar and the across values over its thickness, so the same
        // code serves the upright and the lying bars.
        const auto fill = [&](int from, int to, HBRUSH brush) {
            if (vertical)
                Fill(dc_, across0, from, across1, to, brush);
            else
                Fill(dc_, from, across0, to, across1, brush);
        };
        fill(zero, split, tools_.Arrived());
        fill(split, end, tools_.Outstanding());
        // On a bar thinner than 4 units the outline would cover most of the colour, and a bar
        // without length would show as a stray line. The outline takes the pen selected at the
        // time, which has to be the black one.
        if (across1 - across0 >= 4 && end != zero) {
            if (vertical)
                Rectangle(dc_, across0, std::min(zero, end), across1, std::max(zero, end));
            else
                Rectangle(dc_, std::min(zero, end), across0, std::max(zero, end), across1);
        }
    }

    void DrawMonths(const RECT& panel) {
        Write(dc_, panel.left, panel.top, "By month");
        const std::vector<SpendingBar>& bars = chart_.months;
        if (bars.empty())
            return;
        const Scale scale = ScaleOf(bars, 5);
        int labelWidth = 0;
        // The half step added to the limit makes up for rounding in the repeated addition, which
        // could otherwise lose the top step. The grid loop below uses the same limit, so that the
        // labels measured are the labels written.
        for (double v = scale.low; v <= scale.high + scale.step / 2; v += scale.step)
            labelWidth = std::max(labelWidth, static_cast<int>(Extent(dc_, StepText(scale, v)).cx));
        const int left = panel.left + labelWidth + unit_;
        const int right = panel.right;
        // The slot keeps its fraction, so that the bars fill the width exactly whatever the number
        // of months.
        const double slot = static_cast<double>(right - left) / static_cast<double>(bars.size());
        const int gap = unit_ / 2;
        // The form is chosen before the vertical layout, because written amounts need a line above
        // the bars and, with negative amounts, one below.
        const MonthAmounts amounts = MonthAmountsFor(bars, slot - gap);
        const int rows = amounts == MonthAmounts::None ? 0 : 1;
        const int top = panel.top + unit_ * 3 / 2 + unit_ * rows + 2;
        // Amounts of bars below the zero line go under them, above the month labels.
        const int below = scale.low < 0 ? unit_ * rows : 0;
        const int bottom = panel.bottom - unit_ * 2 - below;
        // The low end is at the bottom and the high end at the top, so larger amounts get smaller
        // y values.
        const auto place = [&](double value) { return Place(scale, value, bottom, top); };

        // Every step's line, and a label on those at least two lines apart.
        const double stepHeight = (bottom - top) * scale.step / (scale.high - scale.low);
        // With a line height of 10 and steps 8 units apart, 20 / 8 is rounded up and every third
        // step gets a label. The floor of 1.0 guards the division when the panel is very low.
        const int labelEvery = std::max(1, static_cast<int>(std::ceil(2 * unit_ / std::max(1.0, stepHeight))));
        SelectObject(dc_, tools_.Grid());
        for (double v = scale.low; v <= scale.high + scale.step / 2; v += scale.step) {
            const int y = place(v);
            Line(dc_, left, y, right, y);
            // The steps are counted from zero, not from the scale's low end, so 0 has its label
            // whichever steps are skipped.
            if (std::lround(v / scale.step) % labelEvery != 0)
                continue;
            const std::string text = StepText(scale, v);
            Write(dc_, left - gap - Extent(dc_, text).cx, y - unit_ / 2, text);
        }
        // The grid pen must be replaced before the axis and the bars, or the outlines in DrawBar
        // would come out gray.
        SelectObject(dc_, GetStockObject(BLACK_PEN));
        const int zero = place(0);
        Line(dc_, left, top, left, bottom + 1);

        int monthWidth = 0;
        for (const SpendingBar& bar : bars)
            monthWidth = std::max(monthWidth, static_cast<int>(Extent(dc_, AxisMonth(bar)).cx));
        // Month labels 50 wide with a gap of 5 in slots of 20 need 2.75 slots, so every third
        // month is labelled.
        const int every = std::max(1, static_cast<int>(std::ceil((monthWidth + gap) / slot)));
        for (std::size_t i = 0; i < bars.size(); ++i) {
            const SpendingBar& bar = bars[i];
            // Both edges are rounded from the exact position, not added up, so neighbours share an
            // edge and no error builds up: slots of 10.4 have their edges at 0, 10, 21 and 31.
            const int x0 = left + static_cast<int>(std::lround(slot * static_cast<double>(i)));
            const int x1 = left + static_cast<int>(std::lround(slot * static_cast<double>(i + 1)));
            // A sixth of the slot stays free on each side, or more where the bar would be wider
            // than six line heights: a slot of 120 with a line height of 10 gets 30 on each side
            // and a bar of 60.
            const int inset = std::max({1, (x1 - x0) / 6, (x1 - x0 - 6 * unit_) / 2});
            // A month without orders keeps its slot and its label, but gets neither bar nor
            // amount. A month whose orders add up to zero still gets its amount.
            if (bar.orders != 0)
                DrawBar(bar.amount.Value(), OutstandingPart(bar), true, x0 + inset,
                        std::max(x0 + inset + 1, x1 - inset), zero, place);
            if (i % static_cast<std::size_t>(every) == 0) {
                const std::string month = AxisMonth(bar);
                // Clear of the lowest step's label beside the axis.
                Write(dc_, (x0 + x1) / 2 - Extent(dc_, month).cx / 2, bottom + below + unit_ - unit_ / 2, month);
            }
            if (bar.orders != 0 && amounts != MonthAmounts::None) {
                const std::string amount = MonthAmountText(bar, amounts);
                const int width = Extent(dc_, amount).cx;
                const int end = place(bar.amount.Value());
                // The amount stands beyond the bar's end, under it when negative and otherwise a
                // full line above it, in the lines that `top` and `below` left free.
                Write(dc_, (x0 + x1) / 2 - width / 2, bar.amount.Negative() ? end + 2 : end - 2 - unit_, amount);
            }
        }
        // Drawn last, so that neither the bars nor the gray grid line at zero cover it.
        Line(dc_, left, zero, right, zero);
    }

    // The months' amounts in cents where the widest fits its month, else in
    // whole dollars where those fit, else none.
    MonthAmounts MonthAmountsFor(const std::vector<SpendingBar>& bars, double room) const {
        // One form is used for all months, so a single wide amount moves the whole row to dollars
        // or leaves it out.
        for (const MonthAmounts form : {MonthAmounts::Cents, MonthAmounts::Dollars}) {
            int widest = 0;
            for (const SpendingBar& bar : bars)
                widest = std::max(widest, static_cast<int>(Extent(dc_, MonthAmountText(bar, form)).cx));
            if (widest <= room)
                return form;
        }
        return MonthAmounts::None;
    }

    void DrawCompanies(const RECT& panel) {
        Write(dc_, panel.left, panel.top, "By company");
        const std::vector<SpendingBar>& bars = chart_.companies;
        const int top = panel.top + unit_ * 3 / 2;
        if (bars.empty()) {
            Write(dc_, panel.left, top, "No orders in this range.");
            return;
        }
        // What each bar shows: its amount, and its part on orders not arrived.
        std::vector<std::pair<double, double>> shown;
        for (const SpendingBar& bar : bars)
            shown.emplace_back(bar.amount.Value(), OutstandingPart(bar));
        // This may shorten the last entry of `shown`, so it has to come before the scale is made.
        // From here on lengths come from `shown`, while the amounts written still come from
        // `bars`.
        const bool broken = BreakOther(bars, shown);
        const Scale scale = ScaleOf(shown);
        int nameWidth = 0;
        int amountWidth = 0;
        for (const SpendingBar& bar : bars) {
            nameWidth = std::max(nameWidth, static_cast<int>(Extent(dc_, bar.label).cx));
            amountWidth = std::max(amountWidth, static_cast<int>(Extent(dc_, bar.amount.Text()).cx));
        }
        const int width = panel.right - panel.left;
        // Names get at most three tenths of the width; longer ones are cut by FittedName when
        // written.
        nameWidth = std::min(nameWidth, width * 3 / 10);
        const int gap = unit_ / 2;
        // Room for the widest amount is kept to the right of the longest bar, and to the left as
        // well when some bar is negative, since amounts stand beyond the bars' ends.
        const int left = panel.left + nameWidth + gap + (scale.low < 0 ? amountWidth + gap : 0);
        const int right = panel.right - amountWidth - gap;
        const auto place = [&](double value) { return Place(scale, value, left, right); };
        const int zero = place(0);
        // Rows shrink to share the height when there are many companies, but never below one unit,
        // which also keeps the bars from vanishing.
        const int row = std::max(1, std::min(Row(), (panel.bottom - top) / static_cast<int>(bars.size())));
        const int thickness = std::max(1, row * 7 / 10);
        for (std::size_t i = 0; i < bars.size(); ++i) {
            const SpendingBar& bar = bars[i];
            const int y = top + row * static_cast<int>(i);
            const int y0 = y + (row - thickness) / 2;
            const int textY = y + row / 2 - unit_ / 2;
            Write(dc_, panel.left, textY, FittedName(dc_, bar.label, nameWidth));
            DrawBar(shown[i].first, shown[i].second, false, y0, y0 + thickness, zero, place);
            // The break sits at four fifths of the shortened length, on whichever side of zero the
            // bar lies.
            if (broken && bar.other)
                DrawBreak(place(shown[i].first * 0.8), y0, y0 + thickness);
            const std::string amount = bar.amount.Text();
            const int end = place(shown[i].first);
            const int x = shown[i].first < 0 ? end - gap - Extent(dc_, amount).cx : end + gap;
            Write(dc_, x, textY, amount);
        }
        Line(dc_, zero, top, zero, top + row * static_cast<int>(bars.size()));
    }

    // Where "Other" holds more than twice the largest company, the companies
    // would be slivers beside it: its bar is drawn half again as long as the
    // largest, broken, and its amount written in full. True when it is.
    static bool BreakOther(const std::vector<SpendingBar>& bars, std::vector<std::pair<double, double>>& shown) {
        // "Other" is looked for only in the last place, and it needs at least one company beside
        // it to be measured against.
        if (bars.size() < 2 || !bars.back().other)
            return false;
        double largest = 0;
        for (std::size_t i = 0; i + 1 < bars.size(); ++i)
            largest = std::max(largest, std::fabs(shown[i].first));
        auto& [total, part] = shown.back();
        // The comparison is negated so that a total that is not a number also leaves the bars as
        // they are.
        if (largest <= 0 || !(std::fabs(total) > 2 * largest))
            return false;
        // With a largest company of 100, an "Other" of 400 with 100 outstanding is drawn 150 long
        // with a part of 37.5, so the two colours keep their proportion. An infinite total gets no
        // part, as infinity times zero is not a number.
        const double length = std::copysign(1.5 * largest, total);
        part = std::isfinite(total) ? part * (length / total) : 0;
        total = length;
        return true;
    }

    // Two slanted strokes across a bar, in the colour of a gap.
    void DrawBreak(int x, int top, int bottom) {
        HPEN pen = CreatePen(PS_SOLID, std::max(1, unit_ / 6), RGB(255, 255, 255));
        HGDIOBJ previous = SelectObject(dc_, pen);
        const int lean = std::max(2, (bottom - top) / 3);
        // Each stroke leans to the right going up and passes both edges of the bar by a unit, so
        // that it cuts the outline too.
        for (const int dx : {0, unit_ / 2}) {
            MoveTo(dc_, x + dx - lean, bottom + 1);
            LineTo(dc_, x + dx + lean, top - 1);
        }
        // The pen has to be out of the device context before it can be deleted.
        SelectObject(dc_, previous);
        DeleteObject(pen);
    }

    // A company's row, where there is room.
    int Row() const { return unit_ * 3 / 2; }

    HDC dc_;
    RECT area_;
    // The chart and the look are only referred to, so both must outlive the painter.
    const SpendingChart& chart_;
    const SpendingLook& look_;
    // Its constructor changes the device context's font, pen and brush, and its destructor puts
    // them back when the painter goes.
    ChartTools tools_;
    int unit_ = 1; // the labels' line height
};

} // namespace

LOGFONT SpendingFontOfHeight(int characterHeight) {
    LOGFONT font{};
    // A negative height asks GDI for the height of the characters, without the internal leading
    // that a positive one would include.
    font.lfHeight = -std::max(1, characterHeight);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = ANSI_CHARSET;
    font.lfOutPrecision = OUT_TT_PRECIS;
    font.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    // The structure starts zeroed and the last byte is never written, so the name stays
    // terminated.
    std::strncpy(font.lfFaceName, "Courier New", LF_FACESIZE - 1);
    return font;
}

SpendingLook SpendingLookFor(int width, int height, bool ground) {
    // The tighter direction decides, with 8 as the smallest height: 1600 by 1000 gives the smaller
    // of 17 and 18, so 17.
    return SpendingLook{SpendingFontOfHeight(std::max(8, std::min(width / 90, height / 55))), ground};
}

std::string SpendingTitle(const SpendingChart& chart) {
    char text[128];
    const ReportRange& r = chart.range;
    std::snprintf(text, sizeof text, "Spending for %02i/%02i/%02i to %02i/%02i/%02i", r.from.month, r.from.day,
                  r.from.year, r.to.month, r.to.day, r.to.year);
    return text;
}

std::string SpendingTotalText(const SpendingChart& chart) {
    return TotalText(chart.total);
}

void DrawSpendingChart(HDC dc, const RECT& area, const SpendingChart& chart, const SpendingLook& look) {
    // The painter lives only for this statement; at its end the drawing tools are deleted and the
    // device context has its earlier objects back.
    ChartPainter(dc, area, chart, look).Draw();
}
