/*
 * Keeps the track names unique and steps an index through them, wrapping at the end.
 */
#include "puzzleAdventure/sound/Playlist.h"

#include <algorithm>

namespace puzzleAdventure::sound {

void Playlist::addTrack(const std::string& name) {
    if (!indexOf(name)) tracks_.push_back(name);
}

std::optional<std::string> Playlist::currentTrackID() const {
    if (index_ < 0 || index_ >= static_cast<int>(tracks_.size())) return std::nullopt;
    return tracks_[static_cast<size_t>(index_)];
}

std::optional<int> Playlist::indexOf(const std::string& name) const {
    auto it = std::find(tracks_.begin(), tracks_.end(), name);
    if (it == tracks_.end()) return std::nullopt;
    return static_cast<int>(it - tracks_.begin());
}

void Playlist::next() {
    const int count = static_cast<int>(tracks_.size());
    // Adding `count` before the second remainder keeps negative indexes in range: with 3 tracks, 2
    // goes to 0, and -5 gives -4 % 3 = -1, then 2.
    index_ = count == 0 ? 0 : ((index_ + 1) % count + count) % count;
}

void Playlist::clear() {
    tracks_.clear();
    index_ = -1;
}

}  // namespace puzzleAdventure::sound
