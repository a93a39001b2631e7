#pragma once
// The chapter's first room: its first opening starts the chapter with one hint.

#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace Brimwald::script::locations::unique {

class HillBW : public puzzleAdventure::locations::LocationBase {
public:
    static constexpr const char* CLASS_NAME = "Brimwald.script.locations.unique.HillBW";

    void initGraphics() override;

private:
    puzzleAdventure::locations::unique::StorySteps steps_{*this};
};

}  // namespace Brimwald::script::locations::unique
