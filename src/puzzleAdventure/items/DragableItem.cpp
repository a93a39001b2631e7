/*
 * Lets a tap hand the item to the shared ItemDrag and waits for that drag's drop event. The drop
 * either completes the item through onItemFind() or makes it available for another tap.
 */
#include "puzzleAdventure/items/DragableItem.h"

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/items/ItemDrag.h"

namespace puzzleAdventure::items {

void DragableItem::parseParams(pugi::xml_node xml) {
    FindableItem2::parseParams(xml);
    removedAfterName = xml.child("removedAfterInteractionWith").text().as_string();
}

void DragableItem::playPickUpSound() { playGameSound(clickSound.empty() ? DEFAULT_SOUND : clickSound); }

void DragableItem::onMouseAction() {
    playPickUpSound();
    auto self = std::static_pointer_cast<ItemBase>(shared_from_this());
    ItemDrag& drag = ItemDrag::getInstance();
    drag.start(self, true);
    dropped_ = drag.listen(ItemDrag::ITEM_DROP, *this, [this](platform::Event&) { onDropped(); });
    // checkHitTest() now fails, so the carried item cannot be hit itself until onDropped() enables
    // it again.
    setEnabled(false);
}

bool DragableItem::checkHitTest(platform::Point globalPoint) {
    return enabled && FindableItem2::checkHitTest(globalPoint);
}

void DragableItem::onDropped() {
    dropped_.reset();
    const ItemDrag::DropParams& drop = ItemDrag::getInstance().getDropParams();
    setEnabled(true);
    // A target that is a component is not in its location's tables: the drag names it.
    std::string target = drop.targetName;
    if (auto* item = dynamic_cast<IDynamicItem*>(drop.target.get())) target = item->getName();
    // The empty check keeps an item without a configured target from matching a drop whose target
    // name is empty too.
    if (!removedAfterName.empty() && target == removedAfterName) {
        if (content_) content_->setPosition(drop.point.x, drop.point.y);
        onItemFind();
        return;
    }
    playPickUpSound();
    if (clickSound.empty())
        if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(content_)) clip->gotoAndStop(1);
}

void DragableItem::onItemFind() {
    setEnabled(false);
    FindableItem2::onItemFind();
}

void DragableItem::onLocationWasClosed() {
    // Released first, so a drop after closing no longer reaches this item.
    dropped_.reset();
    FindableItem2::onLocationWasClosed();
}

}  // namespace puzzleAdventure::items
