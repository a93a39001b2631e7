#include "sdk/managers/LogOutput.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace sdk::managers {

namespace {
std::ofstream& consoleFile() {
    static std::ofstream file;
    return file;
}
}  // namespace

void setConsoleLogFolder(const std::string& folder) {
    auto& file = consoleFile();
    file.close();
    if (folder.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    file.open(std::filesystem::path(folder) / "console.log", std::ios::app);
}

void emitLogLine(LogChannel channel, const std::string& line) {
    if (channel != LogChannel::Console) return;
    std::fprintf(stderr, "%s\n", line.c_str());
    auto& file = consoleFile();
    if (file.is_open()) file << line << '\n' << std::flush;
}

}  // namespace sdk::managers
