#pragma once
// Path rules shared by the document and package loaders.

#include <string>

namespace sdk::utils {

class FilePathUtils {
public:
    /// The part after the last backslash, else after the last slash, else the whole path.
    static std::string getFullFileName(const std::string& path);
    /// getFullFileName without its extension (up to the last dot); a name without a dot whole.
    static std::string getFileName(const std::string& path);
    /// False when the path holds "//" or two backslashes in a row (a URL, a network share).
    static bool isPathRelative(const std::string& path);

    /// True when a resource path may be read: not empty, not absolute (no leading
    /// slash or backslash), no ".." part, no scheme or drive (no ':'), no NUL.
    /// Empty answers `allowEmpty`. `why` receives the reason of a refusal.
    static bool isSafeResourcePath(const std::string& path, std::string* why = nullptr, bool allowEmpty = false);
};

}  // namespace sdk::utils
