#pragma once
// One tile of the treasure map's tracks over its clip (frame 1 not visited, frame 2 visited):
// its track, its number on the track from 1 and, for a jump tile, the tile a walk ending here
// sends the token on to.

#include <memory>

namespace platform {
class MovieClip;
}

namespace puzzleAdventure::minigames::treasureMap {

class Tile {
public:
    static constexpr int TYPE_GREEN = 0;
    static constexpr int TYPE_RED = 1;
    static constexpr int TYPE_YELLOW = 2;
    static constexpr int STATE_NOT_VISITED = 1;
    static constexpr int STATE_VISITED = 2;

    /// Shows frame 1; the clip may be none (the board without its art).
    Tile(int type, int index, std::shared_ptr<platform::MovieClip> mc);

    void chageState(int state);

    int type = TYPE_GREEN;
    int index = 1;
    std::shared_ptr<platform::MovieClip> mc;
    Tile* nextTile = nullptr;
};

}  // namespace puzzleAdventure::minigames::treasureMap
