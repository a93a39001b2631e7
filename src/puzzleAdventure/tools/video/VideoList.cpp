/*
 * Looks up a video id in the list's XML and turns the path found there into the file to open. The
 * entry's raw `flvPath` goes through `playedPath` inside `fileToPlay`, while `isSafePath` is a
 * separate test that the caller must ask for. The functions are static and keep no state between
 * calls.
 */
#include "puzzleAdventure/tools/video/VideoList.h"

#include <sstream>

#include "sdk/managers/DataMgr.h"

namespace puzzleAdventure::tools::video {

std::optional<VideoEntry> VideoList::find(const sdk::data::Xml* list, const std::string& id) {
    if (!list || id.empty()) return std::nullopt;
    for (pugi::xml_node video : list->node().children("video")) {
        // pugixml gives an empty string for an absent attribute, so an element without `id` never
        // matches the non-empty id.
        if (id != video.attribute("id").value()) continue;
        return VideoEntry{id, video.attribute("flvPath").value()};
    }
    return std::nullopt;
}

std::optional<VideoEntry> VideoList::find(const std::string& id) {
    auto list = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(VIDEOS_CONFIG_STORAGE_NAME));
    return find(list.get(), id);
}

std::string VideoList::playedPath(const std::string& flvPath) {
    std::string path = flvPath;
    if (auto at = path.find(".flv"); at != std::string::npos) path.replace(at, 4, ".mp4");
    return path;
}

std::string VideoList::fileToPlay(const std::string& flvPath,
                                  const std::function<std::string(const std::string&)>& nativeVideoPath,
                                  const std::string& root) {
    std::string path = playedPath(flvPath);
    if (nativeVideoPath) path = nativeVideoPath(path);
    if (path.rfind("file://", 0) == 0) return path.substr(7);
    return root.empty() ? path : root + "/" + path;
}

bool VideoList::isSafePath(const std::string& path) {
    if (path.empty() || path.size() > MAX_PATH_LENGTH) return false;
    if (path.front() == '/' || path.find(':') != std::string::npos) return false;  // absolute, URL or drive
    for (unsigned char c : path)
        if (c < 0x20 || c == 0x7F || c == '\\') return false;
    std::stringstream steps(path);
    std::string step;
    // Only a whole step counts: "a/../b" is refused, "a..b/c" passes.
    while (std::getline(steps, step, '/'))
        if (step == "..") return false;
    return true;
}

}  // namespace puzzleAdventure::tools::video
