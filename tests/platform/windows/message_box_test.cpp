// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes under a test: the real widget, its buttons and keys pressed by
// the seam, every box recorded.
#include "platform/seams.h"
#include "platform/windows.h"
#include "tests/support/windows_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using MessageBoxTest = WindowsFolderTest;

// What the seam does to the box before anything else is pressed.
enum class Act { Click, Enter, Escape, CloseBox };

struct StyleCase {
    const char* name;
    UINT type;
    std::vector<std::string> captions;
    std::vector<int> answers; // the ID of each button, left to right
    int escape;               // what Esc and the close box give; 0: the box stays up
};

const std::vector<StyleCase> Styles = {
    {"OK", MB_OK, {"OK"}, {IDOK}, IDOK},
    {"OK/Cancel", MB_OKCANCEL, {"OK", "Cancel"}, {IDOK, IDCANCEL}, IDCANCEL},
    {"Yes/No", MB_YESNO, {"&Yes", "&No"}, {IDYES, IDNO}, 0},
    {"Yes/No/Cancel", MB_YESNOCANCEL, {"&Yes", "&No", "Cancel"}, {IDYES, IDNO, IDCANCEL}, IDCANCEL},
    {"Retry/Cancel", MB_RETRYCANCEL, {"&Retry", "Cancel"}, {IDRETRY, IDCANCEL}, IDCANCEL},
    {"Abort/Retry/Ignore", MB_ABORTRETRYIGNORE, {"&Abort", "&Retry", "&Ignore"}, {IDABORT, IDRETRY, IDIGNORE}, 0},
};

const UINT DefaultButtons[] = {MB_DEFBUTTON1, MB_DEFBUTTON2, MB_DEFBUTTON3};

// Shows one box of the style, presses as told, and gives the ID returned. A
// press that leaves the box up is followed by a click on `thenClick`.
int Answer(UINT type, Act act, int clickAnswer, int thenClick) {
    switch (act) {
    case Act::Click:
        SetNextMessageBoxAnswer(clickAnswer);
        break;
    case Act::Enter:
        PressOnNextMessageBox(VK_RETURN);
        break;
    case Act::Escape:
        PressOnNextMessageBox(VK_ESCAPE);
        break;
    case Act::CloseBox:
        CloseNextMessageBox();
        break;
    }
    SetNextMessageBoxAnswer(thenClick);
    const int answer = MessageBox(nullptr, "Go on?", "Vantrel", type | MB_ICONQUESTION);
    ClearRecordedMessageBoxes(); // and the follow-up click, when the first press answered
    return answer;
}

TEST_F(MessageBoxTest, EveryButtonEnterEscAndTheCloseBoxGiveWhatWindowsGives) {
    for (const StyleCase& style : Styles) {
        SCOPED_TRACE(style.name);
        const int last = style.answers.back();
        // A follow-up click that differs from what the first press should give,
        // so a press that wrongly answered (or wrongly did not) shows.
        const auto other = [&](int expected) { return expected == last ? style.answers.front() : last; };

        for (std::size_t i = 0; i < style.answers.size(); ++i) {
            SCOPED_TRACE(style.captions[i]);
            EXPECT_EQ(Answer(style.type, Act::Click, style.answers[i], other(style.answers[i])), style.answers[i]);
        }
        for (std::size_t d = 0; d < 3; ++d) {
            SCOPED_TRACE("Enter with default button " + std::to_string(d + 1));
            // A default beyond the buttons there are falls back to the first.
            const int expected = style.answers[d < style.answers.size() ? d : 0];
            EXPECT_EQ(Answer(style.type | DefaultButtons[d], Act::Enter, 0, other(expected)), expected);
        }
        for (Act act : {Act::Escape, Act::CloseBox}) {
            SCOPED_TRACE(act == Act::Escape ? "Esc" : "close box");
            if (style.escape != 0) {
                EXPECT_EQ(Answer(style.type, act, 0, other(style.escape)), style.escape);
                continue;
            }
            // The box stays up, so the follow-up click answers it, whichever it is.
            for (int followUp : style.answers) {
                EXPECT_EQ(Answer(style.type, act, 0, followUp), followUp);
            }
        }
    }
}

