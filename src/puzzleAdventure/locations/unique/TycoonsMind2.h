#pragma once
// The tycoon's mind, second scene. The glue taken raises the story to its second stage and
// opens the agent's ward's scene; the shelf done plays the arms, after which the porch counts as
// visited; a close-up won as the mind's last task sends the player back to the ward.

#include <memory>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/ArmsInterlude.h"
#include "puzzleAdventure/locations/unique/PanelControls.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace puzzleAdventure::locations::unique {

class TycoonsMind2 : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.TycoonsMind2";
    static constexpr const char* WARD = "tycoonsWard";

    void initGraphics() override;
    void closeView() override;
    const StorySteps& steps() const { return steps_; }
    bool armsPlaying() const { return arms_.running(); }

private:
    void onCloseUpWon();
    void onArmsDone();
    StorySteps steps_{*this};
    PanelControls panel_{*this};
    ArmsInterlude arms_{*this, steps_};
    ItemHost::Item glue;
    StorySteps::Stated cache;
    std::shared_ptr<LocationBase> tableSide, tableTop;
    platform::ListenerHandle glueFound_, cacheChanged_, tableSideWon_, tableTopWon_;
};

}  // namespace puzzleAdventure::locations::unique
