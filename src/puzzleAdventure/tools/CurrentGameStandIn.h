#pragma once
// Stand-in for what the running game and the profile manager report, neither
// of which is built yet: the current profile's slot (0 to 9, none when no
// profile is chosen) and whether a running game exists and has not finished.
// The shell sets these; the shared helpers read them.

#include <optional>

namespace puzzleAdventure::tools {

struct CurrentGameStandIn {
    static inline std::optional<int> profileSlot;
    static inline bool gameRunning = false;
    static inline bool gameFinish = false;
};

}  // namespace puzzleAdventure::tools
