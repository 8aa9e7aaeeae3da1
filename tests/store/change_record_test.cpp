// SPDX-License-Identifier: GPL-3.0-or-later
// The record of a change under way: its text reads back as written, whatever
// bytes the paths and the description hold, and anything that is not a whole
// record is no record.
#include "store/change_record.h"

#include <gtest/gtest.h>

namespace {

ChangeRecord Deletion() {
    ChangeRecord record;
    record.what = "the deletion of \"Caf\xE9 | 100%\"\nand its orders";
    record.stage = ChangeRecord::Stage::Finish;
    record.replacements = {{"/data/order.db~Ab12Cd", "/data/order.db", 2049, 77},
                           {"/da|ta%/new\nline.db~Zz9Yy8", "/da|ta%/new\nline.db", 18446744073709551615u, 1}};
    return record;
}

ChangeRecord Import() {
    ChangeRecord record;
    record.what = "the import of 3 companies from C.csv";
    record.appends = {{"/data/company.db", 2049, 12, 7932}, {"/data/order.db", 2049, 13, 0}};
    return record;
}

TEST(ChangeRecords, ReadBackAsWrittenWhateverBytesTheyHold) {
    for (const ChangeRecord& record : {Deletion(), Import()}) {
        const std::string text = ChangeRecordText(record);
        ChangeRecord read;
        ASSERT_TRUE(ParseChangeRecord(text, read)) << text;
        EXPECT_EQ(read, record) << text;
    }
    EXPECT_EQ(ChangeRecordText(Import()), "Vantrel change under way\nwhat=the import of 3 companies from C.csv\n"
                                          "stage=take back\nappend=/data/company.db|2049|12|7932\n"
                                          "append=/data/order.db|2049|13|0\nend\n");
    EXPECT_EQ(ChangeRecordPathOf("/data/company.db"), "/data/company.db.unfinished");
}

TEST(ChangeRecords, WhatIsNoWholeRecordIsNone) {
    const std::string whole = ChangeRecordText(Import());
    const std::string cases[] = {
        "",
        whole.substr(0, whole.size() - 4),                                              // cut before its last line
        whole.substr(0, whole.size() - 1),                                              // its last line not ended
        "Vantrel change under way\nwhat=x\nstage=take back\nend\n",                     // no file named
        "Vantrel change under way\nwhat=x\nstage=later\nappend=/a|1|2|3\nend\n",        // no such stage
        "Vantrel change under way\nwhat=x\nappend=/a|1|2|3\nend\n",                     // no stage
        "Vantrel change under way\nwhat=x\nstage=finish\nappend=/a|1|2|-3\nend\n",      // a length below 0
        "Vantrel change under way\nwhat=x\nstage=finish\nappend=/a|1|2\nend\n",         // a field short
        "Vantrel change under way\nwhat=x\nstage=finish\nreplace=/a~b|/a|1|x\nend\n",   // no number
        "Vantrel change under way\nwhat=%G1\nstage=finish\nreplace=/a~b|/a|1|2\nend\n", // no escape
        "Vantrel change under way\nwhat=x\nstage=finish\nremove=/a\nreplace=/a~b|/a|1|2\nend\n", // no such line
        "Some other file\nwhat=x\nstage=finish\nreplace=/a~b|/a|1|2\nend\n",
    };
    for (const std::string& text : cases) {
        ChangeRecord record;
        EXPECT_FALSE(ParseChangeRecord(text, record)) << text;
    }
}

} // namespace
