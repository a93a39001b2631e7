#pragma once
// The backyard: its card holder gives the case file and the first film (with the vines' remark
// when they were done first); the second cache done plays the second film and drops the player
// into the pit.

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/CardHolderFilm.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace puzzleAdventure::locations::unique {

class Backyard : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.Backyard";
    static constexpr const char* VIDEO_ID_1 = "vBackyard_01";
    static constexpr const char* VIDEO_ID_2 = "vBackyard_02";
    static constexpr const char* ROOM_ID_PIT = "pit";
    static constexpr const char* DOCUMENT = "doc3";
    /// From the second film's end to the pit.
    static constexpr double TIMING = 200;

    void initGraphics() override;
    void closeView() override;
    /// The vines were done while the backyard was open (kept while the game runs, never saved).
    bool otherTaskDone() const { return otherTaskDone_; }
    const StorySteps& steps() const { return steps_; }

private:
    void onCacheChanged();
    void playPitSequence();
    StorySteps steps_{*this};
    CardHolderFilm card_{steps_, *this};
    StorySteps::Stated cache1;
    platform::ListenerHandle cacheChanged_;
    bool otherTaskDone_ = false;
};

}  // namespace puzzleAdventure::locations::unique
