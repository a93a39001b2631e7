#pragma once
// The class-tagged log behind BaseObject::Log, LogError and LogObject. A line is
// the milliseconds since start, two blanks, the tag, " > " (" > ERROR: " for
// errors) and the message, handed to the host manager's Trace:
//   "48211  sdk.managers::XmlMgr > ERROR: file not found"

#include <string>
#include <vector>

#include "sdk/managers/BaseMgr.h"

namespace sdk::managers {

class PlayerInteractionMgr;

class LogMgr : public BaseMgr {
public:
    static constexpr int LOG_MODE_FULL = 0;
    static constexpr int LOG_MODE_ERRORS_ONLY = 1;
    static constexpr int LOG_MODE_NONE = 2;

    static LogMgr& GetInstance();

    /// Full mode, no restrictions; takes the host manager from the registry.
    void Init(const platform::Value& params) override;

    /// Only in full mode.
    void Log(const std::string& message, const std::string& tag = {});
    /// In full and errors-only mode.
    void LogError(const std::string& message, const std::string& tag = {});
    /// Head line, one line per free entry of a record, a closing line; only in full mode.
    void LogObject(const platform::Value& object, const std::string& title = {}, const std::string& tag = {});

    int mode() const { return mode_; }
    void setMode(int mode) { mode_ = mode; }

    /// Texts matched literally; a line is dropped only when every one of them occurs in it.
    const std::vector<std::string>& restricted() const { return restricted_; }
    /// A list, one text, or a false value (clears); anything else logs an error and keeps the list.
    void setRestricted(const platform::Value& restrictions);

private:
    bool passes(const std::string& text) const;
    void output(const std::string& line);

    int mode_ = LOG_MODE_FULL;
    std::vector<std::string> restricted_;
    PlayerInteractionMgr* host_ = nullptr;
};

}  // namespace sdk::managers
