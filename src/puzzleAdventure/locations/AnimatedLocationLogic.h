#pragma once
// The scripted scenes between playable locations:
// - `AnimatedLocationLogic`, a talking cutscene: its room clip is played segment by segment,
//   the caption list's segments carry captions and character voices, click-to-continue jumps
//   over the rest of a spoken segment, skip ends the scene;
// - `AnimatedLocationLogic2`, an animation played like a video from the child "locationAnim",
//   with the room file's `onEnter` and `onFound` action lists (each run once) and a skip button
//   offered from "anim_continue" that jumps to "anim_finish";
// - `AnimatedCrossingLocationLogic`, a transit: its "location_anim" plays once (with the room
//   file's `animationSound`) and then its item "back" is pressed for the player.

#include <memory>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/items/Action.h"
#include "puzzleAdventure/locations/CutsceneLocation.h"
#include "sdk/managers/SoundMgr.h"

namespace puzzleAdventure::tools {
class LabeledMovieLogic;
class FLVPlaybackController;
}  // namespace puzzleAdventure::tools

namespace puzzleAdventure::locations {

class AnimatedLocationLogic : public CutsceneLocation {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.AnimatedLocationLogic";
    static constexpr double MUSIC_DEC_PERCENT_1 = 0.7;
    static constexpr double MUSIC_DEC_PERCENT_2 = 0.4;
    static constexpr double MESSAGE_FIELD_HEIGHT = 45;
    static constexpr double TEXT_FPS_RATE = 25;
    static constexpr double FPS_FOR_SKIP_ANIM = 25;
    static constexpr int DELTA_FRAME_FOR_SKIP = 25;

    AnimatedLocationLogic();
    ~AnimatedLocationLogic() override;

    void initializeItems(std::shared_ptr<sdk::data::Xml> roomFile, bool readRecord = true) override;
    void attachView(const std::shared_ptr<LocationViewBase>& view) override;
    void initGraphics() override;
    void closeView() override;

    /// The voice of a caption position: "<prevLocation>_anim<p / 2 + 1>", in whole numbers.
    std::string voiceName(std::size_t position) const;
    bool continueAccepted() const { return continueAccepted_; }
    const std::shared_ptr<platform::DisplayObject>& continueButton() const { return btnContinue_; }
    const std::shared_ptr<platform::DisplayObject>& skipButton() const { return btnSkip_; }
    const std::string& prevLocation() const { return prevLocation_; }
    /// The segment playback of the room clip while open.
    const std::shared_ptr<tools::LabeledMovieLogic>& segmentPlayback() const { return segments_; }

private:
    void onSegmentEnded();
    void onContinueCheck();
    void onContinuePressed();
    void request(const std::string& label, double fps);

    std::string prevLocation_;
    std::shared_ptr<tools::LabeledMovieLogic> segments_;
    std::shared_ptr<platform::DisplayObject> btnContinue_, btnSkip_;
    sdk::managers::SoundMgr::SoundRecord voice_;
    platform::ListenerHandle segmentEnded_, continueTick_, continuePress_, skipPress_;
    bool continueAccepted_ = false;
};

/// One action of an `onEnter` or `onFound` list: the room-file action record items use too.
using CAction = items::Action;

class AnimatedLocationLogic2 : public CutsceneLocation {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.AnimatedLocationLogic2";
    static constexpr double MUSIC_DEC_PERCENT = 0.7;
    static constexpr const char* ANIMATION_NAME = "locationAnim";
    static constexpr const char* ANIM_CONTINUE_LABEL = "anim_continue";
    static constexpr const char* ANIM_FINISH_LABEL = "anim_finish";
    static constexpr std::size_t MAX_ACTIONS = 200;

    AnimatedLocationLogic2();
    ~AnimatedLocationLogic2() override;

    void initializeItems(std::shared_ptr<sdk::data::Xml> roomFile, bool readRecord = true) override;
    void initGraphics() override;
    void closeView() override;

    const std::vector<CAction>& onEnterActions() const { return onEnter_; }
    const std::vector<CAction>& onFoundActions() const { return onFound_; }
    const std::shared_ptr<platform::DisplayObject>& skipButton() const { return btnSkip_; }
    const std::string& prevLocation() const { return prevLocation_; }

private:
    void runActions(const std::vector<CAction>& actions);
    void runAction(const CAction& action);
    void onAnimationTick();
    void onSkipPressed();
    void onAnimationEnd();
    void releaseAnimation();

    std::string prevLocation_;
    std::vector<CAction> onEnter_, onFound_;
    bool bActionsOnEnterExecuted = false;
    bool bActionsOnFoundExecuted = false;
    std::shared_ptr<platform::DisplayObject> btnSkip_;
    std::shared_ptr<platform::MovieClip> locationAnim_;
    std::shared_ptr<tools::FLVPlaybackController> playback_;
    platform::ListenerHandle labelWatch_, skipPress_;
};

class AnimatedCrossingLocationLogic : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.AnimatedCrossingLocationLogic";
    static constexpr const char* ANIMATION_NAME = "location_anim";

    void initGraphics() override;
    void closeView() override;

private:
    void onAnimationEnd();

    std::shared_ptr<platform::MovieClip> animation_;
};

}  // namespace puzzleAdventure::locations
