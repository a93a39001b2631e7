#pragma once
// The track the music player started last, for the whole run of the program: a
// new player (the next game) still knows it, so a scene does not restart the
// track that was just heard.

#include <string>

namespace puzzleAdventure::sound {

struct PrevMusicData {
    /// Empty until a track has started.
    static inline std::string prevMusicName;
};

}  // namespace puzzleAdventure::sound
