/*
 * Starts the game's five managers in a fixed order and keeps plain pointers to their shared
 * instances, which it does not own. Each one receives the framework registry and this container,
 * so managers can reach one another through it.
 */
#include "basegame/script/managers/GameMgrContainer.h"

#include "basegame/script/managers/GameDialogMgr.h"
#include "basegame/script/managers/GameHighScoresMgr.h"
#include "basegame/script/managers/GameSettingsMgr.h"
#include "basegame/script/managers/GameUsersMgr.h"
#include "basegame/script/managers/GameVersionMgr.h"
#include "sdk/core/SingleInstance.h"

namespace basegame::script::managers {

GameMgrContainer& GameMgrContainer::GetInstance() { return sdk::core::SingleInstances::of<GameMgrContainer>(); }

namespace {
// Wraps the framework registry under the same "mgrContainer" key it arrived with, so a manager's
// Init reads its params just as the container's does.
template <class Mgr>
Mgr* initialise(const platform::Value& frameworkRegistry, GameMgrContainer* registry) {
    Mgr& mgr = Mgr::GetInstance();
    mgr.Init(platform::record({{"mgrContainer", frameworkRegistry}}), registry);
    return &mgr;
}
}  // namespace

void GameMgrContainer::Init(const platform::Value& params, GameMgrContainer*) {
    // The registry argument is ignored: the container passes itself on as its own registry.
    BaseGameMgr::Init(params, this);
    platform::Value framework = params.get("mgrContainer");
    // Settings first: the profile manager reads the chapter flag, the dialogs the sound types.
    gameSettingsMgr_ = initialise<GameSettingsMgr>(framework, this);
    gameUsersMgr_ = initialise<GameUsersMgr>(framework, this);
    gameDialogMgr_ = initialise<GameDialogMgr>(framework, this);
    gameHighScoresMgr_ = initialise<GameHighScoresMgr>(framework, this);
    gameVersionMgr_ = initialise<GameVersionMgr>(framework, this);
}

}  // namespace basegame::script::managers
