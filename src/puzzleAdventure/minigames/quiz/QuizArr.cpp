#include "puzzleAdventure/minigames/quiz/QuizArr.h"

#include <map>

#include "platform/core/LogSink.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"

namespace puzzleAdventure::minigames::quiz {

namespace {
// Bounds what an untrusted string table may make us read.
constexpr size_t kMaxItems = 1000;
}  // namespace

QuizArr::QuizArr() { build(sdk::managers::DataMgr::GetInstance().GetData(STRINGS)); }

QuizArr::QuizArr(const platform::Value& strings) { build(strings); }

void QuizArr::build(const platform::Value& strings) {
    auto section = sdk::data::Xml::from(strings);
    if (!section) {
        platform::LogSink::write("Quiz: no \"quizString\" texts; the quiz has no questions.");
        return;
    }
    // The base and the chapter tables may each bring a `quiz` list; the first text of an id wins.
    std::map<std::string, std::string> texts;
    size_t read = 0;
    for (pugi::xml_node quiz : section->node().children("quiz"))
        for (pugi::xml_node item : quiz.children("item")) {
            if (++read > kMaxItems) break;
            texts.emplace(item.attribute("id").as_string(), item.attribute("display_name").as_string());
        }
    if (read > kMaxItems) platform::LogSink::write("Quiz: more than 1000 texts; the rest is left out.");
    auto text = [&](const std::string& id) {
        auto found = texts.find(id);
        return found == texts.end() ? std::string() : found->second;
    };
    for (int i = 0; i < QUESTIONS; ++i) {
        const std::string n = std::to_string(i);
        Question q{i, text("question" + n), text("answer" + n + "_1"), text("answer" + n + "_2"), {}};
        // A slot without a question is skipped; the later slots are still asked.
        if (q.question.empty()) {
            platform::LogSink::write("Quiz: slot " + n + " has no question; it is skipped.");
            continue;
        }
        q.right = ANSWERS[size_t(i)] == 1 ? q.answer1 : q.answer2;
        questions_.push_back(std::move(q));
    }
}

std::optional<QuizArr::Question> QuizArr::givQuestion() {
    if (questions_.empty()) return std::nullopt;
    Question q = std::move(questions_.front());
    questions_.pop_front();
    return q;
}

}  // namespace puzzleAdventure::minigames::quiz
