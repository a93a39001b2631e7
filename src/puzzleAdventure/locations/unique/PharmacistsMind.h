#pragma once
// The pharmacist's mind: its first opening plays his first memory; the bulbs solved play the
// second, after which the player is back in the meadow. A second memory left unfinished (the
// game was quit while it played) comes again at the next opening.

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace puzzleAdventure::locations::unique {

class PharmacistsMind : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.PharmacistsMind";
    static constexpr const char* VIDEO_ID_1 = "vPharmacistsMind_01";
    static constexpr const char* VIDEO_ID = "vPharmacistsMind_02";
    static constexpr const char* BULBS_MG = "mgBulbs";
    static constexpr const char* MEADOW = "meadow";
    static constexpr double TIMING = 200;

    void initGraphics() override;
    void closeView() override;
    const StorySteps& steps() const { return steps_; }

private:
    void playSecondVideo();
    StorySteps steps_{*this};
    StorySteps::Stated cache;
    platform::ListenerHandle cacheChanged_;
};

}  // namespace puzzleAdventure::locations::unique
