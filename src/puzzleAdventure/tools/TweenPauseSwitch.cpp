/*
 * Carries the game's pause event and the journal's open state into the flag words of both tweener
 * singletons. The bus calls `onPause`, which hands the event's boolean to `setPaused`; the static
 * setters can also be called directly, since the switch keeps no state of its own.
 */
#include "puzzleAdventure/tools/TweenPauseSwitch.h"

#include "basegame/script/events/GameEvent.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "puzzleAdventure/tools/PropertyChangerByArray.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"

namespace puzzleAdventure::tools {

using basegame::script::events::GameEvent;

TweenPauseSwitch::TweenPauseSwitch() {
    sdk::managers::GlobalEventMgr::GetInstance().addEventListener(
        GameEvent::PAUSE, platform::Handler::of(this, &TweenPauseSwitch::onPause));
}

TweenPauseSwitch::~TweenPauseSwitch() {
    // Names the same event and handler as the constructor, because the bus would otherwise keep a
    // handler bound to a destroyed object.
    sdk::managers::GlobalEventMgr::GetInstance().removeEventListener(
        GameEvent::PAUSE, platform::Handler::of(this, &TweenPauseSwitch::onPause));
}

void TweenPauseSwitch::setPaused(bool paused) {
    for (TweenerBase* tweener : {static_cast<TweenerBase*>(&PropertyChanger::getInstance()),
                                 static_cast<TweenerBase*>(&PropertyChangerByArray::getInstance())}) {
        // The two bits swap: from the registered word 9, pausing gives 10 and resuming gives 9
        // again.
        tweener->setFlag(TweenerBase::FLAG_PAUSE, paused);
        tweener->setFlag(TweenerBase::FLAG_IN_GAME, !paused);
    }
}

void TweenPauseSwitch::setBook(bool open) {
    PropertyChanger::getInstance().setFlag(TweenerBase::FLAG_BOOK, open);
    PropertyChangerByArray::getInstance().setFlag(TweenerBase::FLAG_BOOK, open);
}

void TweenPauseSwitch::onPause(platform::Event& event) {
    if (auto* trans = dynamic_cast<sdk::events::EventTrans*>(&event)) setPaused(trans->data().asBool());
}

}  // namespace puzzleAdventure::tools
