#pragma once
#include "puzzleAdventure/data/Record.h"
#include "puzzleAdventure/sound/Playlist.h"
#include "puzzleAdventure/tools/Timer.h"
