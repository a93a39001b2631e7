#pragma once
// The kitchen: the coffee machine done plays the kitchen's film, then the award, the turned
// cup and the sleeping nurse; the jug container's first tap of a visit finishes the hidden
// cache whose journal page the triggers give.

#include <memory>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace puzzleAdventure::locations::unique {

class Kitchen : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.Kitchen";
    static constexpr const char* VIDEO_ID_1 = "vKitchen_01";

    void initGraphics() override;
    void closeView() override;
    void playVideo(const std::string& videoId);
    const StorySteps& steps() const { return steps_; }

private:
    StorySteps steps_{*this};
    StorySteps::Stated cofeeMachine;
    std::shared_ptr<platform::DisplayObject> fullJugContainer;
    platform::ListenerHandle machineChanged_, jugClick_;
};

}  // namespace puzzleAdventure::locations::unique
