/*
 * Treats an opening in one of two ways. While the balcony's film is unseen, an opening only plays
 * it, advances the ward's stone rope and presses Back after the film; later openings enable the
 * balcony's items instead. The questions about work left and the repair before a hint first ask
 * firstVisitWaits(), so they follow the same split.
 */
#include "puzzleAdventure/locations/unique/Balcony.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/unique/ActressesWard.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::locations::unique {

using tools::Constants;

void Balcony::initGraphics() {
    LocationBase::initGraphics();
    if (!steps_.videoShown(VIDEO_ID_1)) {
        steps_.playVideo(VIDEO_ID_1, [this] {
            steps_.later(0, TIMING, [this] {
                steps_.press(Constants::BACK);
                if (auto ward = std::dynamic_pointer_cast<ActressesWard>(steps_.room(WARD))) ward->showHintEnded();
            });
            // The view showed while the film played; the balcony stays unvisited for the ward's arms.
            steps_.setVisited(false);
        });
        steps_.setVisited(false);
        StorySteps::advance(steps_.statedIn(WARD, "stoneRope"));
        return;
    }
    auto hose = getItem("hose");
    // Must run before the loop below enables the hose: a hose still disabled and not found marks
    // the first opening after the film, so the remark is asked for then.
    if (hose && !hose->getEnabled() && !hose->isFound()) steps_.remark("visited", "MSG_ENTERED_VISIT_0");
    for (const char* name : {"hose", "letterPart1", "emitter2"})
        if (auto item = getItem(name)) item->setEnabled(true);
}

bool Balcony::firstVisitWaits() const {
    auto ward = steps_.room(WARD);
    auto toBalcony = ward ? ward->getItem("toBalcony") : nullptr;
    return !steps_.videoShown(VIDEO_ID_1) && toBalcony && toBalcony->getEnabled();
}

void Balcony::repairBeforeHint() {
    if (firstVisitWaits()) return;
    if (StorySteps::isIn(steps_.statedIn(WARD, "stoneRope"), Constants::FINAL))
        if (auto letter = getItem("letterPart1")) letter->setEnabled(true);
}

bool Balcony::canDoAnything() const {
    if (firstVisitWaits()) return true;
    // Until the ward's "danger" is final the balcony reports no work, whatever its own items would
    // answer.
    if (!StorySteps::isIn(steps_.statedIn(WARD, "danger"), Constants::FINAL)) return false;
    return LocationBase::canDoAnything();
}

void Balcony::closeView() {
    // Slot 0 holds the delayed Back press, which would otherwise still come after the balcony has
    // closed.
    steps_.cancel(0);
    steps_.stopVideoListening();
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
