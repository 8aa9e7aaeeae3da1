// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reliability/operations.h"

#include "app/app_state.h"
#include "store/record_store.h"
#include "store/records.h"
#include "store/settings.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

// Builds the fixture the reliability tests start from, the list of operations they run, and the
// folder the files live in. FixtureFiles gives the bytes of two record files and a settings file,
// DataFolder puts them on disk and reads them back, and each Operation changes them through the
// record store and settings calls. An operation's check compares the bytes read back with a run
// that had no faults. A DataFolder has to exist before an operation runs, because its constructor
// points the program at the folder.
constexpr const char* Settings = "[Vantrel]\r\nNextCompanyID=10\r\nTaxRate=6\r\n";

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

template <typename Record>
std::string Bytes(const std::vector<Record>& records) {
    // The files are plain records end to end with no header, so three companies give exactly 3 *
    // sizeof(CompanyRecord) bytes.
    return std::string(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(Record));
}

std::vector<CompanyRecord> FixtureCompanies() {
    return {Company("Acme Tools", 1), Company("Bolt Supply", 2), Company("Cog Works", 3)};
}

std::vector<OrderRecord> FixtureOrders() {
    // Company 2 owns the orders at 0, 2 and 4, with other companies' orders between them, so
    // removing its orders must close gaps and keep the rest in order.
    return {Order("Bolts", 2), Order("Drills", 1), Order("Nuts", 2), Order("Gears", 3), Order("Washers", 2)};
}

bool SameAsAfter(const FileState& now, const FileState&, const FileState& after) {
    return now == after;
}

// One more company at the end, named as typed, with an identifier past every
// stored one and NextCompanyID past it; the rest as it was.
bool NewCompanyDone(const FileState& now, const FileState& fixture, const FileState&) {
    // The size is tested first: it proves there is exactly one whole record past the fixture,
    // which the copy below relies on.
    if (now.orders != fixture.orders || now.companies.size() != fixture.companies.size() + sizeof(CompanyRecord) ||
        now.companies.compare(0, fixture.companies.size(), fixture.companies) != 0)
        return false;
    CompanyRecord added;
    std::memcpy(&added, now.companies.data() + fixture.companies.size(), sizeof added);
    // The settings must agree with the identifier stored. If a failed try had used up 10, a retry
    // that stores 11 passes only with NextCompanyID=12.
    const std::string expected =
        "[Vantrel]\r\nNextCompanyID=" + std::to_string(added.CompanyID + 1) + "\r\nTaxRate=6\r\n";
    return FieldText(added.CompanyName) == "Newcomer" && added.CompanyID >= 10 && now.settings == expected;
}

// A file that can't be opened reads as an empty string, the same as an empty file.
std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteWhole(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

FileState FixtureFiles() {
    return {Bytes(FixtureCompanies()), Bytes(FixtureOrders()), Settings};
}

const std::vector<Operation>& Operations() {
    // The sweep uses the position in this list as its test parameter and the name as the test's
    // suffix, so names must be unique and hold only letters, digits or underscores.
    static const std::vector<Operation> operations = {
        {"DeleteCompanyWithOrders", [] { DeleteCompanyWithOrders(1, 2); }, SameAsAfter, true},
        {"DeleteOrder", [] { DeleteOrder(3); }, SameAsAfter},
        {"SaveEditedCompanyAndOrder",
         [] {
             CompanyInMemory company{FixtureCompanies()[2], 2};
             SetFieldText(company.record.Contact, "Jane Roe");
             WriteCompany(company);
             // The order is written whatever became of the company, so after a fault one file may
             // be changed and the other not; wholeOrNothing therefore stays false here.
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
    };
    return operations;
}

DataFolder::DataFolder(const std::string& folder) : folder_(folder) {
    // This and the App paths are state of the whole process and are not put back, so the
    // DataFolder made last decides where operations work.
    setenv("VANTREL_WINDIR", folder_.c_str(), 1);
    App.CompanyFilePath = folder_ + "/company.db";
    App.OrderFilePath = folder_ + "/order.db";
}

void DataFolder::Write(const FileState& state) const {
    WriteWhole(App.CompanyFilePath, state.companies);
    WriteWhole(App.OrderFilePath, state.orders);
    WriteWhole(folder_ + "/VANTREL.INI", state.settings);
}

FileState DataFolder::Read() const {
    return {ReadWhole(App.CompanyFilePath), ReadWhole(App.OrderFilePath), ReadWhole(folder_ + "/VANTREL.INI")};
}

std::vector<std::string> DataFolder::Leftovers() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        const std::string name = entry.path().filename().string();
        if (name != "company.db" && name != "order.db" && name != "VANTREL.INI")
            names.push_back(name);
    }
    // Directory iteration has no fixed order; sorting makes the lists comparable.
    std::sort(names.begin(), names.end());
    return names;
}

void DataFolder::RemoveLeftovers() const {
    // Leftovers returns a finished list, so nothing is deleted while the directory is still being
    // walked.
    for (const std::string& name : Leftovers())
        std::filesystem::remove_all(folder_ + "/" + name);
}

int DataFolder::OpenHandles() const {
    int open = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        // Matches only at the start of the target. The added slash keeps a folder /tmp/a from
        // matching a file in /tmp/ab.
        if (!error && target.rfind(folder_ + "/", 0) == 0)
            ++open;
    }
    return open;
}
