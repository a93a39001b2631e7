/*
 * Connects the bag, the seat lock and the car door to tutorial steps and to the way out. Winning
 * the bag or finishing the lock raises a tutorial event, while a change of "wildGrass" plays the
 * film, after which a delayed press leads to the agent's mind. Delayed steps run in numbered slots
 * that closeView() cancels together.
 */
#include "puzzleAdventure/locations/unique/CablewayCar.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/hint/HintLogic.h"
#include "puzzleAdventure/minigames/MinigameBase.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::locations::unique {

using items::StatedItem;

void CablewayCar::initGraphics() {
    LocationBase::initGraphics();
    // Only an unvisited room sets the hint count, so coming back does not reset it to 1.
    if (!steps_.visited())
        if (auto* hints = getHintLogic()) hints->setHintsCount(1);
    wildGrass = steps_.stated("wildGrass");
    if (StorySteps::isIn(wildGrass, tools::Constants::FINAL)) {
        // The door was opened before: the way goes on to the agent's mind.
        steps_.later(0, TIMING, [this] { steps_.press(TO_AGENTS_MIND); });
        // Nothing below is set up in this case: no listeners and no tutorial steps, only the
        // pending press.
        return;
    }
    pfBag = steps_.room("pfBag");
    if (pfBag)
        bagWon_ = pfBag->listen(minigames::MinigameBase::MINIGAME_WIN, *this, [this](platform::Event&) {
            if (steps_.tutorialOn()) showTutorialLater(2, "lockpick");
        });
    if (wildGrass)
        wildGrassChanged_ =
            wildGrass->listen(StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) { onCarDoorWin(); });
    seatLock = steps_.stated("seatLock");
    if (seatLock) {
        seatLockChanged_ = seatLock->listen(StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) {
            if (!StorySteps::isIn(seatLock, tools::Constants::FINAL)) return;
            // The lock's step is raised once per opening from here, even if the lock changes
            // again.
            seatLockChanged_.reset();
            if (steps_.tutorialOn()) steps_.tutorialEvent("cart");
        });
        // A lock finished before this opening sends no change, so its tutorial step is raised
        // directly.
        if (StorySteps::isIn(seatLock, tools::Constants::FINAL) && steps_.tutorialOn()) steps_.tutorialEvent("cart");
    }
    auto scene = steps_.room(SCENE_ID);
    if (scene && scene->isItemFound("ITEM=FINAL_ITEM_1")) showTutorialLater(0, "cablewayCar2");
}

void CablewayCar::showTutorialLater(int slot, const char* event) {
    // The name is copied into a string that the delayed call owns. The tutorial is checked again
    // when the delay ends, as it may have been turned off meanwhile.
    const std::string name = event;
    steps_.later(slot, TIMING, [this, name] {
        if (steps_.tutorialOn()) steps_.tutorialEvent(name);
    });
}

void CablewayCar::onCarDoorWin() { playVideo(); }

void CablewayCar::playVideo() {
    steps_.playVideo(VIDEO_ID, [this] { steps_.later(0, TIMING, [this] { steps_.press(TO_AGENTS_MIND); }); });
}

// Each listener is dropped before the item or room it listens to is let go, and the delayed steps
// are cancelled so that none runs on a closed room.
void CablewayCar::closeView() {
    bagWon_.reset();
    pfBag.reset();
    wildGrassChanged_.reset();
    wildGrass.reset();
    seatLockChanged_.reset();
    seatLock.reset();
    steps_.cancelAll();
    steps_.stopVideoListening();
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
