#pragma once
// Base of the game's own managers (settings, profiles, dialogs, scores, version):
// a framework manager that also knows the game registry that initialised it.

#include "platform/core/Value.h"
#include "sdk/managers/BaseMgr.h"

namespace basegame::script::managers {

class GameMgrContainer;

class BaseGameMgr : public sdk::managers::BaseMgr {
public:
    /// The framework manager's Init; the game managers take no configuration.
    void Init(const platform::Value& params) override { Init(params, nullptr); }
    /// The same, keeping the game registry (none when not given).
    virtual void Init(const platform::Value& params, GameMgrContainer* registry);

protected:
    GameMgrContainer* gameMgrContainer = nullptr;
};

}  // namespace basegame::script::managers
