#pragma once
// A cutscene whose whole room clip is one long animation with its own sound, played like a
// video from frame 1. Frame labels of the caption list put captions on screen, duck the music
// and show or hide the click-to-continue and skip buttons; the clip's last-but-one frame, or
// skip, closes the location and the player is back in the location beneath. It plays its own
// track ("Music5") over the ducked music; `OutroLocationLogic` is the same without it.
//
//   <items><labels><label name="startAnim"/><label name="line1"/><label name="line1_skip"/></labels></items>

#include <memory>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/CutsceneLocation.h"
#include "sdk/managers/SoundMgr.h"

namespace puzzleAdventure::tools {
class FLVPlaybackController;
}

namespace puzzleAdventure::locations {

class TopSecretLocationLogic : public CutsceneLocation {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.TopSecretLocationLogic";
    static constexpr double MUSIC_DEC_PERCENT_1 = 0.5;
    static constexpr double MUSIC_DEC_PERCENT_2 = 0.2;
    static constexpr double MESSAGE_FIELD_HEIGHT = 75;
    static constexpr int DELTA_FRAME_FOR_SKIP = 25;
    static constexpr double MUSIC_FADE_TIME = 3000;
    static constexpr const char* OWN_TRACK = "Music5";

    TopSecretLocationLogic();
    ~TopSecretLocationLogic() override;

    void initializeItems(std::shared_ptr<sdk::data::Xml> roomFile, bool readRecord = true) override;
    void attachView(const std::shared_ptr<LocationViewBase>& view) override;
    void initGraphics() override;
    void closeView() override;

    /// Whether a press of click-to-continue is taken now.
    bool continueAccepted() const { return continueAccepted_; }
    const std::shared_ptr<platform::DisplayObject>& continueButton() const { return btnContinue_; }
    const std::shared_ptr<platform::DisplayObject>& skipButton() const { return btnSkip_; }

protected:
    virtual void playMusic();

private:
    void onCaptionTick();
    void onContinueCheck();
    void onContinuePressed();
    void releasePlayback();

    sdk::managers::SoundMgr::SoundRecord ownTrack_;
    std::shared_ptr<tools::FLVPlaybackController> playback_;
    std::shared_ptr<platform::DisplayObject> btnContinue_, btnSkip_;
    platform::ListenerHandle captionTick_, continueTick_, continuePress_, skipPress_;
    bool continueAccepted_ = false;
};

/// The video cutscene without a track of its own.
class OutroLocationLogic : public TopSecretLocationLogic {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.OutroLocationLogic";

protected:
    void playMusic() override {}
};

}  // namespace puzzleAdventure::locations
