/*
 * A scene's track names are found by a linear scan over the root's direct children, which ends at
 * the first matching id. Problems in the document are logged and yield a shorter or empty list
 * instead of an exception.
 */
#include "puzzleAdventure/sound/MusicPlaylists.h"

#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/LogMgr.h"
#include "sdk/utils/NameList.h"

namespace puzzleAdventure::sound {

namespace {
void logError(const std::string& message) {
    sdk::managers::LogMgr::GetInstance().LogError(message, "puzzleAdventure.sound::MusicPlaylists");
}
}  // namespace

std::vector<std::string> MusicPlaylists::tracksOf(pugi::xml_node root, const std::string& id) {
    size_t seen = 0;
    for (pugi::xml_node entry : root.children()) {
        // Comments and text between the entries don't count towards the limit.
        if (entry.type() != pugi::node_element) continue;
        // Entry 4097 ends the scan even if its id would match; a match among the first 4096 has
        // already returned.
        if (++seen > MAX_ENTRIES) {
            logError("The music playlists hold more than " + std::to_string(MAX_ENTRIES) +
                     " entries; the rest are not read (\"" + id + "\" has no music).");
            return {};
        }
        if (id != entry.attribute("id").value()) continue;
        pugi::xml_attribute tracks = entry.attribute("tracks");
        if (!tracks) {
            logError("The music playlist of \"" + id + "\" names no tracks.");
            return {};
        }
        const std::string text = tracks.value();
        // Unlike a missing attribute, an empty one is logged and still goes on to the split.
        if (text.empty()) logError("The music playlist of \"" + id + "\" is empty: the scene stops the music.");
        bool cut = false;
        std::vector<std::string> names = sdk::utils::NameList::split(text, {.maxCount = MAX_TRACKS}, &cut);
        if (cut)
            logError("The music playlist of \"" + id + "\" holds more than " + std::to_string(MAX_TRACKS) +
                     " tracks; the rest are left out.");
        return names;
    }
    return {};
}

std::vector<std::string> MusicPlaylists::storedTracksOf(const std::string& id) {
    // The document must stay alive during the scan, as its nodes are mere handles into it; the
    // returned names are copies.
    auto document = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(STORAGE_NAME));
    if (!document) return {};
    return tracksOf(document->node(), id);
}

}  // namespace puzzleAdventure::sound
