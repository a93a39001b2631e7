#pragma once
// The garden cliff. The newspapers blown away uncover the plate; the treated actress leads into
// her mind; after the mind's last film she and the cache are done.

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace puzzleAdventure::locations::unique {

class GardenCliff : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.GardenCliff";
    static constexpr const char* MIND_VIDEO = "vActressesMind_02";
    static constexpr const char* TO_ACTRESSES_MIND = "toActressesMind";

    void initGraphics() override;
    void closeView() override;
    const StorySteps& steps() const { return steps_; }

private:
    StorySteps steps_{*this};
    StorySteps::Stated actress, newspapers;
    platform::ListenerHandle actressChanged_, newspapersChanged_;
};

}  // namespace puzzleAdventure::locations::unique
