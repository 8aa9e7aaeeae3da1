// SPDX-License-Identifier: GPL-3.0-or-later
// The resources the presentation relies on: the pictures at their sizes and
// in 16 colours, a hint for every control that has one, a help topic for every
// keyword.
#include "resources/module.h"
#include "resources/resource_ids.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

// Looks by id, by name or by both; an id of 0 or a null name switches that test off. The first
// entry that passes either test wins, and null comes back when none does. A table entry may have
// no name, so its name is checked before strcmp.
const PictureResource* Find(const PictureResource* table, std::size_t count, UINT id, const char* name) {
    for (std::size_t i = 0; i < count; ++i) {
        if (id != 0 && table[i].id == id)
            return &table[i];
        if (name != nullptr && table[i].name != nullptr && std::strcmp(table[i].name, name) == 0)
            return &table[i];
    }
    return nullptr;
}

// The palette is a copy, but the rows point into the picture's own text, so an Xpm must not
// outlive the table it was read from.
struct Xpm {
    int width = 0, height = 0, colours = 0, perPixel = 0;
    std::map<char, std::string> palette;
    const char* const* rows = nullptr;
    // A pixel whose key is missing from the palette makes at() throw, which fails the test. The
    // coordinates themselves aren't checked, so callers stay within width and height.
    std::string ColourAt(int x, int y) const { return palette.at(rows[y][x]); }
};

// Needs a picture that was found, since the pointer is used at once. The first string holds the
// four numbers, then comes one string for each colour, then the rows: with 16 colours the rows
// start at string 17.
Xpm Read(const PictureResource* picture) {
    Xpm xpm;
    std::sscanf(picture->xpm[0], "%d %d %d %d", &xpm.width, &xpm.height, &xpm.colours, &xpm.perPixel);
    for (int i = 1; i <= xpm.colours; ++i) {
        const std::string line = picture->xpm[i];
        // The colour is what follows the last space, so ". c None" maps '.' to "None". Taking the
        // last space also keeps a line right whose key is itself a space.
        xpm.palette[line[0]] = line.substr(line.rfind(' ') + 1);
    }
    xpm.rows = picture->xpm + 1 + xpm.colours;
    return xpm;
}

} // namespace

TEST(Pictures, FacesAreIconsOf32By32In16ColoursWithTheCaptionRowsClear) {
    // Each set is nine icons with consecutive ids, counted up from its first one.
    for (UINT first : {IDI_FIRSTFACE, IDI_FIRSTGRAYFACE}) {
        for (UINT k = 0; k < 9; ++k) {
            const PictureResource* icon = Find(VantrelModule.icons, VantrelModule.iconCount, first + k, nullptr);
            ASSERT_NE(icon, nullptr) << first + k;
            const Xpm xpm = Read(icon);
            EXPECT_EQ(xpm.width, 32);
            EXPECT_EQ(xpm.height, 32);
            EXPECT_EQ(xpm.perPixel, 1);
            EXPECT_LE(xpm.colours, 17); // 16 colours and transparency
            // Compares the raw keys and not the colours, so '.' has to be the key of the clear
            // pixels. It also proves that these eleven rows are exactly 32 characters long.
            for (int y = 21; y < 32; ++y)
                EXPECT_STREQ(xpm.rows[y], std::string(32, '.').c_str()) << first + k << " row " << y;
        }
    }
}

TEST(Pictures, GrayFacesHoldOnlyGraysAndTheSameShapes) {
    for (UINT k = 0; k < 9; ++k) {
        const Xpm face = Read(Find(VantrelModule.icons, VantrelModule.iconCount, IDI_FIRSTFACE + k, nullptr));
        const Xpm gray = Read(Find(VantrelModule.icons, VantrelModule.iconCount, IDI_FIRSTGRAYFACE + k, nullptr));
        // Checks the whole palette, even entries no pixel uses. Characters 1-2, 3-4 and 5-6 of
        // "#RRGGBB" must be equal as text: "#808080" passes, "#808000" does not.
        for (const auto& [key, colour] : gray.palette)
            EXPECT_TRUE(colour == "None" ||
                        (colour.substr(1, 2) == colour.substr(3, 2) && colour.substr(3, 2) == colour.substr(5, 2)))
                << colour;
        // Only clear against not clear is compared, so the two pictures may differ in colour but
        // not in outline.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                EXPECT_EQ(face.ColourAt(x, y) == "None", gray.ColourAt(x, y) == "None");
    }
}

