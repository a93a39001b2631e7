#pragma once
// The video list ("videosConfig"): which file plays a video id, and the file really played.
//
//   auto entry = VideoList::find("vIntro");          // the first `video` with that id
//   VideoList::playedPath("a.flv.flv");               // "a.mp4.flv"
//
// The list is content, so its paths are untrusted: one that names a URL or leaves the
// resource folder is refused (`isSafePath`) before anything opens it.

#include <functional>
#include <optional>
#include <string>

#include "sdk/data/Xml.h"

namespace puzzleAdventure::tools::video {

struct VideoEntry {
    std::string id;
    std::string flvPath;  ///< as the list gives it
};

class VideoList {
public:
    static constexpr const char* VIDEOS_CONFIG_STORAGE_NAME = "videosConfig";
    /// Longer paths are refused, as are ids: no video of the game comes near them.
    static constexpr std::size_t MAX_PATH_LENGTH = 512;

    /// The first `video` element of `list` whose `id` equals `id` (letter case counts).
    static std::optional<VideoEntry> find(const sdk::data::Xml* list, const std::string& id);
    /// The same in the data store's list.
    static std::optional<VideoEntry> find(const std::string& id);

    /// `flvPath` with its first ".flv" turned into ".mp4".
    static std::string playedPath(const std::string& flvPath);
    /// The local file that plays `flvPath`: its played path through `nativeVideoPath` (the
    /// expansion's folder while it is in use, whose "file://" address is a local file), else
    /// relative to the resource folder `root`.
    static std::string fileToPlay(const std::string& flvPath,
                                  const std::function<std::string(const std::string&)>& nativeVideoPath,
                                  const std::string& root);
    /// Whether a path of the list stays inside the resource folder: relative, no URL or
    /// drive, no ".." step, no backslash or control character, not too long.
    static bool isSafePath(const std::string& path);
};

}  // namespace puzzleAdventure::tools::video
