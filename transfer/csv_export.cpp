// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/csv_export.h"

#include "platform/files.h"
#include "platform/output_file.h"
#include "platform/windows1252.h"
#include "reports/company_names.h"
#include "store/block_scan.h"
#include "store/leftovers.h"
#include "store/record_file.h"
#include "store/store_messages.h"
#include "transfer/csv_amounts.h"
#include "transfer/csv_text.h"

#include <array>
#include <charconv>
#include <cstring>
#include <memory>
#include <new>

namespace {

// What each byte of a stored text asks of its field: quotes around it, or
// more than one byte in UTF-8. Semicolons and tabs are quoted too, as a
// spreadsheet splits fields at them as well by default.
constexpr std::uint8_t Quote = 1;
constexpr std::uint8_t Wide = 2;

constexpr std::array<std::uint8_t, 256> ByteNeeds = [] {
    std::array<std::uint8_t, 256> needs{};
    needs[','] = Quote;
    needs['"'] = Quote;
    needs['\r'] = Quote;
    needs['\n'] = Quote;
    needs[';'] = Quote;
    needs['\t'] = Quote;
    for (std::size_t b = 0x80; b < 256; ++b)
        needs[b] = Wide;
    return needs;
}();

// The UTF-8 form of each byte, with its length in the first byte.
const std::array<std::array<char, 4>, 256>& Utf8OfBytes() {
    static const std::array<std::array<char, 4>, 256> table = [] {
        std::array<std::array<char, 4>, 256> forms{};
        for (std::size_t b = 0; b < 256; ++b) {
            const char16_t c = Windows1252Character(static_cast<unsigned char>(b));
            auto& form = forms[b];
            if (c < 0x80) {
                form = {1, static_cast<char>(c), 0, 0};
            } else if (c < 0x800) {
                form = {2, static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F)), 0};
            } else {
                form = {3, static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                        static_cast<char>(0x80 | (c & 0x3F))};
            }
        }
        return forms;
    }();
    return table;
}

// The most one field of that width takes: every byte three in UTF-8, or
// doubled as a quote, the quotes around it and an apostrophe.
constexpr std::size_t MostBytesOf(std::size_t width) {
    return 3 * width + 3;
}

std::size_t MostRowBytes(TableKind kind) {
    std::size_t most = 2;
    for (const RecordColumn& column : ColumnsOf(kind))
        most += 1 + std::max(MostBytesOf(column.width), std::max(LongestCsvAmount, MostBytesOf(41)));
    return most;
}

bool StartsFormula(const char* text, std::size_t length) {
    return length > 0 &&
           (text[0] == '\'' || text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@' ||
            text[0] == '\t' || text[0] == '\r') &&
           IsFormulaLike(std::string_view(text, length));
}

// One stored text as its CSV field. Text that is ASCII and needs no quotes,
// as most is, is copied whole.
char* WriteText(char* out, const char* text, std::size_t length, bool guard) {
    std::uint8_t needs = 0;
    for (std::size_t i = 0; i < length; ++i)
        needs |= ByteNeeds[static_cast<unsigned char>(text[i])];
    const bool quoted = (needs & Quote) != 0;
    if (quoted)
        *out++ = '"';
    if (guard && StartsFormula(text, length))
        *out++ = '\'';
    if (needs == 0) {
        if (length > 0)
            std::memcpy(out, text, length);
        out += length;
    } else {
        const auto& utf8 = Utf8OfBytes();
        for (std::size_t i = 0; i < length; ++i) {
            const auto& form = utf8[static_cast<unsigned char>(text[i])];
            if (text[i] == '"')
                *out++ = '"';
            std::memcpy(out, form.data() + 1, 3);
            out += form[0];
        }
    }
    if (quoted)
        *out++ = '"';
    return out;
}

char* WriteRow(char* out, TableKind kind, const char* record, std::string_view companyName, bool guard) {
    bool first = true;
    for (const RecordColumn& column : ColumnsOf(kind)) {
        if (!first)
            *out++ = ',';
        first = false;
        switch (column.kind) {
        case ColumnKind::Money: {
            float amount = 0.0f;
            std::memcpy(&amount, record + column.offset, sizeof amount);
            out = WriteCsvAmount(out, amount);
            break;
        }
        case ColumnKind::CompanyID: {
            std::int16_t id = 0;
            std::memcpy(&id, record + column.offset, sizeof id);
            out = std::to_chars(out, out + 8, id).ptr;
            break;
        }
        case ColumnKind::CompanyName:
            out = WriteText(out, companyName.data(), companyName.size(), guard);
            break;
        default: {
            const char* field = record + column.offset;
            const void* end = std::memchr(field, '\0', column.width);
            const std::size_t length = end != nullptr ? static_cast<const char*>(end) - field : column.width;
            out = WriteText(out, field, length, guard);
            break;
        }
        }
    }
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

// The company names by identifier, from one pass over the company file.
bool ReadCompanyNames(CompanyNames& names, const TransferFailure& failure) {
    const DataFile file = CompanyDataFile();
    RecordScan scan(file);
    if (!scan.Opened()) {
        failure(OpenFailureText(FilePurpose::Reading, file));
        return false;
    }
    while (const char* bytes = scan.Next())
        names.Add(*std::launder(reinterpret_cast<const CompanyRecord*>(bytes)));
    // Next ends the loop with null both at the end of the file and on a read error, so only Failed
    // tells whether the names are complete.
    if (scan.Failed()) {
        failure(ReadFailureText(file));
        return false;
    }
    return true;
}

// For example, "Error, could not read the file a.csv" becomes that text, a colon, a line break,
// the reason for the error code and a full stop.
std::string WithReason(std::string text, int error) {
    return text + ":\n" + FileErrorText(error) + ".";
}

} // namespace

