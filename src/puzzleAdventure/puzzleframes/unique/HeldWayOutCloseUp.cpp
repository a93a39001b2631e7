/*
 * Disables the back button when the prize starts to fly and enables it again at closing.
 */
#include "puzzleAdventure/puzzleframes/unique/HeldWayOutCloseUp.h"

#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/items/IDynamicItem.h"

namespace puzzleAdventure::puzzleframes::unique {

void HeldWayOutCloseUp::initGraphics() {
    PuzzleFrameBase::initGraphics();
    auto prize = getItem(prize_);
    if (!prize) {
        LogError("Close-up \"" + id + "\": its file has no item \"" + prize_ + "\".");
        return;
    }
    flight_ = prize->listen(items::FindableItem::ITEM_FOUND_ANIM_START, *this, [this](platform::Event&) {
        flight_.reset();
        // `holdsWayOut` is asked as the flight starts, not at opening, so an override can answer
        // from the state at that moment.
        if (holdsWayOut()) enableBtnBack(false);
    });
}

void HeldWayOutCloseUp::closeView() {
    flight_.reset();
    // Done unconditionally, so closing in mid-flight does not leave the button disabled.
    enableBtnBack(true);
    PuzzleFrameBase::closeView();
}

}  // namespace puzzleAdventure::puzzleframes::unique
