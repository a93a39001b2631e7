#pragma once
// The treasure map's three tracks of tiles with their jumps, and the walk of a die over them:
// a die's value in tiles along the token's track, then, only where the walk ends, the jumps in
// a chain. A walk that must pass the end of its track is eaten by that track's monster. Every
// walk ends: the jump table holds no cycle and every face moves at least one tile.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "puzzleAdventure/minigames/treasureMap/Tile.h"
#include "puzzleAdventure/minigames/treasureMap/TreasureMapLayout.h"

namespace puzzleAdventure::minigames::treasureMap {

class TreasureMapBoard {
public:
    /// The clip of a tile by its name ("tileGreen_" 1..33, "tileRed_", "tileYellow_"); none draws nothing.
    using ClipOf = std::function<std::shared_ptr<platform::MovieClip>(const std::string& name)>;
    static constexpr const char* TILE_GREEN_NAME = "tileGreen_";
    static constexpr const char* TILE_RED_NAME = "tileRed_";
    static constexpr const char* TILE_YELLOW_NAME = "tileYellow_";
    /// No chain of jumps is longer than the table.
    static constexpr int MAX_JUMPS = static_cast<int>(NEXT_TILES.size());

    explicit TreasureMapBoard(const ClipOf& clipOf = nullptr);

    Tile& tile(int type, int index);
    Tile& startTile() { return tile(Tile::TYPE_GREEN, 1); }
    Tile& finalTile() { return tile(Tile::TYPE_GREEN, TILES_GREEN_COUNT); }
    /// The tile after this one on its track; none after the last.
    Tile* following(const Tile& from);
    /// Where a walk of `steps` tiles from `from` ends, its jumps taken; none when it is eaten.
    Tile* walk(Tile& from, int steps);

    struct Run {
        Tile* end = nullptr;  // where the token stands at the end; none when eaten
        int eatenAt = -1;     // the slot whose walk was eaten, or -1
        int eatenTrack = -1;  // the track of the monster that ate it
        bool won() const { return end && end->type == Tile::TYPE_GREEN && end->index == TILES_GREEN_COUNT; }
    };
    /// A whole run from the start tile with these values in slot order.
    Run run(const std::array<int, DICES>& values);

    const std::vector<Tile>& track(int type) const { return tiles_[type]; }
    void resetVisited();

private:
    std::array<std::vector<Tile>, TRACKS> tiles_;
};

}  // namespace puzzleAdventure::minigames::treasureMap
