#pragma once
#include "puzzleAdventure/Dialog.h"
#include "puzzleAdventure/standIns/Game.h"
#include "puzzleAdventure/tools/effects/Rain.h"
