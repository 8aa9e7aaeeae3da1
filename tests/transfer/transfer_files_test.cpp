// SPDX-License-Identifier: GPL-3.0-or-later
// Export and import over real data files: the round trip, imports that write
// nothing, exports that leave no partial file.
#include "platform/files.h"
#include "platform/seams.h"
#include "reports/report_files.h"
#include "store/backups.h"
#include "store/record_store.h"
#include "store/settings.h"
#include "tests/store/store_fixture.h"
#include "transfer/csv_export.h"
#include "transfer/csv_import.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

// Where two files' bytes first differ, for a failure message of a readable size.
std::string FirstDifference(const std::string& got, const std::string& expected) {
    // Stops at the first unequal byte or at the end of the shorter text. "abc" and "abd" give byte
    // 2; "ab" and "abc" also give byte 2, and there the sizes tell the two cases apart.
    std::size_t at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at])
        ++at;
    return "sizes " + std::to_string(got.size()) + " and " + std::to_string(expected.size()) +
           ", first difference at byte " + std::to_string(at);
}

// Adds to the store fixture a set of records that is hard to carry through CSV, and helpers to
// compare reports, gather failure messages and list the folder. The data files hold Windows-1252
// bytes and the CSV files UTF-8, so the literals in the tests differ between the two.
class TransferFiles : public StoreTest {
protected:
    // Companies and orders whose text holds what CSV and UTF-8 must carry:
    // line breaks, quotes, commas, the five bytes Windows-1252 leaves
    // undefined, letters beyond ASCII, amounts with cents.
    void WriteFixture() {
        CompanyRecord cafe = Company("Caf\xE9 \x80 Supply", 1);
        SetFieldText(cafe.Address1, "12 \"Elm\", Apt 4");
        SetFieldText(cafe.Contact, "Zo\xEB M\x9Cller");
        SetFieldText(cafe.ContactExt, "x\x81\x8D");
        SetFieldText(cafe.CompanyNotes, "Line one\r\n\"Quoted\", with commas\r\n\x81\x8D\x8F\x90\x9D end\r\n");
        CompanyRecord acme = Company("Acme Tools", 2);
        // Each of the ten fields gets a letter of its own, "a" in Address2 up to "j" in
        // RmaAddress2. With equal or empty contents, two columns swapped on the way would go
        // unnoticed.
        int n = 0;
        for (char* field : {acme.Address2, acme.State, acme.Zip, acme.OrderPhone, acme.ServicePhone, acme.SupportPhone,
                            acme.FaxPhone, acme.CustomerNumber, acme.RmaAddress1, acme.RmaAddress2})
            field[0] = static_cast<char>('a' + n++);
        // A company with no text at all, only its number 3. Company() fills in a City, which is
        // cleared here. Its row must still be written and read back as a record, not passed over
        // as an empty line.
        CompanyRecord empty = Company("", 3);
        std::memset(empty.City, 0, sizeof empty.City);
        WriteCompanies({cafe, acme, empty});

        OrderRecord drill = Order("Drill bits, 1/4\"", 2, "Arrived");
        SetFieldText(drill.OrderNumber, "A-100");
        SetFieldText(drill.InvoiceNumber, "INV 7");
        SetFieldText(drill.ShipNumber, "1Z999");
        SetFieldText(drill.PONumber, "PO-3");
        // The literal is split because a "5" directly after \x96 would be read as a further hex
        // digit.
        SetFieldText(drill.RMANumber, "RMA\x96"
                                      "5");
        SetFieldText(drill.OrderDate, "03/01/95");
        SetFieldText(drill.ShipDate, "03/02/95");
        SetFieldText(drill.ArrivedOn, "03/09/95");
        SetFieldText(drill.ShipVia, "UPS Ground");
        SetFieldText(drill.PayBy, "Visa");
        drill.OrderCost = 12.34f;
        // Floats of this size lie 0.0078125 apart, so the stored value is 99999.9921875. Two
        // decimals, 99999.99, are still enough to get the same float back.
        drill.ShipCost = 99999.99f;
        drill.Tax = -5.5f;
        drill.Misc = 0.01f;
        SetFieldText(drill.OrderNotes, "Call first\r\n\"fragile\", \x80 20\r\n");
        // Split for the same reason: the "bea" of "beans" are hex digits too.
        OrderRecord coffee = Order("Coffee \x93"
                                   "beans\x94",
                                   1, "Shipped");
        SetFieldText(coffee.OrderDate, "03/15/95");
        coffee.OrderCost = 8.75f;
        // Gloves has an empty status and no dates, so its row is mostly empty fields, while drill
        // has text in all of them.
        WriteOrders({drill, coffee, Order("Gloves", 2, "")});
    }

