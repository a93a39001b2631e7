#pragma once
// The difficulty of the game in progress. It persists nothing: the profile's
// record keeps the mode between sessions.

namespace puzzleAdventure::tools {

class GameModeMgr {
public:
    static constexpr unsigned GAME_MODE_CASUAL = 0;
    static constexpr unsigned GAME_MODE_ADVANCED = 1;
    /// There is no mode 2.
    static constexpr unsigned GAME_MODE_HARDCORE = 3;

    static GameModeMgr& instance();

    unsigned mode() const { return mode_; }
    /// Any other number than 0, 1 and 3 is refused with a log line.
    void setMode(unsigned mode);

    static bool isValidMode(unsigned mode) {
        return mode == GAME_MODE_CASUAL || mode == GAME_MODE_ADVANCED || mode == GAME_MODE_HARDCORE;
    }

    GameModeMgr() = default;  // only for the instance holder; use instance()

private:
    unsigned mode_ = GAME_MODE_CASUAL;
};

}  // namespace puzzleAdventure::tools
