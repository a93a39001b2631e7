/*
 * Ties the state of the cliff's items to what happens around them. Opening looks up the actress
 * and the newspapers and listens for their label changes: the actress reaching act 3 presses the
 * way into her mind, the newspapers reaching act 1 enable the plate. Closing drops each listener
 * and its item before the base class closes.
 */
#include "puzzleAdventure/locations/unique/GardenCliff.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::locations::unique {

using items::StatedItem;
using tools::Constants;

void GardenCliff::initGraphics() {
    LocationBase::initGraphics();
    actress = steps_.stated("actress");
    if (actress)
        actressChanged_ = actress->listen(StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) {
            if (StorySteps::isIn(actress, Constants::ACT_3)) steps_.press(TO_ACTRESSES_MIND);
        });
    auto plate = getItem("plate2");
    newspapers = steps_.stated("newspapers");
    if (newspapers)
        newspapersChanged_ = newspapers->listen(StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) {
            if (!StorySteps::isIn(newspapers, Constants::ACT_1)) return;
            if (auto plate = getItem("plate2")) plate->setEnabled(true);
        });
    // The plate is locked only while the newspapers are still initial; on a later visit with them
    // moved on, it keeps whatever state it has.
    if (plate && StorySteps::isIn(newspapers, Constants::INITIAL)) plate->setEnabled(false);
    auto cache = steps_.stated("cache");
    // The cache doubles as the marker that the film's outcome has not been applied yet: once it
    // has left its initial state, later openings skip this block.
    if (steps_.videoShown(MIND_VIDEO) && StorySteps::isIn(cache, Constants::INITIAL)) {
        StorySteps::advance(cache);
        StorySteps::putInto(actress, Constants::FINAL);
    }
}

void GardenCliff::closeView() {
    // Dropped first, so the jump to the final state below does not reach the listener.
    newspapersChanged_.reset();
    // Blown away while the player left: they are gone on the return.
    if (StorySteps::isIn(newspapers, Constants::ACT_1) || StorySteps::isIn(newspapers, Constants::ACT_2))
        StorySteps::putInto(newspapers, Constants::FINAL);
    newspapers.reset();
    actressChanged_.reset();
    actress.reset();
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
