// Message boxes under a test: recorded, answered from the seam, never shown.
#include "platform/seams.h"
#include "platform/windows.h"
#include "tests/support/windows_folder.h"

#include <gtest/gtest.h>

namespace {

using MessageBoxTest = WindowsFolderTest;

// With no answer queued, the buttons decide: a box with an OK button gives IDOK, with or without
// Cancel, and a Yes/No box gives IDYES.
TEST_F(MessageBoxTest, DefaultAnswersAreOkAndYes) {
    EXPECT_EQ(MessageBox(nullptr, "Saved.", "Vantrel", MB_OK), IDOK);
    EXPECT_EQ(MessageBox(nullptr, "Go on?", "Vantrel", MB_OKCANCEL), IDOK);
    EXPECT_EQ(MessageBox(nullptr, "Delete?", "Vantrel", MB_YESNO | MB_ICONQUESTION), IDYES);
}

TEST_F(MessageBoxTest, QueuedAnswersAreGivenInOrderAndEveryBoxIsRecorded) {
    SetNextMessageBoxAnswer(IDNO);
    SetNextMessageBoxAnswer(IDCANCEL);
    EXPECT_EQ(MessageBox(nullptr, "Delete \xE9?", "Vantrel", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(MessageBox(nullptr, "Print?", "Find Company", MB_OKCANCEL), IDCANCEL);
    // The two queued answers are used up by now, so the third box falls back to the default.
    EXPECT_EQ(MessageBox(nullptr, "Done", "Vantrel", MB_OK), IDOK);
    const auto& boxes = RecordedMessageBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, "Delete \xE9?");
    EXPECT_EQ(boxes[0].caption, "Vantrel");
    EXPECT_EQ(boxes[0].type, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(boxes[0].answer, IDNO);
    EXPECT_EQ(boxes[1].caption, "Find Company");
    EXPECT_EQ(boxes[2].answer, IDOK);
}

TEST_F(MessageBoxTest, ResetForgetsRecordedBoxesAndQueuedAnswers) {
    SetNextMessageBoxAnswer(IDNO);
    MessageBox(nullptr, "a", "b", MB_OK);
    // The first IDNO went to the box above; this one is still waiting when the reset comes. Had it
    // outlived the reset, the last box would answer IDNO instead of IDYES.
    SetNextMessageBoxAnswer(IDNO);
    ResetTestSeams();
    EXPECT_TRUE(RecordedMessageBoxes().empty());
    EXPECT_EQ(MessageBox(nullptr, "Delete?", "Vantrel", MB_YESNO), IDYES);
}

TEST_F(MessageBoxTest, TodayIsFixedByTheSeamUntilReset) {
    SetToday(LocalDate{1996, 2, 29});
    EXPECT_EQ(Today().year, 1996);
    EXPECT_EQ(Today().month, 2);
    EXPECT_EQ(Today().day, 29);
    ResetTestSeams();
    // Any year after 2000 shows that the fixed 1996 is gone; this relies on the machine's clock
    // being set.
    EXPECT_GT(Today().year, 2000);
}

} // namespace
