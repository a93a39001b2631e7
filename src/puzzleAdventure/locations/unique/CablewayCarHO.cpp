#include "puzzleAdventure/locations/unique/CablewayCarHO.h"

#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::locations::unique {

void CablewayCarHO::onItemRemoved(items::IDynamicItem& item) {
    HOOnlyPuzzles::onItemRemoved(item);
    auto* driver = tutorial();
    if (!steps_.tutorialOn() || getLogicType() != 0 || getItemsLeft() > ITEMS_LEFT_FOR_TUTORIAL) return;
    if (driver && driver->messageShown()) return;
    // Each qualifying removal asks again; the tutorial shows its step once, and one already up
    // is left as it is rather than put up anew.
    steps_.later(nextSlot_++, TUTORIAL_DELAY, [this] {
        if (auto* shown = tutorial(); shown && shown->messageShown()) return;
        steps_.tutorialEvent(id);
    });
}

void CablewayCarHO::closeView() {
    steps_.cancelAll();
    if (isItemFound("ITEM=FINAL_ITEM_1")) {
        auto full = steps_.statedIn("cablewayCar", "hoFull");
        if (!StorySteps::isIn(full, tools::Constants::FINAL)) StorySteps::putInto(full, tools::Constants::FINAL);
    }
    HOOnlyPuzzles::closeView();
}

}  // namespace puzzleAdventure::locations::unique
