/*
 * Keeps two items in step: the state of the fire decides when the basket may leave its waiting
 * label ACT_2. The fire's activated event catches its start, the changed event its end.
 */
#include "puzzleAdventure/puzzleframes/unique/Picnick.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::puzzleframes::unique {

using namespace closeUpItems;
using items::StatedItem;
using tools::Constants;

void Picnick::linkItems() {
    fire_ = link("picnickContainer1");
    basket_ = link("picnickContainer2");
    hear(fire_, StatedItem::LABEL_ACTIVATED_EVENT, [this] { onFireStarting(); });
    hear(fire_, StatedItem::LABEL_CHANGED_EVENT, [this] { onFireEnded(); });
}

void Picnick::onFireStarting() {
    // The basket untouched yet: its key will now play through.
    if (labelOf(fire_) == Constants::ACT_1 && labelOf(basket_) == Constants::INITIAL) moveTo(basket_, Constants::ACT_1);
}

void Picnick::onFireEnded() {
    if (labelOf(fire_) == Constants::FINAL && labelOf(basket_) == Constants::ACT_2) moveTo(basket_, Constants::ACT_3);
}

void Picnick::settle() {
    // Any label past the initial one counts here, not just the final: with the listeners gone, a
    // fire still burning can no longer report its end.
    if (labelOf(fire_) != Constants::INITIAL && labelOf(basket_) == Constants::ACT_2) moveTo(basket_, Constants::ACT_3);
    fire_.reset();
    basket_.reset();
}

}  // namespace puzzleAdventure::puzzleframes::unique
