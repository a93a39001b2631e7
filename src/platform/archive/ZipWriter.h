#pragma once
// Writes zip archives (asset packages, test fixtures); reading is ZipArchive.
// The checklist for both sits in ZipArchive.h.

#include <map>
#include <string>

#include "platform/archive/ZipArchive.h"

namespace platform {

/// Writes `entries` (name → data) to `path`: sorted by name, fixed timestamps,
/// images stored and everything else deflated, so equal input gives equal bytes.
/// The file is replaced only once complete; false on failure (reason, naming `path`, in `error`).
bool writeZip(const std::string& path, const std::map<std::string, Bytes>& entries, std::string* error = nullptr);

}  // namespace platform