// Walks the same ColumnsOf list as AppendCsvRecord, which keeps each name above its own field.
void AppendCsvHeader(std::string& out, TableKind kind) {
    std::vector<std::string> names;
    for (const RecordColumn& column : ColumnsOf(kind))
        names.emplace_back(column.name);
    AppendCsvRow(out, names);
}

void AppendCsvRecord(std::string& out, TableKind kind, const char* record, std::string_view companyName,
                     ExportOptions options) {
    const std::size_t at = out.size();
    out.resize(at + MostRowBytes(kind));
    char* end = WriteRow(out.data() + at, kind, record, companyName, !options.raw);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

namespace {

// The rows of one block of records, made on a reader's thread.
struct CsvPiece {
    std::unique_ptr<char[]> bytes;
    std::size_t capacity = 0;
    std::size_t used = 0;
    std::size_t records = 0;

    // Room for one more row of at most `most` bytes.
    char* Room(std::size_t most) {
        if (used + most > capacity) {
            const std::size_t grown = std::max(capacity * 2, used + most);
            auto larger = std::make_unique_for_overwrite<char[]>(grown);
            if (used > 0)
                std::memcpy(larger.get(), bytes.get(), used);
            bytes = std::move(larger);
            capacity = grown;
        }
        return bytes.get() + used;
    }
};

} // namespace

std::int64_t ExportCsv(TableKind kind, const CsvSink& sink, const TransferFailure& failure, ExportOptions options) {
    CompanyNames names;
    if (kind == TableKind::Orders && !ReadCompanyNames(names, failure))
        return -1;
    const DataFile file = kind == TableKind::Companies ? CompanyDataFile() : OrderDataFile();
    // Blocks of about a megabyte: fewer hand-overs between the threads, and
    // each block's rows one write.
    BlockScanSplit split = DefaultBlockScanSplit(file.recordSize);
    split.recordsPerBlock *= 8;
    BlockScan scan(file, split);
    if (!scan.Opened()) {
        failure(OpenFailureText(FilePurpose::Reading, file));
        return -1;
    }
    std::string header;
    AppendCsvHeader(header, kind);
    if (!sink(header))
        return -1;
    // Each block's rows are made on a reader's thread and handed on in file order.
    const std::size_t rowBytes = MostRowBytes(kind);
    const bool guard = !options.raw;
    std::int64_t records = 0;
    bool stopped = false;
    RunInOrderWith<CsvPiece>(
        scan,
        [&](const RecordBlock& block, CsvPiece& piece) {
            piece.used = 0;
            piece.records = block.records;
            for (std::size_t i = 0; i < block.records; ++i) {
                const char* bytes = block.bytes + i * file.recordSize;
                std::string_view company;
                if (kind == TableKind::Orders) {
                    std::int16_t companyID = 0;
                    std::memcpy(&companyID, bytes + offsetof(OrderRecord, CompanyID), sizeof companyID);
                    company = names.NameOf(companyID);
                }
                char* at = piece.Room(rowBytes);
                piece.used += static_cast<std::size_t>(WriteRow(at, kind, bytes, company, guard) - at);
            }
        },
        [&](std::size_t, const CsvPiece& piece) {
            if (stopped)
                return;
            if (!sink(std::string_view(piece.bytes.get(), piece.used))) {
                stopped = true;
                return;
            }
            records += static_cast<std::int64_t>(piece.records);
        });
    if (stopped)
        return -1;
    if (scan.Failed()) {
        failure(ReadFailureText(file));
        return -1;
    }
    return records;
}

std::int64_t ExportCsvFile(TableKind kind, const std::string& path, const TransferFailure& failure,
                           ExportOptions options) {
    OutputFile out(path);
    const auto fail = [&] {
        // The text gives its own reason: no call's error is to be added to it.
        ClearFileError();
        failure(FileWriteFailureText(path, out.Error()));
        return false;
    };
    // No wider access than the data files the rows come from.
    if (out.Failed() || !out.NarrowAccess(CompanyDataFile().path) ||
        (kind == TableKind::Orders && !out.NarrowAccess(OrderDataFile().path))) {
        fail();
        return -1;
    }
    const std::int64_t records = ExportCsv(
        kind, [&](std::string_view bytes) { return out.Write(bytes.data(), bytes.size()) || fail(); }, failure,
        options);
    if (records < 0)
        return -1;
    if (!out.Commit()) {
        fail();
        return -1;
    }
    if (!out.IsStream())
        RemoveLeftoversBeside(out.Replaced());
    return records;
}

std::string FileWriteFailureText(const std::string& path, int error) {
    return WithReason("Error, could not write the file " + path, error);
}

std::string FileReadFailureText(const std::string& path, int error) {
    return WithReason("Error, could not read the file " + path, error);
}
