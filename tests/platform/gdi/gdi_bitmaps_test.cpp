// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmaps of a module: XPM text loaded by name or number and copied to a DC;
// a bitmap's picture as a PNG file.
#include "tests/platform/gdi/gdi_canvas.h"

#include "platform/resource_format.h"
#include "platform/windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Checks the bitmaps and icons of a module by the pixels they leave on a canvas, and the PNG
// writer by taking its output apart. The XPM arrays feed a hand-built module, from which the tests
// load by name or number before copying or drawing onto the fixture's canvas. For PNG, one helper
// paints a bitmap column by column and returns its bytes, and another splits those into chunks for
// the test to look into.
const char* const Flag[] = {
    "4 3 2 1", "r c #FF0000", "b c #0000FF", "rrbb", "rrbb", "rrbb",
};

// A 2 x 2 icon: black top left, transparent elsewhere.
const char* const Dot[] = {
    "2 2 2 1", "k c #000000", ". c None", "k.", "..",
};

// The same picture is entered once by name and once by number with a null name, so a search by
// name also meets an entry without one.
const PictureResource Bitmaps[] = {{0, "FLAG", Flag}, {42, nullptr, Flag}};
const PictureResource Icons[] = {{600, nullptr, Dot}};

// The counts 1 and 2 are written by hand and must follow the lengths of Icons and Bitmaps.
const ModuleObject Module = {"Vantrel", nullptr, 0, nullptr, 0, nullptr, 0, Icons, 1, Bitmaps, 2, nullptr, 0};

using BitmapTest = CanvasTest;

} // namespace

TEST_F(BitmapTest, LoadsByNameWithoutRegardToCaseAndByNumber) {
    // MAKEINTRESOURCE packs the number into the pointer itself, so this name must not be printed
    // or read as text.
    for (const char* name : {"FLAG", "flag", MAKEINTRESOURCE(42)}) {
        HBITMAP bitmap = LoadBitmap(&Module, name);
        ASSERT_NE(bitmap, nullptr);
        BITMAP description{};
        ASSERT_EQ(GetObject(bitmap, sizeof description, &description), static_cast<int>(sizeof description));
        EXPECT_EQ(description.bmWidth, 4);
        EXPECT_EQ(description.bmHeight, 3);
        DeleteObject(bitmap);
    }
    EXPECT_EQ(LoadBitmap(&Module, "NONE"), nullptr);
    EXPECT_EQ(LoadBitmap(&Module, MAKEINTRESOURCE(7)), nullptr);
    EXPECT_EQ(LoadBitmap(nullptr, "FLAG"), nullptr);
}

TEST_F(BitmapTest, SplashWayOfCopyingABitmapToTheWindow) {
    HDC memory = CreateCompatibleDC(Canvas());
    HBITMAP bitmap = LoadBitmap(&Module, "FLAG");
    BITMAP size{};
    GetObject(bitmap, sizeof size, &size);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(Canvas(), 4, 8, size.bmWidth, size.bmHeight, memory, 0, 0, SRCCOPY);
    // GDI does not delete a bitmap that is still selected into a DC, so the old one goes back
    // first.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    // Put at (4, 8), the 4 x 3 flag covers x 4 to 7 and y 8 to 10: its first and last pixels are
    // checked, then one just past each edge.
    EXPECT_EQ(DevicePixel(4, 8), RGB(255, 0, 0));
    EXPECT_EQ(DevicePixel(7, 10), RGB(0, 0, 255));
    EXPECT_EQ(DevicePixel(8, 10), RGB(255, 255, 255));
    EXPECT_EQ(DevicePixel(4, 11), RGB(255, 255, 255));
}

