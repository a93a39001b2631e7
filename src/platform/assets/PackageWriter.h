#pragma once
// Turns an authoring folder into a package archive.

#include <string>

namespace platform {

/// Loads `sourceDir` as a package (every fault raises PackageError), checks
/// that each bitmap decodes, then writes the manifest and the files it names
/// to `outZip`. Equal folders give byte-identical archives.
void packFolder(const std::string& sourceDir, const std::string& outZip);

}  // namespace platform
