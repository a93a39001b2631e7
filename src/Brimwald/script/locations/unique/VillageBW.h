#pragma once
// The village: its first opening plays the village's film, after which the hero remarks on the
// scene and the wild grass goes; every later opening clears the grass at once.

#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace Brimwald::script::locations::unique {

class VillageBW : public puzzleAdventure::locations::LocationBase {
public:
    static constexpr const char* CLASS_NAME = "Brimwald.script.locations.unique.VillageBW";
    static constexpr const char* VIDEO_ID = "vVillageBW_01";

    void initGraphics() override;
    void closeView() override;

private:
    puzzleAdventure::locations::unique::StorySteps steps_{*this};
};

}  // namespace Brimwald::script::locations::unique
