/*
 * Turns a video's cue document into a list of cues, dropping those whose time cannot be used. The
 * overload taking only an id fetches the document from the data store and hands it to the other
 * one. Cues keep document order and are not sorted by time.
 */
#include "puzzleAdventure/tools/video/CuePoints.h"

#include <cmath>
#include <cstdlib>

#include "sdk/managers/DataMgr.h"
#include "sdk/managers/LogMgr.h"

namespace puzzleAdventure::tools::video {

namespace {
constexpr const char* kTag = "puzzleAdventure.tools.video::CuePoints";

// Text of nothing but blanks becomes an empty string. The pointer must not be null; pugixml
// returns "" for an absent attribute or child, so its results can be passed directly.
std::string trimmed(const char* text) {
    std::string s = text;
    auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}
}  // namespace

std::vector<CuePoint> CuePoints::read(const sdk::data::Xml* document, const std::string& videoId) {
    std::vector<CuePoint> cues;
    if (!document) return cues;
    auto& log = sdk::managers::LogMgr::GetInstance();
    std::size_t index = 0;
    for (pugi::xml_node node : document->node().children("CuePoint")) {
        // Counts rejected cues too, so the logged position matches the document, starting at 0.
        const std::size_t position = index++;
        if (cues.size() == MAX_CUES) {
            log.LogError("Cue points of \"" + videoId + "\" beyond " + std::to_string(MAX_CUES) + " left out.", kTag);
            break;
        }
        CuePoint cue;
        cue.id = trimmed(node.attribute("id").value());
        // The id may be an attribute or a child element, and the attribute wins when both are
        // filled.
        if (cue.id.empty()) cue.id = trimmed(node.child_value("id"));
        const std::string time = trimmed(node.child_value("Time"));
        char* end = nullptr;
        cue.time = std::strtod(time.c_str(), &end);
        // The whole text must be a number: "12.5" passes, "12.5s" fails because end stops at the
        // "s". Empty text needs its own test, since strtod would leave end on the terminator and
        // return 0.
        if (time.empty() || *end != '\0' || !std::isfinite(cue.time) || cue.time < 0) {
            // Named by its place in the document and its id: the count kept so far says neither.
            log.LogError("Cue point " + std::to_string(position) + " (id \"" + cue.id + "\") of \"" + videoId +
                             "\" has no time (\"" + time + "\"); left out.",
                         kTag);
            continue;
        }
        cue.type = trimmed(node.child_value("Type"));
        cues.push_back(std::move(cue));
    }
    return cues;
}

std::vector<CuePoint> CuePoints::read(const std::string& videoId) {
    auto document = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(videoId));
    return read(document.get(), videoId);
}

}  // namespace puzzleAdventure::tools::video
