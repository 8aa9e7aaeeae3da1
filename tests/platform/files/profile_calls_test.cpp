// SPDX-License-Identifier: GPL-3.0-or-later
// The profile calls over real files in the windows folder.
#include "platform/profile.h"
#include "tests/platform/files/files_folder.h"

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>

namespace {

using ProfileCalls = FilesFolderTest;

// Runs the profile calls against real files in the test's windows folder. A test usually lays down
// a file as raw text, makes the calls, and then compares either the returned value and count or
// the bytes left on disk. A bare name such as this one is looked up in that folder, while a full
// path is taken as it stands. Between them the tests pin down the defaults, the cutting to the
// buffer size, what a write may change, and what remains after a write that fails.
constexpr const char* Settings = "VANTREL.INI";

// Returns just the characters the call reports. The buffer is filled with '#' and is eight bytes
// longer than the size passed on, so a zero at the reported count can only have been put there by
// the call. With size 1 the count must be 0 and the first byte the terminator.
std::string Read(const char* section, const char* key, const char* defaultValue, int size = 144) {
    std::string buffer(static_cast<size_t>(size) + 8, '#');
    const int count = GetPrivateProfileString(section, key, defaultValue, buffer.data(), size, Settings);
    EXPECT_EQ(buffer[static_cast<size_t>(count)], '\0');
    return buffer.substr(0, static_cast<size_t>(count));
}

TEST_F(ProfileCalls, MissingFileSectionOrKeyGivesTheDefault) {
    // Three stages lead to the same default: no file yet, a file without the section, and a
    // section without the key.
    EXPECT_EQ(Read("Vantrel", "TaxRate", "0.00"), "0.00");
    WriteWholeFile(PathOf(Settings), "[Other]\nTaxRate=5\n");
    EXPECT_EQ(Read("Vantrel", "TaxRate", "0.00"), "0.00");
    WriteWholeFile(PathOf(Settings), "[Vantrel]\nDialingPrefix=9\n");
    EXPECT_EQ(Read("Vantrel", "TaxRate", "0.00"), "0.00");
    // A null default acts as an empty string.
    EXPECT_EQ(Read("Vantrel", "TaxRate", nullptr), "");
    EXPECT_EQ(Read("vantrel", "dialingprefix", ""), "9");
}

TEST_F(ProfileCalls, ValuesAreCutToTheBufferSizeLessOne) {
    WriteWholeFile(PathOf(Settings), "[Vantrel]\r\nDialingPrefix=12345678901234567890\r\n");
    // Sixteen bytes hold 15 characters and the terminator. The default is cut by the same rule:
    // size 5 leaves "a lo".
    EXPECT_EQ(Read("Vantrel", "DialingPrefix", "", 16), "123456789012345");
    EXPECT_EQ(Read("Vantrel", "DialingPrefix", "", 1), "");
    EXPECT_EQ(Read("Vantrel", "Missing", "a long default", 5), "a lo");
}

TEST_F(ProfileCalls, KeyNamesOfASectionAsManyAsFit) {
    WriteWholeFile(PathOf("WIN.INI"), "[PrinterPorts]\nPDF=x\nLaser Jet=y\n");
    char names[300];
    std::fill(std::begin(names), std::end(names), '#');
    // With a null key the call lists the names, each with its own terminator, and one more zero
    // ends the list. The count leaves out that last zero: "PDF" takes 4 and "Laser Jet" takes 10,
    // which makes 14.
    EXPECT_EQ(GetProfileString("PrinterPorts", nullptr, "", names, sizeof names), 14);
    EXPECT_EQ(std::string(names, 15), std::string("PDF\0Laser Jet\0\0", 15));

    std::fill(std::begin(names), std::end(names), '#');
    // After "PDF" six of the ten bytes are left, too few for "Laser Jet", so that name is dropped
    // whole instead of being cut. The list still ends with two zeros.
    EXPECT_EQ(GetProfileString("PrinterPorts", nullptr, "", names, 10), 4);
    EXPECT_EQ(std::string(names, 5), std::string("PDF\0\0", 5));

    std::fill(std::begin(names), std::end(names), '#');
    EXPECT_EQ(GetProfileString("Missing", nullptr, "", names, sizeof names), 0);
    EXPECT_EQ(names[0], '\0');
    EXPECT_EQ(names[1], '\0');
}

TEST_F(ProfileCalls, IntegersAreTheLeadingDecimalNumberOrZero) {
    WriteWholeFile(
        PathOf(Settings),
        "[Vantrel]\nA=12\nB=-7\nC=+3\nD=42abc\nE=abc\nF=\nG=  8  \nH=99999999999999999999\nI=--5\nJ=+-5\nK=-\n");
    // An empty value (F) gives the default 55 like a missing key, but text without a leading
    // number gives 0. One sign is allowed and a digit must follow it, so I, J and K give 0 as
    // well.
    struct Case {
        const char* key;
        int expected;
    } cases[] = {{"A", 12}, {"B", -7}, {"C", 3}, {"D", 42}, {"E", 0},       {"F", 55},
                 {"G", 8},  {"I", 0},  {"J", 0}, {"K", 0},  {"Missing", 55}};
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<int>(GetPrivateProfileInt("Vantrel", c.key, 55, Settings)), c.expected) << c.key;
}

