// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/fuzz_support.h"

#include "platform/files.h"
#include "platform/seams.h"
#include "tests/support/private_home.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

void PrepareFuzzProcess() {
    // The static's initializer runs the lambda on the first call only, so each target can call
    // this for every input at no further cost.
    static const bool prepared = [] {
        // The test run's main made a home already; libFuzzer's main did not.
        // (Asked first, so that the home outlives its record at exit.)
        const bool madeByTheTestRun = !PrivateHomeRoot().empty();
        // Static, so the home lasts until the process exits rather than ending with the lambda.
        static std::unique_ptr<PrivateHome> home;
        if (!madeByTheTestRun) {
            home = std::make_unique<PrivateHome>();
            if (!home->Made()) {
                std::fprintf(stderr, "fuzz: no private home could be made in the temporary folder\n");
                std::abort();
            }
        }
        // Qt reads this variable when its application object is created, so it has to be set
        // before then; the 1 replaces a value already in the environment.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        EnterTestMode(WindowsFolderPath().c_str());
        return true;
    }();
    static_cast<void>(prepared);
}

std::string FuzzFilePath(const char* name) {
    std::string path = WindowsFolderPath();
    if (path.empty() || path.back() != '/')
        path += '/';
    return path + name;
}

// Replaces the whole file, so nothing of a longer earlier input remains.
void WriteFuzzFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing first brings out errors of the buffered write, which the destructor would swallow.
    // A failed open also ends here, since the stream is already in a failed state.
    if (!out.flush())
        FuzzFailure(__FILE__, __LINE__, ("could not write " + path).c_str());
}

// A file that cannot be opened reads as empty text, not as a failure.
std::string ReadFuzzFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void FuzzFailure(const char* file, int line, const char* what) {
    std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", file, line, what);
    std::abort();
}

namespace {

// Gives one part more than there are separators: "C||7" yields "C", "" and "7", and empty text
// yields one empty part. The parts are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

template <std::size_t N>
void CutInto(char (&field)[N], std::string_view text) {
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (text.empty())
        return;
    // No terminator is written; a shorter text ends properly only because the caller zeroed the
    // record.
    std::memcpy(field, text.data(), text.size() < N ? text.size() : N);
}

// The copy supplies the terminator strtol needs, as a view into a line has none. Text without a
// number gives 0, and the cast keeps the low 16 bits, so "65537" becomes 1.
std::int16_t IdOf(std::string_view text) {
    const std::string copy(text);
    return static_cast<std::int16_t>(std::strtol(copy.c_str(), nullptr, 10));
}

float AmountOf(std::string_view text) {
    const std::string copy(text);
    return std::strtof(copy.c_str(), nullptr);
}

// Appends the record's bytes exactly as they lie in memory, the same layout RecordsOf reads back.
template <typename Record>
void Append(std::string& file, const Record& record) {
    file.append(reinterpret_cast<const char*>(&record), sizeof record);
}

template <typename Record>
std::vector<Record> RecordsOf(std::string_view bytes) {
    // Integer division leaves out a partial record at the end: two and a half records' worth of
    // bytes gives two.
    std::vector<Record> records(bytes.size() / sizeof(Record));
    if (!records.empty())
        std::memcpy(records.data(), bytes.data(), records.size() * sizeof(Record));
    return records;
}

} // namespace

FuzzDataFiles DataFilesOf(std::string_view input) {
    if (input.empty() || input[0] != '#')
        return {std::string(input), std::string(input)};
    FuzzDataFiles files;
    // Only the "#" is skipped, so the first record may follow it on the same line, as in
    // "#C|Acme|7".
    for (const std::string_view line : Split(input.substr(1), '\n')) {
        const std::vector<std::string_view> f = Split(line, '|');
        // A field missing from a short line reads as empty, so "C|Acme" still makes a company,
        // with CompanyID 0.
        const auto field = [&f](std::size_t i) { return i < f.size() ? f[i] : std::string_view(); };
        if (field(0) == "C") {
            CompanyRecord company{};
            CutInto(company.CompanyName, field(1));
            company.CompanyID = IdOf(field(2));
            Append(files.companyFile, company);
        } else if (field(0) == "O") {
            OrderRecord order{};
            order.CompanyID = IdOf(field(1));
            CutInto(order.OrderDate, field(2));
            CutInto(order.Status, field(3));
            CutInto(order.PayBy, field(4));
            CutInto(order.Description, field(5));
            CutInto(order.OrderNumber, field(6));
            order.OrderCost = AmountOf(field(7));
            order.ShipCost = AmountOf(field(8));
            order.Tax = AmountOf(field(9));
            order.Misc = AmountOf(field(10));
            Append(files.orderFile, order);
        }
    }
    return files;
}

std::vector<CompanyRecord> CompaniesOf(std::string_view fileBytes) {
    return RecordsOf<CompanyRecord>(fileBytes);
}

std::vector<OrderRecord> OrdersOf(std::string_view fileBytes) {
    return RecordsOf<OrderRecord>(fileBytes);
}

// The line end itself belongs to neither part, and without one the rest is empty. Both are views
// into the input; a carriage return before the line end stays in the line.
FirstLine SplitFirstLine(std::string_view input) {
    const auto end = input.find('\n');
    if (end == std::string_view::npos)
        return {input, {}};
    return {input.substr(0, end), input.substr(end + 1)};
}
