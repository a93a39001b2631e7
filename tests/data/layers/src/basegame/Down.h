#pragma once
#include "GameContainer.h"
#include "puzzleAdventure/Fine.h"
