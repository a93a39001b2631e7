#pragma once
// The loft: its hidden cache done raises the story to the bridge; the cat fed earns its award,
// also when the player leaves while it still eats; the way into the windvane machine stays shut
// while the machine runs.

#include <memory>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace puzzleAdventure::items {
class LocationButton;
}

namespace puzzleAdventure::locations::unique {

class Loft : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.Loft";
    static constexpr int GAME_STATE2 = 10;
    static constexpr const char* MACHINE_PF = "pfWindwaneMachine";
    static constexpr const char* MACHINE_BUTTON = "toWindwaneMachinePF";

    void initGraphics() override;
    void closeView() override;
    const StorySteps& steps() const { return steps_; }

private:
    StorySteps steps_{*this};
    StorySteps::Stated catContainer, hoCache, machine;
    std::shared_ptr<items::LocationButton> machineButton;
    platform::ListenerHandle catChanged_, machineChanged_;
};

}  // namespace puzzleAdventure::locations::unique
