#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "app/CommandLine.h"
#include "app/FrameworkHost.h"
#include "app/FrameworkScenarioCommands.h"
#include "app/SampleApp.h"
#include "platform/app/ProcessEnvironment.h"
#include "platform/app/Runtime.h"
#include "platform/core/LogSink.h"
#include "platform/core/UncaughtErrors.h"
#include "platform/scenario/ScenarioRunner.h"
#include "platform/sdl/SdlVideoBackend.h"
#include "platform/time/Random.h"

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

    platform::installQuitSignals();
    if (cl.headless) platform::useSilentDriversUnlessChosen();

    std::error_code ec;
    std::filesystem::create_directories(cl.userDataDir, ec);
    if (ec || !platform::LogSink::openFile((std::filesystem::path(cl.userDataDir) / "hopa.log").string()))
        std::cerr << "hopa: cannot write logs to " << cl.userDataDir << "\n";
    if (cl.seed) platform::Random::seed(*cl.seed);

    platform::RuntimeOptions options;
    options.fakeClock = cl.fakeClock;
    options.width = cl.width;
    options.height = cl.height;
    std::unique_ptr<platform::VideoBackend> backend;
    if (!cl.headless) {
        auto sdl = std::make_unique<platform::SdlVideoBackend>();
        if (!sdl->open(cl.width, cl.height, options.title)) {
            std::cerr << "cannot open a window: " << sdl->error() << " (use --headless to run without one)\n";
            return 1;
        }
        backend = std::move(sdl);
    }
    platform::Runtime runtime(options, std::move(backend));
    platform::UncaughtErrors::setHandler(
        [](const std::string& text, bool) { platform::LogSink::write("ERROR: uncaught: " + text); });

    // The runner records the log from the start, so start-up lines can be expected.
    std::unique_ptr<platform::ScenarioRunner> runner;
    if (!cl.script.empty()) runner = std::make_unique<platform::ScenarioRunner>(runtime);
    app::FrameworkHost framework(runtime, cl);
    app::SampleApp game(runtime, cl.dataDir);
    if (!runner) return runtime.run();
    app::addFrameworkScenarioCommands(*runner);
    runner->setLayoutToStage([&game](platform::Point p) { return game.layoutToStage(p); });
    return runner->runFile(cl.script);
}