TEST_F(BitmapTest, DrawIconDrawsThePictureAtItsSizeAndLeavesItsTransparentPartAlone) {
    HICON icon = LoadIcon(&Module, MAKEINTRESOURCE(600));
    ASSERT_NE(icon, nullptr);
    RECT all{0, 0, 200, 100};
    // Gray differs from the icon's black and from the white canvas, so a transparent pixel painted
    // in either would show.
    FillRect(Canvas(), &all, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    ASSERT_TRUE(DrawIcon(Canvas(), 10, 20, icon));
    EXPECT_EQ(DevicePixel(10, 20), RGB(0, 0, 0));
    EXPECT_EQ(DevicePixel(11, 20), RGB(192, 192, 192));
    EXPECT_EQ(DevicePixel(10, 21), RGB(192, 192, 192));
    EXPECT_FALSE(DrawIcon(Canvas(), 0, 0, nullptr));
    DestroyIcon(icon);
}

namespace {

// The chunks of a PNG file: type and data, in order.
std::vector<std::pair<std::string, std::string>> PngChunks(const std::string& png) {
    std::vector<std::pair<std::string, std::string>> chunks;
    // Skips the 8-byte signature; each chunk then has 12 bytes besides its data: length, type and
    // checksum. A length running past the end gives shortened data and ends the loop.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        // Through unsigned char first: where char is signed, a byte from 0x80 up would otherwise
        // spread ones over the higher bits.
        const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(png[i])); };
        const std::uint32_t length = byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
        chunks.emplace_back(png.substr(at + 4, 4), png.substr(at + 8, length));
        at += 12 + length;
    }
    return chunks;
}

// A bitmap of `width` columns, column x filled with colours(x).
std::string PngOfColumns(int width, COLORREF (*colours)(int)) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, width, 4);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    for (int x = 0; x < width; ++x) {
        HBRUSH brush = CreateSolidBrush(colours(x));
        const RECT column{x, 0, x + 1, 4};
        FillRect(dc, &column, brush);
        DeleteObject(brush);
    }
    std::string png = BitmapPngBytes(bitmap);
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return png;
}

} // namespace

TEST_F(BitmapTest, APictureOfFewColoursIsWrittenWithThemAsItsPaletteAndAnyOtherInFullColour) {
    const std::string few = PngOfColumns(40, [](int x) {
        return x < 10 ? RGB(255, 0, 0) : x < 30 ? RGB(0, 0, 128) : RGB(255, 255, 255);
    });
    const auto chunks = PngChunks(few);
    ASSERT_GE(chunks.size(), 3u);
    ASSERT_EQ(chunks[0].first, "IHDR");
    // IHDR holds width and height in 4 bytes each, then the bit depth, so the colour type is byte
    // 9.
    EXPECT_EQ(static_cast<int>(chunks[0].second[9]), 3) << "colour type: a palette";
    const auto palette = std::find_if(chunks.begin(), chunks.end(), [](const auto& c) { return c.first == "PLTE"; });
    ASSERT_NE(palette, chunks.end());
    std::set<std::string> colours;
    for (std::size_t i = 0; i + 3 <= palette->second.size(); i += 3)
        colours.insert(palette->second.substr(i, 3));
    // The explicit length 3 keeps the zero bytes, which would otherwise end the string. A set
    // leaves the palette's order open.
    EXPECT_EQ(colours, (std::set<std::string>{std::string("\xff\x00\x00", 3), std::string("\x00\x00\x80", 3),
                                              std::string("\xff\xff\xff", 3)}));

    // 300 greys and reds: more than a palette holds.
    const std::string many = PngOfColumns(300, [](int x) { return RGB(x % 256, x / 256 * 100, 0); });
    // Columns 0 to 255 give (x, 0, 0) and 256 to 299 give (x - 256, 100, 0): 300 different colours
    // against a palette's limit of 256.
    const auto full = PngChunks(many);
    ASSERT_FALSE(full.empty());
    EXPECT_EQ(static_cast<int>(full[0].second[9]), 2) << "colour type: full colour";
    EXPECT_TRUE(std::none_of(full.begin(), full.end(), [](const auto& c) { return c.first == "PLTE"; }));
}
