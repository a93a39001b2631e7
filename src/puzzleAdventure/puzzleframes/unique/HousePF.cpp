/*
 * Steps the hatch on when the door enters act_1, and checks the same condition once more on
 * leaving.
 */
#include "puzzleAdventure/puzzleframes/unique/HousePF.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::puzzleframes::unique {

using namespace closeUpItems;
using items::StatedItem;
using tools::Constants;

void HousePF::linkItems() {
    door_ = link("houseContainer1");
    hatch_ = link("hatchHit");
    hear(door_, StatedItem::LABEL_ACTIVATED_EVENT, [this] { onDoorStarting(); });
}

void HousePF::onDoorStarting() {
    // Once final, a further step changes nothing.
    if (labelOf(door_) == Constants::ACT_1) stepOn(hatch_);
}

// Covers a door left at act_1; the links are dropped only afterwards, because `onDoorStarting`
// reads both of them.
void HousePF::settle() {
    onDoorStarting();
    door_.reset();
    hatch_.reset();
}

}  // namespace puzzleAdventure::puzzleframes::unique
