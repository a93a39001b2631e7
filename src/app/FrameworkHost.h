#pragma once
// Start-up of the framework for the program as it stands: reads "config.xml",
// opens the resource archive the configuration names, and initialises the
// manager registry on the stage. Stand-in for the application root's start-up
// sequence, which takes these steps over when it is built. The managers stay
// for the life of the program.

#include <string>

#include "app/CommandLine.h"

namespace platform {
class Runtime;
}

namespace app {

class FrameworkHost {
public:
    FrameworkHost(platform::Runtime& runtime, const CommandLine& options);

    /// Whether "config.xml" was read; without it the registry runs on defaults.
    bool configured() const { return configured_; }

    /// "" for English, "FR/" or "DE/": the language folder of the string tables.
    static std::string localizationPrefix(const std::string& language);

private:
    bool configured_ = false;
};

}  // namespace app
