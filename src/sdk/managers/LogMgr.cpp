/*
 * Builds tagged log lines, filters them by mode and by the restriction texts, and puts the time in
 * front of those that remain before the host manager's Trace gets them. Log and LogError filter
 * the finished line, tag included, while LogObject filters its title once for the whole block.
 * Init has to run after the host manager is in the registry; without a host, lines are dropped
 * silently.
 */
#include "sdk/managers/LogMgr.h"

#include <cmath>

#include "platform/time/TimeSource.h"
#include "sdk/core/SingleInstance.h"
#include "sdk/managers/MgrContainer.h"
#include "sdk/managers/PlayerInteractionMgr.h"

namespace sdk::managers {

LogMgr& LogMgr::GetInstance() { return core::SingleInstances::of<LogMgr>(); }

void LogMgr::Init(const platform::Value& params) {
    BaseMgr::Init(params);
    mode_ = LOG_MODE_FULL;
    restricted_.clear();
    host_ = mgrContainer() ? mgrContainer()->GetPlayerInteractionMgr() : nullptr;
}

void LogMgr::Log(const std::string& message, const std::string& tag) {
    if (mode_ != LOG_MODE_FULL) return;
    std::string line = tag + " > " + message;
    if (passes(line)) output(line);
}

void LogMgr::LogError(const std::string& message, const std::string& tag) {
    if (mode_ != LOG_MODE_FULL && mode_ != LOG_MODE_ERRORS_ONLY) return;
    std::string line = tag + " > ERROR: " + message;
    if (passes(line)) output(line);
}

void LogMgr::LogObject(const platform::Value& object, const std::string& title, const std::string& tag) {
    if (mode_ != LOG_MODE_FULL || !passes(title)) return;
    output(tag + ">>> " + title + " >>>");
    if (auto* rec = object.record())
        for (const auto& [key, value] : rec->entries()) output(key + ": " + value.asString());
    output(std::string(49, '<'));
}

void LogMgr::setRestricted(const platform::Value& restrictions) {
    if (!restrictions.truthy()) {
        restricted_.clear();
    } else if (restrictions.isString()) {
        restricted_ = {restrictions.asString()};
    } else if (restrictions.isList()) {
        std::vector<std::string> list;
        for (const auto& item : restrictions.list()->items()) list.push_back(item.asString());
        restricted_ = std::move(list);
    } else {
        LogError("Wrong restriction expression.", classTag());
    }
}

// One missing text is enough to let a line through. With the restrictions "XmlMgr" and "ERROR", a
// line holding just "XmlMgr" passes at the second text, and a line holding both is dropped.
bool LogMgr::passes(const std::string& text) const {
    if (restricted_.empty()) return true;
    for (const auto& expression : restricted_)
        if (text.find(expression) == std::string::npos) return true;
    return false;
}

void LogMgr::output(const std::string& line) {
    // A line logged before Init found a host ends here; it is not kept for later.
    if (!host_) return;
    long long ms = static_cast<long long>(std::floor(platform::nowMs()));
    host_->Trace(std::to_string(ms) + "  " + line);
}

}  // namespace sdk::managers