TEST_F(ProfileCalls, ASettingsFileBehindALinkIsWrittenWhereTheLinkPoints) {
    namespace fs = std::filesystem;
    fs::create_directory(PathOf("dotfiles"));
    WriteWholeFile(PathOf("dotfiles/VANTREL.INI"), "[Vantrel]\nTaxRate=7.25\n");
    // Replacing the link itself with a new file would fail both checks below: the entry would no
    // longer be a link, and the file in dotfiles would still say 7.25.
    fs::create_symlink(PathOf("dotfiles/VANTREL.INI"), PathOf(Settings));
    EXPECT_TRUE(WritePrivateProfileString("Vantrel", "TaxRate", "8.00", Settings));
    EXPECT_TRUE(fs::is_symlink(PathOf(Settings)));
    EXPECT_EQ(ReadWholeFile(PathOf("dotfiles/VANTREL.INI")), "[Vantrel]\nTaxRate=8.00\n");
}

TEST_F(ProfileCalls, WritingCreatesTheFileInTheWindowsFolder) {
    EXPECT_TRUE(WritePrivateProfileString("Vantrel", "NextCompanyID", "2", Settings));
    EXPECT_EQ(ReadWholeFile(PathOf(Settings)), "[Vantrel]\nNextCompanyID=2\n");
    // The default is 1, so a 2 can only have come from the file.
    EXPECT_EQ(static_cast<int>(GetPrivateProfileInt("VANTREL", "nextcompanyid", 1, Settings)), 2);
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{Settings});
}

TEST_F(ProfileCalls, WritingBackKeepsOtherSectionsKeysAndComments) {
    const std::string before = "; hand-written\r\n[Vantrel]\r\nTaxRate=7.25\r\nMine=1\r\n\r\n[Else]\r\nX=y\r\n";
    WriteWholeFile(PathOf(Settings), before);
    EXPECT_TRUE(WritePrivateProfileString("vantrel", "taxrate", "8.00", Settings));
    // The new key goes after the last key of its section, ahead of the blank line, and takes the
    // CR LF used by the rest.
    EXPECT_TRUE(WritePrivateProfileString("Vantrel", "CompanyFile", "/home/u/company.db", Settings));
    EXPECT_EQ(ReadWholeFile(PathOf(Settings)), "; hand-written\r\n[Vantrel]\r\nTaxRate=8.00\r\nMine=1\r\n"
                                               "CompanyFile=/home/u/company.db\r\n\r\n[Else]\r\nX=y\r\n");
}

