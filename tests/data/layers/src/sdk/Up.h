#pragma once
#include "basegame/script/Game.h"
#include "platform/core/Value.h"
