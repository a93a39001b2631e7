#pragma once
// The lake: the canister taken opens the chapter's middle (story state 4), and the plane
// minigame won plays the lake's film; a game left before that film ended plays it again at
// the next opening.

#include <memory>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace Brimwald::script::locations::unique {

class LakeBW : public puzzleAdventure::locations::LocationBase {
public:
    static constexpr const char* CLASS_NAME = "Brimwald.script.locations.unique.LakeBW";
    static constexpr const char* VIDEO_ID = "vLakeBW_01";
    static constexpr const char* PLANE_MG = "mgPlane";
    static constexpr double CANISTER_STATE = 4;

    void initGraphics() override;
    void closeView() override;

private:
    puzzleAdventure::locations::unique::StorySteps steps_{*this};
    std::shared_ptr<LocationBase> plane;
    platform::ListenerHandle canisterFound_, planeWon_;
};

}  // namespace Brimwald::script::locations::unique
