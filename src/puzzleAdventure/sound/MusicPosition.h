#pragma once
// Where a scene's music stopped: the track and the milliseconds into it. Scenes
// keep it in their record and resume the track there when entered again.

#include <string>

namespace puzzleAdventure::sound {

struct MusicPosition {
    std::string track;
    double ms = 0;

    bool operator==(const MusicPosition&) const = default;
};

}  // namespace puzzleAdventure::sound
