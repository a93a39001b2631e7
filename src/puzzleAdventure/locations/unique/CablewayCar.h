#pragma once
// The start room. Its first opening gives the profile one hint; the tutorial follows the bag,
// the seat lock and the car's scene with its manual events; the car door won plays the second
// intro and the agent's mind opens after it. Once the door is open every opening leads on to
// the agent's mind.

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace puzzleAdventure::locations::unique {

class CablewayCar : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.CablewayCar";
    static constexpr const char* VIDEO_ID = "vIntro2";
    static constexpr double TIMING = 400;
    static constexpr const char* TO_AGENTS_MIND = "toAgentsMind";
    static constexpr const char* SCENE_ID = "hoCablewayCar";

    void initGraphics() override;
    void closeView() override;
    /// "wildGrass" changed: the car door was won.
    void onCarDoorWin();
    void playVideo();
    const StorySteps& steps() const { return steps_; }

private:
    void showTutorialLater(int slot, const char* event);
    StorySteps steps_{*this};
    StorySteps::Stated wildGrass, seatLock;
    std::shared_ptr<LocationBase> pfBag;
    platform::ListenerHandle bagWon_, wildGrassChanged_, seatLockChanged_;
};

}  // namespace puzzleAdventure::locations::unique
