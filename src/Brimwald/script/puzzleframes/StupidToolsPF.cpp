/*
 * Watches the labels of three items and frees the glass cutter when the battery and the saw blade
 * both stand at ACT_1, after which both are moved to FINAL.
 */
#include "Brimwald/script/puzzleframes/StupidToolsPF.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"
#include "puzzleAdventure/tools/Constants.h"

namespace Brimwald::script::puzzleframes {

using namespace puzzleAdventure::puzzleframes::unique::closeUpItems;
using puzzleAdventure::items::StatedItem;
using puzzleAdventure::tools::Constants;

void StupidToolsPF::linkItems() {
    battery_ = link("batteryContainer");
    sawBlade_ = link("sawBladeStupidContainer");
    glassCutter_ = link("glassCutterContainer");
    for (const Stated& item : {battery_, sawBlade_, glassCutter_})
        hear(item, StatedItem::LABEL_CHANGED_EVENT, [this] { onChanged(); });
}

void StupidToolsPF::onChanged() {
    if (labelOf(battery_) == Constants::ACT_1 && labelOf(sawBlade_) == Constants::ACT_1)
        moveTo(glassCutter_, Constants::FINAL);
    // The label is read again, so this also passes when the cutter has just been freed above;
    // until then the battery and the blade keep their labels.
    if (labelOf(glassCutter_) != Constants::FINAL) return;
    moveTo(sawBlade_, Constants::FINAL);
    moveTo(battery_, Constants::FINAL);
}

void StupidToolsPF::settle() {
    if (labelOf(battery_) == Constants::ACT_1 && labelOf(sawBlade_) == Constants::ACT_1)
        moveTo(glassCutter_, Constants::FINAL);
    // Neither part is stepped on while one of them is still at INITIAL.
    if (labelOf(battery_) != Constants::INITIAL && labelOf(sawBlade_) != Constants::INITIAL) {
        stepOn(battery_);
        stepOn(sawBlade_);
    }
    // Runs after the steps, so that FINAL is the last label both get once the cutter is free.
    if (labelOf(glassCutter_) == Constants::FINAL) {
        moveTo(battery_, Constants::FINAL);
        moveTo(sawBlade_, Constants::FINAL);
    }
    battery_.reset();
    sawBlade_.reset();
    glassCutter_.reset();
}

}  // namespace Brimwald::script::puzzleframes
