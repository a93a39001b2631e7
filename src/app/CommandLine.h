#pragma once
// The options of the `hopa` binary.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    bool help = false;
    bool headless = false;
    bool fakeClock = false;
    bool frameTimes = false;  // at the end, how long the frames took
    /// `--sound silent`: SDL's dummy audio driver as the sound device, so everything plays
    /// (by the clock) and nobody hears it; without it a headless run has no device at all.
    bool silentSound = false;
    std::string script;       // empty: play
    std::string dataDir;      // the content
    std::string userDataDir;  // saves and logs
    int width = 1024, height = 768;
    std::optional<std::uint64_t> seed;
    /// The device language as the native library reports it ("EN", "FR", "DE"; others count as
    /// "EN"); none: taken from the locale (LC_ALL, LC_MESSAGES, LANG).
    std::optional<std::string> language;
    /// Put before every relative resource path (the launch parameter "resources_path_prefix").
    std::string resourcesPathPrefix;
    /// A local zip that stands for the device's expansion archive; empty: none is needed.
    std::string expansionFile;
};

/// Where the defaults come from; filled from the process by `fromProcess`.
struct CommandLineEnvironment {
    std::string exeDir;     // folder of the running binary
    std::string sourceDir;  // the source tree the binary was built from
    std::string xdgDataHome, home;

    static CommandLineEnvironment fromProcess(const char* argv0);
};

/// Parses the arguments (without the program name); throws std::invalid_argument naming the bad one.
CommandLine parseCommandLine(const std::vector<std::string>& args, const CommandLineEnvironment& env);

/// The text of --help.
std::string usage();

}  // namespace app
