/*
 * Lets a button win a minigame that otherwise runs on ActivatingMinigame. A win is recorded first,
 * then the final animation plays if there is one, and onFinalAnimEnd passes on to the base class's
 * ending. Replay and skip work on the room's items: the first resets their states, the second
 * hands out goal rewards not yet taken.
 */
#include "puzzleAdventure/standIns/SampleMinigame.h"

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/items/MovedToInventoryItem.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationViewBase.h"

namespace puzzleAdventure::standIns {

void SampleMinigame::initGraphics() {
    ActivatingMinigame::initGraphics();
    auto scene = view ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(view->content()) : nullptr;
    if (!scene) return;
    if (auto title = std::dynamic_pointer_cast<platform::TextField>(scene->getChildByName(TITLE)))
        title->setText("Minigame \"" + id + "\"");
    auto room = view->getLocationMov();
    if (auto button = room ? room->getChildByName(WIN_BUTTON) : nullptr)
        winClick_ = button->listen(platform::MouseEvent::CLICK, *this, [this](platform::Event&) { win(); });
}

void SampleMinigame::win() {
    // Only in the puzzle, once: an unfilled two-stage minigame is a scene.
    if (!needHideInventory() && !isPuzzleFrame()) return;
    // A further click while the final animation still runs must not win the game a second time.
    if (isSolved() || bFinalAnimIsPlaying) return;
    Log("Minigame stand-in \"" + id + "\" won.");
    winGame();
    if (finalAnimItem()) {
        hideBtnReplay();
        playFinalAnim();
    } else {
        onFinalAnimEnd();
    }
}

// This can run twice for one win. With the final item unfound in an open view outside free mode,
// the first pass starts the animation and returns; the next finds the item found and goes on to
// the base class. Without a final item the first pass goes straight there.
void SampleMinigame::onFinalAnimEnd() {
    auto final = finalAnimItem();
    if (!freeMode && !bFinalAnimIsPlaying && isOpen() && final && !final->isFound()) {
        hideBtnReplay();
        playFinalAnim();  // its "itemFound" comes back here, the item found
        return;
    }
    ActivatingMinigame::onFinalAnimEnd();
}

void SampleMinigame::setFinalStates() {
    // Without this a skipped minigame keeps the goal item the player never took (the clock's
    // key), and whatever waits for that item can never be done.
    const auto& goals = getItemsToFind();
    auto* profile = profileRecord();
    auto* inventory = profile ? profile->getInventoryData() : nullptr;
    if (!goals || !inventory) return;
    for (const ItemToFind& goal : *goals) {
        auto taken = std::dynamic_pointer_cast<items::MovedToInventoryItem>(getItem(goal.name));
        // Goals already found, already playing their animation or naming no item are passed over,
        // so a reward given or under way is not added again.
        if (!taken || taken->isFound() || taken->isAnimationPlayed() || taken->itemToAddName.empty()) continue;
        Log("Minigame \"" + id + "\": skipped, its goal \"" + goal.name + "\" gives \"" + taken->itemToAddName + "\".");
        inventory->addItem(taken->itemToAddName);
        // With the name emptied, a second call skips this goal and the item has nothing left to
        // give.
        taken->itemToAddName.clear();
    }
}

void SampleMinigame::replay() {
    Log("Minigame stand-in \"" + id + "\" starts again.");
    auto group = getHItemByGroups().find(NODE_ITEMS);
    if (group == getHItemByGroups().end()) return;
    for (const Item& item : group->second) {
        auto stated = std::dynamic_pointer_cast<items::StatedItem>(item);
        if (!stated || stated->isFound() || stated->getName() == FINAL_ANIM) continue;
        // Items already at state 0 are left as they are instead of being activated anew.
        if (stated->getStateIndex() > 0) stated->activateNextState(0);
    }
}

void SampleMinigame::closeView() {
    winClick_.reset();
    ActivatingMinigame::closeView();
}

}  // namespace puzzleAdventure::standIns