    // All arguments but the choice are fixed, so two reports of one kind differ only if the data
    // files do. Messages are dropped; the text is what gets compared.
    static std::string Report(ReportChoice choice) {
        return BuildReportFromFiles(choice, "00/00/00", "99/99/99", "03/31/95", [](const std::string&) {}).text;
    }

    // The returned function keeps a reference to failures, so the string has to outlive the call
    // it is passed to. A line break is added after each message, which is why the expected texts
    // end in one.
    static TransferFailure Collect(std::string& failures) {
        return [&failures](const std::string& message) { failures += message + "\n"; };
    }

    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Folder()))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no particular order, so the names are sorted to make two
        // listings comparable.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(TransferFiles, ExportThenImportIntoEmptyFilesGivesTheFilesBackByteForByte) {
    WriteFixture();
    // The bytes and reports are taken before anything is exported, as the data files are emptied
    // further down.
    const std::string companies = ReadWholeFile(CompanyPath());
    const std::string orders = ReadWholeFile(OrderPath());
    const std::string orderReport = Report(ReportChoice::Orders);
    const std::string paymentReport = Report(ReportChoice::Payment);
    std::string failures;
    EXPECT_EQ(ExportCsvFile(TableKind::Companies, PathOf("companies.csv"), Collect(failures)), 3);
    EXPECT_EQ(ExportCsvFile(TableKind::Orders, PathOf("orders.csv"), Collect(failures)), 3);
    EXPECT_EQ(failures, "");

    WriteWholeFile(CompanyPath(), "");
    WriteWholeFile(OrderPath(), "");
    // The settings hold the next company number. With them gone and the files empty, numbering
    // starts again at 1, so the imported companies get the numbers 1, 2 and 3 they had before.
    std::remove(PathOf("VANTREL.INI").c_str());
    // Companies have to go in first: an order in the CSV names its company by name, and a name not
    // yet stored would get the row refused.
    const ImportResult companiesIn = ImportCsvFile(TableKind::Companies, PathOf("companies.csv"));
    const ImportResult ordersIn = ImportCsvFile(TableKind::Orders, PathOf("orders.csv"));
    EXPECT_TRUE(companiesIn.imported) << ImportReport(TableKind::Companies, companiesIn);
    EXPECT_TRUE(ordersIn.imported) << ImportReport(TableKind::Orders, ordersIn);
    EXPECT_EQ(ImportReport(TableKind::Companies, companiesIn), "Added 3 companies.");
    EXPECT_EQ(ImportReport(TableKind::Orders, ordersIn), "Added 3 orders.");
    // Every field of every record, the identifiers included, and the bytes
    // between: the records are the same bytes.
    EXPECT_TRUE(ReadWholeFile(CompanyPath()) == companies) << FirstDifference(ReadWholeFile(CompanyPath()), companies);
    // The strings are compared inside EXPECT_TRUE, because EXPECT_EQ would print both files of raw
    // bytes on a failure.
    EXPECT_TRUE(ReadWholeFile(OrderPath()) == orders) << FirstDifference(ReadWholeFile(OrderPath()), orders);
    EXPECT_EQ(Report(ReportChoice::Orders), orderReport);
    EXPECT_EQ(Report(ReportChoice::Payment), paymentReport);
    // The import reports through its result, so no message may have been shown along the way.
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(TransferFiles, TheExportIsUtf8WithCrLfAndAHeaderOfTheFieldNames) {
    WriteFixture();
    std::string failures;
    ASSERT_EQ(ExportCsvFile(TableKind::Orders, PathOf("orders.csv"), Collect(failures)), 3);
    const std::string csv = ReadWholeFile(PathOf("orders.csv"));
    EXPECT_TRUE(csv.starts_with("Description,OrderNumber,InvoiceNumber,ShipNumber,PONumber,RMANumber,OrderDate,"
                                "ShipDate,ShipVia,ArrivedOn,Status,PayBy,OrderCost,ShipCost,Tax,Misc,OrderNotes,"
                                "Company,CompanyID\r\n"))
        << csv;
    EXPECT_NE(csv.find("\"Drill bits, 1/4\"\"\",A-100,INV 7,1Z999,PO-3,RMA\xE2\x80\x93"
                       "5,03/01/95,03/02/95,UPS Ground,03/09/95,Arrived,Visa,12.34,99999.99,-5.50,0.01,"
                       "\"Call first\r\n\"\"fragile\"\", \xE2\x82\xAC 20\r\n\",Acme Tools,2\r\n"),
              std::string::npos)
        << csv;
    EXPECT_TRUE(csv.ends_with("Gloves,,,,,,,,,,,,10.00,0.00,0.00,0.00,,Acme Tools,2\r\n")) << csv;

    ASSERT_EQ(ExportCsvFile(TableKind::Companies, PathOf("companies.csv"), Collect(failures)), 3);
    const std::string companies = ReadWholeFile(PathOf("companies.csv"));
    EXPECT_TRUE(companies.starts_with("CompanyName,Address1,Address2,City,State,Zip,OrderPhone,ServicePhone,"
                                      "SupportPhone,FaxPhone,CustomerNumber,RmaAddress1,RmaAddress2,Contact,"
                                      "ContactExt,CompanyNotes,CompanyID\r\nCaf\xC3\xA9 \xE2\x82\xAC Supply,"));
    EXPECT_NE(companies.find("x\xC2\x81\xC2\x8D,\"Line one"), std::string::npos) << "the undefined bytes as C1";
    EXPECT_TRUE(companies.ends_with(",,,,,,,,,,,,,,,,3\r\n"));
}

