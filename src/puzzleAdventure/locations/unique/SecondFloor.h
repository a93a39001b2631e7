#pragma once
// The second floor: the boys, treated with the brain device, lead into the boy's mind at the end
// of their treatment; once the mind's last film has been seen they stand cured.

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace puzzleAdventure::locations::unique {

class SecondFloor : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.SecondFloor";
    static constexpr const char* TO_BOYS_MIND = "toBoysMind";
    static constexpr const char* MIND_VIDEO = "vBoysMind2_01";

    void initGraphics() override;
    void closeView() override;
    const StorySteps& steps() const { return steps_; }

private:
    StorySteps steps_{*this};
    StorySteps::Stated boys;
    platform::ListenerHandle boysChanged_;
};

}  // namespace puzzleAdventure::locations::unique
