#pragma once
// The registry of the game's five managers. The game window initialises it once,
// after the framework registry and before the settings are restored.
//
//   auto& games = GameMgrContainer::GetInstance();
//   games.Init(platform::record({{"mgrContainer", ...}}));
//   games.GetGameSettingsMgr()->RestoreData(record);

#include "basegame/script/managers/BaseGameMgr.h"

namespace basegame::script::managers {

class GameSettingsMgr;
class GameUsersMgr;
class GameDialogMgr;
class GameHighScoresMgr;
class GameVersionMgr;

class GameMgrContainer : public BaseGameMgr {
public:
    static GameMgrContainer& GetInstance();

    /// Initialises the settings, profiles, dialogs, scores and version managers in that order.
    using BaseGameMgr::Init;
    void Init(const platform::Value& params, GameMgrContainer* registry) override;

    // Each answers the manager kept by Init; none before.
    GameSettingsMgr* GetGameSettingsMgr() const { return gameSettingsMgr_; }
    GameUsersMgr* GetGameUsersMgr() const { return gameUsersMgr_; }
    GameDialogMgr* GetGameDialogsMgr() const { return gameDialogMgr_; }
    GameHighScoresMgr* GetGameHighScoresMgr() const { return gameHighScoresMgr_; }
    GameVersionMgr* GetGameVersionMgr() const { return gameVersionMgr_; }

private:
    GameSettingsMgr* gameSettingsMgr_ = nullptr;
    GameUsersMgr* gameUsersMgr_ = nullptr;
    GameDialogMgr* gameDialogMgr_ = nullptr;
    GameHighScoresMgr* gameHighScoresMgr_ = nullptr;
    GameVersionMgr* gameVersionMgr_ = nullptr;
};

}  // namespace basegame::script::managers
