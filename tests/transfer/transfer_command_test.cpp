// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel export and vantrel import as a script runs them: what goes to each
// stream, the exit codes, the data files the settings name.
#include "platform/file_lock.h"
#include "platform/profile.h"
#include "platform/seams.h"
#include "store/backups.h"
#include "store/change_record.h"
#include "tests/store/store_fixture.h"
#include "tests/support/command_streams.h"
#include "tests/support/pipe_reader.h"
#include "tests/support/unix_socket.h"
#include "transfer/csv_import.h"
#include "transfer/transfer_command.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Runs the export and import commands in this process with streams of their own and checks the
// exit code, both outputs and the files left behind. RunCommand picks the command and hands back
// what it wrote; the fixture stores two companies and one order before each test, and the sizes
// and counts expected later build on them. The first tests cover wrong usage and exports, the
// later ones imports: their messages, pipes and FIFOs as input, locks held by another copy and an
// earlier import cut short. Tests that could block on a pipe set an alarm.
CommandResult RunCommand(const char* command, std::vector<const char*> arguments) {
    using Streams = int (*)(int, const char* const*, std::FILE*, std::FILE*);
    // Any name but "export" runs the import. Both functions are turned into one pointer type, so
    // that the choice has a single type.
    const Streams run = std::string(command) == "export" ? Streams{RunExportCommand} : Streams{RunImportCommand};
    return RunCommandWithStreams(run, command, std::move(arguments));
}

// Every test begins with companies 1 and 2 and one order of company 2. A count such as 3 *
// sizeof(OrderRecord) below therefore means that one order plus two new ones.
class TransferCommands : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The store keeps Windows-1252, where the accented letter is the single byte E9. Exports
        // and messages are expected to give it in UTF-8, as C3 A9.
        WriteCompanies({Company("Caf\xE9 Supply", 1), Company("Acme Tools", 2)});
        WriteOrders({Order("Gloves", 2)});
    }
};

// The pointers refer to string literals, which live as long as the program, so the cases can be
// copied and kept by the test framework.
struct UsageCase {
    const char* command;
    std::vector<const char*> arguments;
    const char* problem; // what the first line says after "vantrel: "
};

// Joins the fixture with a parameter, so each case runs as a test of its own on freshly written
// files.
class TransferUsage : public TransferCommands, public ::testing::WithParamInterface<UsageCase> {};

// Exit code 2 sets a wrong command line apart from a run that failed, which ends with 1. Nothing
// may go to standard output, where a script would take it for data.
TEST_P(TransferUsage, NamesWhatIsWrongAndEndsWith2) {
    const CommandResult result = RunCommand(GetParam().command, GetParam().arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              std::string("vantrel: ") + GetParam().problem + "\nTry 'vantrel --help' for more information.\n");
}

// The two commands differ in what they take: --raw belongs to export and --update to import, and
// only import accepts a second kind with its file, companies before orders. Kinds are matched with
// their case, so "Companies" is unknown.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransferUsage,
    ::testing::Values(
        UsageCase{"export", {}, "missing the kind of record (companies or orders)"},
        UsageCase{"export", {"companies"}, "missing the FILE"},
        UsageCase{"export", {"vendors", "x.csv"}, "unknown kind of record 'vendors' (companies or orders)"},
        UsageCase{"export", {"Companies", "x.csv"}, "unknown kind of record 'Companies' (companies or orders)"},
        UsageCase{"export", {"orders", ""}, "an empty FILE name"},
        UsageCase{"export", {"orders", "a.csv", "b.csv"}, "unexpected argument 'b.csv'"},
        UsageCase{"export", {"orders", "--force", "a.csv"}, "unrecognized option '--force'"},
        UsageCase{"export", {"--update", "orders", "a.csv"}, "unrecognized option '--update'"},
        UsageCase{"export", {"companies", "c.csv", "orders", "o.csv"}, "unexpected argument 'orders'"},
        UsageCase{"import", {"orders"}, "missing the FILE"},
        UsageCase{"import", {"all", "x.csv"}, "unknown kind of record 'all' (companies or orders)"},
        UsageCase{"import", {"--raw", "orders", "o.csv"}, "unrecognized option '--raw'"},
        UsageCase{"import", {"companies", "c.csv", "orders"}, "missing the FILE"},
        UsageCase{"import",
                  {"orders", "o.csv", "companies", "c.csv"},
                  "'companies' after 'orders' (the companies file comes first, then its orders file)"},
        UsageCase{"import",
                  {"orders", "o.csv", "orders", "p.csv"},
                  "'orders' after 'orders' (the companies file comes first, then its orders file)"},
        UsageCase{
            "import", {"companies", "c.csv", "orders", "o.csv", "orders", "p.csv"}, "unexpected argument 'orders'"},
        UsageCase{"import", {"companies", "-", "orders", "-"}, "standard input (-) for both files"}));

