/*
 * Starts the common lock once both unlockers stand at ACT_2, and on settling moves whatever is
 * still under way to its end before letting the items go.
 */
#include "Brimwald/script/puzzleframes/BasementPF.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"
#include "puzzleAdventure/tools/Constants.h"

namespace Brimwald::script::puzzleframes {

using namespace puzzleAdventure::puzzleframes::unique::closeUpItems;
using puzzleAdventure::items::StatedItem;
using puzzleAdventure::tools::Constants;

void BasementPF::linkItems() {
    unlocker1_ = link("containerUnlocker1");
    unlocker2_ = link("containerUnlocker2");
    unlockerAll_ = link("containerUnlockerAll");
    hear(unlocker1_, StatedItem::LABEL_CHANGED_EVENT, [this] { onUnlockerEnded(); });
    hear(unlocker2_, StatedItem::LABEL_CHANGED_EVENT, [this] { onUnlockerEnded(); });
}

bool BasementPF::bothTurned() const {
    return labelOf(unlocker1_) == Constants::ACT_2 && labelOf(unlocker2_) == Constants::ACT_2;
}

void BasementPF::onUnlockerEnded() {
    if (!bothTurned()) return;
    // The common lock plays and moves on to final by itself.
    moveTo(unlockerAll_, Constants::ACT_1);
    // With either unlocker off ACT_2, bothTurned() is false, so later label changes can't start
    // the common lock again.
    moveTo(unlocker1_, Constants::FINAL);
    moveTo(unlocker2_, Constants::FINAL);
}

void BasementPF::settle() {
    // This comes before the test below, so an unlocker still turning can count as turned.
    for (const Stated& unlocker : {unlocker1_, unlocker2_})
        if (labelOf(unlocker) == Constants::ACT_1) stepOn(unlocker);
    if (bothTurned()) {
        moveTo(unlockerAll_, Constants::FINAL);
        moveTo(unlocker1_, Constants::FINAL);
        moveTo(unlocker2_, Constants::FINAL);
    }
    // Covers leaving while the common lock plays: onUnlockerEnded() has already put both unlockers
    // at FINAL, so bothTurned() is false and the block above is skipped.
    if (labelOf(unlockerAll_) == Constants::ACT_1) moveTo(unlockerAll_, Constants::FINAL);
    unlocker1_.reset();
    unlocker2_.reset();
    unlockerAll_.reset();
}

}  // namespace Brimwald::script::puzzleframes
