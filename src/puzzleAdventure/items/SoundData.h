#pragma once
// The named sounds of an item: each child of its `sound` element maps the
// child's name ("click", "on_puzzle_solved") to the sound identifier it holds.

#include <map>
#include <string>

#include <pugixml.hpp>

namespace puzzleAdventure::items {

class SoundData {
public:
    static constexpr const char* XML_SOUNDS_NODE = "sound";

    void parseParams(pugi::xml_node xml);
    /// The identifier for `name`; empty when the element names no such sound.
    std::string getSound(const std::string& name) const;

    std::map<std::string, std::string> hSounds;
};

}  // namespace puzzleAdventure::items
