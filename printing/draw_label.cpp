// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/draw_label.h"

#include "app/app_state.h"
#include "platform/windows.h"
#include "printing/label_layout.h"
#include "printing/page_text.h"

namespace {

// Draws one label: the chosen address is measured in the label's font, placed by LayOutLabel
// together with the return lines, and written last. A block that is too large goes to the squeezed
// position if the user agrees, with its font unchanged.
constexpr const char* SqueezeQuestion =
    "Label text may be too large for label.\r\n\r\nWant to try to squeeze all the text on?";

} // namespace

int DrawLabel(HDC page, float height, float width, float leftMargin, float topMargin, int points, BOOL printReturn,
              BOOL useRma) {
    WaitCursor hourglass;
    PageFont font(page, points, "Arial");

    const CompanyRecord& company = App.CurrentCompany.record;
    const AddressLines lines = useRma ? RmaAddressLines(company) : PostalAddressLines(company);
    const BlockSize block = MeasureAddressBlock(MeasureLines(page, lines));
    const std::vector<std::string> returnLines = printReturn ? PrintedReturnLines() : std::vector<std::string>();

    const LabelLayout layout = LayOutLabel({height, width, leftMargin, topMargin}, HeightsOf(page, returnLines), block);
    for (std::size_t i = 0; i < returnLines.size(); ++i)
        WriteLine(page, layout.returnX, layout.returnTops[i], returnLines[i]);

    // The centred place holds unless the user accepts the squeezed one.
    int x = layout.x;
    int y = layout.y;
    if (layout.tooLarge) {
        // The return lines are already drawn here; refusing leaves them on a page the caller must
        // abandon.
        if (MessageBox(App.MainWindow, SqueezeQuestion, "Vantrel", MB_OKCANCEL | MB_ICONSTOP) != IDOK)
            return 0;
        // Squeezing moves the block alone; the return lines keep their places.
        x = layout.squeezedX;
        y = layout.squeezedY;
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        WriteLine(page, x, BlockLineTop(y, static_cast<int>(i), block), lines[i]);
    return 1;
}
