#pragma once
// The meadow: the pharmacist, healed by the brain device, leads into his mind at the end of his
// treatment; once his mind's last film has been seen he stands cured and earns the award.

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace puzzleAdventure::locations::unique {

class Meadow : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.Meadow";
    static constexpr const char* TO_PHARMACISTS_MIND = "toPharmacistsMind";
    static constexpr const char* MIND_VIDEO = "vPharmacistsMind_02";

    void initGraphics() override;
    void closeView() override;
    const StorySteps& steps() const { return steps_; }

private:
    /// The decor is picture only: whatever it shows, it takes no taps.
    void muteDecor();
    StorySteps steps_{*this};
    StorySteps::Stated pharmacist, pharmacistDecor;
    platform::ListenerHandle pharmacistChanged_, decorChanged_;
};

}  // namespace puzzleAdventure::locations::unique
