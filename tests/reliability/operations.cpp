// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reliability/operations.h"

#include "app/app_state.h"
#include "platform/files.h"
#include "store/backup_names.h"
#include "store/backups.h"
#include "store/data_file_lock.h"
#include "store/data_upkeep.h"
#include "store/record_store.h"
#include "store/records.h"
#include "store/settings.h"
#include "store/store_messages.h"
#include "transfer/csv_export.h"
#include "transfer/csv_import.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// The stored companies end at identifier 3, yet NextCompanyID is 10, so an identifier worked out
// from the records can be told from one taken from the settings. ImportedCompaniesDone and
// NewCompanyDone spell this text out again with another number, so a change here must be made
// there too.
constexpr const char* Settings = "[Vantrel]\r\nNextCompanyID=10\r\nTaxRate=6\r\n";
// Must stay a name that ParseBackupSetName accepts: otherwise IsWholeSet turns the folder down,
// Read leaves the set out and RemoveLeftovers deletes it.
constexpr const char* FixtureSetName = "20260301-080000";
constexpr const char* CompaniesCsv = "import-companies.csv";
constexpr const char* OrdersCsv = "import-orders.csv";
constexpr const char* NewCompaniesOrdersCsv = "import-their-orders.csv";
constexpr const char* UpdatedCompaniesCsv = "import-updates.csv";
constexpr const char* ExportedCsv = "export.csv";
// Enough rows for an import to write its records in more than one block.
constexpr int ImportedCompanies = 60;
// Spread over 60 new companies by row % 60, the 90 orders give the first 30 companies two each and
// the other 30 one each.
constexpr int ImportedOrders = 90;

// Starting at 1000 gives each name the same length, "Maker 1000" to "Maker 1059", so none is the
// beginning of another.
std::string ImportedName(int row) {
    return "Maker " + std::to_string(1000 + row);
}

// The braces initialise the fields not set here. Bytes compares records as raw memory, so a field
// left indeterminate would make equal records differ.
CompanyRecord Company(const char* name, std::int16_t id) {
    CompanyRecord company{};
    SetFieldText(company.CompanyName, name);
    SetFieldText(company.City, "Springfield");
    company.CompanyID = id;
    return company;
}

OrderRecord Order(const char* description, std::int16_t companyId) {
    OrderRecord order{};
    SetFieldText(order.Description, description);
    SetFieldText(order.Status, "Shipped");
    order.CompanyID = companyId;
    order.OrderCost = 12.5f;
    return order;
}

// Takes the records' memory as it lies, which is right only while Record is trivially copyable and
// a data file is its records end to end with no header.
template <typename Record>
std::string Bytes(const std::vector<Record>& records) {
    return std::string(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(Record));
}

std::vector<CompanyRecord> FixtureCompanies() {
    return {Company("Acme Tools", 1), Company("Bolt Supply", 2), Company("Cog Works", 3)};
}

// Company 2 has three of the five orders, at positions 0, 2 and 4 with others between them, so
// removing its orders cannot be done by cutting off one end of the file.
std::vector<OrderRecord> FixtureOrders() {
    return {Order("Bolts", 2), Order("Drills", 1), Order("Nuts", 2), Order("Gears", 3), Order("Washers", 2)};
}

// One company fewer than the fixture, and SetOrders four orders fewer, so restoring this set
// visibly changes both data files.
std::vector<CompanyRecord> SetCompanies() {
    return {Company("Acme Tools", 1), Company("Bolt Supply", 2)};
}

std::vector<OrderRecord> SetOrders() {
    return {Order("Bolts", 2)};
}

// The length in front keeps the border between the two files: "ab" with "c" gives "2:abc", while
// "a" with "bc" gives "1:abc".
std::string SetContent(const std::string& companies, const std::string& orders) {
    return std::to_string(companies.size()) + ":" + companies + orders;
}

bool SameAsAfter(const FileState& now, const FileState&, const FileState& after) {
    return now == after;
}

