#pragma once
// An ordered list of track names without repeats and the index of the one due.
// The index may lie outside the list (-1 after `clear`): then no track is due.

#include <optional>
#include <string>
#include <vector>

namespace puzzleAdventure::sound {

class Playlist {
public:
    explicit Playlist(std::string id) : id_(std::move(id)) {}

    const std::string& id() const { return id_; }
    const std::vector<std::string>& tracks() const { return tracks_; }
    /// Appends unless an equal name is held.
    void addTrack(const std::string& name);
    /// The name at the index; none outside the list.
    std::optional<std::string> currentTrackID() const;
    int currentTrack() const { return index_; }
    /// Set as given, without a bounds check.
    void setCurrentTrack(int index) { index_ = index; }
    /// The index of that name; none when not held.
    std::optional<int> indexOf(const std::string& name) const;
    /// One step on, the last followed by the first; -1 becomes 0, and so does any step on an empty list.
    void next();
    /// Empty, index -1.
    void clear();

private:
    std::string id_;
    std::vector<std::string> tracks_;
    int index_ = 0;
};

}  // namespace puzzleAdventure::sound
