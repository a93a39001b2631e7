#pragma once
// The balcony. Its first opening plays its film, loosens the ward's stone rope and sends the
// player back to the ward; it counts as not visited until the ward's arms have played.

#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace puzzleAdventure::locations::unique {

class Balcony : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.Balcony";
    static constexpr const char* VIDEO_ID_1 = "vBalcony_01";
    static constexpr const char* WARD = "actressesWard";
    static constexpr double TIMING = 400;

    void initGraphics() override;
    void closeView() override;
    /// Whether the balcony holds work; it also frees the letter once the stone rope is done.
    bool canDoAnything() const override;
    /// Once the ward's stone rope is final, the letter's first part is enabled.
    void repairBeforeHint() override;
    const StorySteps& steps() const { return steps_; }

private:
    /// The first visit's film is still to come and the way in is open: work as it stands.
    bool firstVisitWaits() const;
    StorySteps steps_{*this};
};

}  // namespace puzzleAdventure::locations::unique
