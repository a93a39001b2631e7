#include "basegame/script/managers/GameDialogMgr.h"

#include "sdk/core/SingleInstance.h"

namespace basegame::script::managers {

GameDialogMgr& GameDialogMgr::GetInstance() { return sdk::core::SingleInstances::of<GameDialogMgr>(); }

}  // namespace basegame::script::managers
