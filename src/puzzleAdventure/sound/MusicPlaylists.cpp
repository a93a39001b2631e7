#include "puzzleAdventure/sound/MusicPlaylists.h"

#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/LogMgr.h"

namespace puzzleAdventure::sound {

namespace {
void logError(const std::string& message) {
    sdk::managers::LogMgr::GetInstance().LogError(message, "puzzleAdventure.sound::MusicPlaylists");
}
}  // namespace

std::vector<std::string> MusicPlaylists::tracksOf(pugi::xml_node root, const std::string& id) {
    size_t seen = 0;
    for (pugi::xml_node entry : root.children()) {
        if (entry.type() != pugi::node_element) continue;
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
        if (text.empty()) logError("The music playlist of \"" + id + "\" is empty: the scene stops the music.");
        std::vector<std::string> names;
        size_t from = 0;
        while (true) {
            if (names.size() == MAX_TRACKS) {
                logError("The music playlist of \"" + id + "\" holds more than " + std::to_string(MAX_TRACKS) +
                         " tracks; the rest are left out.");
                break;
            }
            size_t comma = text.find(',', from);
            names.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
        return names;
    }
    return {};
}

std::vector<std::string> MusicPlaylists::storedTracksOf(const std::string& id) {
    auto document = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(STORAGE_NAME));
    if (!document) return {};
    return tracksOf(document->node(), id);
}

}  // namespace puzzleAdventure::sound
