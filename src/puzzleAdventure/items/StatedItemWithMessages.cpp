#include "puzzleAdventure/items/StatedItemWithMessages.h"

#include "puzzleAdventure/data/ItemHintData.h"
#include "puzzleAdventure/tools/AnimationLabel.h"

namespace puzzleAdventure::items {

void StatedItemWithMessages::setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) {
    bHintsAlowed = true;
    StatedItem::setContent(std::move(clip));
}

void StatedItemWithMessages::onLocationWasClosed() {
    bHintsAlowed = false;
    StatedItem::onLocationWasClosed();
}

std::string StatedItemWithMessages::getCurHintState() const { return getCurrentLabelName(); }

void StatedItemWithMessages::updateVisualState(int animType) {
    if (!oItemHintData || !bHintsAlowed) {
        StatedItem::updateVisualState(animType);
        return;
    }
    // The state being entered: an automatic one may move on during the update.
    const std::string label = getCurrentLabelName();
    StatedItem::updateVisualState(animType);
    if (!oItemHintData) return;
    // Asked on every update, also when nothing is sent: the list goes round all the same.
    auto id = oItemHintData->getNoItemUsedMsg(SET_STATE_PREFIX + label);
    if (id && !id->empty() && animType == tools::AnimationLabel::LABEL_START) sendShowHintEvent(*id, ON_NO_ITEM_USED);
    updateUnlockableItems();
}

}  // namespace puzzleAdventure::items
