/*
 * Carries the ladder's progress over to the cards minigame, by a listener while the room is open
 * and by a check of the ladder's state at closing.
 */
#include "Brimwald/script/locations/unique/LadderBW.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/tools/Constants.h"

namespace Brimwald::script::locations::unique {

using puzzleAdventure::items::StatedItem;
using puzzleAdventure::locations::unique::StorySteps;
using puzzleAdventure::tools::Constants;

void LadderBW::initGraphics() {
    LocationBase::initGraphics();
    ladder = steps_.stated("ledderContainer");
    // A ladder already past its initial state gets no listener here; closeView picks that case up.
    if (!StorySteps::isIn(ladder, Constants::INITIAL)) return;
    ladderActivated_ = ladder->listen(StatedItem::LABEL_ACTIVATED_EVENT, *this, [this](platform::Event&) {
        ladderActivated_.reset();
        readyCards();
    });
}

void LadderBW::readyCards() {
    auto cache = steps_.statedIn(CARDS_MG, "cache");
    // The step is taken only from the initial state, so a second run, at closing after the event,
    // does not push the cache further.
    if (StorySteps::isIn(cache, Constants::INITIAL)) StorySteps::advance(cache);
    StorySteps::ensure(steps_.statedIn(CARDS_MG, "ropeLump"), Constants::FINAL);
}

void LadderBW::closeView() {
    // The ladder moved on while nobody listened, or the minigame's record was lost with a quit.
    if (StorySteps::isIn(ladder, Constants::ACT_1) || StorySteps::isIn(ladder, Constants::ACT_2)) readyCards();
    ladderActivated_.reset();
    ladder.reset();
    LocationBase::closeView();
}

}  // namespace Brimwald::script::locations::unique
