#pragma once
#include <SDL.h>
#include <box2d/box2d.h>
#include <vector>
#include "sdk/Up.h"
