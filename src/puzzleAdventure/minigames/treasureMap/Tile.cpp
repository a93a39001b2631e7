/*
 * A tile's state is simply the frame number its clip is sent to, so a tile without a clip keeps no
 * record of being visited.
 */
#include "puzzleAdventure/minigames/treasureMap/Tile.h"

#include "platform/display/MovieClip.h"

namespace puzzleAdventure::minigames::treasureMap {

Tile::Tile(int type_, int index_, std::shared_ptr<platform::MovieClip> clip)
    : type(type_), index(index_), mc(std::move(clip)) {
    chageState(STATE_NOT_VISITED);
}

void Tile::chageState(int state) {
    if (mc) mc->gotoAndStop(state);
}

}  // namespace puzzleAdventure::minigames::treasureMap
