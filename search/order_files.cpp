// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/order_files.h"

#include "store/block_scan.h"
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
void TakeOrders(const OrderSearch& search, const RecordBlock& block, FoundOrderPiece& piece) {
    std::vector<FoundOrderView> matching;
    std::size_t textBytes = 0;
    for (std::size_t i = 0; i < block.records; ++i) {
        const OrderRecord& order = RecordOf<OrderRecord>(block, i);
        if (!search.Matches(order))
            continue;
        const FoundOrderView view = search.ViewOf(order, block.firstPosition + static_cast<std::int32_t>(i));
        textBytes += view.companyName.size() + view.description.size() + view.orderNumber.size() +
                     view.poNumber.size() + view.orderDate.size() + view.status.size();
        matching.push_back(view);
    }
    piece.Reserve(matching.size(), textBytes);
    for (const FoundOrderView& view : matching)
        piece.Add(view);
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
    auto orders = ScanFile<FoundOrderPiece>(
        OrderDataFile(), failure,
        [&search](const RecordBlock& block, FoundOrderPiece& piece) { TakeOrders(search, block, piece); });
    if (!orders) {
        result.filesRead = false;
        return result;
    }
    for (FoundOrderPiece& piece : *orders)
        result.orders.Append(std::move(piece));
    return result;
}
