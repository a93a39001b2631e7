#pragma once
// The swimming pool: its first opening plays its film, after which the grass is gone; later
// openings clear the grass at once.

#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace puzzleAdventure::locations::unique {

class SwimmingPool : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.SwimmingPool";
    static constexpr const char* VIDEO_ID_1 = "vSwimmingPool_01";

    void initGraphics() override;
    void closeView() override;
    const StorySteps& steps() const { return steps_; }

private:
    StorySteps steps_{*this};
};

}  // namespace puzzleAdventure::locations::unique
