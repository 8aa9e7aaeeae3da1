// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/import_plan.h"

#include "platform/processors.h"
#include "store/ansi_text.h"
#include "store/record_file.h"
#include "transfer/csv_records.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <deque>
#include <map>
#include <new>
#include <thread>
#include <unordered_map>

namespace {

constexpr std::size_t IdentifierSlots = 1 << 16;
constexpr std::int32_t NoSlot = -1;

std::size_t SlotOfId(std::int16_t id) {
    return static_cast<std::uint16_t>(id);
}

std::string NameKey(std::string_view name) {
    std::string key(name);
    for (char& c : key)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return key;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Whether the field is the same in both records, as the person sees it: the
// text up to its terminator, or the amount (any NaN the same as any other).
bool SameField(const char* a, const char* b, const RecordColumn& column) {
    if (column.kind == ColumnKind::Money) {
        float x = 0.0f;
        float y = 0.0f;
        std::memcpy(&x, a + column.offset, sizeof x);
        std::memcpy(&y, b + column.offset, sizeof y);
        return std::bit_cast<std::uint32_t>(x) == std::bit_cast<std::uint32_t>(y) || (x != x && y != y);
    }
    return FieldTextAt(a, column) == FieldTextAt(b, column);
}

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether `given` is `stored` without its leading zeros ("8964" for
// "08964"), as a spreadsheet writes a column it took for numbers.
bool OnlyLostLeadingZeros(const std::string& stored, const std::string& given) {
    const std::size_t zeros = stored.size() - std::min(stored.size(), given.size());
    return zeros > 0 && AllDigits(given) && stored.ends_with(given) && stored.find_first_not_of('0') >= zeros;
}

// The fields the file gives put into the stored record; a text that only
// lost its leading zeros keeps them, and is named in `zerosKept`.
bool Merged(TableKind kind, const CsvRecordReader& reader, const char* given, char* stored, const std::string& whose,
            std::vector<std::string>& zerosKept) {
    bool changed = false;
    for (const RecordColumn& column : ColumnsOf(kind)) {
        if (column.kind == ColumnKind::CompanyID || column.kind == ColumnKind::CompanyName || !reader.Gives(column))
            continue;
        if (SameField(given, stored, column))
            continue;
        if (column.kind == ColumnKind::Text) {
            const std::string before = FieldTextAt(stored, column);
            if (OnlyLostLeadingZeros(before, FieldTextAt(given, column))) {
                zerosKept.push_back(std::string(column.name) + " " + before + " of " + whose);
                continue;
            }
        }
        std::memcpy(stored + column.offset, given + column.offset, column.width);
        changed = true;
    }
    return changed;
}

// A company the import knows of: a stored one (slot = position) or a new one.
struct Company {
    std::int16_t id = 0; // a new company's is given at the end
    bool isNew = false;
    std::size_t newIndex = 0;
    std::string name;
};

class Planner {
public:
    Planner(const ImportRequest& request, const StoredRecords& stored, ImportPlan& plan)
        : request_(request), stored_(stored), plan_(plan), storedSlotOfId_(IdentifierSlots, NoSlot),
          fileSlotOfId_(IdentifierSlots, NoSlot) {
        for (std::size_t i = 0; i < stored.companies.size(); ++i) {
            const CompanyRecord& record = stored.companies[i];
            companies_.push_back(Company{record.CompanyID, false, 0, FieldText(record.CompanyName)});
            // The first company of an identifier, as every lookup by identifier finds it.
            std::int32_t& slot = storedSlotOfId_[SlotOfId(record.CompanyID)];
            if (slot == NoSlot)
                slot = static_cast<std::int32_t>(i);
        }
    }

    void ReadCompanies(CsvSource& source);
    void IndexNames();
    void ReadOrders(CsvSource& source);
    void GiveIdentifiers(const AllocateIdentifiers& allocate);

private:
    // The row in UTF-8: the file's name as the system has it, the problem,
    // which shows fields as the records would hold them, converted.
    void Refuse(const CsvSource& source, int line, const std::string& problem) {
        plan_.refusedRows.push_back((source.label.empty() ? "" : source.label + ": ") + "line " + std::to_string(line) +
                                    ": " + AnsiToUtf8(problem));
    }
    // The company an order row names, as the slot of companies_; or NoSlot
    // and the problem, or an order of no company (orphan set).
    std::int32_t CompanyOf(const RecordRow& row, bool hasCompanyColumn, bool& orphan, std::string& problem) const;
    void MatchStoredOrders();
    // The orders of a large file added on several threads, each reading a
    // piece that begins where a row begins; false, with nothing changed,
    // when a row cannot be taken (the file is then read again in one piece
    // for the messages) or the file is not worth it.
    bool ReadNewOrdersInPieces(const CsvSource& source, const CsvRecordReader& header, bool hasCompanyColumn);
    // The first stored order of the company with that number not yet matched
    // (or, for a number of digits, with it after leading zeros), taken.
    std::optional<std::int32_t> TakeStoredOrder(std::int16_t company, const std::string& number);

    const ImportRequest& request_;
    const StoredRecords& stored_;
    ImportPlan& plan_;
    std::vector<Company> companies_;
    std::vector<std::int32_t> storedSlotOfId_; // the stored company of each identifier
    std::vector<std::int32_t> fileSlotOfId_;   // the company of each CompanyID of the companies file
    bool companiesFile_ = false;
    std::unordered_map<std::string, std::pair<int, std::int32_t>> byName_; // count, and the one slot
    // Each new order's owner: a slot, or -(group + 1) for a group of orders of no company.
    std::vector<std::int32_t> newOrderOwners_;
    std::map<std::int16_t, std::size_t> orphanGroups_; // by the CompanyID the file gives
    // In an update: the stored orders of each company identifier and order number, in file order.
    std::map<std::pair<std::int16_t, std::string>, std::deque<std::int32_t>> storedOrders_;
    std::map<std::pair<std::int16_t, std::string>, std::deque<std::int32_t>> storedOrdersByValue_;
    std::vector<bool> orderTaken_;
};

void Planner::ReadCompanies(CsvSource& source) {
    companiesFile_ = true;
    CsvRecordReader reader(TableKind::Companies, source.text, source.separator);
    if (!reader.HeaderProblem().empty()) {
        plan_.failure = (source.label.empty() ? "" : source.label + ": ") + reader.HeaderProblem();
        return;
    }
    plan_.ignoredCompanyColumns = reader.IgnoredColumns();
    std::vector<int> lineOfId(IdentifierSlots, 0);
    CompanyRecord record{};
    RecordRow row;
    for (;;) {
        std::memset(&record, 0, sizeof record);
        if (!reader.Next(reinterpret_cast<char*>(&record), row))
            break;
        plan_.replacedFields += row.replacedFields;
        if (!row.problem.empty()) {
            Refuse(source, row.line, row.problem);
            continue;
        }
        if (row.companyID) {
            int& line = lineOfId[SlotOfId(*row.companyID)];
            if (line != 0) {
                Refuse(source, row.line,
                       "CompanyID " + std::to_string(*row.companyID) + " is also that of line " + std::to_string(line));
                continue;
            }
            line = row.line;
        }
        const std::int32_t storedSlot = row.companyID ? storedSlotOfId_[SlotOfId(*row.companyID)] : NoSlot;
        std::int32_t slot = NoSlot;
        if (request_.update && storedSlot != NoSlot) {
            CompanyRecord changed = stored_.companies[static_cast<std::size_t>(storedSlot)];
            if (Merged(TableKind::Companies, reader, reinterpret_cast<const char*>(&record),
                       reinterpret_cast<char*>(&changed), Quoted(FieldText(changed.CompanyName)), plan_.zerosKept)) {
                plan_.changedCompanies.emplace_back(storedSlot, changed);
                companies_[static_cast<std::size_t>(storedSlot)].name = FieldText(changed.CompanyName);
                ++plan_.companies.updated;
            } else {
                ++plan_.companies.unchanged;
            }
            slot = storedSlot;
        } else {
            const std::size_t index = plan_.newCompanies.Count();
            plan_.newCompanies.Add(reinterpret_cast<const char*>(&record));
            slot = static_cast<std::int32_t>(companies_.size());
            companies_.push_back(Company{0, true, index, FieldText(record.CompanyName)});
            ++plan_.companies.added;
        }
        if (row.companyID)
            fileSlotOfId_[SlotOfId(*row.companyID)] = slot;
    }
    std::sort(plan_.changedCompanies.begin(), plan_.changedCompanies.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
}

void Planner::IndexNames() {
    for (std::size_t i = 0; i < companies_.size(); ++i) {
        auto& entry = byName_[NameKey(companies_[i].name)];
        if (entry.first++ == 0)
            entry.second = static_cast<std::int32_t>(i);
    }
}

std::int32_t Planner::CompanyOf(const RecordRow& row, bool hasCompanyColumn, bool& orphan, std::string& problem) const {
    orphan = false;
    const std::int32_t inFile = row.companyID && companiesFile_ ? fileSlotOfId_[SlotOfId(*row.companyID)] : NoSlot;
    if (inFile != NoSlot)
        return inFile;
    const std::int32_t storedSlot = row.companyID ? storedSlotOfId_[SlotOfId(*row.companyID)] : NoSlot;
    if (storedSlot != NoSlot &&
        (!hasCompanyColumn ||
         NameKey(row.companyName) == NameKey(companies_[static_cast<std::size_t>(storedSlot)].name)))
        return storedSlot;
    const std::string id = row.companyID ? std::to_string(*row.companyID) : "";
    if (!row.companyName.empty()) {
        const auto found = byName_.find(NameKey(row.companyName));
        if (found != byName_.end() && found->second.first == 1)
            return found->second.second;
        if (found == byName_.end())
            problem = "no company is named " + Quoted(row.companyName);
        else
            problem = std::to_string(found->second.first) + " companies are named " + Quoted(row.companyName) +
                      (row.companyID ? ", and CompanyID " + id + " is none of them"
                                     : ": a CompanyID column would tell which");
        return NoSlot;
    }
    if (!row.companyID) {
        problem = "Company is empty: every order needs the name of its company";
        return NoSlot;
    }
    if (!hasCompanyColumn) {
        problem = "CompanyID " + id + " is no company's";
        return NoSlot;
    }
    if (storedSlot != NoSlot) {
        problem = "Company is empty, but CompanyID " + id + " is that of " +
                  Quoted(companies_[static_cast<std::size_t>(storedSlot)].name);
        return NoSlot;
    }
    orphan = true;
    return NoSlot;
}

void Planner::MatchStoredOrders() {
    orderTaken_.assign(stored_.orders.size(), false);
    for (std::size_t i = 0; i < stored_.orders.size(); ++i) {
        const OrderRecord& order = stored_.orders[i];
        const std::string number = FieldText(order.OrderNumber);
        storedOrders_[{order.CompanyID, number}].push_back(static_cast<std::int32_t>(i));
        // An order number of digits, as a spreadsheet may write it without its leading zeros.
        if (AllDigits(number) && number.front() == '0' && number.find_first_not_of('0') != std::string::npos)
            storedOrdersByValue_[{order.CompanyID, number.substr(number.find_first_not_of('0'))}].push_back(
                static_cast<std::int32_t>(i));
    }
}

std::optional<std::int32_t> Planner::TakeStoredOrder(std::int16_t company, const std::string& number) {
    const auto take = [this](auto& index,
                             const std::pair<std::int16_t, std::string>& key) -> std::optional<std::int32_t> {
        const auto found = index.find(key);
        if (found == index.end())
            return std::nullopt;
        auto& positions = found->second;
        while (!positions.empty() && orderTaken_[static_cast<std::size_t>(positions.front())])
            positions.pop_front();
        if (positions.empty())
            return std::nullopt;
        const std::int32_t position = positions.front();
        positions.pop_front();
        orderTaken_[static_cast<std::size_t>(position)] = true;
        return position;
    };
    if (const std::optional<std::int32_t> exact = take(storedOrders_, {company, number}))
        return exact;
    // The stored number the row gives without its leading zeros.
    if (AllDigits(number) && number.front() != '0')
        return take(storedOrdersByValue_, {company, number});
    return std::nullopt;
}

void Planner::ReadOrders(CsvSource& source) {
    CsvRecordReader reader(TableKind::Orders, source.text, source.separator);
    if (!reader.HeaderProblem().empty()) {
        plan_.failure = (source.label.empty() ? "" : source.label + ": ") + reader.HeaderProblem();
        return;
    }
    plan_.ignoredOrderColumns = reader.IgnoredColumns();
    const RecordColumn* companyColumn = nullptr;
    for (const RecordColumn& column : ColumnsOf(TableKind::Orders))
        if (column.kind == ColumnKind::CompanyName)
            companyColumn = &column;
    const bool hasCompanyColumn = reader.Gives(*companyColumn);
    if (request_.update)
        MatchStoredOrders();
    else if (ReadNewOrdersInPieces(source, reader, hasCompanyColumn))
        return;
    // Each row is read into one record, which joins the new orders (packed)
    // once it is known to be one.
    OrderRecord record{};
    RecordRow row;
    std::string problem;
    for (;;) {
        record = OrderRecord{};
        char* const bytes = reinterpret_cast<char*>(&record);
        if (!reader.Next(bytes, row))
            break;
        plan_.replacedFields += row.replacedFields;
        if (!row.problem.empty()) {
            Refuse(source, row.line, row.problem);
            continue;
        }
        bool orphan = false;
        problem.clear();
        const std::int32_t slot = CompanyOf(row, hasCompanyColumn, orphan, problem);
        if (!orphan && slot == NoSlot) {
            Refuse(source, row.line, problem);
            continue;
        }
        std::int32_t owner = slot;
        if (orphan) {
            const auto [group, inserted] = orphanGroups_.emplace(*row.companyID, orphanGroups_.size());
            owner = -static_cast<std::int32_t>(group->second) - 1;
        }
        const bool storedCompany = orphan || !companies_[static_cast<std::size_t>(slot)].isNew;
        if (request_.update && storedCompany) {
            const std::int16_t id = orphan ? *row.companyID : companies_[static_cast<std::size_t>(slot)].id;
            if (const std::optional<std::int32_t> stored = TakeStoredOrder(id, FieldText(record.OrderNumber))) {
                const std::int32_t position = *stored;
                OrderRecord changed = stored_.orders[static_cast<std::size_t>(position)];
                if (Merged(TableKind::Orders, reader, bytes, reinterpret_cast<char*>(&changed),
                           "the order of line " + std::to_string(row.line), plan_.zerosKept)) {
                    plan_.changedOrders.emplace_back(position, changed);
                    ++plan_.orders.updated;
                } else {
                    ++plan_.orders.unchanged;
                }
                continue;
            }
        }
        plan_.newOrders.Add(bytes);
        newOrderOwners_.push_back(owner);
        ++plan_.orders.added;
    }
    std::sort(plan_.changedOrders.begin(), plan_.changedOrders.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
}

namespace {

// Where the pieces of a file begin: after the line ends, outside quotes,
// nearest past even shares of the text from `start`. In a file whose quotes
// are all whole, a line end outside quotes ends a row.
std::vector<std::size_t> PieceStarts(std::string_view text, std::size_t start, unsigned pieces) {
    std::vector<std::size_t> starts{start};
    const std::size_t share = (text.size() - start) / pieces;
    std::size_t at = start;
    bool quoted = false;
    for (unsigned i = 1; i < pieces; ++i) {
        const std::size_t target = start + i * share;
        // The quotes up to the target, then the first line end outside them.
        while (at < target) {
            const void* quote = std::memchr(text.data() + at, '"', target - at);
            if (quote == nullptr) {
                at = target;
                break;
            }
            quoted = !quoted;
            at = static_cast<std::size_t>(static_cast<const char*>(quote) - text.data()) + 1;
        }
        for (;;) {
            const void* end = std::memchr(text.data() + at, '\n', text.size() - at);
            const std::size_t lineEnd = end == nullptr ? text.size() : static_cast<const char*>(end) - text.data();
            const void* quote = std::memchr(text.data() + at, '"', lineEnd - at);
            if (quote != nullptr) {
                quoted = !quoted;
                at = static_cast<std::size_t>(static_cast<const char*>(quote) - text.data()) + 1;
                continue;
            }
            at = std::min(lineEnd + 1, text.size());
            if (!quoted || lineEnd == text.size())
                break;
        }
        if (at >= text.size())
            break;
        starts.push_back(at);
    }
    return starts;
}

// What one thread made of its piece: its orders, packed.
struct OrderPiece {
    std::string_view text;
    NewRecords records{TableKind::Orders};
    std::vector<std::int32_t> owners;    // a slot, or NoSlot for an order of no company
    std::vector<std::int16_t> orphanIds; // the file's CompanyID of each order of no company, in order
    int replacedFields = 0;
    bool refused = false;
};

} // namespace

bool Planner::ReadNewOrdersInPieces(const CsvSource& source, const CsvRecordReader& header, bool hasCompanyColumn) {
    const unsigned threads = std::min(8u, ProcessorsToUse());
    if (source.text.size() < request_.piecesFrom || threads < 2)
        return false;
    const std::vector<std::size_t> starts = PieceStarts(source.text, header.Offset(), threads);
    std::vector<OrderPiece> pieces(starts.size());
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        const std::size_t end = p + 1 < starts.size() ? starts[p + 1] : source.text.size();
        pieces[p].text = source.text.substr(starts[p], end - starts[p]);
    }
    const auto inParallel = [&](const auto& work) {
        std::vector<std::jthread> others;
        for (std::size_t p = 1; p < pieces.size(); ++p)
            others.emplace_back(work, std::ref(pieces[p]));
        work(pieces[0]);
    };
    // Each piece's rows read one after another into one record, packed.
    inParallel([&](OrderPiece& piece) {
        CsvRecordReader reader(header, piece.text, 1);
        RecordRow row;
        std::string problem;
        OrderRecord record{};
        for (;;) {
            record = OrderRecord{};
            if (!reader.Next(reinterpret_cast<char*>(&record), row))
                return;
            piece.replacedFields += row.replacedFields;
            bool orphan = false;
            const std::int32_t slot = row.problem.empty() ? CompanyOf(row, hasCompanyColumn, orphan, problem) : NoSlot;
            if (!orphan && slot == NoSlot) {
                piece.refused = true;
                return;
            }
            piece.records.Add(reinterpret_cast<const char*>(&record));
            piece.owners.push_back(slot);
            if (orphan)
                piece.orphanIds.push_back(*row.companyID);
        }
    });
    if (std::any_of(pieces.begin(), pieces.end(), [](const OrderPiece& piece) { return piece.refused; }))
        return false;
    // The pieces' orders one after another, in file order, as one reading of
    // the file would have found them.
    std::size_t records = 0;
    for (OrderPiece& piece : pieces) {
        records += piece.records.Count();
        plan_.newOrders.Append(std::move(piece.records));
        std::size_t orphan = 0;
        for (const std::int32_t slot : piece.owners) {
            std::int32_t owner = slot;
            if (slot == NoSlot) {
                const auto [group, inserted] = orphanGroups_.emplace(piece.orphanIds[orphan++], orphanGroups_.size());
                owner = -static_cast<std::int32_t>(group->second) - 1;
            }
            newOrderOwners_.push_back(owner);
        }
        plan_.replacedFields += piece.replacedFields;
    }
    plan_.orders.added += static_cast<std::int64_t>(records);
    return true;
}

void Planner::GiveIdentifiers(const AllocateIdentifiers& allocate) {
    const std::size_t newCompanies = plan_.newCompanies.Count();
    // In an update the orders of no company keep their identifier, so that
    // they match the stored ones; added to other files, they get one no
    // company has, so that no company takes them over.
    const std::size_t groups = request_.update ? 0 : orphanGroups_.size();
    std::vector<std::int16_t> ids;
    if (newCompanies + groups > 0) {
        std::optional<std::vector<std::int16_t>> given = allocate(newCompanies + groups);
        if (!given || given->size() < newCompanies + groups) {
            plan_.noIdentifiers = true;
            return;
        }
        ids = std::move(*given);
    }
    std::vector<std::int16_t> companyIds(newCompanies);
    for (Company& company : companies_) {
        if (!company.isNew)
            continue;
        company.id = ids[company.newIndex];
        companyIds[company.newIndex] = company.id;
    }
    plan_.newCompanies.GiveCompanyIDs(std::move(companyIds));
    std::vector<std::int16_t> groupIds(orphanGroups_.size());
    for (const auto& [fileId, group] : orphanGroups_)
        groupIds[group] = request_.update ? fileId : ids[newCompanies + group];
    std::vector<std::int16_t> orderIds(newOrderOwners_.size());
    for (std::size_t i = 0; i < newOrderOwners_.size(); ++i) {
        const std::int32_t owner = newOrderOwners_[i];
        orderIds[i] = owner >= 0 ? companies_[static_cast<std::size_t>(owner)].id
                                 : groupIds[static_cast<std::size_t>(-owner - 1)];
    }
    plan_.newOrders.GiveCompanyIDs(std::move(orderIds));
}

} // namespace

ImportPlan PlanImport(const ImportRequest& request, const StoredRecords& stored, const AllocateIdentifiers& allocate) {
    ImportPlan plan;
    ImportRequest sources = request;
    Planner planner(request, stored, plan);
    if (sources.companies)
        planner.ReadCompanies(*sources.companies);
    planner.IndexNames();
    if (plan.failure.empty() && sources.orders)
        planner.ReadOrders(*sources.orders);
    if (!plan.failure.empty() || !plan.refusedRows.empty()) {
        plan.newCompanies.Clear();
        plan.newOrders.Clear();
        plan.changedCompanies.clear();
        plan.changedOrders.clear();
        return plan;
    }
    planner.GiveIdentifiers(allocate);
    return plan;
}

NewRecords::NewRecords(TableKind kind)
    : idOffset_(kind == TableKind::Companies ? offsetof(CompanyRecord, CompanyID) : offsetof(OrderRecord, CompanyID)),
      packed_(RecordSizeOf(kind)) {}

void NewRecords::Clear() {
    packed_.Clear();
    companyIDs_.clear();
}

bool NewRecords::ForEachBlock(std::size_t most, const PackedRecords::Take& take) const {
    if (companyIDs_.empty())
        return packed_.ForEachBlock(most, nullptr, take);
    return packed_.ForEachBlock(
        most,
        [this](std::size_t index, char* record) {
            std::memcpy(record + idOffset_, &companyIDs_[index], sizeof(std::int16_t));
        },
        take);
}

std::vector<char> NewRecords::Records() const {
    std::vector<char> records;
    records.reserve(Count() * packed_.RecordSize());
    ForEachBlock(RecordsPerBlock(packed_.RecordSize()), [&](const char* block, std::size_t count) {
        records.insert(records.end(), block, block + count * packed_.RecordSize());
        return true;
    });
    return records;
}