TEST_F(ProfileCalls, LinesNotChangedAreWrittenBackByteForByte) {
    const std::string before = "[Vantrel]\nWordProcessorEXE=abiword\r\nNextCompanyID=4\n; edited elsewhere\r\r\n";
    WriteWholeFile(PathOf(Settings), before);
    // The changed line keeps its own bare LF although the line above it ends in CR LF.
    EXPECT_TRUE(WritePrivateProfileString("Vantrel", "NextCompanyID", "5", Settings));
    EXPECT_EQ(ReadWholeFile(PathOf(Settings)),
              "[Vantrel]\nWordProcessorEXE=abiword\r\nNextCompanyID=5\n; edited elsewhere\r\r\n");
}

TEST_F(ProfileCalls, EveryCallReadsTheFileAfresh) {
    EXPECT_TRUE(WritePrivateProfileString("Vantrel", "DialingPrefix", "9", Settings));
    // The file is changed behind the calls' back; a copy kept from the write above would still
    // answer 9.
    WriteWholeFile(PathOf(Settings), "[Vantrel]\nDialingPrefix=8\n");
    EXPECT_EQ(Read("Vantrel", "DialingPrefix", ""), "8");
}

TEST_F(ProfileCalls, RemovingKeysAndSections) {
    WriteWholeFile(PathOf(Settings), "[Vantrel]\nA=1\nB=2\n[Gone]\nC=3\n");
    // A null value removes the key; a null key, as in the next call, removes the whole section.
    EXPECT_TRUE(WritePrivateProfileString("Vantrel", "A", nullptr, Settings));
    EXPECT_TRUE(WritePrivateProfileString("Gone", nullptr, nullptr, Settings));
    EXPECT_EQ(ReadWholeFile(PathOf(Settings)), "[Vantrel]\nB=2\n");
}

TEST_F(ProfileCalls, AFileInAMissingFolderCannotBeWritten) {
    const std::string path = PathOf("no/such/folder/VANTREL.INI");
    EXPECT_FALSE(WritePrivateProfileString("Vantrel", "A", "1", path.c_str()));
    char value[16];
    EXPECT_EQ(GetPrivateProfileString("Vantrel", "A", "d", value, sizeof value, path.c_str()), 1);
    EXPECT_STREQ(value, "d");
}

// A write that cannot finish (here the disk is "full" past a small file size)
// leaves the old file whole: it is never truncated and rewritten in place.
TEST_F(ProfileCalls, AWriteThatCannotFinishLeavesTheOldFileWhole) {
    const std::string before = "; mine\n[Vantrel]\nNextCompanyID=41\n";
    WriteWholeFile(PathOf(Settings), before);
    const std::string longValue(4096, 'x');
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Only the soft limit is lowered. The hard limit stays as it was, so the process can raise the
    // soft one again afterwards.
    rlimit small = saved;
    // The old file of 34 bytes fits under the limit and the new one with its 4096-character value
    // does not, so the write must fail part of the way through.
    small.rlim_cur = 256;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN); // a short write instead of the signal
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is only stored here and checked later, because the limit holds for the whole
    // process and would also hit anything else written to a file, such as test output.
    const BOOL written = WritePrivateProfileString("Vantrel", "WordProcessorEXE", longValue.c_str(), Settings);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadWholeFile(PathOf(Settings)), before);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{Settings}) << "no temporary file is left";
    EXPECT_EQ(static_cast<int>(GetPrivateProfileInt("Vantrel", "NextCompanyID", 1, Settings)), 41);
}

TEST_F(ProfileCalls, SystemProfileIsWinIniInTheWindowsFolder) {
    EXPECT_TRUE(WriteProfileString("windows", "device", "PDF,PDF,FILE:"));
    EXPECT_EQ(ReadWholeFile(PathOf("WIN.INI")), "[windows]\ndevice=PDF,PDF,FILE:\n");
    char device[80];
    // The count is the length of "PDF,PDF,FILE:", 13 characters without the terminator; the
    // default is longer, so the two cannot be mixed up.
    EXPECT_EQ(GetProfileString("Windows", "Device", "(none),(none),(none)", device, sizeof device), 13);
    EXPECT_STREQ(device, "PDF,PDF,FILE:");
}

} // namespace
