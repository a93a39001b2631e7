#pragma once
// The playlist document: one empty element per scene, `<p id="hall" tracks="Music2,Music3"/>`.
// A scene's tracks are the first element's whose id is the scene's, split at every
// comma with nothing trimmed; repeats count once when the player takes them.

#include <string>
#include <vector>

#include <pugixml.hpp>

namespace puzzleAdventure::sound {

class MusicPlaylists {
public:
    /// Under this name the game's loading stores the document.
    static constexpr const char* STORAGE_NAME = "musicPlaylists";
    /// Bounds on what one document may hold; beyond them the rest is left out with a log line.
    static constexpr size_t MAX_ENTRIES = 4096;
    static constexpr size_t MAX_TRACKS = 64;

    /// The tracks of the scene `id` below the document's root element; empty when it has no
    /// entry. An entry without `tracks` or with an empty one is logged; an empty text gives one
    /// empty name (the scene then stops the music and starts none).
    static std::vector<std::string> tracksOf(pugi::xml_node root, const std::string& id);
    /// The same from the stored document; empty when none is stored.
    static std::vector<std::string> storedTracksOf(const std::string& id);
};

}  // namespace puzzleAdventure::sound
