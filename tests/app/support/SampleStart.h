#pragma once
// The program's start as the binary makes it, for tests: the log recorded
// instead of echoed, then a fake-clock runtime and the framework on the sample
// content with a scratch user folder. Every manager is dropped at the end.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/FrameworkHost.h"
#include "platform/app/Runtime.h"
#include "platform/core/LogSink.h"
#include "platform/support/TempDir.h"
#include "sdk/core/SingleInstance.h"

namespace test {

/// Collects every log line while it lives; the console echo stays off meanwhile.
struct RecordedLog {
    RecordedLog() {
        platform::LogSink::setConsoleEcho(false);
        id = platform::LogSink::addListener([this](const std::string& l) { lines.push_back(l); });
    }
    ~RecordedLog() {
        platform::LogSink::removeListener(id);
        platform::LogSink::setConsoleEcho(true);
    }
    size_t count(const std::string& line) const { return std::count(lines.begin(), lines.end(), line); }
    std::vector<std::string> lines;
    platform::LogSink::ListenerId id;
};

inline std::string sampleContentDir() {
    return (std::filesystem::path(HOPA_TEST_DATA).parent_path().parent_path() / "content" / "sample").string();
}

/// The framework started on the sample content; build the scene on `runtime` after it.
class StartedFramework {
public:
    StartedFramework() {
        sdk::core::SingleInstances::dropAllForTesting();
        options.headless = options.fakeClock = true;
        options.dataDir = sampleContentDir();
        options.userDataDir = user.path().string();
        platform::RuntimeOptions fake;
        fake.fakeClock = true;
        runtime = std::make_unique<platform::Runtime>(fake, nullptr);
        framework = std::make_unique<app::FrameworkHost>(*runtime, options);
    }
    ~StartedFramework() {
        framework.reset();
        runtime.reset();
        sdk::core::SingleInstances::dropAllForTesting();
    }

    RecordedLog log;
    TempDir user;
    app::CommandLine options;
    std::unique_ptr<platform::Runtime> runtime;
    std::unique_ptr<app::FrameworkHost> framework;
};

}  // namespace test
