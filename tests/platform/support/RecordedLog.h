#pragma once
// Collects every log line while it lives; the console echo stays off meanwhile.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/LogSink.h"

namespace test {

struct RecordedLog {
    RecordedLog() {
        platform::LogSink::setConsoleEcho(false);
        id = platform::LogSink::addListener([this](const std::string& l) { lines.push_back(l); });
    }
    ~RecordedLog() {
        platform::LogSink::removeListener(id);
        platform::LogSink::setConsoleEcho(true);
    }
    RecordedLog(const RecordedLog&) = delete;
    RecordedLog& operator=(const RecordedLog&) = delete;

    /// How many lines are exactly `line`.
    size_t count(const std::string& line) const { return std::count(lines.begin(), lines.end(), line); }
    /// Whether a line holds both texts.
    bool has(const std::string& a, const std::string& b = "") const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(a) != std::string::npos && l.find(b) != std::string::npos;
        });
    }

    std::vector<std::string> lines;
    platform::LogSink::ListenerId id;
};

}  // namespace test
