#pragma once
// One series of the quiz: shows a question on the question panel, takes the answer, waits
// 1500 ms (a pausable delay, so a paused game never advances it) and goes on. A wrong answer
// is only remembered in `isFalse`; the series runs to its end or to the close button.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/quiz/QuizArr.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class DisplayObjectContainer;
class TextField;
}  // namespace platform
namespace sdk::ui::controls {
class ButtonInscribed;
class RadioButtonBase;
class RadioGroupBase;
}  // namespace sdk::ui::controls
namespace sdk::utils::timers {
class TimerPauseable;
}

namespace puzzleAdventure::minigames::quiz {

class QuizLogic : public sdk::core::BaseObject {
public:
    static constexpr unsigned PAUSE_TIME = 1500;
    static constexpr const char* CLOSE_GAME = "closeGame";
    static constexpr const char* END_QUESTIONS = "endQuestions";

    /// `onEnd(kind)` ends the series ("closeGame" or "endQuestions"); `closeLabel` labels the
    /// close button. The first question is shown at once.
    QuizLogic(std::shared_ptr<platform::DisplayObjectContainer> gameField, std::unique_ptr<QuizArr> list,
              std::function<void(const std::string& kind)> onEnd, const std::string& closeLabel);
    ~QuizLogic() override;

    bool isFalse = false;

    void destroy();
    /// The question on screen, none between series.
    const std::optional<QuizArr::Question>& current() const { return current_; }
    /// True while the 1500 ms pause after an answer runs.
    bool pausing() const { return pause_ != nullptr; }
    /// Questions shown in this series.
    int asked() const { return asked_; }

private:
    void showNextQuestion();
    void onAnswer(bool left);
    void onPauseEnd();
    void onClose();
    void stopListening();
    void end(const char* kind);

    std::shared_ptr<platform::DisplayObjectContainer> field_;
    std::unique_ptr<QuizArr> list_;
    std::function<void(const std::string&)> onEnd_;
    std::optional<QuizArr::Question> current_;
    std::shared_ptr<sdk::ui::controls::RadioButtonBase> left_, right_;
    std::unique_ptr<sdk::ui::controls::RadioGroupBase> group_;
    std::shared_ptr<sdk::ui::controls::ButtonInscribed> close_;
    std::shared_ptr<platform::TextField> questionText_, leftText_, rightText_;
    std::shared_ptr<sdk::utils::timers::TimerPauseable> pause_;
    platform::ListenerHandle leftClick_, rightClick_, closeClick_, pauseEnd_;
    bool wrongPending_ = false;
    int asked_ = 0;
};

}  // namespace puzzleAdventure::minigames::quiz
