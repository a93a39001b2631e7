/*
 * Reads child elements into a map from name to sound identifier and looks them up there.
 */
#include "puzzleAdventure/items/SoundData.h"

namespace puzzleAdventure::items {

namespace {
constexpr std::size_t kMaxSounds = 256;  // a content file bounds nothing itself
}

void SoundData::parseParams(pugi::xml_node xml) {
    for (pugi::xml_node child : xml.children()) {
        if (child.type() != pugi::node_element) continue;
        // Tested before the insert: with 256 names held, reading stops even at a repeated name.
        // Below that, a repeat overwrites the earlier value.
        if (hSounds.size() >= kMaxSounds) break;
        hSounds[child.name()] = child.text().get();
    }
}

std::string SoundData::getSound(const std::string& name) const {
    auto it = hSounds.find(name);
    return it == hSounds.end() ? std::string() : it->second;
}

}  // namespace puzzleAdventure::items
