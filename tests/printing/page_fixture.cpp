// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/printing/page_fixture.h"

#include "app/app_state.h"
#include "platform/gdi.h"
#include "store/settings.h"

#include <ostream>

// Gives page tests a known company, optional return address settings and a recording device
// context, then turns what was drawn into comparable positions. A test adjusts the address, calls
// Page for the context to draw on, and passes the recorded texts through PlacedOf. The fixture
// owns the context in page_ and deletes it in TearDown, before the base class cleans up.
void PageTest::SetUp() {
    WindowsFolderTest::SetUp();
    ResetApplicationState();
    UseCompany("");
}

void PageTest::TearDown() {
    if (page_ != nullptr)
        DeleteDC(page_);
    page_ = nullptr;
    WindowsFolderTest::TearDown();
}

void PageTest::UseCompany(const char* address2) {
    CompanyRecord& company = App.CurrentCompany.record;
    // Start from an empty record so that nothing from an earlier call remains in fields not set
    // below.
    company = CompanyRecord{};
    SetFieldText(company.CompanyName, "Acme Tools");
    SetFieldText(company.Address1, "1 Main St");
    SetFieldText(company.Address2, address2);
    SetFieldText(company.City, "Springfield");
    SetFieldText(company.State, "IL");
    SetFieldText(company.Zip, "62701");
    SetFieldText(company.RmaAddress1, "Returns Dept");
    SetFieldText(company.RmaAddress2, "PO Box 9");
}

void PageTest::UseReturnAddress(const std::vector<std::string>& lines) {
    const SettingKey* keys[] = {&Setting::CompanyName, &Setting::Address1, &Setting::Address2, &Setting::CityStateZip};
    // All four keys are written, so a shorter list blanks the remaining ones and lines past the
    // fourth are ignored.
    for (std::size_t i = 0; i < 4; ++i)
        WriteSetting(*keys[i], i < lines.size() ? lines[i].c_str() : "");
}

HDC PageTest::Page(int lineHeight, std::map<std::string, int> widths) {
    // The measuring function holds its own copies of the height and widths, since it is used after
    // Page has returned. A width applies only to the whole text, exactly as given.
    page_ = CreateRecordingDC([lineHeight, widths](const std::string& text) {
        const auto found = widths.find(text);
        return SIZE{found != widths.end() ? found->second : 4 * static_cast<int>(text.size()), lineHeight};
    });
    return page_;
}

// Recorded y values are negated to give distances below the corner: y = -25 becomes top = 25.
std::vector<Placed> PlacedOf(const std::vector<RecordedText>& written) {
    std::vector<Placed> placed;
    for (const RecordedText& text : written)
        placed.push_back({text.text, text.x, -text.y});
    return placed;
}

// GoogleTest finds this overload by its name and uses it to show a Placed in failure messages.
void PrintTo(const Placed& placed, std::ostream* out) {
    *out << "{\"" << placed.text << "\", " << placed.x << ", " << placed.top << "}";
}
