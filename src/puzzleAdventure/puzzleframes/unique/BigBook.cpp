/*
 * Blocks the way out once the scheme's found animation starts, through a listener that
 * initGraphics sets and that fires once.
 */
#include "puzzleAdventure/puzzleframes/unique/BigBook.h"

#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/items/IDynamicItem.h"

namespace puzzleAdventure::puzzleframes::unique {

void BigBook::initGraphics() {
    PuzzleFrameBase::initGraphics();
    auto scheme = getItem("scheme");
    if (!scheme) {
        LogError("Close-up \"" + id + "\": its file has no item \"scheme\".");
        return;
    }
    flight_ = scheme->listen(items::FindableItem::ITEM_FOUND_ANIM_START, *this, [this](platform::Event&) {
        flight_.reset();
        enableBtnBack(false);
    });
}

void BigBook::closeView() {
    flight_.reset();
    // Has to precede the base call, which drops the close button that this switches on again.
    enableBtnBack(true);
    PuzzleFrameBase::closeView();
}

}  // namespace puzzleAdventure::puzzleframes::unique