TEST_F(TransferFiles, AnOrderOfNoCompanyHasAnEmptyCompanyAndItsCompanyID) {
    WriteCompanies({Company("Acme", 1)});
    WriteOrders({Order("Lost", 5)});
    std::string failures;
    ASSERT_EQ(ExportCsvFile(TableKind::Orders, PathOf("orders.csv"), Collect(failures)), 1);
    EXPECT_TRUE(ReadWholeFile(PathOf("orders.csv")).ends_with(",10.00,0.00,0.00,0.00,,,5\r\n"));
}

TEST_F(TransferFiles, AnExportIntoAMissingFolderOrOntoAFullDiskLeavesNoFileBehind) {
    WriteFixture();
    std::string failures;
    EXPECT_EQ(ExportCsvFile(TableKind::Companies, PathOf("missing/companies.csv"), Collect(failures)), -1);
    EXPECT_EQ(failures,
              "Error, could not write the file " + PathOf("missing/companies.csv") + ":\nNo such file or directory.\n");

    WriteWholeFile(PathOf("companies.csv"), "the old export");
    // Listed once the old export is in place, so a temporary file left by either failure below
    // would show as an extra name.
    const std::vector<std::string> before = Entries();
    failures.clear();
    // Makes the first write fail as on a full disk. The old export has to survive, so the target
    // must not be emptied or written to before the new text is complete.
    FailFileCallOf("_lwrite", 1, ENOSPC);
    EXPECT_EQ(ExportCsvFile(TableKind::Companies, PathOf("companies.csv"), Collect(failures)), -1);
    EXPECT_EQ(failures, "Error, could not write the file " + PathOf("companies.csv") + ":\nNo space left on device.\n");
    EXPECT_EQ(ReadWholeFile(PathOf("companies.csv")), "the old export");
    EXPECT_EQ(Entries(), before) << "no temporary file is left";

    failures.clear();
    // Here the writing succeeds and the last step, putting the new file in place of the old one,
    // fails. The complete temporary file has to be removed then as well.
    FailFileCallOf("RenameFile", 1, EIO);
    EXPECT_EQ(ExportCsvFile(TableKind::Companies, PathOf("companies.csv"), Collect(failures)), -1);
    EXPECT_EQ(ReadWholeFile(PathOf("companies.csv")), "the old export");
    EXPECT_EQ(Entries(), before);
}