// The same, whatever backup sets a second run made of its own (of the files
// as the first run left them).
bool SameButSets(const FileState& now, const FileState&, const FileState& after) {
    // With the sets made equal in a copy, the comparison depends on the other four members alone.
    FileState sets = now;
    sets.sets = after.sets;
    return sets == after;
}

// The three rows of the CSV file added at the end with identifiers past every
// stored one, in their order, and NextCompanyID past the last; the rest as it
// was.
bool ImportedCompaniesDone(const FileState& now, const FileState& fixture, const FileState&) {
    constexpr std::size_t Rows = ImportedCompanies;
    // The size is checked before any record is copied out, so the loop below cannot read past the
    // end. With three stored companies and 60 rows it must be 63 records.
    if (now.orders != fixture.orders || now.exported != fixture.exported ||
        now.companies.size() != fixture.companies.size() + Rows * sizeof(CompanyRecord) ||
        now.companies.compare(0, fixture.companies.size(), fixture.companies) != 0)
        return false;
    // One below the fixture's NextCompanyID, so the first added company needs at least 10. After
    // that identifiers need only rise; gaps are allowed, since a failed first run may have used
    // some up.
    std::int16_t last = 9;
    for (std::size_t i = 0; i < Rows; ++i) {
        CompanyRecord added;
        // Copied rather than cast, because an offset into a string's bytes need not be aligned for
        // a record.
        std::memcpy(&added, now.companies.data() + fixture.companies.size() + i * sizeof added, sizeof added);
        if (FieldText(added.CompanyName) != ImportedName(static_cast<int>(i)) || added.CompanyID <= last)
            return false;
        last = added.CompanyID;
    }
    // If the last row got 69, the settings must say 70; the rest of the text must be unchanged to
    // the byte.
    return now.settings == "[Vantrel]\r\nNextCompanyID=" + std::to_string(last + 1) + "\r\nTaxRate=6\r\n";
}

// The files with every company's identifier left out of its record and each
// order's turned into its company's position: what an import that gave other
// new identifiers on a second run still has to match.
std::string WithoutIdentifiers(const FileState& state) {
    std::vector<CompanyRecord> companies(state.companies.size() / sizeof(CompanyRecord));
    std::memcpy(companies.data(), state.companies.data(), companies.size() * sizeof(CompanyRecord));
    std::vector<OrderRecord> orders(state.orders.size() / sizeof(OrderRecord));
    std::memcpy(orders.data(), state.orders.data(), orders.size() * sizeof(OrderRecord));
    for (OrderRecord& order : orders) {
        // An order of the company at position 3 becomes 3 whether that company was given 10 or 70,
        // so two runs compare equal as long as each order belongs to the same company.
        const auto company = std::find_if(companies.begin(), companies.end(),
                                          [&order](const CompanyRecord& c) { return c.CompanyID == order.CompanyID; });
        // An order whose company is not stored gets -1, which no position can equal, so it never
        // matches an order that has its company.
        order.CompanyID = static_cast<std::int16_t>(company == companies.end() ? -1 : company - companies.begin());
    }
    // Only now may the identifiers go: the loop above finds each order's company by them.
    for (CompanyRecord& company : companies)
        company.CompanyID = 0;
    return Bytes(companies) + "|" + Bytes(orders);
}

// Settings and backup sets are left out of the comparison, because NextCompanyID and the sets may
// differ after a second run.
bool ImportedAgain(const FileState& now, const FileState&, const FileState& after) {
    return WithoutIdentifiers(now) == WithoutIdentifiers(after) && now.exported == after.exported;
}

// The store's way of telling, for an import or an export that failed.
void TellImport(const ImportFiles& files) {
    // Success stays silent: the sweep takes an empty list of message boxes to mean that everything
    // was done.
    const ImportResult result = ImportCsvFiles(files);
    if (!result.imported)
        ShowStoreMessage(ImportReport(result));
}

void TellImport(TableKind kind, const char* csv) {
    // The conditional picks which of the two paths is assigned; the other keeps its default.
    ImportFiles files;
    (kind == TableKind::Companies ? files.companies : files.orders) = WindowsFolderPath() + "/" + csv;
    TellImport(files);
}

