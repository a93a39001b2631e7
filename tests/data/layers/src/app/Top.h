#pragma once
#include "GameContainer.h"
#include "basegame/Down.h"
