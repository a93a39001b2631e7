#pragma once
// The one way out for console and log lines. Every line is echoed to the
// console (standard error, unless muted), appended to the log file when one is open, and
// handed to each listener (the scenario runner records them this way).
//
// Implemented: [x] console echo, [x] log file, [x] listeners.
// Missing:     [ ] rotation of old log files.

#include <functional>
#include <string>

namespace platform {

class LogSink {
public:
    using Listener = std::function<void(const std::string& line)>;
    using ListenerId = int;

    /// Writes one line (without its end-of-line).
    static void write(const std::string& line);

    /// Listeners are called in the order they were added, on the writing thread.
    static ListenerId addListener(Listener listener);
    static void removeListener(ListenerId id);

    /// Also appends every line to this file (truncated first); false when it cannot be opened.
    static bool openFile(const std::string& path);
    static void closeFile();
    /// Stops (or resumes) the console echo; the file and the listeners still get the lines.
    static void setConsoleEcho(bool on);
};

}  // namespace platform
