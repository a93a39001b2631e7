/*
 * Listens to the pickaxe container's label and closes the view by itself when that label becomes
 * ACT_1 while the view is open.
 */
#include "Brimwald/script/puzzleframes/WagonPF.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"
#include "puzzleAdventure/tools/Constants.h"

namespace Brimwald::script::puzzleframes {

using namespace puzzleAdventure::puzzleframes::unique::closeUpItems;
using puzzleAdventure::items::StatedItem;
using puzzleAdventure::tools::Constants;

void WagonPF::initGraphics() {
    PuzzleFrameBase::initGraphics();
    pickaxeContainer = stated(*this, "pickaxeContainer");
    // Without the item nothing is listened to, and the view doesn't close by itself.
    if (pickaxeContainer)
        changed_ = pickaxeContainer->listen(StatedItem::LABEL_CHANGED_EVENT, *this,
                                            [this](platform::Event&) { onPickaxeChanged(); });
}

void WagonPF::onPickaxeChanged() {
    // Its last step plays on by itself; the closing counts the goal as reached.
    if (isOpen() && labelOf(pickaxeContainer) == Constants::ACT_1) closeView();
}

void WagonPF::closeView() {
    // The listener goes first, so label changes during the base class's closing no longer reach
    // onPickaxeChanged().
    changed_.reset();
    pickaxeContainer.reset();
    PuzzleFrameBase::closeView();
}

}  // namespace Brimwald::script::puzzleframes
