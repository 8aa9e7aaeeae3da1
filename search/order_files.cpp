// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/order_files.h"

#include "search/block_scan.h"
#include "store/store_messages.h"

#include <optional>
#include <utility>

namespace {

// What a company record gives the search, kept while its block is reused.
struct CompanyName {
    std::int16_t companyID;
    std::int32_t position;
    std::string name;
};

template <typename Record>
const Record& RecordOf(const RecordBlock& block, std::size_t i) {
    return ScannedRecord<Record>(block.bytes + i * sizeof(Record));
}

// Reads the file on a few threads, `take` making what the search needs of
// each block into that block's piece; the pieces of the blocks that hold the
// file, in file order. Nothing after a failure, which has been reported.
template <typename Piece, typename Take>
std::optional<std::vector<Piece>> ScanFile(const DataFile& file, const SearchFailure& failure, Take take) {
    BlockScan scan(file, DefaultBlockScanSplit(file.recordSize));
    if (!scan.Opened()) {
        failure(OpenFailureText(FilePurpose::Reading, file));
        return std::nullopt;
    }
    std::vector<Piece> pieces(scan.Blocks());
    const std::size_t kept = scan.Run([&pieces, &take](const RecordBlock& block) { take(block, pieces[block.index]); });
    if (scan.Failed()) {
        failure(ReadFailureText(file));
        return std::nullopt;
    }
    pieces.resize(kept);
    return pieces;
}

void TakeCompanies(const RecordBlock& block, std::vector<CompanyName>& piece) {
    piece.reserve(block.records);
    for (std::size_t i = 0; i < block.records; ++i) {
        const CompanyRecord& company = RecordOf<CompanyRecord>(block, i);
        piece.push_back(
            {company.CompanyID, block.firstPosition + static_cast<std::int32_t>(i), FieldText(company.CompanyName)});
    }
}

// The matching orders of a block: looked for first, so that their piece is
// made at its size.
void TakeOrders(const OrderSearch& search, const RecordBlock& block, std::vector<FoundOrder>& piece) {
    std::vector<std::size_t> matching;
    for (std::size_t i = 0; i < block.records; ++i) {
        if (search.Matches(RecordOf<OrderRecord>(block, i)))
            matching.push_back(i);
    }
    piece.reserve(matching.size());
    for (const std::size_t i : matching)
        piece.push_back(
            search.FoundOf(RecordOf<OrderRecord>(block, i), block.firstPosition + static_cast<std::int32_t>(i)));
}

} // namespace

OrdersFound FindOrdersInFiles(std::string_view ansiText, const SearchFailure& failure) {
    OrdersFound result;
    OrderSearch search(ansiText);
    const auto companies = ScanFile<std::vector<CompanyName>>(CompanyDataFile(), failure, TakeCompanies);
    if (!companies) {
        result.filesRead = false;
        return result;
    }
    for (const std::vector<CompanyName>& piece : *companies) {
        for (const CompanyName& company : piece)
            search.AddCompanyName(company.companyID, company.name, company.position);
    }
    auto orders = ScanFile<std::vector<FoundOrder>>(
        OrderDataFile(), failure,
        [&search](const RecordBlock& block, std::vector<FoundOrder>& piece) { TakeOrders(search, block, piece); });
    if (!orders) {
        result.filesRead = false;
        return result;
    }
    for (std::vector<FoundOrder>& piece : *orders)
        result.orders.Append(std::move(piece));
    return result;
}
