#pragma once
// The program's start as the binary makes it, for tests: the log recorded instead of
// echoed, then a fake-clock runtime, the desktop's native library and the application root
// on the sample content with a scratch user folder. Every manager is dropped at the end.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Container.h"
#include "GameContainer.h"
#include "app/SampleApp.h"
#include "platform/app/Runtime.h"
#include "platform/core/LogSink.h"
#include "platform/native/DesktopNativeLibrary.h"
#include "platform/store/RecordDatabase.h"
#include "platform/support/RecordedLog.h"
#include "platform/support/TempDir.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "sdk/core/SingleInstance.h"

namespace test {

inline std::string sampleContentDir() {
    return (std::filesystem::path(HOPA_TEST_DATA).parent_path().parent_path() / "content" / "sample").string();
}

/// A profile already stored in the user folder, so the menu opens at start without asking
/// for one (this machine has no sound device, and without a profile the game asks first).
inline void addProfile(const std::string& userDataDir, const std::string& name = "Tester") {
    auto db = platform::RecordDatabase::open((std::filesystem::path(userDataDir) / "records.db").string());
    if (!db) return;
    db->write("settings", 1, "<data usersList=\"0\" name0=\"" + name + "\" currentUserId=\"0\"/>");
    db->write("settings0", 0, "<data name=\"" + name + "\"/>");
}

inline void withProfile(Container::Launch& launch, platform::DesktopNativeLibrary::Options&) {
    addProfile(launch.userDataDir);
}

/// The program started as the binary starts it: the desktop's native library, the
/// application root on the stage and its start-up run on the fake clock, up to the sample
/// scene in the game layer. `configure` may change the launch and the library's options first;
/// `window` is the video backend (none: one that shows nothing and is never on screen).
class StartedGame {
public:
    explicit StartedGame(
        const std::function<void(Container::Launch&, platform::DesktopNativeLibrary::Options&)>& configure = nullptr,
        int width = 1024, int height = 768, std::unique_ptr<platform::VideoBackend> window = nullptr) {
        sdk::core::SingleInstances::dropAllForTesting();
        Container::Launch launch;
        launch.dataDir = sampleContentDir();
        launch.userDataDir = user.path().string();
        platform::DesktopNativeLibrary::Options native;
        native.language = "EN";
        native.userDataDir = launch.userDataDir;
        native.appVersion = "0.1.0";
        if (configure) configure(launch, native);
        platform::RuntimeOptions fake;
        fake.fakeClock = true;
        fake.width = width, fake.height = height;
        runtime = std::make_unique<platform::Runtime>(fake, std::move(window));
        library = std::make_shared<platform::DesktopNativeLibrary>(native);
        platform::NativeExtension::install(library);
        root = std::make_shared<Container>(*runtime, std::move(launch));
        runtime->stage().addChild(root);
        runtime->advance(20);
    }
    /// Each start-up package arrives a fake millisecond after the one before it: runs on until
    /// the start-up has written its version line (at most 200 ms more, for one that stops short).
    void finishStartUp() {
        for (int ms = 0; ms < 200 && !log.has("Start version"); ms += 5) runtime->advance(5);
    }
    ~StartedGame() {
        root->close();
        root.reset();
        // A game still running when the window goes keeps its registry, as the process would
        // until its end; the next test must not find it.
        if (puzzleAdventure::locations::GameFlowMgr::exists())
            puzzleAdventure::locations::GameFlowMgr::getInstance().destroy();
        runtime.reset();
        platform::NativeExtension::install(nullptr);
        sdk::core::SingleInstances::dropAllForTesting();
    }
    /// The sample scene in place of the start screen, once the game window exists.
    app::SampleApp* sample() const {
        GameContainer* window = root->gameContainer();
        if (!window) return nullptr;
        if (!window->sample()) window->openSampleScene(&app::SampleApp::create);
        return dynamic_cast<app::SampleApp*>(window->sample());
    }

    RecordedLog log;
    TempDir user;
    std::unique_ptr<platform::Runtime> runtime;
    std::shared_ptr<platform::DesktopNativeLibrary> library;
    std::shared_ptr<Container> root;
};

}  // namespace test
