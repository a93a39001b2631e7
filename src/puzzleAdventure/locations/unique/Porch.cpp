/*
 * Runs the porch's film until the shelf is done and sorts out what happens when the player returns
 * from the scene or left a game half-way. Opening decides from saved states and from the
 * exitFromHO flag set by HOPorch. The film's callback hands over to the hallway, and the danger
 * there then decides whether the porch offers any work.
 */
#include "puzzleAdventure/locations/unique/Porch.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/unique/Hallway.h"
#include "puzzleAdventure/puzzleframes/unique/HintRuleCloseUps.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::locations::unique {

using tools::Constants;

namespace {
constexpr const char* CAR_DOOR_PF = "pfCableCarDoor";
constexpr const char* CAR_DOOR_BUTTON = "toCableCarDoorPF";
constexpr const char* SCENE_ID = "hoPorch";
constexpr const char* SCENE_FINAL_ITEM = "ITEM=FINAL_ITEM_0";
constexpr const char* SHELF_PF = "pfShelf";
constexpr const char* SHELF = "shelfContainer";
}  // namespace

void Porch::initGraphics() {
    LocationBase::initGraphics();
    auto scene = steps_.room(SCENE_ID);
    const bool sceneDone = scene && scene->isItemFound(SCENE_FINAL_ITEM);
    auto button = getItem(CAR_DOOR_BUTTON);
    // A game left with the scene's final item taken but the close-up not yet finished.
    if (button && button->getEnabled() && sceneDone) finishCarDoor();
    // The film's end puts the shelf into act 1, not the final state, so the film plays again at
    // each opening until the shelf is finished.
    if (!StorySteps::isIn(steps_.statedIn(SHELF_PF, SHELF), Constants::FINAL)) {
        enableAllItems(false);
        playVideo();
    }
    if (!exitFromHO) return;
    // Cleared before the ways part, so one return from the scene is answered once and an ordinary
    // opening later is not mistaken for it.
    exitFromHO = false;
    if (!sceneDone) {
        // Back to where the scene was entered.
        if (auto* flow = registry()) flow->takeWay(*this, CAR_DOOR_PF);
        return;
    }
    finishCarDoor();
}

void Porch::finishCarDoor() {
    if (auto door = std::dynamic_pointer_cast<puzzleframes::unique::CableCarDoorPF>(steps_.room(CAR_DOOR_PF)))
        door->closePF();
    StorySteps::advance(steps_.stated("closeCarDoor"));
}

void Porch::playVideo() {
    // Playing the film must not count as a visit; the mark is taken back here and once more when
    // the film ends.
    steps_.setVisited(false);
    steps_.playVideo(VIDEO_ID_1, [this] {
        // Hallway::initGraphics reads this state to block the way and bring up the danger, so it
        // has to be set before the delayed step back to the hallway.
        StorySteps::putInto(steps_.statedIn(SHELF_PF, SHELF), Constants::ACT_1);
        steps_.later(0, TIMING, [this] {
            steps_.press(Constants::BACK);
            // Called after the press on back; the hallway then waits its own 500 ms before it
            // speaks.
            if (auto hallway = std::dynamic_pointer_cast<Hallway>(steps_.room("hallway"))) hallway->showHint();
        });
        // The view showed while the film played; the porch stays unvisited until the shelf is done.
        steps_.setVisited(false);
    });
}

bool Porch::firstVisitWaits() const {
    auto hallway = steps_.room("hallway");
    auto toPorch = hallway ? hallway->getItem("toPorch") : nullptr;
    // True while the film is unseen and the hallway's way is enabled. Once the film has been shown
    // it is false, whatever the way's state; a missing hallway or button also gives false.
    return !steps_.videoShown(VIDEO_ID_1) && toPorch && toPorch->getEnabled();
}

void Porch::repairBeforeHint() {
    // Before the first visit the porch is work as it stands; nothing to mend yet.
    if (firstVisitWaits() || !steps_.isSolved(SHELF_PF)) return;
    auto danger = steps_.statedIn("hallway", "danger");
    if (!StorySteps::isIn(danger, Constants::FINAL)) StorySteps::putInto(danger, Constants::FINAL);
    // Undoes the enableAllItems(false) made when the film was started.
    enableAllItems(true);
    if (!steps_.isSolved("pfPaintingStuff"))
        if (auto painting = getItem("toPaintingStuffPF")) painting->setEnabled(true);
}

bool Porch::canDoAnything() const {
    if (firstVisitWaits()) return true;
    // With the film seen and the shelf in act 1, the hallway holds the danger in act 1, so the
    // answer is no until the danger is final; after that the base class decides.
    if (!StorySteps::isIn(steps_.statedIn("hallway", "danger"), Constants::FINAL)) return false;
    return LocationBase::canDoAnything();
}

void Porch::closeView() {
    // The same number under which the film's callback books the step back: leaving earlier drops
    // it, so back is not pressed from a closed porch.
    steps_.cancel(0);
    steps_.stopVideoListening();
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
