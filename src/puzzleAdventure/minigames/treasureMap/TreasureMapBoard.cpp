/*
 * Builds the tiles once, links the jumps between them by pointer, and works out walks over them.
 * walk() and run() give a result at once without touching a clip, while TreasureMapMG goes tile by
 * tile through following() and nextTile to animate the same rules.
 */
#include "puzzleAdventure/minigames/treasureMap/TreasureMapBoard.h"

#include "platform/display/MovieClip.h"

namespace puzzleAdventure::minigames::treasureMap {

namespace {
constexpr const char* PREFIXES[TRACKS] = {TreasureMapBoard::TILE_GREEN_NAME, TreasureMapBoard::TILE_RED_NAME,
                                          TreasureMapBoard::TILE_YELLOW_NAME};
}

TreasureMapBoard::TreasureMapBoard(const ClipOf& clipOf) {
    for (int type = 0; type < TRACKS; ++type) {
        tiles_[type].reserve(TRACK_LENGTHS[type]);
        for (int index = 1; index <= TRACK_LENGTHS[type]; ++index) {
            auto clip = clipOf ? clipOf(PREFIXES[type] + std::to_string(index)) : nullptr;
            if (clip) clip->setMouseEnabled(false);
            tiles_[type].emplace_back(type, index, clip);
        }
    }
    // Linked only after the tracks are filled, since a jump can lead to a later track (green 7 to
    // red 3) and the pointers need tiles that no longer move in their vectors.
    for (const Jump& jump : NEXT_TILES) tile(jump.type, jump.index).nextTile = &tile(jump.targetType, jump.targetIndex);
}

// Numbers start at 1; index 0 or one past the track's end makes at() throw.
Tile& TreasureMapBoard::tile(int type, int index) { return tiles_.at(type).at(index - 1); }

Tile* TreasureMapBoard::following(const Tile& from) {
    if (from.index >= TRACK_LENGTHS[from.type]) return nullptr;
    return &tile(from.type, from.index + 1);
}

Tile* TreasureMapBoard::walk(Tile& from, int steps) {
    Tile* at = &from;
    for (int s = 0; s < steps; ++s) {
        at = following(*at);
        if (!at) return nullptr;
    }
    // Only the tile where the steps end is asked for a jump; jump tiles passed on the way do
    // nothing.
    for (int jumps = 0; at->nextTile && jumps < MAX_JUMPS; ++jumps) at = at->nextTile;
    return at;
}

// Example with the start faces 1, 4, 1, 3, 2: green 2, green 6, green 7 and on to red 3, red 6 and
// on to green 11, then green 13, which is no win.
TreasureMapBoard::Run TreasureMapBoard::run(const std::array<int, DICES>& values) {
    Run result;
    Tile* at = &startTile();
    for (int slot = 0; slot < DICES; ++slot) {
        Tile* next = walk(*at, values[slot]);
        if (!next) {
            result.eatenAt = slot;
            result.eatenTrack = at->type;
            return result;
        }
        at = next;
    }
    result.end = at;
    return result;
}

void TreasureMapBoard::resetVisited() {
    for (auto& track : tiles_)
        for (Tile& t : track) t.chageState(Tile::STATE_NOT_VISITED);
}

}  // namespace puzzleAdventure::minigames::treasureMap
