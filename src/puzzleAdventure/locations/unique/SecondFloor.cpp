/*
 * Ties one item's label to the way out of the room: a listener taken on opening presses the button
 * at ACT_3 and is dropped before the room closes.
 */
#include "puzzleAdventure/locations/unique/SecondFloor.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::locations::unique {

using tools::Constants;

void SecondFloor::initGraphics() {
    LocationBase::initGraphics();
    boys = steps_.stated("boys");
    if (boys)
        boysChanged_ = boys->listen(items::StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) {
            if (StorySteps::isIn(boys, Constants::ACT_3)) steps_.press(TO_BOYS_MIND);
        });
    // The listener already stands here, but it answers ACT_3 alone, so this repair to FINAL does
    // not press the button.
    if (steps_.videoShown(MIND_VIDEO)) StorySteps::ensure(boys, Constants::FINAL);
    enableAllItems(true);
}

void SecondFloor::closeView() {
    boysChanged_.reset();
    boys.reset();
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