TEST_F(TransferFiles, AnExportOfADataFileThatCannotBeReadSaysSo) {
    std::remove(OrderPath().c_str());
    std::string failures;
    EXPECT_EQ(ExportCsvFile(TableKind::Orders, PathOf("orders.csv"), Collect(failures)), -1);
    EXPECT_EQ(failures, "Error, could not open (for reading)\nthe Order file: " + OrderPath() + "\n");
    // The data file is found missing before an output file is left under the chosen name.
    EXPECT_FALSE(FileExists(PathOf("orders.csv")));
}

struct RefusedImport {
    TableKind kind;
    std::string csv;
    std::string report;
};

class ImportRefusals : public TransferFiles, public ::testing::WithParamInterface<RefusedImport> {};

// Both tables start with one record, so an import that emptied or rewrote a file would be noticed.
// The two files are compared whatever table the case imports.
TEST_P(ImportRefusals, NothingIsWrittenAndEveryRefusedRowIsNamed) {
    WriteCompanies({Company("Acme Tools", 1)});
    WriteOrders({Order("Gloves", 1)});
    const std::string companies = ReadWholeFile(CompanyPath());
    const std::string orders = ReadWholeFile(OrderPath());
    WriteWholeFile(PathOf("in.csv"), GetParam().csv);
    const ImportResult result = ImportCsvFile(GetParam().kind, PathOf("in.csv"));
    EXPECT_FALSE(result.imported);
    EXPECT_EQ(ImportReport(GetParam().kind, result), GetParam().report);
    EXPECT_EQ(ReadWholeFile(CompanyPath()), companies);
    EXPECT_EQ(ReadWholeFile(OrderPath()), orders);
    EXPECT_FALSE(FileExists(BackupsFolder())) << "nothing was about to change";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImportRefusals,
    ::testing::Values(
        RefusedImport{TableKind::Orders,
                      "Description,Company,OrderCost\r\nDrill,Acme Tools,1\r\nSaw,Nobody,2\r\nFile,ACME TOOLS,x\r\n"
                      "\"Open,Acme Tools,3\r\n",
                      "Nothing was imported: 3 rows cannot be taken.\nline 3: no company is named \"Nobody\"\n"
                      "line 4: OrderCost is not an amount: \"x\"\nline 5: a quoted field is not closed"},
        RefusedImport{TableKind::Companies, "CompanyName,Zip\r\nA,12345678901\r\nB,\"1\"2\r\n",
                      "Nothing was imported: 2 rows cannot be taken.\nline 2: Zip is longer than 10 characters: "
                      "\"12345678901\"\n"
                      "line 3: text follows the closing quote of a field"},
        RefusedImport{TableKind::Companies, "Name,Phone\r\nAcme,555\r\n",
                      "The first line names none of the columns of companies (CompanyName, Address1, Address2, City, "
                      "State, Zip, OrderPhone, ServicePhone, SupportPhone, FaxPhone, CustomerNumber, RmaAddress1, "
                      "RmaAddress2, Contact, ContactExt, CompanyNotes).\nNothing was imported."},
        RefusedImport{TableKind::Orders,
                      std::string("\x7F"
                                  "ELF\x02\x01\x01\0\0\0\r\n\0>\0\x01",
                                  16),
                      "The first line names none of the columns of orders (Description, OrderNumber, InvoiceNumber, "
                      "ShipNumber, PONumber, RMANumber, OrderDate, ShipDate, ShipVia, ArrivedOn, Status, PayBy, "
                      "OrderCost, ShipCost, Tax, Misc, OrderNotes, Company).\nNothing was imported."}));

