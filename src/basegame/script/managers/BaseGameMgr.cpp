/*
 * Runs the framework manager's initialisation first, then keeps the registry pointer, which may be
 * null.
 */
#include "basegame/script/managers/BaseGameMgr.h"

namespace basegame::script::managers {

void BaseGameMgr::Init(const platform::Value& params, GameMgrContainer* registry) {
    sdk::managers::BaseMgr::Init(params);
    gameMgrContainer = registry;
}

}  // namespace basegame::script::managers
