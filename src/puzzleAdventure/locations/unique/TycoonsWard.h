#pragma once
// The tycoon's ward. The healed tycoon leads into his mind; once both tasks of his mind are done
// the ward covers its scene, waits for any film still on screen and plays his awakening, after
// which he is well, the bed moves on and the rescuer's award is granted.

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/PanelControls.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace puzzleAdventure::locations::unique {

class TycoonsWard : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.TycoonsWard";
    static constexpr const char* VIDEO_ID_1 = "vTycoonsWard_01";
    static constexpr const char* TYPEWRITER_VIDEO = "vTypewritter_01";
    static constexpr const char* TO_TYCOONS_MIND = "toTycoonsMind";
    static constexpr double VIDEO_DELAY = 1000;
    static constexpr double VIDEO_RETRY = 500;
    /// A film that never ends must not hold the ward back for good: after this many waits the
    /// ward's own film plays anyway.
    static constexpr int MAX_VIDEO_RETRIES = 20;

    void initGraphics() override;
    void closeView() override;
    const StorySteps& steps() const { return steps_; }
    bool videoScheduled() const { return isVid; }

private:
    void onTycoonChanged();
    void showVideo();
    void playVideo();
    void afterVideo();
    StorySteps steps_{*this};
    PanelControls panel_{*this};
    StorySteps::Stated tycoon, bed, wildGrass;
    platform::ListenerHandle tycoonChanged_;
    bool isVid = false;
    int retries_ = 0;
};

}  // namespace puzzleAdventure::locations::unique
