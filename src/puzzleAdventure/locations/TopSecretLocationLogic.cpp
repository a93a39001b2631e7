/*
 * Plays the room clip as a cutscene whose own frame labels drive the captions, the music level and
 * the button visibility. Opening the view sets the music, and initGraphics then builds the
 * playback controller and the frame listeners. One listener reads the label of the exact frame to
 * choose a caption, while the other looks at the running segment to decide whether a continue
 * press counts. The end of the clip goes through closeView, which brings the music back and
 * releases playback before the base class closes.
 */
#include "puzzleAdventure/locations/TopSecretLocationLogic.h"

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/FLVPlaybackController.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/SoundConstants.h"
#include "sdk/managers/AnimationMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"

namespace puzzleAdventure::locations {

using sound::PlayersMgr;

TopSecretLocationLogic::TopSecretLocationLogic() = default;
TopSecretLocationLogic::~TopSecretLocationLogic() = default;

void TopSecretLocationLogic::initializeItems(std::shared_ptr<sdk::data::Xml> roomFile, bool readRecord) {
    LocationBase::initializeItems(roomFile, readRecord);
    readCaptions();
    bUpdatePanelContentClass = false;
}

void TopSecretLocationLogic::attachView(const std::shared_ptr<LocationViewBase>& newView) {
    LocationBase::attachView(newView);
    setMusic(MUSIC_DEC_PERCENT_1);
    // The current music stops before playMusic runs. An override that starts nothing leaves
    // ownTrack_ unset, which closeView allows for.
    PlayersMgr::instance().musicPlayer().stopCurrentSound(0);
    playMusic();
}

void TopSecretLocationLogic::playMusic() {
    ownTrack_ = sdk::managers::SoundMgr::GetInstance().PlaySound(
        OWN_TRACK, 0, 1, platform::Value(PlayersMgr::GLOBAL_MUSIC_TYPE), MUSIC_FADE_TIME);
}

void TopSecretLocationLogic::initGraphics() {
    LocationBase::initGraphics();
    auto room = roomClip();
    if (!room) return;
    // The clip's last-but-one frame ends the scene.
    playback_ = std::make_shared<tools::FLVPlaybackController>(
        room, [this] { closeView(); }, PlayersMgr::GAME_SOUND_TYPE);
    captionTick_ = room->listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { onCaptionTick(); });
    playback_->stopAtFrame(platform::Value(1.0));
    playback_->play();
    setPanelVisible(false);
    btnContinue_ = wireButton(
        "btnClickToContinue", [this] { onContinuePressed(); }, continuePress_);
    // Without the button in the clip no check runs, so continueAccepted_ stays false.
    if (btnContinue_)
        continueTick_ =
            room->listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { onContinueCheck(); });
    btnSkip_ = wireButton(
        "btnSkip", [this] { skipCutscene(); }, skipPress_);
    sdk::managers::PlayerInteractionMgr::GetInstance().SetMousePosition(tools::Constants::MOUSE_X,
                                                                        tools::Constants::MOUSE_Y);
}

void TopSecretLocationLogic::onCaptionTick() {
    auto room = roomClip();
    if (!room) return;
    // currentFrameLabel names a label only on the frame that carries it, so between labels the
    // tick ends here and the caption stays up.
    const std::string label = room->currentFrameLabel();
    if (label.empty() || label == START_ANIM_LABEL) return;
    const std::size_t n = captions_.size();
    for (std::size_t p = 0; p < n; ++p) {
        // Reached whenever no earlier entry ended the loop, so a label missing from the list hides
        // the buttons as well. With entries a, b and c, label b shows them at index 1, and if it
        // has text the loop returns before index 2 could hide them.
        if (p == n - 1) setButtonsVisible({btnContinue_, btnSkip_}, false);
        if (captions_[p].label != label) continue;
        if (p == 1) setButtonsVisible({btnContinue_, btnSkip_}, true);
        if (!hasCaptionHolder()) return;
        if (!captions_[p].text.empty()) {
            if (p == 0) setMusic(MUSIC_DEC_PERCENT_2);
            showCaption(captions_[p].text, MESSAGE_FIELD_HEIGHT);
            return;
        }
        // An entry without text clears the caption, unless the next entry repeats its label or is
        // its skip counterpart; then the caption on screen stays.
        if (p + 1 < n && captions_[p + 1].label == label) return;
        if (p + 1 < n && captions_[p + 1].label == label + ANIM_LABEL_SKIP_SUFFIX) return;
        if (room->currentFrame() < room->totalFrames()) {
            setMusic(MUSIC_DEC_PERCENT_1);
            showCaption("", MESSAGE_FIELD_HEIGHT);
            return;
        }
    }
}

void TopSecretLocationLogic::onContinueCheck() {
    auto room = roomClip();
    const auto& game = tools::GameProbe::get();
    // While the game is paused or not running, continueAccepted_ keeps its last value.
    if (!btnContinue_ || !room || !game.gameRunning() || game.gamePaused()) return;
    const std::string segment = room->currentLabel();
    if (segment.empty()) return;
    continueAccepted_ = continueAllowed(*room, segment, DELTA_FRAME_FOR_SKIP);
}

void TopSecretLocationLogic::onContinuePressed() {
    auto room = roomClip();
    if (!continueAccepted_ || !room || !playback_) return;
    const int skip =
        sdk::managers::AnimationMgr::GetAnimationFrameByLabel(*room, room->currentLabel() + ANIM_LABEL_SKIP_SUFFIX);
    // A result below 1 is no usable frame, so the press does nothing. Otherwise playback resumes
    // one frame before the label: a label on frame 120 gives 119, and one on frame 1 stays at 1.
    if (skip < 1) return;
    playback_->playFromFrame(platform::Value(static_cast<double>(std::max(skip - 1, 1))));
    PlayersMgr::instance().playSound(tools::SoundConstants::SND16);
}

void TopSecretLocationLogic::releasePlayback() {
    captionTick_.reset();
    continueTick_.reset();
    continuePress_.reset();
    skipPress_.reset();
    continueAccepted_ = false;
    if (playback_) playback_->stop();
    playback_.reset();
    btnContinue_.reset();
    btnSkip_.reset();
}

void TopSecretLocationLogic::closeView() {
    // Once: the end of the clip and a skip in the same frame close one time.
    if (!isOpen()) {
        LocationBase::closeView();
        return;
    }
    PlayersMgr::instance().musicPlayer().play(0, "", MUSIC_FADE_TIME);
    if (ownTrack_) sdk::managers::SoundMgr::GetInstance().StopSound(ownTrack_);
    ownTrack_ = {};
    // Ticks and button handlers are released before afterCutscene, so none of them acts on a scene
    // that has ended.
    releasePlayback();
    afterCutscene();
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations
