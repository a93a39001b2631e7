#pragma once
// The actress's ward. After the balcony's film the danger bars the way to the balcony until the
// stone rope is done, which plays the arms; the diary shows its page and, read on, plays the
// ward's film. The balcony asks it for the remark that follows the balcony's film.

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/ArmsInterlude.h"
#include "puzzleAdventure/locations/unique/CardHolderFilm.h"
#include "puzzleAdventure/locations/unique/PanelControls.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace puzzleAdventure::locations::unique {

class ActressesWard : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.ActressesWard";
    static constexpr const char* VIDEO_ID_1 = "vActressesWard_01";
    static constexpr const char* BALCONY_VIDEO = "vBalcony_01";
    static constexpr double PANEL_ANIM_TIME = ArmsInterlude::PANEL_ANIM_TIME;
    static constexpr double TIMING = 500;

    void initGraphics() override;
    void closeView() override;
    /// The remark that follows the balcony's film, 500 ms later.
    void showHintEnded();
    const StorySteps& steps() const { return steps_; }
    bool armsPlaying() const { return arms_.running(); }

private:
    void onStoneRopeChanged();
    StorySteps steps_{*this};
    PanelControls panel_{*this};
    ArmsInterlude arms_{*this, steps_};
    CardHolderFilm card_{steps_, *this};
    StorySteps::Stated stoneRope, danger;
    platform::ListenerHandle stoneRopeChanged_;
};

}  // namespace puzzleAdventure::locations::unique
