/*
 * Plays one listed video through its own VideoMgr and reports its end once. start looks the id up
 * and checks the path, then constructs the playback, which gathers the player's services and
 * subscribes to the event bus; only then is the player prepared and connected. The player reports
 * back through the Cutscene methods, and a finished file, a missing stream and a failed start all
 * meet in end.
 */
#include "puzzleAdventure/standIns/StandInVideoPlayback.h"

#include "platform/app/Runtime.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/video/VideoList.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/LogMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/SoundMgr.h"

namespace puzzleAdventure::standIns {

using tools::video::VideoList;

namespace {
constexpr const char* kTag = "puzzleAdventure.standIns::StandInVideoPlayback";

// One bridge, built on first use, serves every playback, although each playback has its own
// player.
tools::video::NativeVideoBridge& bridge() {
    static tools::video::NativeVideoBridge theBridge;
    return theBridge;
}

double soundEffectsVolume() {
    auto type = sdk::managers::SoundMgr::GetInstance().GetSoundType(platform::Value(0));
    // Without a sound type 0 the video plays at full volume, 1.
    return type ? type->soundTransform().volume : 1;
}

std::string fileToPlay(const std::string& flvPath) {
    auto& libraries = sdk::managers::LibraryMgr::GetInstance();
    return VideoList::fileToPlay(
        flvPath, [&](const std::string& path) { return libraries.GetNativeVideoPath(path); }, libraries.packageRoot());
}

// Two forms of event data are understood: a plain boolean, or a record whose focus field holds the
// flag.
bool boolData(platform::Event& event) {
    auto* trans = dynamic_cast<sdk::events::EventTrans*>(&event);
    platform::Value data = trans ? trans->data() : platform::Value();
    return data.isBool() ? data.asBool() : data.get("focus").truthy();
}
}  // namespace

std::unique_ptr<StandInVideoPlayback> StandInVideoPlayback::start(
    const std::shared_ptr<platform::DisplayObjectContainer>& content, const std::string& id,
    std::function<void()> ended) {
    auto entry = VideoList::find(id);
    if (!entry) return nullptr;
    if (!VideoList::isSafePath(entry->flvPath)) {
        sdk::managers::LogMgr::GetInstance().LogError("Video \"" + id + "\": the path \"" + entry->flvPath +
                                                          "\" names a URL or leaves the resource folder; refused.",
                                                      kTag);
        return nullptr;
    }
    auto playback = std::make_unique<StandInVideoPlayback>(content, std::move(ended));
    playback->player().prepare(id, entry->flvPath);
    playback->player().connect();
    return playback;
}

StandInVideoPlayback::StandInVideoPlayback(const std::shared_ptr<platform::DisplayObjectContainer>& content,
                                           std::function<void()> ended)
    : content_(content), ended_(std::move(ended)) {
    tools::video::VideoMgr::Services services;
    services.native = &bridge();
    if (auto* runtime = platform::Runtime::current()) {
        services.planes = &runtime->videoPlanes();
        services.stage = &runtime->stage();
    }
    // The container is held weakly, so the playback does not keep it alive; the player gets null
    // once it is gone.
    services.content = [this] { return content_.lock(); };
    services.soundVolume = soundEffectsVolume;
    services.hasFocus = [] { return sdk::managers::PlayerInteractionMgr::GetInstance().focusSet(); };
    services.gameRunning = [] { return tools::GameProbe::get().gameRunning(); };
    services.fileToPlay = fileToPlay;
    player_ = std::make_unique<tools::video::VideoMgr>(std::move(services), *this);
    auto& bus = sdk::managers::GlobalEventMgr::GetInstance();
    // In a game the video follows the game's pause; outside one, the focus.
    auto follow = [this](platform::Event& event) {
        // While a game runs, game_pause alone decides; otherwise regaining the focus could resume
        // a video in a game that is still paused.
        if (tools::GameProbe::get().gameRunning()) return;
        if (boolData(event)) player_->resume();
        else player_->pause();
    };
    // The flag has the opposite sense to the one in follow: true pauses here, while true resumes
    // there.
    gamePause_ = bus.listen("game_pause", *this, [this](platform::Event& event) {
        if (boolData(event)) player_->pause();
        else player_->resume();
    });
    focus_ = bus.listen("focus_change", *this, follow);
}

StandInVideoPlayback::~StandInVideoPlayback() {
    // The lifetime ends before the player goes, so a callback that end has queued under it does
    // not run on a destroyed object.
    lifetime_.end();
    player_.reset();
}

void StandInVideoPlayback::playbackStarted(bool) {}

void StandInVideoPlayback::fileEnded() { end(); }

void StandInVideoPlayback::streamNotFound(const std::string&) { end(); }

void StandInVideoPlayback::startFailed(const std::string&) { end(); }

void StandInVideoPlayback::end() {
    // More than one ending may be reported for the same video; the first one counts and the rest
    // are dropped.
    if (finished_) return;
    finished_ = true;
    // After the status that ended it has returned: its owner may drop the player.
    platform::callLater(
        0,
        [this] {
            // The callback is moved into a local first because it may destroy this playback, and
            // ended_ with it, while it is still running.
            if (auto ended = std::move(ended_)) ended();
        },
        lifetime_);
}

}  // namespace puzzleAdventure::standIns
