/*
 * Cuts file names out of paths and judges paths by their characters alone, without consulting the
 * file system.
 */
#include "sdk/utils/FilePathUtils.h"

namespace sdk::utils {

std::string FilePathUtils::getFullFileName(const std::string& path) {
    size_t cut = path.rfind('\\');
    if (cut == std::string::npos) cut = path.rfind('/');
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string FilePathUtils::getFileName(const std::string& path) {
    std::string full = getFullFileName(path);
    // Only the last extension goes: "pack/a.tar.gz" gives "a.tar", and ".cfg" gives an empty name.
    size_t dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(0, dot);
}

bool FilePathUtils::isPathRelative(const std::string& path) {
    return path.find("//") == std::string::npos && path.find("\\\\") == std::string::npos;
}

bool FilePathUtils::isSafeResourcePath(const std::string& path, std::string* why, bool allowEmpty) {
    auto refuse = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (path.empty()) return allowEmpty ? true : refuse("it is empty");
    if (path.find('\0') != std::string::npos) return refuse("it holds a NUL character");
    if (path[0] == '/' || path[0] == '\\') return refuse("it is absolute");
    if (path.find(':') != std::string::npos) return refuse("it names a scheme or a drive");
    size_t start = 0;
    // Equality is included so that the empty part after a trailing separator is also compared; a
    // start beyond the size would make compare throw.
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos) end = path.size();
        // Whole parts are compared: "a/../b" is refused at its second part, while "a..b" passes.
        if (path.compare(start, end - start, "..") == 0) return refuse("it holds \"..\"");
        start = end + 1;
    }
    return true;
}

}  // namespace sdk::utils
