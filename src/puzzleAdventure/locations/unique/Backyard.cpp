#include "puzzleAdventure/locations/unique/Backyard.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::locations::unique {

using items::StatedItem;
using tools::Constants;

void Backyard::initGraphics() {
    LocationBase::initGraphics();
    auto wildGrass = steps_.stated("wildGrass");
    // The grass is set after the move to the pit, so a quit before the next close left it half way.
    if (StorySteps::isIn(wildGrass, Constants::ACT_1) && steps_.videoShown(VIDEO_ID_2))
        StorySteps::putInto(wildGrass, Constants::FINAL);
    const bool pitDue = StorySteps::isIn(steps_.stated("cache2"), Constants::FINAL) && !steps_.videoShown(VIDEO_ID_2);
    if (pitDue) playPitSequence();
    cache1 = steps_.stated("cache1");
    if (StorySteps::isIn(cache1, Constants::INITIAL))
        cacheChanged_ =
            cache1->listen(StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) { onCacheChanged(); });
    // A case file's film left unseen waits for the next opening when the pit's film is due.
    card_.open({.holder = "cardHolder2",
                .docKey = DOCUMENT,
                .videoId = VIDEO_ID_1,
                .afterFilm =
                    [this] {
                        if (!otherTaskDone_) return;
                        otherTaskDone_ = false;
                        steps_.remark("finishScene");
                    }},
               !pitDue);
}

void Backyard::onCacheChanged() {
    cacheChanged_.reset();
    if (!StorySteps::isIn(cache1, Constants::ACT_1)) return;
    StorySteps::advance(cache1);
    otherTaskDone_ = true;
}

void Backyard::playPitSequence() {
    steps_.playVideo(VIDEO_ID_2, [this] {
        steps_.later(0, TIMING, [this] {
            auto* flow = registry();
            auto wildGrass = steps_.stated("wildGrass");
            // The way first: the closing would leave what is still open over the yard.
            if (flow) flow->takeWay(*this, ROOM_ID_PIT);
            closeView();
            StorySteps::ensure(wildGrass, Constants::FINAL);
        });
    });
    StorySteps::putInto(steps_.stated("wildGrass"), Constants::ACT_1);
    StorySteps::ensure(steps_.statedIn(ROOM_ID_PIT, "body"), Constants::ACT_1);
}

void Backyard::closeView() {
    steps_.stopVideoListening();
    cacheChanged_.reset();
    card_.close();
    steps_.cancel(0);
    cache1.reset();
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