TEST(Pictures, SmallFacesFitTheSmallButtons) {
    for (UINT id : {IDI_FIRSTFACE, IDI_FIRSTFACE + 1}) {
        const Xpm xpm = Read(Find(VantrelModule.icons, VantrelModule.iconCount, id, nullptr));
        // The box starts inside out, so the first pixel that isn't clear sets all four sides and
        // later ones can only widen it.
        int left = 32, right = -1, top = 32, bottom = -1;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (xpm.ColourAt(x, y) != "None") {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        // Both edges belong to the box, hence the 1: columns 8 to 23 are 16 wide.
        EXPECT_LE(right - left + 1, 16);
        EXPECT_LE(bottom - top + 1, 14);
    }
}

TEST(Pictures, BitmapsHaveTheirSizesAndTheTileItsTwoPixels) {
    struct Case {
        const char* name;
        int width, height;
    };
    // Bitmaps are looked up by name, with 0 for the id.
    for (const Case& c : {Case{"VANTREL", 166, 42}, Case{"BRINDLESW", 299, 34}, Case{"TILEBMP", 8, 8}}) {
        const PictureResource* bitmap = Find(VantrelModule.bitmaps, VantrelModule.bitmapCount, 0, c.name);
        ASSERT_NE(bitmap, nullptr) << c.name;
        const Xpm xpm = Read(bitmap);
        EXPECT_EQ(xpm.width, c.width) << c.name;
        EXPECT_EQ(xpm.height, c.height) << c.name;
        // One fewer than the icons may have, as no entry is set aside for transparency.
        EXPECT_LE(xpm.colours, 16) << c.name;
    }
    const Xpm tile = Read(Find(VantrelModule.bitmaps, VantrelModule.bitmapCount, 0, "TILEBMP"));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // The colours are compared as text, so the palette has to spell them with capital hex
            // digits.
            const char* expected = x == 1 && y == 3 ? "#FFFFFF" : x == 4 && y == 4 ? "#808080" : "#C0C0C0";
            EXPECT_EQ(tile.ColourAt(x, y), expected) << x << "," << y;
        }
    // Icons and bitmaps are separate tables, so the same name can stand in both.
    EXPECT_NE(Find(VantrelModule.icons, VantrelModule.iconCount, 0, "VANTREL"), nullptr);
}

TEST(Texts, EveryControlWithAHintHasOneAndNoOtherHas) {
    std::map<UINT, std::string> hints;
    for (std::size_t i = 0; i < VantrelModule.stringCount; ++i)
        hints[VantrelModule.strings[i].id] = VantrelModule.strings[i].text;
    // Indexing adds an empty text for an id that isn't there, so a missing hint and an empty one
    // fail alike.
    for (int id : {100, 101, 200, 201, 300, 301, 302, 400, 401, 402, 403, 404, 405, 406, 407, 408, 409, 410,
                   411, 412, 413, 414, 415, 416, 417, 418, 420, 421, 422, 423, 424, 425, 426, 427, 428, 429,
                   507, 508, 509, 512, 513, 600, 601, 602, 603, 604, 605, 606, 607, 608, 609, 610, 612})
        EXPECT_FALSE(hints[static_cast<UINT>(id)].empty()) << id;
    // Uses count() because indexing would add the very entry that must be absent.
    for (int id : {419, 700, 701, 2001, 2010, 2100, 2205})
        EXPECT_EQ(hints.count(static_cast<UINT>(id)), 0u) << id;
    EXPECT_EQ(hints[423], "The date the order arrived (set by changing status to \"Arrived\")");
    EXPECT_EQ(hints[600], hints[603]);
    EXPECT_NE(hints[612].find("Vantrel"), std::string::npos);
}

TEST(Texts, EveryHelpKeywordHasATopic) {
    for (const char* keyword : {"Contents", "Companies", "Orders", "Labels", "Envelopes", "Setup", "Reports",
                                "Export and Import", "Backups"}) {
        // The match is exact, case included, and the body must be longer than 200 characters. The
        // loop doesn't stop at a match, so if a keyword stood twice the last topic would decide.
        bool found = false;
        for (std::size_t i = 0; i < VantrelModule.helpTopicCount; ++i)
            if (std::strcmp(VantrelModule.helpTopics[i].keyword, keyword) == 0)
                found = std::strlen(VantrelModule.helpTopics[i].body) > 200;
        EXPECT_TRUE(found) << keyword;
    }
}

// Both printing topics tell the user why a short address takes the room of four lines.
TEST(Texts, ThePrintingTopicsSayEveryAddressBlockCountsFourLines) {
    for (const char* keyword : {"Labels", "Envelopes"}) {
        // Stays empty when the topic is missing, and then the search below fails and names the
        // keyword.
        std::string body;
        for (std::size_t i = 0; i < VantrelModule.helpTopicCount; ++i)
            if (std::strcmp(VantrelModule.helpTopics[i].keyword, keyword) == 0)
                body = VantrelModule.helpTopics[i].body;
        EXPECT_NE(body.find("Every address block counts four lines"), std::string::npos) << keyword;
    }
}
