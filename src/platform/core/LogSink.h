#pragma once
// The one way out for console and log lines. Every line is echoed to the
// console (standard error, unless muted; only warnings and errors once the program says so),
// appended to the log file when one is open, and handed to each listener (the scenario runner
// records them this way).
//
// Implemented: [x] console echo, [x] log file, [x] listeners, [x] lines the libraries print
//              themselves, caught into the log.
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
    /// Echoes only warnings and errors (`isProblem`) to the console, or every line again.
    static void setConsoleProblemsOnly(bool on);
    /// Whether a line reports a warning or an error: the framework's "ERROR:" lines, uncaught
    /// errors, and the notes of files that could not be read or were left out.
    static bool isProblem(const std::string& line);

    /// Runs `fn` with standard error caught, and writes what it printed (libraries that report
    /// on their own, such as the sound system's) as log lines after `tag`, never on the console.
    static void captureStandardError(const std::string& tag, const std::function<void()>& fn);
};

}  // namespace platform
