#pragma once
// The garden: its fountain is heard while the garden is open; a note left open closes as the
// garden closes.

#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"
#include "sdk/managers/SoundMgr.h"

namespace puzzleAdventure::locations::unique {

class Garden : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.Garden";

    void initGraphics() override;
    void closeView() override;
    /// The fountain's loop while the garden is open.
    const sdk::managers::SoundMgr::SoundRecord& fountain() const { return fountain_; }
    const StorySteps& steps() const { return steps_; }

private:
    StorySteps steps_{*this};
    sdk::managers::SoundMgr::SoundRecord fountain_;
};

}  // namespace puzzleAdventure::locations::unique
