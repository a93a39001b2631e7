/*
 * Looks up subtitles in two steps: `block` picks a video's element from one string table, and
 * `line` scans that element for a cue.
 */
#include "puzzleAdventure/tools/video/VideoSubtitles.h"

#include "sdk/managers/DataMgr.h"

namespace puzzleAdventure::tools::video {

std::shared_ptr<sdk::data::Xml> VideoSubtitles::block(const std::string& videoId, bool chapter) {
    auto table = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(
        chapter ? VIDEO_STRINGS_BW_STORAGE_NAME : VIDEO_STRINGS_STORAGE_NAME));
    if (!table || videoId.empty()) return nullptr;
    return table->wrap(table->node().child(videoId.c_str()));
}

std::string VideoSubtitles::line(const sdk::data::Xml* block, const std::string& cueId) {
    if (!block) return {};
    for (pugi::xml_node entry : block->node().children()) {
        // The first match ends the search even if it has no `str`, so a later entry with the same
        // id is never consulted.
        if (entry.type() != pugi::node_element || cueId != entry.attribute("id").value()) continue;
        return entry.child("str").text().get();
    }
    return {};
}

}  // namespace puzzleAdventure::tools::video
