/*
 * Binds the pausable timer base to the game's pause event.
 */
#include "puzzleAdventure/tools/GameTimer.h"

namespace puzzleAdventure::tools {

GameTimer::GameTimer(double delay, unsigned repeatCount, platform::Value data)
    : TimerPauseable(delay, PAUSE_EVENT, repeatCount, std::move(data)) {}

}  // namespace puzzleAdventure::tools
