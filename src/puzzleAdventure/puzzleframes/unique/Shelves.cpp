/*
 * Turns the paper key's activation into a move in another scene: linkItems hooks the event once,
 * and onKeyActivated passes on just the activation that finds the key on ACT_1.
 */
#include "puzzleAdventure/puzzleframes/unique/Shelves.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::puzzleframes::unique {

using namespace closeUpItems;
using items::StatedItem;
using tools::Constants;

void Shelves::linkItems() {
    paperKeyContainer = link("paperKeyContainer");
    hear(paperKeyContainer, StatedItem::LABEL_ACTIVATED_EVENT, [this] { onKeyActivated(); });
}

void Shelves::onKeyActivated() {
    // With the key on another label nothing moves.
    if (labelOf(paperKeyContainer) == Constants::ACT_1) moveIn(*this, MIND, "openShelf", Constants::ACT_1);
}

}  // namespace puzzleAdventure::puzzleframes::unique
