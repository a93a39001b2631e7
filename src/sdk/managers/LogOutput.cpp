#include "sdk/managers/LogOutput.h"

#include "platform/core/LogSink.h"

namespace sdk::managers {

void emitLogLine(LogChannel, const std::string& line) {
    // Both channels share the sink; the class tag already tells the lines apart.
    platform::LogSink::write(line);
}

}  // namespace sdk::managers
