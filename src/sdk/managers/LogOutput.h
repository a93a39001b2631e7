#pragma once
// The one place where log lines leave the framework for the machine.

#include <string>

namespace sdk::managers {

enum class LogChannel {
    Console,  // the console log: standard error and the console log file
    Tagged,   // the class-tagged log (its delegates are served by the host manager)
};

/// Writes one finished line of a channel.
void emitLogLine(LogChannel channel, const std::string& line);

/// Folder of "console.log"; empty closes the file.
void setConsoleLogFolder(const std::string& folder);

}  // namespace sdk::managers
