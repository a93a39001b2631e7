#pragma once
#include "puzzleAdventure/gamePanel/PanelLocation.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/hint/Marker.h"
