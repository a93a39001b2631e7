#pragma once
// The subtitle tables: "videoStrings" (the base game's) and "videoStringsBW" (the chapter's),
// merged from the string tables of the device's language.

#include <string>

#include "sdk/data/Xml.h"

namespace puzzleAdventure::tools::video {

class VideoSubtitles {
public:
    static constexpr const char* VIDEO_STRINGS_STORAGE_NAME = "videoStrings";
    static constexpr const char* VIDEO_STRINGS_BW_STORAGE_NAME = "videoStringsBW";

    /// The subtitle block of `videoId` in the chapter's table while the chapter is played,
    /// else in the base game's, whichever video it is; none when the table has none.
    static std::shared_ptr<sdk::data::Xml> block(const std::string& videoId, bool chapter);
    /// The first child of `block` whose `id` is `cueId`: the text of its first `str`, still
    /// URL-escaped; empty when there is none.
    static std::string line(const sdk::data::Xml* block, const std::string& cueId);
};

}  // namespace puzzleAdventure::tools::video
