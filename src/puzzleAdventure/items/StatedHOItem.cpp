#include "puzzleAdventure/items/StatedHOItem.h"

#include "platform/events/InputEvents.h"
#include "puzzleAdventure/items/ItemWorld.h"

namespace puzzleAdventure::items {

void StatedHOItem::setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) {
    StatedItem::setContent(std::move(clip));
    boundMove_.reset();
    boundOut_.reset();
    auto area = content_ ? getActiveMovie() : nullptr;
    if (!area) return;
    // Reported at once, not only after a first roll-over; a roll-out ends it as in the base.
    boundMove_ = area->listen(platform::MouseEvent::MOUSE_MOVE, *this, [this](platform::Event& e) { onMouseMove(e); });
    boundOut_ = area->listen(platform::MouseEvent::ROLL_OUT, *this, [this](platform::Event&) {
        boundMove_.reset();
        boundOut_.reset();
    });
}

void StatedHOItem::onNoItemUsed() {
    StatedItem::onNoItemUsed();
    startSound();
}

void StatedHOItem::startSound() { playGameSound(LOCKED_SOUND); }

void StatedHOItem::onLabelChanged(platform::Event& event) {
    StatedItem::onLabelChanged(event);
    if (!isFound()) return;
    platform::Event found(HO_ITEM_FOUND);
    dispatchEvent(found);
}

void StatedHOItem::onLocationWasClosed() {
    boundMove_.reset();
    boundOut_.reset();
    StatedItem::onLocationWasClosed();
}

void StatedHOItem::destroy() {
    boundMove_.reset();
    boundOut_.reset();
    StatedItem::destroy();
}

void StatedHOPuzzleItem::removeAnimated() {
    // The last open hidden-object scene.
    std::shared_ptr<ItemHost> scene;
    auto* flow = world();
    if (flow)
        for (const auto& open : flow->openRooms())
            if (open && open->isHiddenObjectScene()) scene = open;
    onItemFind();
    if (!scene) return;
    scene->onItemRemoveAnimStart(*this);
    // A puzzles-only scene ends when its last puzzle is done; with the journal open, it ends
    // when the journal closes instead.
    if (!scene->endsWithItsPuzzles()) return;
    auto active = flow->activeRoom();
    if (active && active->getId() == ItemWorld::BOOK_ID)
        Log("Puzzle \"" + name + "\" is done while the journal is open; the scene ends when it closes.");
    else scene->finishPuzzles();
}

}  // namespace puzzleAdventure::items
