#pragma once
// The hallway. After the porch's film the danger stands in the way to the porch until the
// shelf is solved; the hint button, while the note is open, only lights the note up; the
// porch asks it for the remark that follows the film.

#include <memory>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace platform {
class MovieClip;
}

namespace puzzleAdventure::locations::unique {

class Hallway : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.Hallway";
    static constexpr double TIMING = 500;
    static constexpr const char* HINT_EFFECT_SYMBOL = "mc_itemHO_hint_eff_01";
    static constexpr const char* HINT_EFFECT_LIBRARY = "gamePanel";
    static constexpr double HINT_EFFECT_X = 642, HINT_EFFECT_Y = 370;

    void initGraphics() override;
    void closeView() override;
    void onEnabledHintClick() override;
    /// The remark that follows the porch's film, 500 ms later.
    void showHint();
    /// Once the shelf is solved: the way to the porch enabled and the danger final.
    void repairBeforeHint() override;
    const StorySteps& steps() const { return steps_; }
    const std::shared_ptr<platform::MovieClip>& hintEffect() const { return navigationHintEffect; }

private:
    StorySteps steps_{*this};
    std::shared_ptr<platform::MovieClip> navigationHintEffect;
    StorySteps::Stated note;
    platform::ListenerHandle pictureClick_;
};

}  // namespace puzzleAdventure::locations::unique