// A companies file and an orders file for its new companies, in one step.
void ImportBoth() {
    // The orders name companies found only in the companies file, none of them in the fixture, so
    // they can be matched only if both files are handled together.
    TellImport({WindowsFolderPath() + "/" + CompaniesCsv, WindowsFolderPath() + "/" + NewCompaniesOrdersCsv, false});
}

// An update of two stored companies and new orders: the company file written
// anew and the order file appended to, in one step.
void ImportUpdating() {
    TellImport({WindowsFolderPath() + "/" + UpdatedCompaniesCsv, WindowsFolderPath() + "/" + OrdersCsv, true});
}

// The set is looked up by its folder, not by its place in the list, because a run may have added
// sets of its own.
void RestoreFixtureSet() {
    for (const BackupSet& set : ListBackupSets()) {
        if (set.folder == BackupsFolder() + "/" + FixtureSetName) {
            RestoreBackupSet(set);
            return;
        }
    }
    // Telling it makes the sweep's run without faults stop at once, since that run must show no
    // message.
    ShowStoreMessage("The fixture's backup set is not listed.");
}

void ExportOrders() {
    std::string failure;
    // A negative result means failure. The messages are gathered first, so the user gets one box
    // with the reason and the outcome.
    if (ExportCsvFile(TableKind::Orders, WindowsFolderPath() + "/" + ExportedCsv,
                      [&failure](const std::string& message) { failure += message; }) < 0)
        ShowStoreMessage(failure + "\nNothing was exported.");
}

// One more company at the end, named as typed, with an identifier past every
// stored one and NextCompanyID past it; the rest as it was.
bool NewCompanyDone(const FileState& now, const FileState& fixture, const FileState&) {
    if (now.orders != fixture.orders || now.companies.size() != fixture.companies.size() + sizeof(CompanyRecord) ||
        now.companies.compare(0, fixture.companies.size(), fixture.companies) != 0)
        return false;
    CompanyRecord added;
    std::memcpy(&added, now.companies.data() + fixture.companies.size(), sizeof added);
    // Built from the identifier actually given, so a retry that got 11 must leave
    // NextCompanyID=12.
    const std::string expected =
        "[Vantrel]\r\nNextCompanyID=" + std::to_string(added.CompanyID + 1) + "\r\nTaxRate=6\r\n";
    return FieldText(added.CompanyName) == "Newcomer" && added.CompanyID >= 10 && now.settings == expected;
}

