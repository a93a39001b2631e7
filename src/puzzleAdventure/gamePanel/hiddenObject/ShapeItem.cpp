/*
 * Turns one tap on a scene item into a silhouette fade and two events. The click handle is dropped
 * at the first tap, and fading_ tells a running fade from a cancelled one.
 */
#include "puzzleAdventure/gamePanel/hiddenObject/ShapeItem.h"

#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/tools/PropertyChanger.h"

namespace puzzleAdventure::gamePanel::hiddenObject {

ShapeItem::ShapeItem(Item locationItem, std::shared_ptr<platform::MovieClip> shape)
    : locationItem_(std::move(locationItem)), shape_(std::move(shape)) {
    if (locationItem_)
        click_ =
            locationItem_->listen(items::ItemBase::MOUSE_CLICK, *this, [this](platform::Event&) { onItemClicked(); });
}

ShapeItem::~ShapeItem() { cancelFade(); }

void ShapeItem::destroy() {
    click_.reset();
    cancelFade();
}

void ShapeItem::cancelFade() {
    if (!fading_) return;
    // Cleared before the animation is stopped, so a completion callback that still runs finds the
    // flag down and sends nothing.
    fading_ = false;
    if (shape_) tools::PropertyChanger::getInstance().stopAnimation(shape_.get());
}

void ShapeItem::onItemClicked() {
    click_.reset();
    if (shape_) {
        fading_ = true;
        // Held weakly: a silhouette that goes meanwhile has cancelled its fade already.
        std::weak_ptr<ShapeItem> weak = std::static_pointer_cast<ShapeItem>(shared_from_this());
        tools::PropertyChanger::getInstance().startAnimation(shape_, {"alpha"}, {0}, REMOVE_ANIM_TIME, 0, [weak] {
            auto self = weak.lock();
            if (!self || !self->fading_) return;
            self->fading_ = false;
            platform::Event removed(EVENT_SHAPE_REMOVED);
            self->dispatchEvent(removed);
        });
    }
    // Sent with the fade already running, so a listener that calls destroy() in answer does cancel
    // it. Without a clip this is the only event that comes.
    platform::Event clicked(EVENT_ITEM_CLICKED);
    dispatchEvent(clicked);
}

}  // namespace puzzleAdventure::gamePanel::hiddenObject
