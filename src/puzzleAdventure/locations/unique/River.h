#pragma once
// The river: the house's cache done raises the story to the state that opens the river
// scene's second visit; a note left open closes as the river closes.

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace puzzleAdventure::locations::unique {

class River : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.River";
    static constexpr double GAME_STATE = 12;

    void initGraphics() override;
    void closeView() override;
    const StorySteps& steps() const { return steps_; }

private:
    void raiseState();
    StorySteps steps_{*this};
    StorySteps::Stated hoCache;
    platform::ListenerHandle cacheChanged_;
};

}  // namespace puzzleAdventure::locations::unique
