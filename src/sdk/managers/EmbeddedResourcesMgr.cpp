/*
 * Keeps bytes in a map under flattened names and flattens a path the same way before looking it
 * up.
 */
#include "sdk/managers/EmbeddedResourcesMgr.h"

#include "sdk/core/SingleInstance.h"

namespace sdk::managers {

EmbeddedResourcesMgr& EmbeddedResourcesMgr::GetInstance() { return core::SingleInstances::of<EmbeddedResourcesMgr>(); }

std::string EmbeddedResourcesMgr::resourceName(const std::string& path) {
    size_t dot = path.rfind('.');
    std::string stem = dot == std::string::npos ? path : path.substr(0, dot);
    std::string out;
    size_t start = 0;
    while (start <= stem.size()) {
        size_t end = stem.find_first_of("/\\", start);
        // The last part runs to the end of the stem, which leaves start past its size and ends the
        // loop.
        if (end == std::string::npos) end = stem.size();
        if (end > start) {
            if (!out.empty()) out += '_';
            out.append(stem, start, end - start);
        }
        start = end + 1;
    }
    return out;
}

std::optional<std::string> EmbeddedResourcesMgr::GetResourceClass(const std::string& path) const {
    auto it = resources_.find(resourceName(path));
    if (it == resources_.end()) return std::nullopt;
    return it->second;
}

// The name is stored as given, so it must already have the form resourceName makes; adding it
// again replaces the bytes.
void EmbeddedResourcesMgr::AddResource(const std::string& name, std::string bytes) {
    resources_[name] = std::move(bytes);
}

}  // namespace sdk::managers
