#pragma once
// Resources compiled into the program, looked up by path before the resource
// archive and the file system. The shipped program compiles none in, so every
// lookup misses.

#include <map>
#include <optional>
#include <string>

#include "sdk/managers/BaseMgr.h"

namespace sdk::managers {

class EmbeddedResourcesMgr : public BaseMgr {
public:
    static EmbeddedResourcesMgr& GetInstance();

    /// The compiled-in bytes for a path, or none; never fails.
    std::optional<std::string> GetResourceClass(const std::string& path) const;
    /// Compiles a resource in under its resource name (see resourceName).
    void AddResource(const std::string& name, std::string bytes);

    /// basegame/xml/help.xml -> basegame_xml_help: extension cut at the last dot,
    /// split at slashes and backslashes, empty parts dropped, joined with "_".
    static std::string resourceName(const std::string& path);

private:
    std::map<std::string, std::string> resources_;
};

}  // namespace sdk::managers