// In one read: the sweeps read the files after every fault point.
std::string ReadWhole(const std::string& path) {
    // Opened at the end, so that tellg gives the size; the read then has to go back to the start.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // A missing file gives the same "" as an empty one, which is how FileState stands for it.
    if (!in)
        return "";
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void WriteWhole(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

FileState FixtureFiles() {
    return {Bytes(FixtureCompanies()),
            Bytes(FixtureOrders()),
            Settings,
            {SetContent(Bytes(SetCompanies()), Bytes(SetOrders()))},
            ""};
}

bool SetsAreWhole(const FileState& now, const FileState& fixture, const FileState& after) {
    // A set passes if the fixture or the run without faults had it, or if it copies the fixture's
    // data files, as a backup made before a change does. Only contents are judged, so having no
    // sets passes too.
    const auto known = [&](const std::string& set) {
        const auto in = [&set](const std::vector<std::string>& sets) {
            return std::find(sets.begin(), sets.end(), set) != sets.end();
        };
        return in(fixture.sets) || in(after.sets) || set == SetContent(fixture.companies, fixture.orders);
    };
    return std::all_of(now.sets.begin(), now.sets.end(), known);
}

std::string StartOnFolder() {
    // A non-empty answer means the lock was not obtained, so this returns without settling or
    // unlocking anything.
    if (!LockDataFilesWithoutAsking().empty())
        return "the data files are locked";
    const std::string told = SettleDataFiles();
    UnlockDataFiles();
    return told;
}

const std::vector<Operation>& Operations() {
    // Built once at the first call, so references to its elements stay valid. Flags not given are
    // false. The tests pick an operation by position and name themselves after it.
    static const std::vector<Operation> operations = {
        {"DeleteCompanyWithOrders", [] { DeleteCompanyWithOrders(1, 2); }, SameAsAfter, true},
        {"DeleteOrder", [] { DeleteOrder(3); }, SameAsAfter},
        {"SaveEditedCompanyAndOrder",
         [] {
             // The 2 is the record's position, matching the index it was taken from. The company
             // and the order are two separate writes, so a failure may leave one saved without the
             // other; hence this operation is not marked wholeOrNothing.
             CompanyInMemory company{FixtureCompanies()[2], 2};
             SetFieldText(company.record.Contact, "Jane Roe");
             WriteCompany(company);
             OrderInMemory order{FixtureOrders()[1], 1};
             SetFieldText(order.record.Status, "Arrived");
             WriteOrder(order);
         },
         SameAsAfter},
        {"NewCompany",
         [] {
             CompanyInMemory company{};
             if (!NewCompany(company))
                 return;
             SetFieldText(company.record.CompanyName, "Newcomer");
             WriteCompany(company);
         },
         NewCompanyDone},
        {"NewOrder",
         [] {
             OrderInMemory order;
             if (!NewOrder(3, order))
                 return;
             SetFieldText(order.record.Description, "Sprockets");
             WriteOrder(order);
         },
         SameAsAfter},
        {"SettingsWrite", [] { WriteSetting(Setting::TaxRate, "8.25"); }, SameAsAfter},
        {"ImportCompanies", [] { TellImport(TableKind::Companies, CompaniesCsv); }, ImportedCompaniesDone, true, true},
        {"ImportOrders", [] { TellImport(TableKind::Orders, OrdersCsv); }, SameButSets, true},
        {"RestoreBackup", RestoreFixtureSet, SameButSets, true},
        {"BackUp", [] { BackUpDataFiles(); }, SameButSets},
        {"ExportOrders", ExportOrders, SameAsAfter, false, false, true},
        {"ImportCompaniesAndTheirOrders", ImportBoth, ImportedAgain, true, true},
        {"ImportUpdatingCompaniesAddingOrders", ImportUpdating, ImportedAgain, true, true},
    };
    return operations;
}

// Both the environment variable and Store belong to the whole process, so the DataFolder made last
// decides where operations work; make it before running any.
DataFolder::DataFolder(const std::string& folder) : folder_(folder) {
    setenv("VANTREL_WINDIR", folder_.c_str(), 1);
    Store.CompanyFilePath = folder_ + "/company.db";
    Store.OrderFilePath = folder_ + "/order.db";
}

void DataFolder::Write(const FileState& state) const {
    WriteWhole(Store.CompanyFilePath, state.companies);
    WriteWhole(Store.OrderFilePath, state.orders);
    WriteWhole(folder_ + "/VANTREL.INI", state.settings);
    // Clears sets made by earlier runs. The set written next always comes from SetCompanies and
    // SetOrders; state.sets is not used.
    std::filesystem::remove_all(folder_ + "/backups");
    const std::string set = folder_ + "/backups/" + FixtureSetName;
    std::filesystem::create_directories(set);
    WriteWhole(set + "/company.db", Bytes(SetCompanies()));
    WriteWhole(set + "/order.db", Bytes(SetOrders()));
    std::string companies = "CompanyName,City\r\n";
    for (int row = 0; row < ImportedCompanies; ++row)
        companies += ImportedName(row) + ",Shelbyville\r\n";
    WriteWhole(folder_ + "/" + CompaniesCsv, companies);
    // These orders name the three stored companies in turn, 30 rows each, so they can be imported
    // on their own.
    std::string orders = "Description,Company,OrderCost\r\n";
    for (int row = 0; row < ImportedOrders; ++row)
        orders +=
            "Rivets " + std::to_string(row) + "," + FieldText(FixtureCompanies()[row % 3].CompanyName) + ",3.50\r\n";
    WriteWhole(folder_ + "/" + OrdersCsv, orders);
    // Row 60 starts again at "Maker 1000", so the names here are exactly those in the companies
    // file above.
    std::string theirs = "Description,Company\r\n";
    for (int row = 0; row < ImportedOrders; ++row)
        theirs += "Part " + std::to_string(row) + "," + ImportedName(row % ImportedCompanies) + "\r\n";
    WriteWhole(folder_ + "/" + NewCompaniesOrdersCsv, theirs);
    WriteWhole(folder_ + "/" + UpdatedCompaniesCsv,
               "CompanyID,CompanyName,City\r\n1,Acme Tools,Ogdenville\r\n3,Cog Works,North Haverbrook\r\n");
    // Removing a file that is not there is no error, so this works on the first call as well.
    std::filesystem::remove(folder_ + "/" + ExportedCsv);
}

namespace {

// is_directory follows links, so links are ruled out separately. The contents must be exactly the
// two data files: one missing, or a temporary file beside them, makes the set unfinished.
bool IsWholeSet(const std::filesystem::directory_entry& entry) {
    BackupSetName name;
    if (!entry.is_directory() || entry.is_symlink() || !ParseBackupSetName(entry.path().filename().string(), name))
        return false;
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(entry.path())) {
        if (!file.is_regular_file() || file.is_symlink())
            return false;
        names.push_back(file.path().filename().string());
    }
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    return names == std::vector<std::string>{"company.db", "order.db"};
}

// Names must match in full, so a temporary file whose name merely begins with "order.db" counts as
// a leftover. An operation that reads or writes another file needs its name added here.
bool IsStateFile(const std::string& name) {
    for (const char* kept :
         {"company.db", "order.db", "VANTREL.INI", "backups", CompaniesCsv, OrdersCsv, NewCompaniesOrdersCsv,
          UpdatedCompaniesCsv, ExportedCsv, "company.db.lock", "order.db.lock"})
        if (name == kept)
            return true;
    return false;
}

} // namespace

FileState DataFolder::Read() const {
    FileState state{ReadWhole(Store.CompanyFilePath),
                    ReadWhole(Store.OrderFilePath),
                    ReadWhole(folder_ + "/VANTREL.INI"),
                    {},
                    ReadWhole(folder_ + "/" + ExportedCsv)};
    // With an error code, a missing backups folder gives an empty listing instead of an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_ + "/backups", error))
        if (IsWholeSet(entry))
            state.sets.push_back(SetContent(ReadWhole(entry.path().string() + "/company.db"),
                                            ReadWhole(entry.path().string() + "/order.db")));
    // Sorted by content, and without the folder names, so that states with equal sets compare
    // equal whatever the sets are called.
    std::sort(state.sets.begin(), state.sets.end());
    return state;
}

std::vector<std::string> DataFolder::Leftovers() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        const std::string name = entry.path().filename().string();
        if (!IsStateFile(name))
            names.push_back(name);
    }
    std::error_code error;
    // Names keep the "backups/" part because RemoveLeftovers joins them to the folder's path.
    for (const auto& entry : std::filesystem::directory_iterator(folder_ + "/backups", error))
        if (!IsWholeSet(entry))
            names.push_back("backups/" + entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Leftovers has finished listing before the first removal, so nothing is deleted from a directory
// while it is being read.
void DataFolder::RemoveLeftovers() const {
    for (const std::string& name : Leftovers())
        std::filesystem::remove_all(folder_ + "/" + name);
}

int DataFolder::OpenHandles() const {
    int open = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        // The slash keeps "/tmp/a" from matching a file in "/tmp/ab". The links give resolved
        // paths, so folder_ must not itself lead through a symbolic link. A file deleted while
        // open still counts, as its path keeps the same beginning.
        if (!error && target.rfind(folder_ + "/", 0) == 0)
            ++open;
    }
    return open;
}
