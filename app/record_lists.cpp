// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's company list (100) and order list (101), filled from the
// files. Both lists sort themselves; every item carries its record's position.
// The company list is filled in one go: the names read block by block, on a
// few threads for a large file, and sorted once by the list.
#include "app/record_lists.h"

#include "app/app_state.h"
#include "platform/list_box_fill.h"
#include "platform/windows.h"
#include "resources/resource_ids.h"
#include "store/block_scan.h"
#include "store/record_file.h"
#include "store/record_rules.h"
#include "store/record_store.h"
#include "store/store_messages.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The list is looked up once for a whole refill, not twice an entry.
void AddItem(HWND list, const char* text, std::int32_t position) {
    const LRESULT index = SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(index), position);
}

// The name as the text of a list entry, without making a string of it.
template <std::size_t N>
const char* EntryText(const char (&field)[N], char (&text)[N + 1]) {
    std::memcpy(text, field, N);
    text[N] = '\0';
    return text;
}

} // namespace

namespace {

// The list reads the whole file for a few bytes of each record: in blocks
// four times the store's, so that the system is called a quarter as often,
// each block still within a processor's own cache.
constexpr std::size_t NameBlockBytes = 512 << 10;

// The length of the text in a field: up to its first zero byte, or all of
// it. Eight bytes at a time: a name is some twenty.
template <std::size_t N>
std::size_t NameLength(const char (&field)[N]) {
    std::size_t at = 0;
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t ones = 0x0101010101010101;
        for (; at + 8 <= N; at += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, field + at, 8);
            // The lowest byte set here is the first zero byte of the word.
            const std::uint64_t zeros = (word - ones) & ~word & (ones << 7);
            if (zeros != 0)
                return at + static_cast<std::size_t>(std::countr_zero(zeros)) / 8;
        }
    }
    while (at < N && field[at] != '\0')
        ++at;
    return at;
}

// Every company's name with its position, in file order, into `entries`; the
// message of a failure into `failure`. False when the file could not be
// opened. Touches no window: the start-up reads on a thread of its own.
bool ReadCompanyNames(const std::string& path, ListBoxEntries& entries, std::string& failure) {
    DataFile file = CompanyDataFile();
    file.path = path.c_str();
    BlockScanSplit split = DefaultBlockScanSplit(CompanyRecordSize);
    split.recordsPerBlock = NameBlockBytes / CompanyRecordSize;
    BlockScan scan(file, split);
    if (!scan.Opened()) {
        failure = OpenFailureText(FilePurpose::Listing, file);
        return false;
    }
    entries.Reserve(static_cast<std::size_t>(WholeRecords(scan.Length(), CompanyRecordSize)),
                    static_cast<std::size_t>(WholeRecords(scan.Length(), CompanyRecordSize)) * 24);
    const auto addNames = [](const RecordBlock& block, ListBoxEntries& to) {
        for (std::size_t i = 0; i < block.records; ++i) {
            const auto& name = ScannedRecord<CompanyRecord>(block.bytes + i * CompanyRecordSize).CompanyName;
            to.Add(std::string_view(name, NameLength(name)), block.firstPosition + static_cast<std::int32_t>(i));
        }
    };
    if (scan.Readers() == 1) {
        // Block after block in file order on this thread: straight into the entries.
        scan.RunInOrder([&](const RecordBlock& block, std::size_t) { addNames(block, entries); },
                        [](std::size_t, std::size_t) {});
    } else {
        // Each block's entries made on the thread that read it, put together in file order.
        std::vector<ListBoxEntries> pieces(scan.Blocks());
        const std::size_t kept = scan.Run([&](const RecordBlock& block) {
            ListBoxEntries& piece = pieces[block.index];
            piece.Reserve(block.records, block.records * 24);
            addNames(block, piece);
        });
        for (std::size_t b = 0; b < kept; ++b)
            entries.Add(pieces[b]);
    }
    if (scan.Failed())
        failure = ReadFailureText(file);
    return true;
}

} // namespace

void ListCompanies(HWND window) {
    const LRESULT selection = SendDlgItemMessage(window, IDC_COMPANYLIST, LB_GETCURSEL, 0, 0);
    ListBoxEntries entries;
    std::string failure;
    if (!ReadCompanyNames(Store.CompanyFilePath, entries, failure)) {
        ShowStoreMessage(failure);
        return;
    }
    SetListBoxEntries(GetDlgItem(window, IDC_COMPANYLIST), std::move(entries));
    if (!failure.empty())
        ShowStoreMessage(failure);
    // The index as it was, without adjustment: after a change it may be another entry.
    SendDlgItemMessage(window, IDC_COMPANYLIST, LB_SETCURSEL, static_cast<WPARAM>(selection), 0);
}

void StartListingCompanies(HWND window) {
    const LRESULT selection = SendDlgItemMessage(window, IDC_COMPANYLIST, LB_GETCURSEL, 0, 0);
    auto failure = std::make_shared<std::string>();
    FillListBoxBeside(
        GetDlgItem(window, IDC_COMPANYLIST),
        [path = Store.CompanyFilePath, failure](ListBoxEntries& entries) {
            return ReadCompanyNames(path, entries, *failure);
        },
        [window, selection, failure] {
            if (!failure->empty())
                ShowStoreMessage(*failure);
            SendDlgItemMessage(window, IDC_COMPANYLIST, LB_SETCURSEL, static_cast<WPARAM>(selection), 0);
        });
}

std::int32_t ListOrders(std::int16_t companyId, HWND window) {
    const LRESULT selection = SendDlgItemMessage(window, IDC_ORDERLIST, LB_GETCURSEL, 0, 0);
    const DataFile file = OrderDataFile();
    RecordScan scan(file);
    if (!scan.Opened()) {
        ShowStoreMessage(OpenFailureText(FilePurpose::Listing, file));
        return 0;
    }
    HWND list = GetDlgItem(window, IDC_ORDERLIST);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    std::int32_t listed = 0;
    while (const char* bytes = scan.Next()) {
        const auto* order = reinterpret_cast<const OrderRecord*>(bytes);
        if (order->CompanyID != companyId)
            continue;
        AddItem(list, OrderListText(*order).c_str(), scan.Position());
        ++listed;
    }
    scan.Close();
    if (scan.Failed())
        ShowStoreMessage(ReadFailureText(file));
    SendDlgItemMessage(window, IDC_ORDERLIST, LB_SETCURSEL, static_cast<WPARAM>(selection), 0);
    return listed;
}
