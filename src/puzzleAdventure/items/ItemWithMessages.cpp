#include "puzzleAdventure/items/ItemWithMessages.h"

namespace puzzleAdventure::items {

bool ItemWithMessages::isCorrectMouseItem(bool click) {
    if (!click) return false;
    // The carried item stays on the cursor: the location view settles it.
    if (getMouseItem()) onWrongItemUsed();
    else onNoItemUsed();
    return false;
}

void ItemWithMessages::onLabelChanged(platform::Event& event) {
    InteractiveItem::onLabelChanged(event);
    platform::Event changed(LABEL_CHANGED);
    dispatchEvent(changed);
}

void ItemWithMessages::onLabelActivated(platform::Event&) {
    platform::Event activated(LABEL_ACTIVATED);
    dispatchEvent(activated);
}

}  // namespace puzzleAdventure::items
