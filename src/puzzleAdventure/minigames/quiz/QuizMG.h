#pragma once
// The end-of-story quiz: ten two-choice questions after the outro. A series without a wrong
// answer plays the firework and grants the professional award; a wrong answer asks whether to
// try again from the first question. However it ends, closing the quiz leads to the titles.
//
// The game window builds it by class name outside the room list, hands it its screen and the
// few services it needs, and waits for "window_removing" on it:
//
//   auto quiz = ClassRegistry::instance().create<QuizMG>(QuizMG::CLASS_NAME);
//   quiz->setParams("mgQuiz", packagePath);
//   quiz->setServices({getString, confirmYesNo, showPanel});
//   quiz->attachView(view);   // the view's content holds the picture "room"

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Value.h"
#include "platform/events/ListenerHandle.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class DisplayObjectContainer;
class MovieClip;
}  // namespace platform
namespace sdk::ui {
class WindowBase;
}

namespace puzzleAdventure::minigames::quiz {

class QuizLogic;

class QuizMG : public sdk::core::BaseObject {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.minigames.quiz.QuizMG";
    static constexpr const char* WINDOW_REMOVING = "window_removing";
    static constexpr unsigned PROFESSIONAL = 13;
    /// Half the difference between the drawn width 1280 and the layout width 1024.
    static constexpr double SHIFT_X = 128;

    struct Services {
        std::function<std::string(const std::string& section, const std::string& key)> getString;
        /// A yes/no box with the message; it sends "window_removing" with the pressed button's name.
        std::function<std::shared_ptr<sdk::ui::WindowBase>(const std::string& message)> confirmYesNo;
        /// Shows or hides the game panel the quiz runs over; none without one.
        std::function<void(bool visible)> showPanel;
    };

    ~QuizMG() override;

    void setParams(const std::string& id, const std::string& packagePath);
    void setServices(Services services) { services_ = std::move(services); }
    /// The room file (the quiz's has no items); no record is ever read.
    void initializeItems(const platform::Value& document, bool loadSave = false);
    /// Binds the view and builds the screen on its picture; the first series starts at once.
    void attachView(std::shared_ptr<sdk::ui::WindowBase> view);

    /// A series ended: "closeGame" (the close button) or "endQuestions".
    void surveyPerformed(const std::string& kind);
    /// Drops the logic and the list and hides the question panel.
    void clean();
    /// Takes down the retry box and the firework; the view closes only while `isClose` is set.
    void closeView();
    /// Releases the view without announcing anything.
    void destroy();

    bool isClose() const { return isClose_; }
    void setIsClose(bool on) { isClose_ = on; }

    const std::string& getId() const { return id_; }
    const std::string& packagePath() const { return packagePath_; }
    sdk::ui::WindowBase* getView() const { return view_.get(); }
    QuizLogic* logic() const { return logic_.get(); }
    sdk::ui::WindowBase* retryBox() const { return retryBox_.get(); }
    platform::MovieClip* firework() const { return firework_.get(); }
    const std::shared_ptr<platform::DisplayObjectContainer>& gameField() const { return gameField_; }

private:
    void startSeries();
    void onRetryAnswer(const std::string& answer);
    void onFireworkEnd();
    void onViewRemoving();
    void releaseView();
    std::string text(const std::string& section, const std::string& key) const;

    std::string id_;
    std::string packagePath_;
    Services services_;
    std::shared_ptr<sdk::ui::WindowBase> view_;
    std::shared_ptr<platform::DisplayObjectContainer> picture_;
    std::shared_ptr<platform::DisplayObjectContainer> gameField_;
    std::shared_ptr<platform::MovieClip> firework_;
    std::shared_ptr<QuizLogic> logic_;
    std::shared_ptr<sdk::ui::WindowBase> retryBox_;
    platform::ListenerHandle viewRemoved_, retryClosed_;
    bool isClose_ = false;
    bool panelHidden_ = false;
    double startX = 0;
};

}  // namespace puzzleAdventure::minigames::quiz
