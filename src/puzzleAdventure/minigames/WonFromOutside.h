#pragma once
// A close-up that a minigame finishes from outside when it is won; the minigame asks the room
// registry for it and tells it, without knowing the close-up's class.

namespace puzzleAdventure::minigames {

class WonFromOutside {
public:
    virtual ~WonFromOutside() = default;
    /// Records the close-up as won without opening or closing anything.
    virtual void closePF() = 0;
};

}  // namespace puzzleAdventure::minigames
