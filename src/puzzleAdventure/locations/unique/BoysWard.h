#pragma once
// The boy's ward: the plane given its wings finishes the ward's cache, which raises the story to
// the loft and the meadow.

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace puzzleAdventure::locations::unique {

class BoysWard : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.BoysWard";
    static constexpr int GAME_STATE = 8;

    void initGraphics() override;
    const StorySteps& steps() const { return steps_; }

private:
    StorySteps steps_{*this};
    StorySteps::Stated cache;
    platform::ListenerHandle cacheChanged_;
};

}  // namespace puzzleAdventure::locations::unique
