#pragma once
// The game layer's answers to what the records and the shared helpers below it ask.

#include "puzzleAdventure/tools/GameProbe.h"

namespace basegame::script {

const puzzleAdventure::tools::GameProbe& runningGameProbe();

}  // namespace basegame::script
