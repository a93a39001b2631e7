#pragma once
// The pit: its opening gives the backyard its ways out again; the first opening after the
// backyard's second film voices the finding and ends the pit's cache. A note left open closes
// as the pit closes.

#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace puzzleAdventure::locations::unique {

class Pit : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.Pit";
    static constexpr const char* ROOM_ID_BACKYARD = "backyard";

    void initGraphics() override;
    void closeView() override;
    const StorySteps& steps() const { return steps_; }

private:
    StorySteps steps_{*this};
};

}  // namespace puzzleAdventure::locations::unique
