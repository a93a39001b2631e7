#pragma once
// The agent's ward: its first opening plays the third intro, then the remark, the tutorial's
// step and the award; the map stays hidden here until the brain animation is done; the
// letter shows the agent's two texts.

#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace puzzleAdventure::locations::unique {

class AgentsWard : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.AgentsWard";
    static constexpr const char* VIDEO_ID = "vIntro3";

    void initGraphics() override;
    void closeView() override;
    void playVideo();
    /// The ward's remark, at once.
    void showHint();
    const StorySteps& steps() const { return steps_; }

private:
    /// What the film leaves: the grass done and the brain animation under way.
    void afterIntro();
    StorySteps steps_{*this};
    StorySteps::Stated wildGrass, brainAnim, letter;
};

}  // namespace puzzleAdventure::locations::unique
