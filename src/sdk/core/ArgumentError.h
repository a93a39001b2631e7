#pragma once
// The error of a framework call made with a wrong argument. Its message begins
// with "Wrong" and names the parameter, so a log line says at once what to fix.

#include <stdexcept>
#include <string>

namespace sdk::core {

class ArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;

    /// "Wrong \"<param>\" param: <detail>".
    static ArgumentError wrong(const std::string& param, const std::string& detail) {
        return ArgumentError("Wrong \"" + param + "\" param: " + detail);
    }
};

}  // namespace sdk::core
