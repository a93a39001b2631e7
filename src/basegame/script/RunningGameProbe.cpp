#include "basegame/script/RunningGameProbe.h"

#include "basegame/script/Game.h"
#include "basegame/script/managers/GameSettingsMgr.h"
#include "basegame/script/managers/GameUsersMgr.h"
#include "basegame/script/managers/GameVersionMgr.h"

namespace basegame::script {

namespace {
class Answers final : public puzzleAdventure::tools::GameProbe {
public:
    bool freeMode() const override { return managers::GameSettingsMgr::GetInstance().isFreeMode; }
    std::optional<int> currentSlot() const override {
        const auto* user = managers::GameUsersMgr::GetInstance().getUserData();
        if (!user) return std::nullopt;
        return user->saveNum;
    }
    bool chapterExists() const override { return managers::GameVersionMgr::isBrimwaldIfLoaded(); }
    bool gameRunning() const override {
        const Game* game = Game::current();
        return game && !game->gameFinish();
    }
    bool stretchedFullScreen() const override {
        auto& settings = managers::GameSettingsMgr::GetInstance();
        return settings.fullscreen() && !settings.preserveAspectRatio();
    }
    bool standartCursors() const override { return managers::GameSettingsMgr::GetInstance().isStandartCursors; }
};
}  // namespace

const puzzleAdventure::tools::GameProbe& runningGameProbe() {
    static const Answers answers;
    return answers;
}

}  // namespace basegame::script
