#pragma once
// The cable car's puzzle-only scene: near the end of its first set the tutorial explains it;
// leaving it with its final item taken marks the car's scene done ("hoFull").

#include "puzzleAdventure/locations/HOOnlyPuzzles.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace puzzleAdventure::locations::unique {

class CablewayCarHO : public HOOnlyPuzzles {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.CablewayCarHO";
    static constexpr double TUTORIAL_DELAY = 500;
    /// At most this many items left in the first set bring the tutorial's step.
    static constexpr int ITEMS_LEFT_FOR_TUTORIAL = 10;

    void closeView() override;
    const StorySteps& steps() const { return steps_; }

protected:
    void onItemRemoved(items::IDynamicItem& item) override;

private:
    StorySteps steps_{*this};
    int nextSlot_ = 0;
};

}  // namespace puzzleAdventure::locations::unique
