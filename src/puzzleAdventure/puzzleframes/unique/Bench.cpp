#include "puzzleAdventure/puzzleframes/unique/Bench.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::puzzleframes::unique {

using namespace closeUpItems;
using tools::Constants;

void Bench::linkItems() { casket_ = link("benchContainer"); }

void Bench::onOpened() {
    if (labelOf(casket_) != Constants::FINAL) return;
    moveTo(casket_, Constants::ACT_5);
    // The casket's enable action has just run again; the replayed final runs it once more.
    auto steven = getItem("steven");
    if (steven && !steven->isFound()) steven->setEnabled(false);
}

}  // namespace puzzleAdventure::puzzleframes::unique
