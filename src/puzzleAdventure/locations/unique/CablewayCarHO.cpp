#include "puzzleAdventure/locations/unique/CablewayCarHO.h"

#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::locations::unique {

void CablewayCarHO::onItemRemoved(items::IDynamicItem& item) {
    HOOnlyPuzzles::onItemRemoved(item);
    auto* driver = tutorial();
    if (!steps_.tutorialOn() || getLogicType() != 0 || getItemsLeft() > ITEMS_LEFT_FOR_TUTORIAL) return;
    if (driver && driver->messageShown()) return;
    // Each qualifying removal asks again; the tutorial shows its step once.
    steps_.later(nextSlot_++, TUTORIAL_DELAY, [this] { steps_.tutorialEvent(id); });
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
