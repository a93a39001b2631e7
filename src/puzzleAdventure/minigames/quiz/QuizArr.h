#pragma once
// The question list of one quiz series, built from the string data with the answer key.
//
//   QuizArr list;                       // reads "quizString" from the data store
//   while (auto q = list.givQuestion()) ask(q->question, q->answer1, q->answer2);

#include <array>
#include <deque>
#include <optional>
#include <string>

#include "platform/core/Value.h"

namespace puzzleAdventure::minigames::quiz {

class QuizArr {
public:
    static constexpr int QUESTIONS = 10;
    /// The right answer per slot: 1 the first (left) answer, 2 the second (right) one.
    static constexpr std::array<int, QUESTIONS> ANSWERS = {1, 2, 2, 1, 1, 2, 2, 1, 2, 1};
    static constexpr const char* STRINGS = "quizString";

    struct Question {
        int slot = 0;
        std::string question, answer1, answer2, right;
    };

    /// From the data store's "quizString".
    QuizArr();
    /// From a string section holding `quiz` children with `item` elements (`id`, `display_name`).
    explicit QuizArr(const platform::Value& strings);

    /// The next question, taken off the front; none when the list is empty.
    std::optional<Question> givQuestion();
    size_t size() const { return questions_.size(); }
    void destroy() { questions_.clear(); }

private:
    void build(const platform::Value& strings);
    std::deque<Question> questions_;
};

}  // namespace puzzleAdventure::minigames::quiz
