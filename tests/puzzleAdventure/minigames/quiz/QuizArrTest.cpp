/*
 * Builds quizString XML in memory, parses it and hands it to a QuizArr wrapped in a
 * platform::Value, then checks what the list gives out. Each givQuestion call takes the next
 * question in rising slot order, and a false result marks the end. Drawing uses the list up, so
 * each case starts with a new one.
 */
#include <gtest/gtest.h>

#include <string>

#include "puzzleAdventure/minigames/quiz/QuizArr.h"
#include "sdk/data/Xml.h"

using puzzleAdventure::minigames::quiz::QuizArr;

namespace {

// Slot i asks "Q<i>" with the answers "L<i>" (left) and "R<i>" (right); `skip` leaves slots out.
std::string table(const std::string& skip = "") {
    std::string xml = "<quizString><quiz>";
    for (int i = 0; i < QuizArr::QUESTIONS; ++i) {
        const std::string n = std::to_string(i);
        // The search is for one digit character, so it holds only while slot numbers stay below
        // 10. With skip "37", question3 and question7 are left out, but their answers are still
        // written below.
        if (skip.find(char('0' + i)) == std::string::npos)
            xml += "<item id=\"question" + n + "\" display_name=\"Q" + n + "\"/>";
        xml += "<item id=\"answer" + n + "_1\" display_name=\"L" + n + "\"/>";
        xml += "<item id=\"answer" + n + "_2\" display_name=\"R" + n + "\"/>";
    }
    return xml + "</quiz></quizString>";
}

// Drains the list, so the caller can draw nothing from it afterwards; an empty list gives an empty
// text.
std::string slotsOf(QuizArr& list) {
    std::string slots;
    while (auto q = list.givQuestion()) slots += char('0' + q->slot);
    return slots;
}

}  // namespace

TEST(QuizArrTest, theKeyPutsTheRightAnswerOnTheLeftInSlots03479AndOnTheRightElsewhere) {
    QuizArr list{platform::Value(sdk::data::Xml::parse(table()))};
    ASSERT_EQ(list.size(), 10u);
    const std::string leftIsRight = "03479";
    for (int i = 0; i < QuizArr::QUESTIONS; ++i) {
        auto q = list.givQuestion();
        ASSERT_TRUE(q);
        SCOPED_TRACE(i);
        const std::string n = std::to_string(i);
        EXPECT_EQ(q->slot, i);
        EXPECT_EQ(q->question, "Q" + n);
        EXPECT_EQ(q->answer1, "L" + n);
        EXPECT_EQ(q->answer2, "R" + n);
        // Slot 3 is in the key, so "L3" is expected; slot 5 is not, so "R5".
        EXPECT_EQ(q->right, (leftIsRight.find(char('0' + i)) != std::string::npos ? "L" : "R") + n);
    }
    EXPECT_FALSE(list.givQuestion()) << "ten questions and no more";
}

TEST(QuizArrTest, slotsWithoutAQuestionAreSkippedAndTheLaterOnesStillAsked) {
    struct Case {
        const char* skip;
        const char* asked;
    } cases[] = {
        {"", "0123456789"}, {"0", "123456789"}, {"37", "01245689"}, {"9", "012345678"}, {"0123456789", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skip);
        QuizArr list{platform::Value(sdk::data::Xml::parse(table(c.skip)))};
        EXPECT_EQ(slotsOf(list), c.asked);
    }
}

TEST(QuizArrTest, withoutTextsThereAreNoQuestionsAndMissingAnswersAreEmpty) {
    QuizArr none{platform::Value()};
    EXPECT_EQ(none.size(), 0u);
    EXPECT_FALSE(none.givQuestion());

    QuizArr bare{platform::Value(sdk::data::Xml::parse(
        "<quizString><quiz><item id=\"question1\" display_name=\"Only?\"/></quiz></quizString>"))};
    auto q = bare.givQuestion();
    ASSERT_TRUE(q);
    // The slot comes from the digit in the id, not from the order of drawing: the first question
    // drawn here is slot 1.
    EXPECT_EQ(q->slot, 1);
    EXPECT_EQ(q->answer1, "");
    EXPECT_EQ(q->right, "") << "the second answer, empty";
}

TEST(QuizArrTest, theChapterTablesQuizListAddsToTheBaseOne) {
    QuizArr list{platform::Value(sdk::data::Xml::parse(
        "<quizString><quiz><item id=\"question0\" display_name=\"A\"/></quiz>"
        "<quiz><item id=\"question0\" display_name=\"late\"/><item id=\"question5\" display_name=\"B\"/></quiz>"
        "</quizString>"))};
    auto first = list.givQuestion();
    // Slots 1 to 4 have no question, so the second draw goes straight to slot 5.
    auto second = list.givQuestion();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->question, "A") << "the first text of an id wins";
    EXPECT_EQ(second->question, "B");
}
