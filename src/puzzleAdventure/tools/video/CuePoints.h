#pragma once
// A video's cue document ("CuePoints", kept in the data store under the video's id): the
// scenes of its subtitles, in document order.

#include <string>
#include <vector>

#include "sdk/data/Xml.h"

namespace puzzleAdventure::tools::video {

struct CuePoint {
    std::string id;    ///< finds the cue's subtitle, compared as text
    double time = 0;   ///< seconds from the start of the video
    std::string type;  ///< "SceneStart", "SceneEnd" or anything else (only marks the cue passed)
};

class CuePoints {
public:
    static constexpr const char* SCENE_START_LABEL = "SceneStart";
    static constexpr const char* SCENE_END_LABEL = "SceneEnd";
    /// More cues than any video of the game has; the rest are left out with a log line.
    static constexpr std::size_t MAX_CUES = 500;

    /// The `CuePoint` children of the document's root, in document order. A cue whose time
    /// is no number is left out with a log line naming `videoId`; an absent document gives none.
    static std::vector<CuePoint> read(const sdk::data::Xml* document, const std::string& videoId);
    /// The same for the document stored under `videoId`.
    static std::vector<CuePoint> read(const std::string& videoId);
};

}  // namespace puzzleAdventure::tools::video
