// SPDX-License-Identifier: GPL-3.0-or-later
#include "tracking/tracking_links.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks which web address TrackingUrl builds from a carrier text and a shipment number. The tests
// build a list of pages with TrackingPagesWith, from the built-in pages alone or with entries from
// the settings added, and ExpectUrls runs a table of cases against that list. UsableTrackingUrl is
// checked beside it, as an entry it refuses must also have no effect on the list.
struct UrlCase {
    const char* shipVia;
    const char* shipNumber; // Windows-1252
    const char* url;        // empty: none
};

void ExpectUrls(const std::vector<TrackingPage>& pages, const std::vector<UrlCase>& cases) {
    for (const UrlCase& c : cases) {
        const std::optional<std::string> url = TrackingUrl(c.shipVia, c.shipNumber, pages);
        // A missing address becomes "", so a case that expects none and a case that expects an
        // address share one comparison.
        EXPECT_EQ(url.value_or(""), c.url) << c.shipVia << " / " << c.shipNumber;
    }
}

TEST(TrackingUrl, EachBuiltInCarrierByTheStartOfShipViaInAnyCase) {
    ExpectUrls(TrackingPagesWith({}),
               {
                   {"UPS-Ground", "1Z999AA10123456784", "https://www.ups.com/track?tracknum=1Z999AA10123456784"},
                   {"ups-blue", "1Z999AA1", "https://www.ups.com/track?tracknum=1Z999AA1"},
                   {"FedEx-2-Day", "123456789012", "https://www.fedex.com/fedextrack/?trknbr=123456789012"},
                   {"USPS-Prty", "9400100000000000000000",
                    "https://tools.usps.com/go/TrackConfirmAction?tLabels=9400100000000000000000"},
                   {"DHL Express", "JD014600006281230715",
                    "https://www.dhl.com/global-en/home/tracking.html?tracking-id=JD014600006281230715&submit=1"},
                   {" UPS", " 1Z9 ", "https://www.ups.com/track?tracknum=1Z9"}, // blanks at either end left off
               });
}

// A carrier has to match from the start of the text: "US Mail" shares two letters with UPS and
// USPS but begins with neither. A number of blanks counts as empty.
TEST(TrackingUrl, NoneForAnUnknownCarrierOrABlankNumber) {
    ExpectUrls(TrackingPagesWith({}), {
                                          {"AirBorne Ex", "123", ""},
                                          {"Other", "123", ""},
                                          {"", "123", ""},
                                          {"US Mail", "123", ""}, // neither UPS nor USPS
                                          {"UPS-Ground", "", ""},
                                          {"UPS-Ground", "   ", ""},
                                      });
}

// The number arrives in Windows-1252 and is turned into UTF-8 before it is encoded, so the one
// byte E9 gives %C3%A9. A blank becomes %20, not "+". The "%s" inside the first number comes out
// as "%25s" and is not taken for a place to fill in.
TEST(TrackingUrl, ANumberIsPercentEncodedInUtf8) {
    ExpectUrls(TrackingPagesWith({}),
               {
                   {"UPS", "1Z 99/9#\xE9&?%s+", "https://www.ups.com/track?tracknum=1Z%2099%2F9%23%C3%A9%26%3F%25s%2B"},
                   {"UPS", "a;rm -rf ~`x`$(y)", "https://www.ups.com/track?tracknum=a%3Brm%20-rf%20~%60x%60%24%28y%29"},
               });
}

TEST(TrackingUrl, TheSettingsReplaceABuiltInPageOrAddOneAndTheLongestCarrierWins) {
    // "ups" takes the place of the built-in page although its case differs. "UPS-Red" begins with
    // both "ups" and "UPS-Red", and the longer one decides. The number goes into every %s of an
    // address, as the two in the UPS-Red page show.
    const std::vector<TrackingPage> pages = TrackingPagesWith({
        {"ups", "https://example.test/ups?n=%s"},
        {"UPS-Red", "http://red.example.test/%s/track?again=%s"},
        {"Acme Freight", "HTTPS://track.acme.example/?n=%s"},
    });
    ExpectUrls(pages, {
                          {"UPS-Ground", "1Z1", "https://example.test/ups?n=1Z1"},
                          {"UPS-Red", "1Z2", "http://red.example.test/1Z2/track?again=1Z2"},
                          {"acme freight co", "A 1", "HTTPS://track.acme.example/?n=A%201"},
                          {"FedEx", "7", "https://www.fedex.com/fedextrack/?trknbr=7"},
                      });
}

TEST(TrackingUrl, AnEntryThatIsNoHttpAddressWithPlaceForTheNumberIsIgnored) {
    for (const char* url : {
             "https://www.ups.example/track",   // no %s
             "ftp://files.example/%s",          // not http(s)
             "javascript:alert(%s)",            //
             "file:///etc/%s",                  //
             "https:///%s",                     // no host
             "https://%s.example/",             // the number in the host
             "https://ups.example/?n=%s&x=a b", // a blank
             "https://ups.example/?n=%s\n",     // a line break
             "https://ups.\xE9xample/?n=%s",    // beyond ASCII
             "",                                //
             "  https://www.ups.example/?n=%s", // leading blanks
         }) {
        EXPECT_FALSE(UsableTrackingUrl(url)) << url;
        // The same bad address is given to a built-in carrier and to a new one: UPS must keep its
        // built-in page, and Acme must get no page at all.
        ExpectUrls(TrackingPagesWith({{"UPS", url}, {"Acme", url}}),
                   {{"UPS", "1Z1", "https://www.ups.com/track?tracknum=1Z1"}, {"Acme", "1", ""}});
    }
    EXPECT_TRUE(UsableTrackingUrl("http://localhost:8080/t?n=%s"));
    // Any text begins with the empty string, so an entry without a carrier name would match every
    // shipment if it were taken.
    ExpectUrls(TrackingPagesWith({{"", "https://all.example/%s"}}), {{"Anything", "1", ""}});
}

} // namespace
