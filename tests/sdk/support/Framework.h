#pragma once
// A fresh framework for a test: fake clock, a stage, the registry initialised
// with a configuration, the class-tagged log collected, and every manager
// dropped at the end so the next test starts clean.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/app/CursorBackend.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/support/FakeTime.h"
#include "sdk/core/SingleInstance.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/ILogDelegate.h"
#include "sdk/managers/MgrContainer.h"
#include "sdk/managers/PlayerInteractionMgr.h"

namespace test {

inline const char* kShippedConfig = R"(<params>
  <variables>
    <dialogsContainerSize width="1280" height="800"/>
    <safeArea rect="128,16,1024,768"/>
    <defaultFrameRate value="25"/>
    <useNativeCursors value="true"/>
  </variables>
</params>)";

class LogLines : public sdk::managers::ILogDelegate {
public:
    void log(const std::string& line) override { lines.push_back(line); }
    /// Lines with the time stamp cut off.
    std::vector<std::string> bodies() const {
        std::vector<std::string> out;
        for (const auto& l : lines) {
            auto gap = l.find("  ");
            out.push_back(gap == std::string::npos ? l : l.substr(gap + 2));
        }
        return out;
    }
    bool contains(const std::string& text) const {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

class Framework {
public:
    explicit Framework(const std::string& config = kShippedConfig)
        : stage(std::make_shared<platform::Stage>(1024, 768)), root(std::make_shared<platform::Sprite>()) {
        sdk::core::SingleInstances::dropAllForTesting();
        // The headless cursors outlive a test; start each from a clean state.
        platform::cursorBackend() = platform::CursorBackend();
        root->setName("root");
        stage->addChild(root);
        platform::Value params = platform::Value::newRecord();
        params.set("stage", stage);
        params.set("cursorContainerParent", root);
        params.set("contextMenuHolder", stage);
        if (!config.empty()) params.set("config", sdk::data::Xml::parse(config));
        registry().Init(params);
        registry().GetPlayerInteractionMgr()->addLogDelegate(&log);
        // Console lines stay in the test instead of going to standard error.
        registry().GetPlayerInteractionMgr()->setConsoleLogOutput(
            [this](const std::string& l) { console.push_back(l); });
        // Saved records go to a scratch database, never to the user's own.
        registry().GetPlayerInteractionMgr()->setRecordDatabasePath(scratchRecords.string());
    }
    ~Framework() {
        sdk::core::SingleInstances::dropAllForTesting();
        std::error_code ec;
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(scratchRecords.string() + suffix, ec);
    }

    static sdk::managers::MgrContainer& registry() { return sdk::managers::MgrContainer::GetInstance(); }

    /// Lets `ms` of fake time pass, one stage frame every `step` ms.
    void run(double ms, double step = 10) {
        for (double t = 0; t < ms; t += step) {
            time.advance(step);
            stage->tickFrame();
        }
    }

    const std::filesystem::path scratchRecords =
        std::filesystem::temp_directory_path() / ("hopa-test-records-" + std::to_string(::getpid()) + ".db");
    FakeTime time;
    std::shared_ptr<platform::Stage> stage;
    /// The application root: parent of the custom cursor.
    std::shared_ptr<platform::Sprite> root;
    LogLines log;
    std::vector<std::string> console;
};

}  // namespace test
