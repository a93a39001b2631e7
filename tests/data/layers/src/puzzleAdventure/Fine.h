#pragma once
#include <SDL.h>
#include <vector>
#include "sdk/Up.h"
