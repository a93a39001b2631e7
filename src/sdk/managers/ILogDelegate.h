#pragma once
// A receiver of the class-tagged log's lines (a developer console, a log file).

#include <string>

namespace sdk::managers {

class ILogDelegate {
public:
    virtual ~ILogDelegate() = default;
    virtual void log(const std::string& line) = 0;
};

}  // namespace sdk::managers
