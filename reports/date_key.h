// Date texts as the reports read them: "MM/DD/YY", split at "/" the way a
// tokenizer with that one delimiter splits it, each part read as a 16-bit
// signed decimal number, and compared as year * 10000 + month * 100 + day.
// Nothing checks the form: a missing part or one without digits reads as 0.
#pragma once

#include <cstdint>
#include <string_view>

struct DateParts {
    int month = 0;
    int day = 0;
    int year = 0;
};

DateParts ReadDateText(const char* text);
// The same over a text of known length.
DateParts ReadDateText(std::string_view text);
std::int32_t DateKeyOf(const DateParts& parts);
std::int32_t DateKey(const char* text);
std::int32_t DateKey(std::string_view text);

// The range of a report: both ends included, compared as signed numbers.
struct ReportRange {
    DateParts from;
    DateParts to;
    std::int32_t fromKey = 0;
    std::int32_t toKey = 0;

    bool Holds(std::int32_t key) const { return fromKey <= key && key <= toKey; }
};

ReportRange MakeReportRange(const char* fromText, const char* toText);
