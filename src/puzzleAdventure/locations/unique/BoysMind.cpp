/*
 * Runs the statues and the door as a chain of state changes that start films. A statue reaching
 * "act_3" plays its own film, and the end of that film makes the statue final; the door reaching
 * its final state plays the opening film again. statueVideo_ remembers which statue's film is
 * running, so that closing the room midway can still finish that statue.
 */
#include "puzzleAdventure/locations/unique/BoysMind.h"

#include <string>

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::locations::unique {

using items::StatedItem;
using tools::Constants;

void BoysMind::initGraphics() {
    LocationBase::initGraphics();
    statueVideo_ = 0;
    steps_.firstVisitGrassFilm(VIDEO_ID_1, [this] { steps_.remark("finishScene"); });
    door = steps_.stated("door");
    if (door)
        doorChanged_ = door->listen(StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) {
            // The door reports every change of state; only the final one starts the film.
            if (StorySteps::isIn(door, Constants::FINAL)) playOpeningVideo();
        });
    for (int index = 0; index < STATUES; ++index) {
        auto& statue = statues[static_cast<std::size_t>(index)];
        statue = steps_.stated("statue" + std::to_string(index));
        if (statue)
            statueActivated_[static_cast<std::size_t>(index)] =
                statue->listen(StatedItem::LABEL_ACTIVATED_EVENT, *this,
                               [this, index](platform::Event&) { onStatueActivated(index); });
    }
}

void BoysMind::playOpeningVideo() {
    steps_.playGrassFilm(VIDEO_ID_1, [this] { steps_.remark("finishScene"); });
}

void BoysMind::onStatueActivated(int index) {
    const auto slot = static_cast<std::size_t>(index);
    // A statue may be activated in other states too; only "act_3" leads to its film.
    if (!StorySteps::isIn(statues[slot], Constants::ACT_3)) return;
    // Dropped before the film starts, so one statue starts its film at most once per opening.
    statueActivated_[slot].reset();
    // Stored one higher than the index, since 0 means no film: the third statue has index 2, is
    // kept as 3, and closeView() passes 3 - 1 = 2 on.
    statueVideo_ = index + 1;
    steps_.playVideo(STATUE_VIDEOS[slot], [this, index] {
        statueVideo_ = 0;
        finishStatue(index, false);
    });
}

void BoysMind::finishStatue(int index, bool closing) {
    StorySteps::ensure(statues[static_cast<std::size_t>(index)], Constants::FINAL);
    // The award comes before the early return, so leaving during the third film still grants it.
    if (index == STATUES - 1) steps_.award(StorySteps::INVINCIBLE);
    if (closing) return;
    if (index == 0) steps_.remark("firstEnd");
    else if (index == STATUES - 1) steps_.remark("finishScene3");
}

void BoysMind::closeView() {
    for (auto& listener : statueActivated_) listener.reset();
    // Left during a statue's film: the statue is done all the same, its film not marked seen.
    if (statueVideo_ > 0) finishStatue(statueVideo_ - 1, true);
    statueVideo_ = 0;
    doorChanged_.reset();
    steps_.stopVideoListening();
    for (auto& statue : statues) statue.reset();
    door.reset();
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
