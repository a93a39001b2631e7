/*
 * Plays one video over the dialog's content and removes the window when playback ends, fails or
 * the game is finished. Construction either starts the video or waits for the focus; playVideo
 * then notes it in the save, listens for its end and attaches it. All endings meet in close, which
 * acts once. dropVideo can run twice, from onFinishGame and again from Destroy, so it clears its
 * own state.
 */
#include "basegame/script/ui/dialogs/IntroScreen.h"

#include "basegame/script/CutsceneVideos.h"
#include "basegame/script/GameWindow.h"
#include "basegame/script/events/GameContainerEvent.h"
#include "basegame/script/managers/GameSettingsMgr.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/data/FullSave.h"
#include "sdk/events/EventTrans.h"
#include "sdk/events/PlayerStateEvent.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"

namespace basegame::script::ui::dialogs {

using platform::Event;
using platform::Handler;
using platform::Value;

namespace {
sdk::managers::GlobalEventMgr& bus() { return sdk::managers::GlobalEventMgr::GetInstance(); }
}  // namespace

IntroScreen::IntroScreen(Content content, Value params, GameWindow& window)
    : GameDialog(std::move(content), std::move(params)), window_(window) {}

IntroScreen::~IntroScreen() = default;

void IntroScreen::onConstructed() {
    GameDialog::onConstructed();
    bus().addEventListener(events::GameContainerEvent::GAME_FINISH, Handler::of(this, &IntroScreen::onFinishGame));
    if (sdk::managers::PlayerInteractionMgr::GetInstance().focusSet()) {
        playVideo();
        return;
    }
    // Remembers the subscription below, so that Destroy removes it if the focus never came.
    waitingForFocus_ = true;
    bus().addEventListener(sdk::events::PlayerStateEvent::FOCUS_CHANGE, Handler::of(this, &IntroScreen::onFocusChange));
}

void IntroScreen::onFocusChange(Event& event) {
    auto* trans = dynamic_cast<sdk::events::EventTrans*>(&event);
    Value data = trans ? trans->data() : Value();
    // Only the focus coming back starts the video: a loss must not play it unseen.
    bool focused = data.isBool() ? data.asBool() : data.get("focus").truthy();
    if (!focused) return;
    waitingForFocus_ = false;
    // Unsubscribed before playing, so that a later focus change can't start the video a second
    // time.
    bus().removeEventListener(sdk::events::PlayerStateEvent::FOCUS_CHANGE,
                              Handler::of(this, &IntroScreen::onFocusChange));
    playVideo();
}

void IntroScreen::playVideo() {
    bool chapter = managers::GameSettingsMgr::GetInstance().isExtraGame;
    const char* id = chapter ? INTRO_BW_VIDEO_ID : INTRO_VIDEO_ID;
    // Noted before the video is attached, so one that fails to load counts as shown too.
    if (auto record = window_.getCurSave()) record->addShownVideo(id);
    auto& videos = cutscenePlayer();
    // Listening starts before attaching, so an end announced early is not missed. The callback
    // clears videoAttached_ before closing, which keeps dropVideo from unloading a video that has
    // already ended.
    finished_ = videos.listen(puzzleAdventure::tools::video::CutscenePlayer::PLAYBACK_FINISHED, *this, [this](Event&) {
        finished_.reset();
        videoAttached_ = false;
        close();
    });
    try {
        videos.attachVideo(std::dynamic_pointer_cast<platform::DisplayObjectContainer>(content()), id, true);
        videoAttached_ = true;
    } catch (const std::exception& e) {
        LogError(std::string("The intro does not play: ") + e.what());
        finished_.reset();
        // Put off because playVideo may be running inside onConstructed, before the window's
        // creation has returned.
        platform::callLater(
            0, [this] { close(); }, lifetime());
    }
}

void IntroScreen::dropVideo() {
    finished_.reset();
    // The flag says that this screen attached a video, the query that the player still has one;
    // both must hold before unloading.
    if (videoAttached_ && cutscenePlayer().isVideoAttached()) cutscenePlayer().unloadVideo();
    videoAttached_ = false;
}

void IntroScreen::onFinishGame(Event&) {
    window_.unreferenceIntroScreen();
    bus().removeEventListener(events::GameContainerEvent::GAME_FINISH, Handler::of(this, &IntroScreen::onFinishGame));
    dropVideo();
    close();
}

void IntroScreen::close() {
    if (closing_) return;
    closing_ = true;
    RemoveWindow();
}

void IntroScreen::Destroy() {
    bus().removeEventListener(events::GameContainerEvent::GAME_FINISH, Handler::of(this, &IntroScreen::onFinishGame));
    if (waitingForFocus_)
        bus().removeEventListener(sdk::events::PlayerStateEvent::FOCUS_CHANGE,
                                  Handler::of(this, &IntroScreen::onFocusChange));
    dropVideo();
    GameDialog::Destroy();
}

}  // namespace basegame::script::ui::dialogs
