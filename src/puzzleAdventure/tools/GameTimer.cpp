#include "puzzleAdventure/tools/GameTimer.h"

#include "basegame/script/events/GameEvent.h"

namespace puzzleAdventure::tools {

GameTimer::GameTimer(double delay, unsigned repeatCount, platform::Value data)
    : TimerPauseable(delay, basegame::script::events::GameEvent::PAUSE, repeatCount, std::move(data)) {}

}  // namespace puzzleAdventure::tools
