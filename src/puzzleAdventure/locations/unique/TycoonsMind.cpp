/*
 * Leaves for the ward once the typewriter is won and the ward's "cache2" stands at FINAL. The pair
 * is checked at the typewriter's win and again on opening; closing drops the delayed step and both
 * listeners before the base class closes.
 */
#include "puzzleAdventure/locations/unique/TycoonsMind.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/minigames/MinigameBase.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::locations::unique {

using tools::Constants;

void TycoonsMind::initGraphics() {
    LocationBase::initGraphics();
    steps_.firstVisitGrassFilm(VIDEO_ID_1, [this] {
        steps_.remark("finishScene");
        steps_.award(StorySteps::MIND_TRAVELLER);
    });
    typewriter = steps_.room(TYPEWRITER);
    if (typewriter)
        typewriterWon_ = typewriter->listen(minigames::MinigameBase::MINIGAME_WIN, *this, [this](platform::Event&) {
            if (tasksDone()) {
                toWard();
                return;
            }
            panel_.setShown(true);
            panel_.setInput(true);
        });
    else LogError("No minigame \"" + std::string(TYPEWRITER) + "\" for the tycoon's mind.");
    // A typewriter solved on an earlier visit sends no new win, so its saved record is asked
    // instead.
    if (steps_.isSolved(TYPEWRITER) && tasksDone()) steps_.later(0, TIMING, [this] { toWard(); });
}

// The lookup goes through statedIn, so even this check puts the ward's record into the next save.
bool TycoonsMind::tasksDone() const { return StorySteps::isIn(steps_.statedIn(WARD, "cache2"), Constants::FINAL); }

void TycoonsMind::toWard() {
    if (auto* flow = registry()) flow->takeWay(*this, WARD);
    closeView();
}

void TycoonsMind::closeView() {
    steps_.cancelAll();
    steps_.stopVideoListening();
    typewriterWon_.reset();
    typewriter.reset();
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
