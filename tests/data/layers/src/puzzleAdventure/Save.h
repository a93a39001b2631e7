#pragma once
#include "basegame/script/managers/GameSettingsMgr.h"
#include "puzzleAdventure/Fine.h"
