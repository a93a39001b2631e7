#pragma once
// Stand-in for the game dialog factory until it is built: a game manager with
// nothing to make yet.

#include "basegame/script/managers/BaseGameMgr.h"

namespace basegame::script::managers {

class GameDialogMgr : public BaseGameMgr {
public:
    static GameDialogMgr& GetInstance();
};

}  // namespace basegame::script::managers
