#pragma once
// Why a package could not be loaded or written. Every message names the
// package (file or folder) and, for manifest faults, the line and element.

#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

class PackageError : public std::runtime_error {
public:
    explicit PackageError(std::vector<std::string> problems)
        : std::runtime_error(join(problems)), problems_(std::move(problems)) {}
    explicit PackageError(const std::string& problem) : PackageError(std::vector<std::string>{problem}) {}

    /// One line per fault found, in manifest order.
    const std::vector<std::string>& problems() const { return problems_; }

private:
    static std::string join(const std::vector<std::string>& lines) {
        std::string out;
        for (const auto& l : lines) {
            if (!out.empty()) out += '\n';
            out += l;
        }
        return out;
    }
    std::vector<std::string> problems_;
};

}  // namespace platform
