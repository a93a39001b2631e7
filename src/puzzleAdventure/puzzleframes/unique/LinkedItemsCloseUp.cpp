/*
 * Keeps the items and listeners of one opening in two lists, so that closing can drop them in a
 * fixed order around the subclass hooks.
 */
#include "puzzleAdventure/puzzleframes/unique/LinkedItemsCloseUp.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"

namespace puzzleAdventure::puzzleframes::unique {

void LinkedItemsCloseUp::initGraphics() {
    PuzzleFrameBase::initGraphics();
    linkItems();
    onOpened();
}

LinkedItemsCloseUp::Stated LinkedItemsCloseUp::link(const std::string& name) {
    Stated item = closeUpItems::stated(*this, name);
    if (item) linked_.push_back(item);
    return item;
}

void LinkedItemsCloseUp::hear(const Stated& item, const char* event, std::function<void()> then) {
    if (!item) return;
    heard_.push_back(item->listen(event, *this, [then = std::move(then)](platform::Event&) { then(); }));
}

void LinkedItemsCloseUp::closeView() {
    // Dropping the handles disconnects the listeners, so moves made in settle() do not call the
    // subclass back.
    heard_.clear();
    settle();
    linked_.clear();
    PuzzleFrameBase::closeView();
}

}  // namespace puzzleAdventure::puzzleframes::unique
