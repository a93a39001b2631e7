#pragma once
// A gameplay timer: stands still while the game is paused ("game_pause" with
// true) and resumes with its remaining time. A repeat count of 0 repeats without end.

#include "platform/core/Value.h"
#include "sdk/utils/timers/TimerPauseable.h"

namespace puzzleAdventure::tools {

class GameTimer : public sdk::utils::timers::TimerPauseable {
public:
    /// The bus event the running game pauses and resumes with.
    static constexpr const char* PAUSE_EVENT = "game_pause";

    explicit GameTimer(double delay, unsigned repeatCount = 0, platform::Value data = {});
};

}  // namespace puzzleAdventure::tools
