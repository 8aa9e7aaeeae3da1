// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/draw_envelope.h"

#include "app/app_state.h"
#include "platform/windows.h"
#include "printing/envelope_layout.h"
#include "printing/page_text.h"

namespace {

// Draws the return address and then the centred company address, using one font for measuring and
// writing so that the layout matches the text. Measured extents go through MeasureAddressBlock to
// LayOutEnvelope, whose positions WriteLine uses.
constexpr const char* PrintAnywayQuestion = "Text may be too large for envelope.\r\n\r\nPrint anyway?";

} // namespace

int DrawEnvelope(HDC page, float height, float width, int points, BOOL printReturn, BOOL landscape) {
    WaitCursor hourglass;
    PageFont font(page, points, "Times New Roman");

    const AddressLines lines = PostalAddressLines(App.CurrentCompany.record);
    const BlockSize block = MeasureAddressBlock(MeasureLines(page, lines));
    const std::vector<std::string> returnLines = printReturn ? PrintedReturnLines() : std::vector<std::string>();

    const EnvelopeLayout layout =
        LayOutEnvelope({height, width, landscape != FALSE}, HeightsOf(page, returnLines), block);
    for (std::size_t i = 0; i < returnLines.size(); ++i)
        WriteLine(page, layout.returnX, layout.returnTops[i], returnLines[i]);

    // The return lines are already on the page when the question comes, so 0 must make the caller
    // drop the page.
    if (layout.tooLarge &&
        MessageBox(App.MainWindow, PrintAnywayQuestion, "Vantrel", MB_OKCANCEL | MB_ICONSTOP) != IDOK)
        return 0;
    // Lines step by the tallest line's height, not by their advances.
    for (std::size_t i = 0; i < lines.size(); ++i)
        WriteLine(page, layout.x, BlockLineTop(layout.y, static_cast<int>(i), block), lines[i]);
    return 1;
}
