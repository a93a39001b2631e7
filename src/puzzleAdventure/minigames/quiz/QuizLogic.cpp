/*
 * Runs one series of questions as a loop: showNextQuestion takes a question off the list and
 * listens for clicks, onAnswer judges the click and starts the pause, and onPauseEnd goes on to
 * the next question. The loop leaves through end, either when the list is empty or when the close
 * button is clicked. end tears the object down before it calls the owner back, so the owner
 * receives a finished series of which isFalse can still be read. Any control may be missing from
 * the panel, so each is checked before use.
 */
#include "puzzleAdventure/minigames/quiz/QuizLogic.h"

#include "platform/core/LogSink.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "platform/time/TimeSource.h"
#include "platform/time/Timer.h"
#include "sdk/ui/WindowBase.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/ui/controls/ButtonInscribed.h"
#include "sdk/ui/controls/RadioButtonBase.h"
#include "sdk/ui/controls/RadioGroupBase.h"
#include "sdk/utils/timers/TimerPauseable.h"

namespace puzzleAdventure::minigames::quiz {

using platform::Event;
using sdk::ui::controls::ButtonEvent;

namespace {
// Wraps the named child of the panel in a control of type B. A missing child is logged and gives
// null, and the series carries on without that control.
template <class B>
std::shared_ptr<B> control(const platform::DisplayObjectContainer& field, const char* name) {
    auto child = field.getChildByName(name);
    if (!child) {
        platform::LogSink::write(std::string("Quiz: the question panel has no \"") + name + "\".");
        return nullptr;
    }
    return sdk::ui::WindowBase::CreateWindow<B>(platform::Value(child),
                                                platform::record({{"createdImmediately", true}}));
}

std::shared_ptr<platform::TextField> textField(const platform::DisplayObjectContainer& field, const char* name) {
    return std::dynamic_pointer_cast<platform::TextField>(field.getChildByName(name));
}

// Switches mouse input on the button's content and, if that is a container, on its children too.
// It is separate from setEnabled, which onAnswer uses to mark a wrong choice.
void takeInput(sdk::ui::controls::RadioButtonBase* button, bool on) {
    if (!button || !button->content()) return;
    button->content()->setMouseEnabled(on);
    if (auto box = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(button->content()))
        box->setMouseChildren(on);
}
}  // namespace

QuizLogic::QuizLogic(std::shared_ptr<platform::DisplayObjectContainer> gameField, std::unique_ptr<QuizArr> list,
                     std::function<void(const std::string&)> onEnd, const std::string& closeLabel)
    : field_(std::move(gameField)), list_(std::move(list)), onEnd_(std::move(onEnd)) {
    if (field_) {
        questionText_ = textField(*field_, "questionText");
        leftText_ = textField(*field_, "leftAnswerText");
        rightText_ = textField(*field_, "rightAnswerText");
        left_ = control<sdk::ui::controls::RadioButtonBase>(*field_, "leftAnswerBtn");
        right_ = control<sdk::ui::controls::RadioButtonBase>(*field_, "rightAnswerBtn");
        close_ = control<sdk::ui::controls::ButtonInscribed>(*field_, "closeBtn");
    }
    group_ = std::make_unique<sdk::ui::controls::RadioGroupBase>();
    if (left_) group_->AddRadioButton(left_);
    if (right_) group_->AddRadioButton(right_);
    if (close_) close_->setText(closeLabel);
    // Comes last because it uses the controls bound above. With an empty or null list it reaches
    // end, and so onEnd, before the constructor returns.
    showNextQuestion();
}

QuizLogic::~QuizLogic() { destroy(); }

void QuizLogic::stopListening() {
    leftClick_.reset();
    rightClick_.reset();
    closeClick_.reset();
}

void QuizLogic::showNextQuestion() {
    // Input and listeners go off before the list is asked, so they stay off when there is no
    // further question.
    takeInput(left_.get(), false);
    takeInput(right_.get(), false);
    stopListening();
    current_ = list_ ? list_->givQuestion() : std::nullopt;
    if (!current_) {
        end(END_QUESTIONS);
        return;
    }
    ++asked_;
    for (auto* button : {left_.get(), right_.get()}) {
        if (!button) continue;
        // Undoes what the last answer left behind: a wrong choice was disabled, the chosen button
        // may be checked, and the other one had its input taken away.
        button->setEnabled(true);
        button->setChecked(false);
        takeInput(button, true);
    }
    if (left_) leftClick_ = left_->listen(ButtonEvent::CLICK, *this, [this](Event&) { onAnswer(true); });
    if (right_) rightClick_ = right_->listen(ButtonEvent::CLICK, *this, [this](Event&) { onAnswer(false); });
    if (close_) closeClick_ = close_->listen(ButtonEvent::CLICK, *this, [this](Event&) { onClose(); });
    if (questionText_) questionText_->setText(current_->question);
    if (leftText_) leftText_->setText(current_->answer1);
    if (rightText_) rightText_->setText(current_->answer2);
}

void QuizLogic::onAnswer(bool left) {
    // One answer per question: while pause_ is set, a further click is ignored.
    if (!current_ || pause_) return;
    auto& chosen = left ? left_ : right_;
    takeInput((left ? right_ : left_).get(), false);
    // This drops the close button's listener as well, so the series cannot be closed during the
    // pause; showNextQuestion listens again.
    stopListening();
    const std::string& answer = left ? current_->answer1 : current_->answer2;
    // Answers are compared by their text, not by side. In slot 1 the key is 2, so right holds
    // answer2, and a click on the left gives answer1 and counts as wrong. If both texts are equal,
    // either side is right.
    wrongPending_ = answer != current_->right;
    platform::LogSink::write("Quiz: slot " + std::to_string(current_->slot) + " answered " +
                             (wrongPending_ ? "wrongly." : "rightly."));
    if (wrongPending_ && chosen) chosen->setEnabled(false);
    pause_ = std::make_shared<sdk::utils::timers::TimerPauseable>(PAUSE_TIME, "game_pause", 1);
    pauseEnd_ = pause_->listen(platform::TimerEvent::TIMER, *this, [this](Event&) { onPauseEnd(); });
    pause_->start();
}

void QuizLogic::onPauseEnd() {
    pauseEnd_.reset();
    // The timer is still announcing; it goes once that is over.
    if (auto timer = std::move(pause_)) {
        timer->stop();
        platform::callLater(1, [timer] {});
    }
    // A single wrong answer marks the whole series; later right answers do not clear it.
    if (wrongPending_) isFalse = true;
    wrongPending_ = false;
    showNextQuestion();
}

void QuizLogic::onClose() { end(CLOSE_GAME); }

void QuizLogic::end(const char* kind) {
    platform::LogSink::write(std::string("Quiz: the series ends (") + kind + ").");
    if (list_) list_->destroy();
    // Copied because destroy empties onEnd_. The call comes last, so the callback finds the series
    // already torn down.
    auto onEnd = onEnd_;
    destroy();
    if (onEnd) onEnd(kind);
}

// May run more than once, as it does when the destructor follows end: each member is moved out or
// reset, so a second pass finds nothing to do. isFalse and asked_ keep their values for the owner.
void QuizLogic::destroy() {
    stopListening();
    pauseEnd_.reset();
    if (auto timer = std::move(pause_)) timer->Destroy();
    if (group_) {
        group_->Destroy();
        group_.reset();
    }
    for (auto* button : {&left_, &right_})
        if (auto b = std::move(*button); b && !b->destroyed()) b->Destroy(false);
    if (auto b = std::move(close_); b && !b->destroyed()) b->Destroy(false);
    current_.reset();
    list_.reset();
    questionText_.reset();
    leftText_.reset();
    rightText_.reset();
    onEnd_ = nullptr;
}

}  // namespace puzzleAdventure::minigames::quiz
