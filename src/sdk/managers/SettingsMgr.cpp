/*
 * Holds the stage's frame rate and a few layout settings. Init takes the stage and sets the
 * defaults before BaseMgr::Init runs, and parseConfig then replaces just the values that the
 * configuration names. The frame rate itself stays in the stage, so without one it reads as 0 and
 * setting it does nothing.
 */
#include "sdk/managers/SettingsMgr.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "sdk/core/SingleInstance.h"

namespace sdk::managers {

SettingsMgr& SettingsMgr::GetInstance() { return core::SingleInstances::of<SettingsMgr>(); }

void SettingsMgr::Init(const platform::Value& params) {
    initialGameSize_ = {0, 0};
    resourcesPathPrefix_.clear();
    stage_ = params.get("stage").objectAs<platform::Stage>();
    // Read once here, so later setFrameRate calls don't change the rate that resetDefaultFrameRate
    // goes back to.
    defaultFrameRate_ = stage_ ? stage_->frameRate() : 0;
    safeArea_ = {};
    BaseMgr::Init(params);  // the configuration overrides the defaults
}

void SettingsMgr::parseConfig(const platform::Value& config) {
    pugi::xml_node vars = configVariables(config);
    if (auto size = findVariable(vars, "dialogsContainerSize")) {
        initialGameSize_ = {static_cast<double>(size.attribute("width").as_uint()),
                            static_cast<double>(size.attribute("height").as_uint())};
    }
    if (auto area = findVariable(vars, "safeArea")) {
        std::vector<double> parts;
        std::stringstream in(area.attribute("rect").as_string());
        std::string part;
        while (std::getline(in, part, ',')) parts.push_back(std::strtod(part.c_str(), nullptr));
        // Makes the four reads below valid for a `rect` of any length: "10,20" gives {10, 20, 0,
        // 0}, and a fifth part is dropped. Text that is not a number has already become 0 in
        // strtod.
        parts.resize(4, 0);
        safeArea_ = {parts[0], parts[1], parts[2], parts[3]};
    }
}

double SettingsMgr::frameRate() const { return stage_ ? stage_->frameRate() : 0; }

void SettingsMgr::setFrameRate(double fps) {
    if (stage_) stage_->setFrameRate(fps);
}

void SettingsMgr::resetDefaultFrameRate() { setFrameRate(defaultFrameRate_); }

platform::Point SettingsMgr::initialGameSize() {
    // Every screen's art is drawn for this one size.
    initialGameSize_ = {1280, 800};
    return initialGameSize_;
}

}  // namespace sdk::managers
