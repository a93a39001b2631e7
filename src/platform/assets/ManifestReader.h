#pragma once
// Reads "package.xml" into a PackageManifest, checking every element: each
// fault becomes one line "<origin>: line N: <element>: <problem>", and all
// of them are raised together as a PackageError.

#include <functional>
#include <string>
#include <vector>

#include "platform/archive/ZipArchive.h"  // isSafeEntryName
#include "platform/assets/SymbolDefinition.h"

namespace platform {

inline constexpr const char* kManifestName = "package.xml";

/// `hasFile` tells whether the package holds a file; `origin` names the package in messages.
PackageManifest readManifest(const std::string& xml, const std::string& origin,
                             const std::function<bool(const std::string&)>& hasFile);

}  // namespace platform
