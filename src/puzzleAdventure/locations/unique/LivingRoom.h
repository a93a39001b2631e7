#pragma once
// The living room: until its poster is found, the poster lies above the whole scene with its
// own text.

#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace puzzleAdventure::locations::unique {

class LivingRoom : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.LivingRoom";

    void initGraphics() override;

private:
    StorySteps steps_{*this};
};

}  // namespace puzzleAdventure::locations::unique
