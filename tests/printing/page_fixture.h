// SPDX-License-Identifier: GPL-3.0-or-later
// A windows folder with a current company and a recording page whose text
// extents the test fixes: every text (the empty one too) is `lineHeight` high;
// the texts given widths have them, the rest are 4 units a character.
#pragma once

#include "platform/seams.h"
#include "tests/support/windows_folder.h"

#include <map>
#include <string>
#include <vector>

class PageTest : public WindowsFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Company "Acme Tools", "1 Main St", Address2 as given, "Springfield, IL
    // 62701", RMA "Returns Dept" / "PO Box 9".
    void UseCompany(const char* address2);
    // The user's return address in the settings file.
    void UseReturnAddress(const std::vector<std::string>& lines);
    HDC Page(int lineHeight, std::map<std::string, int> widths);
    const std::vector<RecordedText>& Written() const { return RecordedTextOf(page_); }

private:
    HDC page_ = nullptr;
};

// Text, left and top (below the corner) of each line written.
struct Placed {
    std::string text;
    int x;
    int top;
    bool operator==(const Placed&) const = default;
};
std::vector<Placed> PlacedOf(const std::vector<RecordedText>& written);
void PrintTo(const Placed& placed, std::ostream* out);