TEST_F(TransferFiles, AnEmptyFileAndAMissingFileAreRefused) {
    WriteWholeFile(PathOf("empty.csv"), "");
    // A file of no bytes has a message that names the file, and a missing one gives the reason
    // from the system. Both reports end with the same last line as any refused import.
    EXPECT_EQ(ImportReport(TableKind::Companies, ImportCsvFile(TableKind::Companies, PathOf("empty.csv"))),
              "The file " + PathOf("empty.csv") +
                  " is empty: it holds no line naming the columns.\nNothing was imported.");
    EXPECT_EQ(ImportReport(TableKind::Companies, ImportCsvFile(TableKind::Companies, PathOf("gone.csv"))),
              "Error, could not read the file " + PathOf("gone.csv") +
                  ":\nNo such file or directory.\nNothing was imported.");
    EXPECT_EQ(ReadWholeFile(CompanyPath()), "");
}

// As LibreOffice saves with a German document language: Windows-1252,
// semicolons, decimal commas, LF line ends, dates as typed there.
TEST_F(TransferFiles, AFileThatIsNotUtf8IsReadAsWindows1252AndTheResultSaysSo) {
    WriteCompanies({Company("M\xFCller GmbH", 1)});
    WriteWholeFile(PathOf("cp1252.csv"), "Description;Company;OrderCost;OrderDate\n"
                                         "Schl\xFCssel \x80;M\xFCller GmbH;1.234,50;1/5/1996\n"
                                         "Stra\xDF"
                                         "e;m\xFCller gmbh;12,5;1996-11-25\n");
    const ImportResult result = ImportCsvFile(TableKind::Orders, PathOf("cp1252.csv"));
    EXPECT_EQ(ImportReport(TableKind::Orders, result),
              "Added 2 orders.\nThe file " + PathOf("cp1252.csv") + " is not UTF-8: it was read as Windows-1252.");
    OrderInMemory order{};
    ASSERT_TRUE(ReadOrder(0, order));
    EXPECT_EQ(FieldText(order.record.Description), "Schl\xFCssel \x80") << "every byte as it was";
    EXPECT_EQ(order.record.OrderCost, 1234.5f);
    EXPECT_EQ(FieldText(order.record.OrderDate), "01/05/96");
    EXPECT_EQ(order.record.CompanyID, 1);
    ASSERT_TRUE(ReadOrder(1, order));
    EXPECT_EQ(order.record.OrderCost, 12.5f);
    EXPECT_EQ(FieldText(order.record.OrderDate), "11/25/96") << "and so in the 1996 report";
}

TEST_F(TransferFiles, OnlyAHeaderAddsNothingAndIsNoFailure) {
    WriteWholeFile(PathOf("header.csv"), "\xEF\xBB\xBF"
                                         "CompanyName,City\n");
    const ImportResult result = ImportCsvFile(TableKind::Companies, PathOf("header.csv"));
    // A header without rows counts as a success with nothing added, unlike an empty file. As no
    // data file is about to change, no backup is made.
    EXPECT_TRUE(result.imported);
    EXPECT_EQ(ImportReport(TableKind::Companies, result),
              "No companies were added: the file holds no rows after the line naming the columns.");
    EXPECT_EQ(ReadWholeFile(CompanyPath()), "");
    EXPECT_FALSE(FileExists(BackupsFolder()));
}

