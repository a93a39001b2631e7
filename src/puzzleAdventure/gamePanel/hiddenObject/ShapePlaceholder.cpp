/*
 * Shows one silhouette in a panel slot and passes its events on to the list. setItem enables the
 * scene item and places the clip; a tap is reported first and then draws a star trail from the
 * object to the slot, and the end of the fade is reported as an empty slot. The silhouette stays
 * held until reset().
 */
#include "puzzleAdventure/gamePanel/hiddenObject/ShapePlaceholder.h"

#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/PanelRooms.h"
#include "puzzleAdventure/gamePanel/hiddenObject/ShapeItem.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/HiddenObjectEffect.h"

namespace puzzleAdventure::gamePanel::hiddenObject {

namespace {
bool gameFinishing(const PanelRooms* rooms) {
    return tools::GameProbe::get().gameFinishing() || (rooms && rooms->isEnding());
}
}  // namespace

ShapePlaceholder::~ShapePlaceholder() = default;

void ShapePlaceholder::setContent(std::shared_ptr<platform::DisplayObjectContainer> slot) { slot_ = std::move(slot); }

// Does not take out a silhouette held before; reset() does that and should come first. A null
// shape changes nothing.
void ShapePlaceholder::setItem(const std::shared_ptr<ShapeItem>& shape) {
    if (!shape) return;
    shape_ = shape;
    if (const auto& item = shape->locationItem()) item->setEnabled(true);
    removed_ = shape->listen(ShapeItem::EVENT_SHAPE_REMOVED, *this, [this](platform::Event&) { onShapeRemoved(); });
    clicked_ = shape->listen(ShapeItem::EVENT_ITEM_CLICKED, *this, [this](platform::Event&) { onItemClicked(); });
    if (slot_ && shape->shape()) {
        shape->shape()->setPosition(0, 0);
        slot_->addChild(shape->shape());
    }
}

void ShapePlaceholder::reset() {
    if (!shape_) return;
    // While the game or the room is ending, the item's enabled state is left alone.
    if (const auto& item = shape_->locationItem(); item && !gameFinishing(rooms_)) item->setEnabled(false);
    removed_.reset();
    clicked_.reset();
    // The clip is removed only if it still sits in this slot; it may have been given another
    // parent since.
    if (const auto& clip = shape_->shape(); clip && clip->parent() == slot_.get() && slot_)
        slot_->removeChild(clip.get());
    shape_.reset();
}

void ShapePlaceholder::deactivate() {
    // reset() needs slot_ to take the clip out, so the slot is let go last.
    reset();
    slot_.reset();
}

platform::Point ShapePlaceholder::getTrailEnd() const {
    if (!slot_) return {};
    // A slot at (200, 100) measuring 40 by 30 gives (180, 85), then converted to the stage through
    // its parent.
    const platform::Point corner{slot_->x() - slot_->width() * 0.5, slot_->y() - slot_->height() * 0.5};
    return slot_->parent() ? slot_->parent()->localToGlobal(corner) : corner;
}

void ShapePlaceholder::onItemClicked() {
    // The list's answer may end this visit's panel: the slot stays alive to the end of its own report.
    auto self = shared_from_this();
    // Copied because a listener may call reset(), which empties shape_, before the trail starts.
    // If the slot was let go too, startTrail simply returns.
    const std::shared_ptr<ShapeItem> shape = shape_;
    platform::Event clicked(EVENT_PLACEHOLDER_ITEM_CLICKED);
    dispatchEvent(clicked);
    startTrail(shape);
}

void ShapePlaceholder::startTrail(const std::shared_ptr<ShapeItem>& shape) {
    auto panelClip = panel_ ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(panel_->content()) : nullptr;
    const auto item = shape ? shape->locationItem() : nullptr;
    if (!panelClip || !item || !slot_) return;
    const auto centre = item->getChildCenterCoords();
    if (!centre) return;
    // The object's centre is on the location layer, the slot's corner on the stage; the stars
    // stand on the panel's clip.
    platform::Point from = *centre;
    if (const auto layer = rooms_ ? rooms_->locationLayer() : nullptr) from = layer->localToGlobal(from);
    // Both ends must be in stage coordinates here; the finished path is then converted point by
    // point to the panel's clip.
    std::vector<platform::Point> path = tools::HiddenObjectEffect::calculateItemPath(from, getTrailEnd());
    for (auto& point : path) point = panelClip->globalToLocal(point);
    tools::HiddenObjectEffect::getInstance().startAnimation(panelClip, std::move(path));
}

void ShapePlaceholder::onShapeRemoved() {
    auto self = shared_from_this();
    platform::Event empty(EVENT_PLACEHOLDER_EMPTY);
    dispatchEvent(empty);
}

}  // namespace puzzleAdventure::gamePanel::hiddenObject
