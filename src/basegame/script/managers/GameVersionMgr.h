#pragma once
// Questions about the build, answered from the version document ("version" in
// the data store): developer mode, the chapter edition, the revision and the
// build type. Holds nothing: every question reads the document again.

#include <string>

#include "basegame/script/managers/BaseGameMgr.h"

namespace basegame::script::managers {

class GameVersionMgr : public BaseGameMgr {
public:
    static constexpr const char* VERSION_STORAGE_NAME = "version";
    static constexpr const char* VERSION_COMPONENT_MAJOR_NAME = "major";
    static constexpr const char* VERSION_COMPONENT_MINOR_NAME = "minor";
    static constexpr const char* VERSION_COMPONENT_REVISION_NAME = "revision";
    static constexpr const char* VERSION_COMPONENT_PROVIDER_NAME = "provider";
    static constexpr const char* VERSION_COMPONENT_BUILDTYPE_NAME = "buildtype";
    static constexpr const char* VERSION_COMPONENT_CHEATS_NAME = "cheats";
    static constexpr const char* VERSION_COMPONENT_BRIMWALD_NAME = "brimwald";
    static constexpr const char* VERSION_BUILDTYPE_DEV = "0";
    static constexpr const char* VERSION_BUILDTYPE_QA = "1";
    static constexpr const char* VERSION_BUILDTYPE_RELEASE = "2";
    static constexpr const char* VERSION_CHEATS_ON = "true";

    static GameVersionMgr& GetInstance();

    // Each throws std::runtime_error "Version XML is not loaded." before the document is.
    std::string majorVersion() const { return getVersionComponentValue(VERSION_COMPONENT_MAJOR_NAME); }
    std::string minorVersion() const { return getVersionComponentValue(VERSION_COMPONENT_MINOR_NAME); }
    std::string revision() const { return getVersionComponentValue(VERSION_COMPONENT_REVISION_NAME); }
    std::string provider() const { return getVersionComponentValue(VERSION_COMPONENT_PROVIDER_NAME); }
    std::string buildType() const { return getVersionComponentValue(VERSION_COMPONENT_BUILDTYPE_NAME); }
    bool IsBuildTypeRelease() const { return buildType() == VERSION_BUILDTYPE_RELEASE; }
    /// Exactly "true": "TRUE" or "1" is off.
    bool IsCheatMode() const { return getVersionComponentValue(VERSION_COMPONENT_CHEATS_NAME) == VERSION_CHEATS_ON; }
    bool IsBrimwald() const { return getVersionComponentValue(VERSION_COMPONENT_BRIMWALD_NAME) == VERSION_CHEATS_ON; }
    /// The same two questions for callers that may ask before the document is loaded (the
    /// start-up's shortcuts, the records): off until it is.
    static bool isCheatModeIfLoaded();
    static bool isBrimwaldIfLoaded();
    /// The application version, a point and the revision.
    std::string GetVersionString() const;

protected:
    /// The `value` of the component named exactly `name`; the empty text when none has it.
    std::string getVersionComponentValue(const std::string& name) const;
};

}  // namespace basegame::script::managers
