/*
 * Polls the label of a looping clip on a timer and steps an item on when the clip shows the target
 * label while the item waits at ACT_2. The timer starts at opening, stops and starts with the book
 * event, and is destroyed at closing. The hint and the check for something to do treat the same
 * waiting state as a case of their own.
 */
#include "puzzleAdventure/puzzleframes/unique/Pier.h"

#include "platform/display/MovieClip.h"
#include "platform/time/Timer.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/minigames/book/BookLogic.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/SoundConstants.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/utils/timers/TimerPauseable.h"

namespace puzzleAdventure::puzzleframes::unique {

using namespace closeUpItems;
using tools::Constants;

Pier::Pier() = default;
Pier::~Pier() {
    // closeView() empties stepTimer_, so this acts only on a close-up destroyed while still open.
    if (stepTimer_) stepTimer_->Destroy();
}

void Pier::initGraphics() {
    PuzzleFrameBase::initGraphics();
    book_ = sdk::managers::GlobalEventMgr::GetInstance().listen(minigames::book::BookLogic::BOOK_OPENED, *this,
                                                                [this](platform::Event& e) { openBook(e); });
    auto room = roomClip();
    fish_ = room ? std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName(FISH)) : nullptr;
    if (!fish_) LogError("Close-up \"" + id + "\": its picture has no fish \"" + FISH + "\"; nothing can be caught.");
    pierContainer_ = stated(*this, "pierContainer");
    hintPointer_.create(*this, room);
    stepTimer_ = std::make_shared<sdk::utils::timers::TimerPauseable>(Constants::GAME_FPS,
                                                                      gamePanel::GamePanelLogic::GAME_PAUSE);
    tick_ = stepTimer_->listen(platform::TimerEvent::TIMER, *this, [this](platform::Event&) { onStepAnim(); });
    stepTimer_->start();
    loop_ = sound::PlayersMgr::instance().playSound(tools::SoundConstants::SND234, 0, 0);
}

bool Pier::netWaits() const { return labelOf(pierContainer_) == Constants::ACT_2; }

void Pier::onStepAnim() {
    // The label is read once per tick, so a catch needs a tick to fall while the clip shows
    // TARGET_LABEL. Once the item has left ACT_2, netWaits() is false and later ticks do nothing.
    if (!fish_ || !netWaits() || fish_->currentLabel() != TARGET_LABEL) return;
    fish_->stop();
    fish_->setVisible(false);
    stepOn(pierContainer_);
}

void Pier::openBook(platform::Event& event) {
    auto* trans = dynamic_cast<sdk::events::EventTrans*>(&event);
    if (!trans || !stepTimer_) return;
    // Truthy data holds the ticks back, so a fish passing the target meanwhile is not caught.
    if (trans->data().truthy()) stepTimer_->stop();
    else stepTimer_->start();
}

void Pier::onEnabledHintClick() {
    if (netWaits()) {
        hintPointer_.show(*this, HINT_X, HINT_Y);
        return;
    }
    PuzzleFrameBase::onEnabledHintClick();
}

bool Pier::canDoAnything() const {
    // pierContainer_ is empty while the close-up is closed; the item is then fetched by name.
    auto container =
        pierContainer_ ? pierContainer_ : std::dynamic_pointer_cast<items::StatedItem>(getItem("pierContainer"));
    // The catch comes from the timer and not from a click on an item, so this state is answered
    // before the base is asked.
    if (labelOf(container) == Constants::ACT_2 && !isSolved()) return true;
    return PuzzleFrameBase::canDoAnything();
}

void Pier::closeView() {
    hintPointer_.remove();
    // The book and tick handles go before the timer and the fish, so neither event can reach
    // members that are being cleared.
    book_.reset();
    tick_.reset();
    if (stepTimer_) {
        stepTimer_->Destroy();
        stepTimer_.reset();
    }
    fish_.reset();
    if (loop_) sdk::managers::SoundMgr::GetInstance().StopSound(loop_);
    loop_.reset();
    pierContainer_.reset();
    PuzzleFrameBase::closeView();
    // The segments stop with the view; what they would have done happens now.
    settleAutomaticStates(*this);
}

}  // namespace puzzleAdventure::puzzleframes::unique
