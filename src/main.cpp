#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "Container.h"
#include "app/CommandLine.h"
#include "app/DialogScenarioCommands.h"
#include "app/FrameworkScenarioCommands.h"
#include "app/GameScenarioCommands.h"
#include "app/MinigameScenarioCommands.h"
#include "app/NativeScenarioCommands.h"
#include "app/OptionsScenarioCommands.h"
#include "app/RandomPlayScenarioCommands.h"
#include "app/RecordScenarioCommands.h"
#include "app/SoundScenarioCommands.h"
#include "app/TextScenarioCommands.h"
#include "app/TutorialScenarioCommands.h"
#include "platform/app/ProcessEnvironment.h"
#include "platform/app/Runtime.h"
#include "platform/core/LogSink.h"
#include "platform/native/DesktopNativeLibrary.h"
#include "platform/scenario/ScenarioRunner.h"
#include "platform/sdl/SdlVideoBackend.h"
#include "platform/sound/AudioDevice.h"
#include "platform/text/FontRegistry.h"
#include "platform/time/Random.h"
#include "sdk/managers/PlayerInteractionMgr.h"

namespace {

// The publisher's native library, played by the desktop.
std::shared_ptr<platform::DesktopNativeLibrary> desktopLibrary(const app::CommandLine& cl) {
    platform::DesktopNativeLibrary::Options o;
    // A language given as the empty text is no language, which counts as English.
    if (cl.language) o.language = cl.language->empty() ? "EN" : *cl.language;
    o.userDataDir = cl.userDataDir;
    o.expansionGiven = !cl.expansionFile.empty();
    o.expansionFile = cl.expansionFile;
    o.externalStoragePath = (std::filesystem::path(cl.userDataDir) / "videos").string();
    o.appVersion = HOPA_VERSION;
    return std::make_shared<platform::DesktopNativeLibrary>(o);
}

// Only the launch parameters the program knows.
platform::Value startupVariables(const app::CommandLine& cl) {
    platform::Value vars = platform::Value::newRecord();
    if (!cl.resourcesPathPrefix.empty()) vars.set("resources_path_prefix", cl.resourcesPathPrefix);
    return vars;
}

}  // namespace

int main(int argc, char** argv) {
    app::CommandLine cl;
    try {
        cl = app::parseCommandLine({argv + 1, argv + argc}, app::CommandLineEnvironment::fromProcess(argv[0]));
    } catch (const std::invalid_argument& e) {
        std::cerr << "hopa: " << e.what() << "\n\n" << app::usage();
        return 2;
    }
    if (cl.help) {
        std::cout << app::usage();
        return 0;
    }

    // Beside the window, the managers and the first documents, not before the first text.
    platform::FontRegistry::prepareInBackground();
    platform::installQuitSignals();
    if (cl.headless) platform::useSilentDriversUnlessChosen();

    std::error_code ec;
    std::filesystem::create_directories(cl.userDataDir, ec);
    if (ec || !platform::LogSink::openFile((std::filesystem::path(cl.userDataDir) / "hopa.log").string()))
        std::cerr << "hopa: cannot write logs to " << cl.userDataDir << "\n";
    else if (cl.script.empty())
        // A player's console shows only what went wrong: the whole log is in the file. Scenario
        // runs keep every line on the console for the scripts that read it.
        platform::LogSink::setConsoleProblemsOnly(true);
    if (cl.seed) platform::Random::seed(*cl.seed);
    // Before anything can save: a script's first command must not write to the default folder.
    sdk::managers::PlayerInteractionMgr::GetInstance().setUserDataFolder(cl.userDataDir);

    // The sound device opens before the window and its first frame: on a machine without a sound
    // card the sound system's failed open and its fallback take about 100 ms, which would stall
    // the first frame. The sound manager keeps a device already open and probes it.
    platform::AudioOptions audio;
    audio.silentDevice = cl.silentSound;
    if (!platform::AudioDevice::open(audio) && cl.silentSound)
        std::cerr << "hopa: cannot open the silent sound device: " << platform::AudioDevice::lastError() << "\n";

    platform::RuntimeOptions options;
    options.fakeClock = cl.fakeClock;
    options.width = cl.width;
    options.height = cl.height;
    std::unique_ptr<platform::VideoBackend> backend;
    if (!cl.headless) {
        auto sdl = std::make_unique<platform::SdlVideoBackend>();
        if (!sdl->open(cl.width, cl.height, options.title)) {
            if (sdl->noDisplay())
                std::cerr << "hopa: the game needs a display to show its window: " << sdl->error() << "\n";
            else std::cerr << "hopa: cannot open a window: " << sdl->error() << "\n";
            return 1;
        }
        backend = std::move(sdl);
    }
    platform::Runtime runtime(options, std::move(backend));
    auto library = desktopLibrary(cl);
    platform::NativeExtension::install(library);

    // The runner records the log from the start, so start-up lines can be expected.
    std::unique_ptr<platform::ScenarioRunner> runner;
    if (!cl.script.empty()) runner = std::make_unique<platform::ScenarioRunner>(runtime);
    Container::Launch launch;
    launch.dataDir = cl.dataDir;
    launch.userDataDir = cl.userDataDir;
    launch.startupVariables = startupVariables(cl);
    launch.expansionFile = cl.expansionFile;
    auto root = std::make_shared<Container>(runtime, std::move(launch));
    runtime.stage().addChild(root);
    int code = 0;
    if (!runner) {
        code = runtime.run();
    } else {
        app::addFrameworkScenarioCommands(*runner);
        app::addNativeScenarioCommands(*runner, *library);
        app::addRecordScenarioCommands(*runner);
        app::addGameScenarioCommands(*runner);
        app::addDialogScenarioCommands(*runner);
        app::addOptionsScenarioCommands(*runner);
        app::addSoundScenarioCommands(*runner);
        app::addRandomPlayScenarioCommands(*runner);
        app::addMinigameControlScenarioCommands(*runner);
        app::addTutorialScenarioCommands(*runner);
#if HOPA_DEVELOPER_KEYS
        app::addMinigameScenarioCommands(*runner, cl.dataDir);
#endif
        app::addTextScenarioCommands(*runner, cl.dataDir, [root] { return root->getLocalizationPrefix(); });
        runner->setLayoutToStage([root](platform::Point p) { return root->localToGlobal(p); });
        code = runner->runFile(cl.script);
    }
    if (cl.frameTimes) {
        runtime.endFrameTimes();
        std::string line = "Frame times: " + runtime.frameTimes().summary();
        platform::LogSink::write(line);
        std::cerr << "hopa: " << line << "\n";
    }
    root->close();
    return code;
}
