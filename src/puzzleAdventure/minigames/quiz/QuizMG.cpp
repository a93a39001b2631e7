/*
 * Hosts the quiz in a window: attachView finds the picture's parts and starts a series, and
 * surveyPerformed decides what follows its end. Closing by the button leads straight to closeView,
 * a series with a wrong answer offers a retry, and one without plays the firework and earns the
 * achievement. isClose_ is the permission closeView needs to remove the view, and it is used up by
 * doing so. When the view announces its removal, onViewRemoving passes that on to the quiz's own
 * listeners.
 */
#include "puzzleAdventure/minigames/quiz/QuizMG.h"

#include "native/Pellacord.h"
#include "platform/core/LogSink.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/minigames/quiz/QuizLogic.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "sdk/data/Xml.h"
#include "sdk/events/EventTrans.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/AnimationMgr.h"
#include "sdk/ui/WindowBase.h"

namespace puzzleAdventure::minigames::quiz {

using platform::Event;

QuizMG::~QuizMG() {
    // The logic's end callback holds a plain pointer to this quiz; destroy empties that callback,
    // so it cannot reach a quiz that is gone.
    if (logic_) logic_->destroy();
    releaseView();
}

void QuizMG::setParams(const std::string& id, const std::string& packagePath) {
    id_ = id;
    packagePath_ = packagePath;
}

void QuizMG::initializeItems(const platform::Value& document, bool loadSave) {
    // The quiz has no scene items, no rewards and no record: its room file is only checked.
    if (!sdk::data::Xml::from(document)) LogError("Quiz \"" + id_ + "\": no room file; it runs without one.");
    if (loadSave) Log("Quiz \"" + id_ + "\": it keeps no record; none is read.");
}

// Without a getString service each text is empty, and the quiz still runs.
std::string QuizMG::text(const std::string& section, const std::string& key) const {
    return services_.getString ? services_.getString(section, key) : std::string();
}

void QuizMG::attachView(std::shared_ptr<sdk::ui::WindowBase> view) {
    // A view from an earlier call is destroyed first, without being announced as a removal.
    releaseView();
    view_ = std::move(view);
    if (!view_) return;
    viewRemoved_ = view_->listen(sdk::events::WindowEvent::REMOVE, *this, [this](Event&) { onViewRemoving(); });
    native::Pellacord::getInstance().reportGameEvent("logMiniGameStart", id_);

    auto content = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(view_->content());
    auto room = content ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(content->getChildByName("room"))
                        : nullptr;
    // The parts are looked up in the \"room\" child if there is one, otherwise in the content
    // itself.
    picture_ = room ? room : content;
    if (!picture_) {
        LogError("Quiz \"" + id_ + "\": no picture to show.");
        return;
    }
    gameField_ = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(picture_->getChildByName("gameField"));
    firework_ = std::dynamic_pointer_cast<platform::MovieClip>(picture_->getChildByName("firework"));
    if (firework_) firework_->gotoAndStop(1);
    if (!gameField_) LogError("Quiz \"" + id_ + "\": the picture has no \"gameField\"; no question can be shown.");

    startSeries();
    if (gameField_) {
        auto field = [&](const char* name) {
            return std::dynamic_pointer_cast<platform::TextField>(gameField_->getChildByName(name));
        };
        if (auto caption = field("txtCaption")) tools::Auxx::setText(*caption, text("QuizConfirm", "quizTitle"));
        if (auto hint = field("bottomText")) tools::Auxx::setText(*hint, text("QuizConfirm", "quizHint"));
    }
    startX = picture_->x();
    picture_->setX(startX - SHIFT_X);
}

void QuizMG::startSeries() {
    if (services_.showPanel) {
        services_.showPanel(false);
        // Remembers that this quiz hid the panel, so closeView shows it again only in that case. A
        // retry comes through here while the panel is still hidden, and one showPanel(true) at the
        // close is enough.
        panelHidden_ = true;
    }
    auto list = std::make_unique<QuizArr>();
    // The list is checked before a QuizLogic is made, because with an empty list its constructor
    // would report the end before logic_ is assigned.
    if (list->size() == 0 || !gameField_) {
        // Nothing to ask (or nowhere to ask it), nothing to earn: the quiz closes and the titles follow.
        LogError("Quiz \"" + id_ + "\": no questions; it closes without an award.");
        isClose_ = true;
        // Delayed by a tick because attachView may still be running and goes on to use gameField_
        // and picture_. The lifetime ties the call to this quiz.
        platform::callLater(
            1, [this] { closeView(); }, lifetime());
        return;
    }
    logic_ = std::make_shared<QuizLogic>(
        gameField_, std::move(list), [this](const std::string& kind) { surveyPerformed(kind); },
        text("GamePanel", "quizCloseBtn"));
}

void QuizMG::surveyPerformed(const std::string& kind) {
    isClose_ = true;
    // The logic is announcing its own end: it goes once that is over.
    auto ended = std::move(logic_);
    platform::callLater(1, [ended] {});
    if (kind == QuizLogic::CLOSE_GAME) {
        closeView();
        return;
    }
    if (ended && ended->isFalse) {
        ended->isFalse = false;
        retryBox_ = services_.confirmYesNo ? services_.confirmYesNo(text("QuizConfirm", "questionAgain")) : nullptr;
        // With no box to ask in, the quiz closes as if the answer were no, and without the
        // achievement.
        if (!retryBox_) {
            clean();
            closeView();
            return;
        }
        retryClosed_ = retryBox_->listen(sdk::events::WindowEvent::REMOVE, *this, [this](Event& e) {
            auto* removing = dynamic_cast<sdk::events::EventTrans*>(&e);
            // Whatever is not the string \"btnYes\", including a removal that carries no string,
            // counts as no.
            onRetryAnswer(removing && removing->data().isString() ? removing->data().asString() : std::string());
        });
        return;
    }
    if (gameField_) gameField_->setVisible(false);
    // Permission is withdrawn while the firework plays, so a closeView in the meantime leaves the
    // view in place; onFireworkEnd gives it back.
    isClose_ = false;
    if (!firework_) {
        onFireworkEnd();
        return;
    }
    // Plays the clip once through its whole range: a firework of 40 frames gets \"1..40\". The
    // callback checks alive first, since the quiz may be gone before the clip ends.
    sdk::managers::AnimationMgr::GetInstance().Play(
        firework_, platform::record({{"frames", "1.." + std::to_string(firework_->totalFrames())}}),
        [alive = lifetime().watch(), this](const auto&) {
            if (!alive.expired()) onFireworkEnd();
        });
}

void QuizMG::onRetryAnswer(const std::string& answer) {
    retryClosed_.reset();
    // Dropped before either path goes on: closeView would otherwise find the box and withdraw the
    // permission that surveyPerformed gave.
    retryBox_.reset();
    if (answer == "btnYes") {
        if (gameField_) gameField_->setVisible(true);
        isClose_ = false;
        // A retry builds a new list and a new logic, so it starts again at the first question with
        // no wrong answer recorded.
        startSeries();
        return;
    }
    clean();
    closeView();
}

// The one place that grants the achievement, reached when the questions ran out with none answered
// wrongly, whether or not there is a firework clip.
void QuizMG::onFireworkEnd() {
    isClose_ = true;
    tools::GameProbe::get().addAchievement(int(PROFESSIONAL));
    clean();
    closeView();
}

// For the way out only: it lets go of gameField_, and without that startSeries has nowhere to ask
// a question.
void QuizMG::clean() {
    if (auto logic = std::move(logic_)) logic->destroy();
    if (gameField_) gameField_->setVisible(false);
    gameField_.reset();
}

void QuizMG::closeView() {
    if (retryBox_) {
        // A box that is still open withdraws the permission: the box is removed, the firework and
        // panel are dealt with, and the view stays.
        isClose_ = false;
        retryClosed_.reset();
        auto box = std::move(retryBox_);
        if (!box->destroyed()) box->RemoveWindow();
    }
    if (firework_) {
        sdk::managers::AnimationMgr::GetInstance().Stop(firework_);
        firework_.reset();
    }
    if (panelHidden_ && services_.showPanel) services_.showPanel(true);
    panelHidden_ = false;
    // A close that finds no permission leaves the view in place.
    if (!isClose_) return;
    // Cleared before the removal, so a closeView called from one of its listeners does not remove
    // the view a second time.
    isClose_ = false;
    if (view_ && !view_->destroyed()) view_->RemoveWindow();
}

void QuizMG::destroy() {
    if (auto logic = std::move(logic_)) logic->destroy();
    releaseView();
}

void QuizMG::onViewRemoving() {
    auto keep = shared_from_this();  // a listener may drop the quiz while it announces
    // One removal is passed on once; the listener is gone before the quiz's own event goes out.
    viewRemoved_.reset();
    sdk::events::WindowEvent closing(sdk::events::WindowEvent::REMOVE);
    dispatchEvent(closing);
}

void QuizMG::releaseView() {
    // The view's listener goes first, so destroying the view below does not make the quiz announce
    // a removal.
    viewRemoved_.reset();
    if (auto box = std::move(retryBox_); box && !box->destroyed()) box->Destroy();
    retryClosed_.reset();
    auto view = std::move(view_);
    if (view && !view->destroyed()) view->Destroy();
    picture_.reset();
    gameField_.reset();
    firework_.reset();
}

}  // namespace puzzleAdventure::minigames::quiz
