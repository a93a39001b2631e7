/*
 * Ties the cutscene player to the running game through callbacks. setCutsceneWindow() keeps the
 * current game window, and the hooks look it up, with the game, panel and active room behind it,
 * when they are called; where such a part is absent they do nothing or give a default.
 * cutscenePlayer() hands the hooks and the services function to the player once, before it fetches
 * the instance, and cutsceneVideos() wraps that same player for the locations. Fetch the player
 * through these functions, so that it is configured first.
 */
#include "basegame/script/CutsceneVideos.h"

#include "basegame/script/AppShell.h"
#include "basegame/script/Game.h"
#include "basegame/script/GameWindow.h"
#include "basegame/script/managers/GameSettingsMgr.h"
#include "basegame/script/utils/Strings.h"
#include "platform/app/Runtime.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/locations/CutsceneSplashVideo.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationPresentation.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/video/VideoList.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/LogMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/managers/data/SoundType.h"

namespace basegame::script {

using puzzleAdventure::tools::video::CutscenePlayer;
using puzzleAdventure::tools::video::VideoList;
using puzzleAdventure::tools::video::VideoMgr;

namespace {
// Not owned. It must be cleared with setCutsceneWindow(nullptr) before the window is destroyed,
// since the hooks test it only for null.
GameWindow* currentWindow = nullptr;

puzzleAdventure::tools::video::NativeVideoBridge& bridge() {
    static puzzleAdventure::tools::video::NativeVideoBridge theBridge;
    return theBridge;
}

std::shared_ptr<sdk::managers::data::SoundType> soundType(int id) {
    return sdk::managers::SoundMgr::GetInstance().GetSoundType(platform::Value(static_cast<double>(id)));
}

Game* runningGame() { return currentWindow ? currentWindow->getGame() : nullptr; }

std::shared_ptr<puzzleAdventure::locations::LocationBase> activeRoom() {
    auto* rooms = runningGame() ? runningGame()->rooms() : nullptr;
    return rooms ? rooms->getActiveRoom() : nullptr;
}

CutscenePlayer::Hooks hooks() {
    CutscenePlayer::Hooks h;
    h.content = []() -> std::shared_ptr<platform::DisplayObjectContainer> {
        return currentWindow ? currentWindow->gameLayer() : nullptr;
    };
    h.symbol = [](const std::string& name) -> std::shared_ptr<platform::DisplayObject> {
        // The name is looked up in the video player library only; without a definition there the
        // hook gives null.
        auto definition = sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(
            name, managers::GameSettingsMgr::VIDEO_PLAYER_LIBRARY_NAME);
        return definition ? definition.create() : nullptr;
    };
    h.getString = [](const std::string& section, const std::string& key) { return utils::getString(section, key); };
    h.languagePrefix = []() -> std::string {
        return currentWindow ? currentWindow->shell().getLocalizationPrefix() : std::string();
    };
    h.hasFocus = [] { return sdk::managers::PlayerInteractionMgr::GetInstance().focusSet(); };
    h.gameRunning = [] { return puzzleAdventure::tools::GameProbe::get().gameRunning(); };
    h.gamePaused = [] {
        auto* game = runningGame();
        return game && game->paused();
    };
    h.chapter = [] { return managers::GameSettingsMgr::GetInstance().isExtraGame; };
    h.cheatMode = [] { return puzzleAdventure::tools::GameProbe::get().cheatMode(); };
    h.musicVolume = [] {
        auto type = soundType(3);
        return type ? type->volume() : 1.0;
    };
    // The volume is read from sound type 3 but set on types 3 and 1, so writing back a value that
    // was read leaves both at type 3's level.
    h.setMusicVolume = [](double volume) {
        for (int id : {3, 1})
            if (auto type = soundType(id)) type->setVolume(volume);
    };
    h.musicPlaying = [] { return puzzleAdventure::sound::PlayersMgr::instance().musicPlayer().isPlaying(); };
    h.stopMusic = [](double ms) { puzzleAdventure::sound::PlayersMgr::instance().musicPlayer().stopCurrentSound(ms); };
    h.restartMusic = [] {
        return restartMusicAfterVideo(puzzleAdventure::sound::PlayersMgr::instance().musicPlayer());
    };
    h.enableRoomItems = [](bool on) {
        if (auto room = activeRoom()) room->enableAllItems(on);
    };
    h.ambientSound = [](bool on) {
        auto room = activeRoom();
        if (!room) return;
        if (on) room->presentation().playAmbientSound();
        else room->presentation().stopAmbientSound();
    };
    h.keys = []() -> platform::EventDispatcher* {
        auto* runtime = platform::Runtime::current();
        return runtime ? &runtime->stage() : nullptr;
    };
    h.restartGoal = [] {
        auto* game = runningGame();
        if (auto* panel = game ? game->getGamePanel() : nullptr) panel->onRestartGoalAfterVideo();
    };
    h.swapPauseDlg = [] {
        if (auto* game = runningGame()) game->swapPauseDlg();
    };
    return h;
}

// CutscenePlayer::configure gets this function itself, not its result, so the runtime is looked up
// at each call. Without a current runtime, planes and stage keep their defaults. The native bridge
// is a static of this file, so its address stays valid between calls.
VideoMgr::Services services() {
    VideoMgr::Services s;
    s.native = &bridge();
    if (auto* runtime = platform::Runtime::current()) {
        s.planes = &runtime->videoPlanes();
        s.stage = &runtime->stage();
    }
    s.content = []() -> std::shared_ptr<platform::DisplayObjectContainer> {
        return currentWindow ? currentWindow->gameLayer() : nullptr;
    };
    s.soundVolume = [] {
        auto type = soundType(0);
        return type ? type->soundTransform().volume : 1.0;
    };
    s.hasFocus = [] { return sdk::managers::PlayerInteractionMgr::GetInstance().focusSet(); };
    s.gameRunning = [] { return puzzleAdventure::tools::GameProbe::get().gameRunning(); };
    s.fileToPlay = [](const std::string& flvPath) {
        auto& libraries = sdk::managers::LibraryMgr::GetInstance();
        return VideoList::fileToPlay(
            flvPath, [&](const std::string& path) { return libraries.GetNativeVideoPath(path); },
            libraries.packageRoot());
    };
    return s;
}
}  // namespace

bool restartMusicAfterVideo(puzzleAdventure::sound::Player& music) {
    // A start that returns early (no playlist, no track) would leave the old flag standing.
    music.setPlaying(false);
    music.play(0, "", 1000);
    // The flag was cleared before play(), so true here means that this start set it.
    return music.isPlaying();
}

void setCutsceneWindow(GameWindow* window) {
    // Unloading comes before the pointer is cleared, so a hook called during it still finds the
    // window; the caller must therefore pass null while the window is still usable. When no window
    // was set, the player is not touched, and so not set up just to be unloaded. Putting another
    // window in place of the current one does not unload the video.
    if (!window && currentWindow) cutscenePlayer().unloadVideo();
    currentWindow = window;
}

CutscenePlayer& cutscenePlayer() {
    // The static's initialiser runs configure() once, on the first call, and before getInstance()
    // is reached below. The hooks are built at that moment, which works without a window because
    // they capture nothing.
    static bool configured = [] {
        CutscenePlayer::configure(hooks(), services);
        return true;
    }();
    (void)configured;
    return CutscenePlayer::getInstance();
}

puzzleAdventure::locations::SplashVideoPlayer& cutsceneVideos() {
    static puzzleAdventure::locations::CutsceneSplashVideo videos(cutscenePlayer());
    return videos;
}

}  // namespace basegame::script