TEST_F(TransferFiles, AByteOrderMarkLfLineEndsAndUnknownColumnsAreTaken) {
    WriteCompanies({Company("Old", 4)});
    // Rating is no field of a company, so its "5" is dropped and the column is named in the
    // report. The lone LF inside the quoted notes is stored as CR LF.
    WriteWholeFile(PathOf("in.csv"), "\xEF\xBB\xBF"
                                     "Rating,companyname,CompanyNotes\n5,New One,\"a\nb\"\n,New Two,\n");
    const ImportResult result = ImportCsvFile(TableKind::Companies, PathOf("in.csv"));
    EXPECT_EQ(ImportReport(TableKind::Companies, result),
              "Added 2 companies.\nColumns ignored, as companies have no such field: Rating.");
    CompanyInMemory company{};
    // Records are counted from 0 and new ones are appended, so Old stays at 0 and the two imported
    // companies are at 1 and 2.
    ASSERT_TRUE(ReadCompany(1, company));
    EXPECT_EQ(FieldText(company.record.CompanyName), "New One");
    EXPECT_EQ(FieldText(company.record.CompanyNotes), "a\r\nb");
    EXPECT_EQ(company.record.CompanyID, 5) << "past every identifier stored";
    ASSERT_TRUE(ReadCompany(2, company));
    EXPECT_EQ(company.record.CompanyID, 6);
    // The highest stored number was 4, so the new companies got 5 and 6. The setting has to move
    // on to 7, or the next company could be given a number already in use.
    EXPECT_EQ(ReadSettingInt(Setting::NextCompanyID), 7);
}

TEST_F(TransferFiles, ReplacedCharactersAreCountedInTheReport) {
    // The star has no closest letter and is left out, while the "ř" is replaced by one. The "í"
    // exists in Windows-1252 and stays, so Contact counts once and the report says 2 fields.
    WriteWholeFile(PathOf("in.csv"), "CompanyName,Contact\r\nStar \xE2\x98\x85,Ji\xC5\x99\xC3\xAD\r\n");
    const ImportResult result = ImportCsvFile(TableKind::Companies, PathOf("in.csv"));
    EXPECT_EQ(ImportReport(TableKind::Companies, result),
              "Added 1 company.\n2 fields held characters that Vantrel cannot keep: each was replaced by its "
              "closest letter, or left out where it has none.");
}

TEST_F(TransferFiles, AHundredThousandCompaniesAreMoreThanTheIdentifiersAndNothingIsWritten) {
    std::string csv = "CompanyName\r\n";
    for (int i = 0; i < 100000; ++i)
        csv += "Company " + std::to_string(i) + "\r\n";
    WriteWholeFile(PathOf("many.csv"), csv);
    // Company numbers end at 32,767, the largest value of a signed 16-bit integer. The shortage
    // has to be found before the first record is appended; otherwise a part of the 100,000 would
    // already be stored when the numbers ran out.
    const ImportResult result = ImportCsvFile(TableKind::Companies, PathOf("many.csv"));
    EXPECT_FALSE(result.imported);
    EXPECT_EQ(ImportReport(TableKind::Companies, result),
              "There are not enough company numbers left for 100000 companies: Vantrel keeps at most 32,767 "
              "companies.\nNothing was imported.");
    EXPECT_EQ(ReadWholeFile(CompanyPath()), "");
}

class FailedAppends : public TransferFiles, public ::testing::WithParamInterface<const char*> {};

TEST_P(FailedAppends, TakeBackEveryRecordAppended) {
    WriteCompanies({Company("Acme Tools", 1)});
    WriteOrders({Order("Gloves", 1)});
    const std::string orders = ReadWholeFile(OrderPath());
    WriteWholeFile(PathOf("in.csv"), "Description,Company\r\nA,Acme Tools\r\nB,Acme Tools\r\nC,Acme Tools\r\n");
    FailFileCallOf(GetParam(), 2, ENOSPC); // the first is the record of the change's
    const ImportResult result = ImportCsvFile(TableKind::Orders, PathOf("in.csv"));
    EXPECT_FALSE(result.imported);
    EXPECT_EQ(ReadWholeFile(OrderPath()), orders);
    EXPECT_EQ(ImportReport(TableKind::Orders, result), "Nothing was imported.");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Error, could not write\nthe Order file: " + OrderPath()})
        << "the store said what failed";
}

INSTANTIATE_TEST_SUITE_P(Calls, FailedAppends, ::testing::Values("_lwrite", "_lflush"));

} // namespace
