#pragma once
// The sample content started on fresh user data, as the binary starts it, on a fake clock
// and a window that is always on screen and shows nothing (the drawing is measured, not
// SDL), for the benchmarks that play the real game: the menu, then a new game's first room.
// Taken down whole however far it got, so the next variant starts from nothing.

#include <filesystem>
#include <memory>
#include <string>

#include "Container.h"
#include "basegame/script/Game.h"
#include "platform/app/Runtime.h"
#include "platform/core/LogSink.h"
#include "platform/input/KeyCodes.h"
#include "platform/native/DesktopNativeLibrary.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "sdk/core/SingleInstance.h"

namespace bench {

// A window that is always on screen and shows nothing: the drawing is measured, not SDL.
class VisibleWindow : public platform::NullVideoBackend {
public:
    bool headless() const override { return false; }
    bool showing() const override { return true; }
};

inline constexpr const char* kMenu = "root.dialogs.StartScreen";

/// The sample started on fresh user data in `user`, which goes with it.
class StartedGame {
public:
    explicit StartedGame(const std::filesystem::path& user) : user_(user) {
        platform::LogSink::setConsoleEcho(false);
        platform::RuntimeOptions o;
        o.fakeClock = true;
        runtime_ = std::make_unique<platform::Runtime>(o, std::make_unique<VisibleWindow>());
        platform::DesktopNativeLibrary::Options native;
        native.language = "EN";
        native.userDataDir = user.string();
        platform::NativeExtension::install(std::make_shared<platform::DesktopNativeLibrary>(native));
        Container::Launch launch;
        launch.dataDir = HOPA_SAMPLE_CONTENT;
        launch.userDataDir = user.string();
        root_ = std::make_shared<Container>(*runtime_, launch);
        runtime_->stage().addChild(root_);
    }
    ~StartedGame() {
        root_->close();
        root_.reset();
        runtime_.reset();
        platform::NativeExtension::install(nullptr);
        sdk::core::SingleInstances::dropAllForTesting();
        std::filesystem::remove_all(user_);
        platform::LogSink::setConsoleEcho(true);
    }
    StartedGame(const StartedGame&) = delete;
    StartedGame& operator=(const StartedGame&) = delete;

    platform::Runtime& runtime() { return *runtime_; }
    /// The application root, for the benchmarks that reach the game window itself.
    Container& root() { return *root_; }

    /// Lets the logotypes and the loading pass, closes the notice that there is no sound
    /// device (Enter, as a player would), and waits for the menu's show fade; false when
    /// no menu comes within 20 s of game time.
    bool reachMenu() {
        for (double waited = 0; waited < 20000; waited += 100) {
            runtime_->advance(100);
            if (runtime_->stage().findByPath(kMenu)) {
                runtime_->advance(1500);
                return true;
            }
            if (int(waited) % 1000 == 900) {
                runtime_->input().keyDown(platform::KeyCodes::ENTER);
                runtime_->input().keyUp(platform::KeyCodes::ENTER);
            }
        }
        return false;
    }

    /// From the menu to a new game's first room with its view (hardcore mode, which asks
    /// nothing on the way, the intro skipped by a click), and a second of play in it; false
    /// when no room shows within 20 s of game time.
    bool reachRoom() {
        if (!clickNode("root.dialogs.StartScreen.btnStart.hit")) return false;
        runtime_->advance(400);
        if (!clickNode("root.dialogs.SelectModeDlg.btnHardcoreMode.hit")) return false;
        for (double waited = 0; waited < 20000; waited += 100) {
            runtime_->advance(100);
            if (basegame::script::Game::current() && puzzleAdventure::locations::GameFlowMgr::exists()) {
                auto room = puzzleAdventure::locations::GameFlowMgr::getInstance().getActiveRoom();
                if (room && room->getView()) {
                    runtime_->advance(1000);
                    return true;
                }
            }
            // The intro video's stand-in goes at a click.
            if (int(waited) % 1000 == 900) clickAt(512, 384);
        }
        return false;
    }

    /// Leaves the top location for `id` as a location button does: `id` is pushed, then the
    /// location beneath it closes (and autosaves). False without a running game or for an
    /// unknown id.
    bool goTo(const std::string& id) {
        if (!puzzleAdventure::locations::GameFlowMgr::exists()) return false;
        auto& flow = puzzleAdventure::locations::GameFlowMgr::getInstance();
        auto here = flow.getActiveRoom();
        if (!here || !flow.setActiveRoom(id)) return false;
        if (here->isOpen()) here->closeView();
        return true;
    }

    /// A click in the middle of the node at `path`, as a player makes it; false when it is not
    /// on the stage.
    bool clickNode(const std::string& path) {
        auto node = runtime_->stage().findByPath(path);
        if (!node || !node->stage()) return false;
        platform::Rectangle b = node->getBounds(&runtime_->stage());
        clickAt(b.x + b.width / 2, b.y + b.height / 2);
        return true;
    }

    /// Escape, as a player pauses, and the fades that follow.
    void pause() {
        runtime_->input().keyDown(platform::KeyCodes::ESCAPE);
        runtime_->runFrames(1);
        runtime_->input().keyUp(platform::KeyCodes::ESCAPE);
        runtime_->advance(1000);
    }

private:
    void clickAt(double x, double y) {
        auto& input = runtime_->input();
        input.pointerMove(x, y);
        runtime_->runFrames(1);
        input.pointerDown(x, y);
        runtime_->runFrames(1);
        input.pointerUp(x, y);
    }

    std::filesystem::path user_;
    std::unique_ptr<platform::Runtime> runtime_;
    std::shared_ptr<Container> root_;
};

}  // namespace bench
