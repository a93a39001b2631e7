#pragma once
// Shared run-time settings: stage frame rate and its default, the fixed screen
// size, the safe area, the resource path prefix, and the program's fixed names.

#include <memory>
#include <string>

#include "platform/display/Geometry.h"
#include "platform/display/Stage.h"
#include "sdk/managers/BaseMgr.h"

namespace sdk::managers {

class SettingsMgr : public BaseMgr {
public:
    static constexpr const char* CONFIG_XML_FILEPATH = "config.xml";
    static constexpr const char* CONFIG_STORAGE_NAME = "config";
    static constexpr const char* STRINGS_STORAGE_NAME = "strings";
    static constexpr const char* VERSION_STORAGE_NAME = "version";
    static constexpr const char* LOADING_LIBRARY_NAME = "loading";
    static constexpr const char* GAMECONTAINER_LIBRARY_NAME = "container";
    /// Data-store key of the start-up variables.
    static constexpr const char* STARTUP_VARIABLES_STORAGE_NAME = "startupVariables";

    static SettingsMgr& GetInstance();

    /// Takes `stage`; resets every setting to its default, then reads the configuration.
    void Init(const platform::Value& params) override;

    /// The stage's own frame rate.
    double frameRate() const;
    void setFrameRate(double fps);
    double defaultFrameRate() const { return defaultFrameRate_; }
    void setDefaultFrameRate(double fps) { defaultFrameRate_ = fps; }
    /// Sets the stage's frame rate to defaultFrameRate.
    void resetDefaultFrameRate();

    /// Always 1280 × 800, whatever was written or configured.
    platform::Point initialGameSize();
    void setInitialGameSize(platform::Point size) { initialGameSize_ = size; }

    const platform::Rectangle& safeArea() const { return safeArea_; }
    void setSafeArea(platform::Rectangle area) { safeArea_ = area; }

    /// Put before every relative path the document and package loaders fetch.
    const std::string& resourcesPathPrefix() const { return resourcesPathPrefix_; }
    void setResourcesPathPrefix(std::string prefix) { resourcesPathPrefix_ = std::move(prefix); }

protected:
    void parseConfig(const platform::Value& config) override;

private:
    std::shared_ptr<platform::Stage> stage_;
    std::string resourcesPathPrefix_;
    double defaultFrameRate_ = 0;
    platform::Rectangle safeArea_;
    platform::Point initialGameSize_;
};

}  // namespace sdk::managers
