#pragma once
// The one place where log lines leave the framework for the machine: the
// platform's log sink (standard error, the log file in the user data folder,
// and the scenario runner's log checks).

#include <string>

namespace sdk::managers {

enum class LogChannel {
    Console,  // the console log
    Tagged,   // the class-tagged log (its delegates are served by the host manager)
};

/// Writes one finished line of a channel.
void emitLogLine(LogChannel channel, const std::string& line);

}  // namespace sdk::managers
