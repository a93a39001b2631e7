#include "puzzleAdventure/puzzleframes/unique/Bag.h"

#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/items/IDynamicItem.h"

namespace puzzleAdventure::puzzleframes::unique {

void Bag::initGraphics() {
    PuzzleFrameBase::initGraphics();
    auto lockpick = getItem("lockpick");
    if (!lockpick) {
        LogError("Close-up \"" + id + "\": its file has no item \"lockpick\".");
        return;
    }
    flight_ = lockpick->listen(items::FindableItem::ITEM_FOUND_ANIM_START, *this,
                               [this](platform::Event&) { onLockpickFlies(); });
}

void Bag::onLockpickFlies() {
    auto* guide = tutorial();
    if (guide && guide->enabled) enableBtnBack(false);
}

void Bag::closeView() {
    flight_.reset();
    enableBtnBack(true);
    PuzzleFrameBase::closeView();
}

}  // namespace puzzleAdventure::puzzleframes::unique