TEST_F(TransferCommands, ExportToStandardOutputWritesTheCsvAndNothingElse) {
    const CommandResult result = RunCommand("export", {"companies", "-"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(result.out.starts_with("CompanyName,Address1,")) << result.out;
    EXPECT_NE(result.out.find("\r\nCaf\xC3\xA9 Supply,,,City of Caf\xC3\xA9 Supply,"), std::string::npos);
    // CompanyID is the last column and Acme Tools, with identifier 2, the last record, so this
    // ending shows that the export was written whole and nothing follows it.
    EXPECT_TRUE(result.out.ends_with(",2\r\n"));
}

TEST_F(TransferCommands, ExportIntoAMissingFolderFailsWithExitCode1AndNoFile) {
    // The string made by PathOf lives until the end of this whole statement, so the pointer is
    // good while the command runs. Keeping the argument list for later would leave it pointing at
    // freed memory.
    const CommandResult result = RunCommand("export", {"orders", PathOf("no/such/orders.csv").c_str()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              "vantrel: could not write the file " + PathOf("no/such/orders.csv") + ": No such file or directory.\n");
}

// A FIFO or a shell's ">(...)" is written into as it is, never replaced by a
// file; one that no program reads is named at once, without waiting.
TEST_F(TransferCommands, ExportWritesIntoAPipeAndNamesAFifoThatNobodyReads) {
    // Opening or reading a pipe can wait for ever. If that happens, the alarm ends the test
    // process after 30 seconds instead of leaving it hanging.
    alarm(30);
    for (const PipeReader::Kind kind : {PipeReader::Kind::Fifo, PipeReader::Kind::ProcessSubstitution}) {
        PipeReader reader(kind, PathOf("companies.csv"));
        const CommandResult result = RunCommand("export", {"companies", reader.Path().c_str()});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.err, "");
        // Takes what the reader got after the command has ended; the checks of its beginning and
        // its end show that the whole export went through the pipe.
        const std::string csv = reader.Bytes();
        EXPECT_TRUE(csv.starts_with("CompanyName,Address1,")) << reader.Path();
        EXPECT_TRUE(csv.ends_with(",2\r\n")) << reader.Path();
    }
    EXPECT_TRUE(std::filesystem::is_fifo(PathOf("companies.csv")));
    const std::string unread = PathOf("unread.csv");
    ASSERT_EQ(mkfifo(unread.c_str(), 0600), 0);
    const CommandResult result = RunCommand("export", {"orders", unread.c_str()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "vantrel: could not write the file " + unread +
                              ": No program is reading from this pipe (FIFO); start the one that reads it first.\n");
    EXPECT_TRUE(std::filesystem::is_fifo(unread));
    // Without this the alarm would go off during a later test.
    alarm(0);
}

// An export written over a data file or the settings would lose what they
// hold: such a FILE, by any name, is refused and left as it is.
TEST_F(TransferCommands, ExportNeverWritesOverTheProgramsOwnFiles) {
    // Gives the settings file known content, so that there is something to lose and to compare
    // afterwards.
    WritePrivateProfileString("Vantrel", "TaxRate", "7.25", "VANTREL.INI");
    // A second name for the company file. Comparing path texts would not find out that they are
    // the same file.
    std::filesystem::create_symlink(CompanyPath(), PathOf("link.csv"));
    const std::string companies = ReadWholeFile(CompanyPath());
    const std::string orders = ReadWholeFile(OrderPath());
    const std::string settings = ReadWholeFile(PathOf("VANTREL.INI"));
    // Exporting orders is tried against all of them, so the company file and the settings are
    // refused as well as the file the orders come from. The last two are a link and a path with a
    // dot in it.
    for (const std::string& file :
         {CompanyPath(), OrderPath(), PathOf("VANTREL.INI"), PathOf("link.csv"), PathOf("./order.db")}) {
        const CommandResult result = RunCommand("export", {"orders", file.c_str()});
        EXPECT_EQ(result.exitCode, 1) << file;
        EXPECT_EQ(result.err, "vantrel: could not write the file " + file +
                                  ": It is Vantrel's own data or settings file, which is never written over.\n");
    }
    EXPECT_EQ(ReadWholeFile(CompanyPath()), companies);
    EXPECT_EQ(ReadWholeFile(OrderPath()), orders);
    EXPECT_EQ(ReadWholeFile(PathOf("VANTREL.INI")), settings);
    // The link is still a link: it was not replaced by a new file, and the file it leads to is
    // unchanged as checked above.
    EXPECT_TRUE(std::filesystem::is_symlink(PathOf("link.csv")));
}

TEST_F(TransferCommands, ExportUsesTheDataFilesTheSettingsNameAndMakesNone) {
    // The fixture's own order file holds Gloves, so finding Elsewhere in the export shows that the
    // file named in the settings was read.
    WriteWholeFile(PathOf("other.db"), BytesOf(Order("Elsewhere", 1)));
    WritePrivateProfileString("Vantrel", "OrderFile", PathOf("other.db").c_str(), "VANTREL.INI");
    const CommandResult result = RunCommand("export", {"orders", PathOf("orders.csv").c_str()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(ReadWholeFile(PathOf("orders.csv")).find("Elsewhere"), std::string::npos);

    // Reading must not create a data file that is gone: the export fails, and the check below sees
    // that no empty file took its place.
    std::remove(CompanyPath().c_str());
    const CommandResult missing = RunCommand("export", {"companies", "-"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "vantrel: could not open (for reading) the Company file: " + CompanyPath() +
                               ": No such file or directory\n");
    EXPECT_FALSE(FileExists(CompanyPath()));
}

// Whatever file call of an import fails, the line that tells of it on
// standard error gives the system's reason, also where the record store says
// it ("could not open (for writing) the Order file: ...: Permission denied").
TEST_F(TransferCommands, EveryFailureOfAnImportOnStandardErrorGivesTheSystemsReason) {
    WriteWholeFile(PathOf("add.csv"), "Description,Company\r\nDrill,Acme Tools\r\n");
    WriteWholeFile(PathOf("update.csv"), "CompanyID,CompanyName,City\r\n2,Acme Tools,Springfield\r\n");
    const std::string companies = ReadWholeFile(CompanyPath());
    const std::string orders = ReadWholeFile(OrderPath());
    // One import that adds and one that updates, so that the file calls of both ways are reached.
    // The last argument is a bare name here and is made a full path in the loop.
    const std::vector<std::vector<const char*>> imports = {{"orders", "add.csv"},
                                                           {"--update", "companies", "update.csv"}};
    std::set<std::string> told;
    // The arguments are copied for each turn because the last one is replaced.
    for (std::vector<const char*> arguments : imports) {
        // Must outlive the loops below, since the arguments keep a pointer into it.
        const std::string file = PathOf(arguments.back());
        arguments.back() = file.c_str();
        for (const char* kind : {"_lopen", "_lread", "_lwrite", "_lflush", "CreateUniqueFile", "RenameFile",
                                 "FileLength", "CopyWholeFile"}) {
            // Has no upper limit: it ends when an import makes fewer than nth calls of this kind.
            // With three such calls, the turns 1 to 3 each fail one of them and turn 4 finds its
            // fault not reached.
            for (int nth = 1;; ++nth) {
                FailFileCallOf(kind, nth, EACCES);
                const CommandResult result = RunCommand("import", arguments);
                const bool reached = FileCallCountOf(kind) >= nth;
                ClearFileFaults();
                // Comes before the break, because the last turn meets no fault and really imports.
                // Without it the next kind of call would start from changed files.
                WriteWholeFile(CompanyPath(), companies);
                WriteWholeFile(OrderPath(), orders);
                if (!reached)
                    break;
                // A fault that the import gets over may print nothing; then there is no line to
                // check and the loop goes on with the next call.
                std::istringstream lines(result.err);
                for (std::string line; std::getline(lines, line);) {
                    // This line closes a failure told on another line, so it carries no reason of
                    // its own.
                    if (line == "vantrel: Nothing was imported.")
                        continue;
                    EXPECT_NE(line.find(": Permission denied"), std::string::npos)
                        << kind << " " << nth << ": " << line;
                    // Keeps the message without its path and reason. The search starts at 9,
                    // behind "vantrel: ", as the colon at index 7 would otherwise be found first;
                    // "vantrel: could not write the Order file: ..." is cut before its second
                    // colon.
                    told.insert(line.substr(0, line.find(':', 9)));
                }
            }
        }
    }
    // The store's own messages were among them.
    EXPECT_TRUE(told.contains("vantrel: could not open (for reading) the Company file"))
        << ::testing::PrintToString(told);
    // Together with the check above this shows that the faults reached the record store itself, so
    // the loop did not pass on the messages of the import alone.
    EXPECT_TRUE(told.contains("vantrel: could not write the Order file")) << ::testing::PrintToString(told);
}

TEST_F(TransferCommands, ImportPrintsWhatWasAddedOnStandardOutput) {
    // Both names differ in case from the stored ones, and the first is in UTF-8 while the store
    // has it in Windows-1252. They must be converted and matched without regard to case.
    WriteWholeFile(PathOf("in.csv"), "Description,Company\r\nDrill,caf\xC3\xA9 supply\r\nSaw,ACME TOOLS\r\n");
    const CommandResult result = RunCommand("import", {"orders", PathOf("in.csv").c_str()});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "Added 2 orders.\n");
    EXPECT_EQ(result.err, "");
    // One order from the fixture and two added.
    EXPECT_EQ(ReadWholeFile(OrderPath()).size(), 3 * sizeof(OrderRecord));
    EXPECT_EQ(ListBackupSets().size(), 1u) << "the files were backed up before";
}

TEST_F(TransferCommands, ARefusedImportNamesEveryRowOnStandardErrorWithExitCode1) {
    const std::string orders = ReadWholeFile(OrderPath());
    // Row A names an unknown company and row B has a tax that is no amount. Row C is good, but
    // must not be taken while others are refused.
    WriteWholeFile(PathOf("in.csv"), "Description,Company,Tax\r\nA,Nobody,1\r\nB,Acme Tools,x\r\nC,Acme Tools,2\r\n");
    const CommandResult result = RunCommand("import", {"orders", PathOf("in.csv").c_str()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    // A line for each row, naming the file as a compiler names a line.
    const std::string file = PathOf("in.csv");
    EXPECT_EQ(result.err, "vantrel: " + file + ": Nothing was imported: 2 rows cannot be taken.\n" +
                              "vantrel: " + file + ": line 2: no company is named \"Nobody\"\n" + "vantrel: " + file +
                              ": line 3: Tax is not an amount: \"x\"\n");
    EXPECT_EQ(ReadWholeFile(OrderPath()), orders);
}

// The messages of an import hold both paths and texts of records: a path as
// the system has it (UTF-8, or bytes that are none, as they are), a company's
// name and a field from Windows-1252 in UTF-8, side by side in one line.
TEST_F(TransferCommands, AnImportNamesItsFilesAsTheSystemDoesAndItsRecordsInUtf8) {
    // The first folder's name is valid UTF-8. The second holds a lone E9 byte, which is not, and
    // must still come out byte for byte in the message.
    const std::string utf8Folder = PathOf("zo\xC3\xAB");
    const std::string otherFolder = PathOf("caf\xE9");
    std::filesystem::create_directory(utf8Folder);
    std::filesystem::create_directory(otherFolder);
    const std::string companies = utf8Folder + "/c.csv";
    const std::string orders = otherFolder + "/o.csv";
    WriteWholeFile(companies, "CompanyName\r\nNew Co\r\n");
    // The literal is split because a hex escape takes in every hex digit that follows: without the
    // break the b of "body" would become part of the escape.
    WriteWholeFile(orders, "Company,Description\r\nN\xC3\xB6"
                           "body,Saw\r\n");
    const CommandResult refused = RunCommand("import", {"companies", companies.c_str(), "orders", orders.c_str()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "vantrel: Nothing was imported: 1 row cannot be taken.\nvantrel: " + orders +
                               ": line 2: no company is named \"N\xC3\xB6"
                               "body\"\n");

    // The stored Zip keeps its zero, named with its company; the file, not
    // UTF-8, is read as Windows-1252 and said so.
    CompanyRecord cafe = Company("Caf\xE9 Supply", 1);
    SetFieldText(cafe.Zip, "08964");
    WriteCompanies({cafe, Company("Acme Tools", 2)});
    // The name has the single byte E9, which is not valid UTF-8 here, so the whole file is read as
    // Windows-1252. The name then equals the stored one, and 8964 differs from 08964 only by the
    // leading zero, so the company counts as unchanged.
    WriteWholeFile(companies, "CompanyID,CompanyName,Zip\r\n1,Caf\xE9 Supply,8964\r\n");
    const CommandResult updated = RunCommand("import", {"--update", "companies", companies.c_str()});
    EXPECT_EQ(updated.exitCode, 0) << updated.err;
    EXPECT_EQ(updated.out, "Companies: 0 added, 0 updated, 1 unchanged.\n1 field keeps its leading zeros, which the "
                           "file left out (as a spreadsheet does with a column it reads as numbers): Zip 08964 of "
                           "\"Caf\xC3\xA9 Supply\".\nThe file " +
                               companies + " is not UTF-8: it was read as Windows-1252.\n");
}

// "-" is standard input: a pipe, read to its end, named so in the messages.
TEST_F(TransferCommands, ImportReadsAStreamAsAFile) {
    // Gives a temporary file holding the text, rewound so that the import reads it from the start.
    // The caller closes it.
    const auto streamOf = [](const std::string& text) {
        std::FILE* stream = std::tmpfile();
        std::fwrite(text.data(), 1, text.size(), stream);
        std::rewind(stream);
        return stream;
    };
    std::FILE* good = streamOf("CompanyName\r\nFirst\r\nSecond\r\n");
    const ImportResult added = ImportCsvStream(TableKind::Companies, good);
    std::fclose(good);
    EXPECT_TRUE(added.imported);
    EXPECT_EQ(added.companies.added, 2);
    // Two companies from the fixture and two from the stream.
    EXPECT_EQ(ReadWholeFile(CompanyPath()).size(), 4 * sizeof(CompanyRecord));
    std::FILE* bad = streamOf("");
    const ImportResult refused = ImportCsvStream(TableKind::Companies, bad);
    std::fclose(bad);
    EXPECT_FALSE(refused.imported);
    EXPECT_EQ(refused.failure, "The file (standard input) is empty: it holds no line naming the columns.");
    std::FILE* cp1252 = streamOf("CompanyName\r\nCaf\xE9\r\n");
    const ImportResult other = ImportCsvStream(TableKind::Companies, cp1252);
    std::fclose(cp1252);
    EXPECT_EQ(ImportReport(other), "Added 1 company.\nThe file (standard input) is not UTF-8: it was read as "
                                   "Windows-1252.");
    // The refused stream between added nothing, so one more company makes five.
    EXPECT_EQ(ReadWholeFile(CompanyPath()).size(), 5 * sizeof(CompanyRecord));
}

// Writes `text` into a FIFO made at `path` from a thread of its own, as a
// program started with "> path" would: its open waits for the reader.
class FifoWriter {
public:
    // The FIFO is made before the thread starts, so that it exists when the constructor returns
    // and the command can open it. The thread works on copies of path and text, since it may still
    // run when the arguments are gone.
    FifoWriter(const std::string& path, const std::string& text) : path_(path) {
        EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
        writer_ = std::thread([path, text] {
            const int file = open(path.c_str(), O_WRONLY | O_CLOEXEC);
            // The descriptor is closed whether or not the whole text was written: the reader sees
            // the end of the data when the last writer closes.
            if (file >= 0 && write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size()))
                close(file);
            else if (file >= 0)
                close(file);
        });
    }
    // A reader of its own lets a writer that nobody read go.
    ~FifoWriter() {
        // Opening for reading without blocking succeeds at once and wakes a writer still waiting
        // in its own open. It must come before join, which would otherwise wait for ever, and is
        // closed after it, so that the writer has a reader until it is done.
        const int reader = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        writer_.join();
        if (reader >= 0)
            close(reader);
    }
    FifoWriter(const FifoWriter&) = delete;
    FifoWriter& operator=(const FifoWriter&) = delete;

private:
    std::string path_;
    // Must be joined before it is destroyed: destroying a std::thread that is still joinable ends
    // the program.
    std::thread writer_;
};

// A FIFO, a shell's "<(...)" or a device named as the file is read to its end
// as standard input is; a folder or a socket is refused with its reason.
TEST_F(TransferCommands, ImportReadsAFifoOrAPipeNamedAsTheFile) {
    alarm(60); // a reader that never got the writer's end would wait for ever
    const std::string fifo = PathOf("companies.fifo");
    const std::string folder = PathOf("a folder");
    const std::string socketPath = PathOf("companies.socket");
    std::filesystem::create_directory(folder);
    ASSERT_TRUE(MakeSocketFile(socketPath));
    {
        // The writer has to be there before the command runs, since the command reads until a
        // writer has come and closed. The block ends its life, and so joins its thread, before the
        // FIFO is looked at.
        const FifoWriter writer(fifo, "CompanyName\r\nFrom A Fifo\r\n");
        const CommandResult result = RunCommand("import", {"companies", fifo.c_str()});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, "Added 1 company.\n");
    }
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const std::string text = "CompanyName\r\nFrom A Pipe\r\n";
    // The few bytes fit into the pipe's buffer, so this does not wait for a reader although the
    // command has not started yet.
    ASSERT_EQ(write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    // With the writing end left open in this process, the import would wait for more and not come
    // to the end.
    close(ends[1]);
    // The form in which a shell hands over "<(...)". The reading end must stay open until the
    // command has ended, as the path refers to this descriptor.
    const std::string substituted = "/dev/fd/" + std::to_string(ends[0]);
    const CommandResult piped = RunCommand("import", {"companies", substituted.c_str()});
    close(ends[0]);
    EXPECT_EQ(piped.exitCode, 0) << piped.err;
    EXPECT_EQ(piped.out, "Added 1 company.\n");
    EXPECT_EQ(ReadWholeFile(CompanyPath()).size(), 4 * sizeof(CompanyRecord)) << "two companies added to two";

    const std::string companies = ReadWholeFile(CompanyPath());
    // What is told is looked for as a part of standard error. The null device is read like a pipe
    // and turns out empty, while the folder and the socket are refused by what they are.
    const struct {
        std::string file;
        std::string told;
    } refused[] = {
        {"/dev/null", "The file /dev/null is empty: it holds no line naming the columns."},
        {folder, ": Is a directory"},
        {socketPath, ": Not a regular file (a FIFO, device or socket)"},
    };
    for (const auto& c : refused) {
        const CommandResult result = RunCommand("import", {"companies", c.file.c_str()});
        EXPECT_EQ(result.exitCode, 1) << c.file;
        EXPECT_NE(result.err.find(c.told), std::string::npos) << result.err;
    }
    // Taken after the two good imports, so it shows that none of the refused files changed the
    // companies.
    EXPECT_EQ(ReadWholeFile(CompanyPath()), companies);
    alarm(0);
}

TEST_F(TransferCommands, ImportTakesBothFilesInOneStepAndUpdateSaysWhatItChanged) {
    // Identifier 2 is stored, so its row is an update of the city; 40 is not, so New Co is added.
    // The order for New Co can find its company only in the other file of the same import.
    WriteWholeFile(PathOf("c.csv"), "CompanyID,CompanyName,City\r\n2,Acme Tools,Springfield\r\n40,New Co,Aurora\r\n");
    WriteWholeFile(PathOf("o.csv"), "Company,CompanyID,Description\r\nNew Co,40,Drill\r\nNobody,,Saw\r\n");
    const std::string companies = ReadWholeFile(CompanyPath());
    const CommandResult refused =
        RunCommand("import", {"--update", "companies", PathOf("c.csv").c_str(), "orders", PathOf("o.csv").c_str()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "vantrel: Nothing was imported: 1 row cannot be taken.\nvantrel: " + PathOf("o.csv") +
                               ": line 3: no company is named \"Nobody\"\n");
    EXPECT_EQ(ReadWholeFile(CompanyPath()), companies) << "the companies file is not taken alone";

    WriteWholeFile(PathOf("o.csv"), "Company,CompanyID,Description\r\nNew Co,40,Drill\r\n");
    // The option stands between the files this time and still holds for the companies named before
    // it, as the updated company in the report shows.
    const CommandResult result =
        RunCommand("import", {"companies", PathOf("c.csv").c_str(), "--update", "orders", PathOf("o.csv").c_str()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "Companies: 1 added, 1 updated, 0 unchanged.\nOrders: 1 added, 0 updated, 0 unchanged.\n");
    EXPECT_EQ(ReadWholeFile(CompanyPath()).size(), 3 * sizeof(CompanyRecord));
}

TEST_F(TransferCommands, RawExportWritesFormulaLikeTextAsItIs) {
    WriteCompanies({Company("@SUM(A1)", 1)});
    // The at sign is guarded like the equals sign and the plus sign. The CR LF before it ties the
    // match to the start of the row.
    EXPECT_NE(RunCommand("export", {"companies", "-"}).out.find("\r\n'@SUM(A1),"), std::string::npos);
    EXPECT_NE(RunCommand("export", {"--raw", "companies", "-"}).out.find("\r\n@SUM(A1),"), std::string::npos);
}

TEST_F(TransferCommands, ImportIntoAFreshFolderMakesTheDataFiles) {
    std::remove(CompanyPath().c_str());
    std::remove(OrderPath().c_str());
    // The lines end in LF alone, which the import takes as well as CR LF.
    WriteWholeFile(PathOf("in.csv"), "CompanyName\nFirst\nSecond\n");
    const CommandResult result = RunCommand("import", {"companies", PathOf("in.csv").c_str()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "Added 2 companies.\n");
    EXPECT_EQ(ReadWholeFile(CompanyPath()).size(), 2 * sizeof(CompanyRecord));
    // The order file is made too, although only companies were imported.
    EXPECT_TRUE(FileExists(OrderPath()));
}

// The window of another copy holds the locks while it may change the files.
TEST_F(TransferCommands, ImportWhileAnotherCopyHoldsAFileSaysWhoAndWritesNothing) {
    WriteWholeFile(PathOf("in.csv"), "CompanyName\r\nFirst\r\n");
    // Holds one file at a time. An import of companies must be refused even when only the order
    // file is held.
    for (const std::string& held : {CompanyPath(), OrderPath()}) {
        SCOPED_TRACE(held);
        const std::string companies = ReadWholeFile(CompanyPath());
        // The lock is taken in this very process, so the command must meet it as it would meet
        // that of another copy. A null lock means it was not given.
        HDATALOCK other = LockDataFile(held.c_str()).lock;
        ASSERT_NE(other, nullptr);
        const CommandResult result = RunCommand("import", {"companies", PathOf("in.csv").c_str()});
        // Given back in each turn, so that the next turn holds the other file alone.
        UnlockDataFile(other);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, "");
        const char* kind = held == CompanyPath() ? "Company" : "Order";
        // The text in the parentheses names the holder and changes from run to run, so the message
        // is checked by its beginning and its end.
        EXPECT_TRUE(result.err.starts_with(std::string("vantrel: The ") + kind + " file: " + held +
                                           ": is in use by another copy of Vantrel ("))
            << result.err;
        EXPECT_TRUE(result.err.ends_with("). Nothing was imported.\n")) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_EQ(ReadWholeFile(CompanyPath()), companies);
        // The refusal comes before the backup is made, so a run that could not start leaves no
        // backup set behind.
        EXPECT_TRUE(ListBackupSets().empty());
    }
    // The command gives its locks back when it is done.
    ASSERT_EQ(RunCommand("import", {"companies", PathOf("in.csv").c_str()}).exitCode, 0);
    // A lock left behind by the successful import above would make this one come back null.
    for (const std::string& path : {CompanyPath(), OrderPath()}) {
        HDATALOCK after = LockDataFile(path.c_str()).lock;
        EXPECT_NE(after, nullptr) << path;
        UnlockDataFile(after);
    }
}

// A copy that holds the data files is named even when their lock files were
// removed: the lock on the data file itself says who holds it.
TEST_F(TransferCommands, ARefusedImportNamesTheHolderAlsoWhenTheLockFilesWereRemoved) {
    WriteWholeFile(PathOf("in.csv"), "CompanyName\r\nFirst\r\n");
    const std::string companies = ReadWholeFile(CompanyPath());
    HDATALOCK other = LockDataFile(CompanyPath().c_str()).lock;
    ASSERT_NE(other, nullptr);
    // The lock file lies beside the data file, with ".lock" added to its name. Removing it takes
    // away what it tells of the holder, while the lock itself is still held.
    ASSERT_EQ(std::remove((CompanyPath() + ".lock").c_str()), 0);
    const CommandResult result = RunCommand("import", {"companies", PathOf("in.csv").c_str()});
    UnlockDataFile(other);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("is in use by another copy of Vantrel ("), std::string::npos) << result.err;
    // This process took the lock, so its own number is the one the message must give.
    EXPECT_NE(result.err.find(", process " + std::to_string(getpid()) + ")"), std::string::npos) << result.err;
    EXPECT_EQ(ReadWholeFile(CompanyPath()), companies);
}

// An import cut short by a kill is taken back before the next import, which
// says so and then goes on.
TEST_F(TransferCommands, ImportTakesBackAnImportCutShortFirstAndSaysSo) {
    const std::string companies = ReadWholeFile(CompanyPath());
    struct stat info {};
    // Must come before the half record is written: the size read here is the one the file has to
    // be cut back to.
    ASSERT_EQ(stat(CompanyPath().c_str(), &info), 0);
    ChangeRecord record{"the import of 1 company", ChangeRecord::Stage::TakeBack, {}, {}};
    // The device and inode say which file was meant and the size says where its old content ends,
    // so that taking back needs no copy of the file.
    record.appends = {{CompanyPath(), static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                       static_cast<std::int64_t>(info.st_size)}};
    WriteWholeFile(ChangeRecordPathOf(CompanyPath()), ChangeRecordText(record));
    // Appends the first 100 bytes of a record, as a write cut short would leave them. The file
    // then ends in the middle of a record.
    WriteWholeFile(CompanyPath(), companies + BytesOf(Company("Half", 3)).substr(0, 100));
    WriteWholeFile(PathOf("in.csv"), "CompanyName\r\nFirst\r\n");
    const CommandResult result = RunCommand("import", {"companies", PathOf("in.csv").c_str()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // Told on standard error although the exit code is 0, so standard output stays free for the
    // report of the new import.
    EXPECT_EQ(result.err, "vantrel: An earlier change was not finished: the import of 1 company. It was taken back: "
                          "the files are as they were before it.\n");
    // The 100 bytes are gone and one whole record was added. Had the new record been put behind
    // the half one, the size would be 100 bytes larger.
    EXPECT_EQ(ReadWholeFile(CompanyPath()).size(), companies.size() + sizeof(CompanyRecord));
    // The record of the change must be gone, or the next run would take the file back to the old
    // size and lose the company just added.
    EXPECT_FALSE(FileExists(ChangeRecordPathOf(CompanyPath())));
}

} // namespace
