/*
 * Follows a single container for as long as the close-up is open. Opening looks the container up,
 * moves it on if the film has been shown and then listens to it, and its last label leads back
 * into closeView, which drops the listener and the container.
 */
#include "puzzleAdventure/puzzleframes/unique/Shelf.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::puzzleframes::unique {

using namespace closeUpItems;
using items::StatedItem;
using tools::Constants;

void Shelf::initGraphics() {
    PuzzleFrameBase::initGraphics();
    shelfContainer = stated(*this, CONTAINER);
    if (!shelfContainer) return;
    // The porch's script may have opened it already; the result is the same.
    if (videoShown(*this, PORCH_VIDEO) && labelOf(shelfContainer) == Constants::INITIAL)
        moveTo(shelfContainer, Constants::ACT_1);
    // Listening begins after the move above, so a change sent during that move isn't heard here.
    changed_ = shelfContainer->listen(StatedItem::LABEL_CHANGED_EVENT, *this,
                                      [this](platform::Event&) { onContainerChanged(); });
}

void Shelf::onContainerChanged() {
    if (isOpen() && labelOf(shelfContainer) == Constants::FINAL) closeView();
}

void Shelf::closeView() {
    changed_.reset();
    shelfContainer.reset();
    PuzzleFrameBase::closeView();
}

}  // namespace puzzleAdventure::puzzleframes::unique
