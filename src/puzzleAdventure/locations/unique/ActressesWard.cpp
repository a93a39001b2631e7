/*
 * Keeps the ward's danger, stone rope and way to the balcony in agreement once the balcony's film
 * has been shown. `initGraphics` brings a reopened room to a consistent state, and
 * `onStoneRopeChanged` does the same for a rope finished while the room is open, then starts the
 * arms.
 */
#include "puzzleAdventure/locations/unique/ActressesWard.h"

#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::locations::unique {

using items::StatedItem;
using tools::Constants;

namespace {
constexpr const char* TO_BALCONY = "toBalcony";
}

void ActressesWard::initGraphics() {
    LocationBase::initGraphics();
    enableAllItems(true);
    auto toBalcony = getItem(TO_BALCONY);
    danger = steps_.stated("danger");
    stoneRope = steps_.stated("stoneRope");
    if (stoneRope)
        stoneRopeChanged_ = stoneRope->listen(StatedItem::LABEL_CHANGED_EVENT, *this,
                                              [this](platform::Event&) { onStoneRopeChanged(); });
    if (steps_.videoShown(BALCONY_VIDEO)) {
        auto bed = steps_.stated("bed");
        // The way is shut first and opened again below if the rope turns out to be done.
        if (!StorySteps::isIn(stoneRope, Constants::FINAL)) {
            if (toBalcony) toBalcony->setEnabled(false);
            StorySteps::ensure(danger, Constants::ACT_1);
        }
        // The steps a game quit at the wrong moment can leave undone.
        if (StorySteps::isIn(stoneRope, Constants::ACT_1) && StorySteps::isIn(bed, Constants::FINAL))
            StorySteps::advance(stoneRope);
        // Cannot apply together with the step above for the same bed: that one needs the bed in
        // FINAL, this one needs it elsewhere.
        if (StorySteps::isIn(stoneRope, Constants::INITIAL) && !StorySteps::isIn(bed, Constants::FINAL))
            StorySteps::advance(stoneRope);
        // Asked afresh instead of as an else of the first test, because an advance just made may
        // have changed the rope's label.
        if (StorySteps::isIn(stoneRope, Constants::FINAL)) {
            StorySteps::ensure(danger, Constants::FINAL);
            if (toBalcony) toBalcony->setEnabled(true);
        }
    }
    card_.open({.holder = "cardHolder1",
                .docKey = "doc2",
                .videoId = VIDEO_ID_1,
                .afterFilm = [this] { steps_.remark("finishScene"); },
                .closeOpenCard = true});
}

void ActressesWard::onStoneRopeChanged() {
    // `running()` keeps a further label change from starting the arms again while they play.
    if (!steps_.videoShown(BALCONY_VIDEO) || !StorySteps::isIn(stoneRope, Constants::FINAL) || arms_.running()) return;
    StorySteps::ensure(danger, Constants::FINAL);
    if (auto toBalcony = getItem(TO_BALCONY)) toBalcony->setEnabled(true);
    // Arms that have played already run this callback at once. It marks the balcony as visited in
    // its saved record without opening it.
    arms_.start([this] {
        auto balcony = steps_.room("balcony");
        if (auto* record = balcony ? balcony->getSaveData() : nullptr) record->setVisited(true);
    });
}

void ActressesWard::showHintEnded() {
    // Uses slot 0, so leaving the ward within the 500 ms cancels the remark.
    steps_.later(0, TIMING, [this] { steps_.remark("finishScene2"); });
}

void ActressesWard::closeView() {
    steps_.cancelAll();
    steps_.stopVideoListening();
    stoneRopeChanged_.reset();
    // Gives the panel back if the arms were still playing; their callback is dropped, not run.
    arms_.stop();
    card_.close();
    stoneRope.reset();
    danger.reset();
    if (panel_.hasPanel()) panel_.setInput(true);
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