TEST_F(MessageBoxTest, TheUnderlinedLetterPressesItsButton) {
    const struct {
        UINT type;
        UINT key;
        int answer;
    } cases[] = {
        {MB_YESNO, 'Y', IDYES},
        {MB_YESNO, 'N', IDNO},
        {MB_YESNOCANCEL, 'N', IDNO},
        {MB_RETRYCANCEL, 'R', IDRETRY},
        {MB_ABORTRETRYIGNORE, 'A', IDABORT},
        {MB_ABORTRETRYIGNORE, 'I', IDIGNORE},
    };
    for (const auto& c : cases) {
        PressOnNextMessageBox(c.key);
        EXPECT_EQ(MessageBox(nullptr, "Go on?", "Vantrel", c.type), c.answer) << static_cast<char>(c.key);
        ClearRecordedMessageBoxes();
    }
}

TEST_F(MessageBoxTest, TheBoxShowsItsButtonsAndIsUpWhileTheLookRuns) {
    std::vector<std::string> shown;
    int answerWhileUp = -1;
    WhileNextMessageBoxIsUp([&](const RecordedMessageBox& box) {
        shown = box.buttons;
        answerWhileUp = box.answer;
    });
    SetNextMessageBoxAnswer(IDNO);
    EXPECT_EQ(MessageBox(nullptr, "Delete?", "Vantrel", MB_YESNOCANCEL), IDNO);
    EXPECT_EQ(shown, (std::vector<std::string>{"&Yes", "&No", "Cancel"}));
    EXPECT_EQ(answerWhileUp, 0);
}

TEST_F(MessageBoxTest, DefaultAnswersAreTheDefaultButtons) {
    EXPECT_EQ(MessageBox(nullptr, "Saved.", "Vantrel", MB_OK), IDOK);
    EXPECT_EQ(MessageBox(nullptr, "Go on?", "Vantrel", MB_OKCANCEL), IDOK);
    EXPECT_EQ(MessageBox(nullptr, "Delete?", "Vantrel", MB_YESNO | MB_ICONQUESTION), IDYES);
    EXPECT_EQ(MessageBox(nullptr, "Delete?", "Vantrel", MB_YESNO | MB_DEFBUTTON2), IDNO);
}

TEST_F(MessageBoxTest, AnAnswerTheBoxHasNoButtonForPressesNothing) {
    SetNextMessageBoxAnswer(IDYES);
    EXPECT_EQ(MessageBox(nullptr, "Saved.", "Vantrel", MB_OK), IDOK);
}

TEST_F(MessageBoxTest, QueuedAnswersAreGivenInOrderAndEveryBoxIsRecorded) {
    SetNextMessageBoxAnswer(IDNO);
    SetNextMessageBoxAnswer(IDCANCEL);
    EXPECT_EQ(MessageBox(nullptr, "Delete \xE9?", "Vantrel", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(MessageBox(nullptr, "Print?", "Find Company", MB_OKCANCEL), IDCANCEL);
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
    EXPECT_GT(Today().year, 2000);
}

TEST_F(MessageBoxTest, TheTimeOfDayIsFixedWithTheDateAndFollowsAFixedDate) {
    SetNow(LocalTime{{2025, 12, 31}, 23, 59, 58});
    LocalTime now = Now();
    EXPECT_EQ(now.date.year, 2025);
    EXPECT_EQ(now.date.day, 31);
    EXPECT_EQ(now.hour, 23);
    EXPECT_EQ(now.minute, 59);
    EXPECT_EQ(now.second, 58);
    EXPECT_EQ(Today().month, 12);
    SetToday(LocalDate{2026, 1, 1});
    now = Now();
    EXPECT_EQ(now.date.year, 2026);
    EXPECT_EQ(now.hour, 23) << "the time stays fixed when only the date changes";
    ResetTestSeams();
    now = Now();
    EXPECT_GT(now.date.year, 2000);
    EXPECT_GE(now.hour, 0);
    EXPECT_LE(now.hour, 23);
}

} // namespace
