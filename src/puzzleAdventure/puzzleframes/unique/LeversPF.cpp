/*
 * Puts a plug still standing at ACT_1 back to its initial state when the close-up closes, through
 * the base's linkItems() and settle() hooks.
 */
#include "puzzleAdventure/puzzleframes/unique/LeversPF.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::puzzleframes::unique {

using namespace closeUpItems;
using tools::Constants;

void LeversPF::linkItems() { plug_ = link("containerPlug"); }

void LeversPF::settle() {
    if (labelOf(plug_) == Constants::ACT_1) moveTo(plug_, Constants::INITIAL);
    plug_.reset();
}

}  // namespace puzzleAdventure::puzzleframes::unique
