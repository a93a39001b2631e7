/*
 * Answers questions about the running game by reading the game layer's singletons and the current
 * Game at the moment of each call. Nothing is cached, so two calls in a row can differ once a game
 * starts, pauses or finishes. The object holds no state of its own, which lets one shared constant
 * instance serve all callers. Where there is no game, user or award manager to ask, the methods
 * fall back to false, an empty optional or no action.
 */
#include "basegame/script/RunningGameProbe.h"

#include "basegame/script/Game.h"
#include "basegame/script/managers/AchievementsMgr.h"
#include "basegame/script/managers/GameSettingsMgr.h"
#include "basegame/script/managers/GameUsersMgr.h"
#include "basegame/script/managers/GameVersionMgr.h"
#include "basegame/script/ui/dialogs/AchievementMessageDlg.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "sdk/managers/LogMgr.h"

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
    // With no current game both this and gameFinishing() are false, so a false here doesn't mean
    // that a game is finishing.
    bool gameRunning() const override {
        const Game* game = Game::current();
        return game && !game->gameFinish();
    }
    bool gameFinishing() const override {
        const Game* game = Game::current();
        return game && game->gameFinish();
    }
    bool stretchedFullScreen() const override {
        auto& settings = managers::GameSettingsMgr::GetInstance();
        return settings.fullscreen() && !settings.preserveAspectRatio();
    }
    bool standartCursors() const override { return managers::GameSettingsMgr::GetInstance().isStandartCursors; }
    void enableEscape(bool enable) const override {
        if (Game* game = Game::current()) game->enableEscapeListener(enable);
    }
    bool gamePaused() const override {
        const Game* game = Game::current();
        return game && game->paused();
    }
    bool cheatMode() const override { return managers::GameVersionMgr::isCheatModeIfLoaded(); }
    bool lowEffects() const override { return managers::GameSettingsMgr::GetInstance().isPerformance; }
    bool playingChapter() const override { return managers::GameSettingsMgr::GetInstance().isExtraGame; }
    // A negative id stops here, before the cast to unsigned could turn it into a huge number. With
    // no game or no rooms a null profile is passed on, and the manager then drops the award.
    void addAchievement(int id) const override {
        if (id < 0) return;
        const Game* game = Game::current();
        auto* rooms = game ? game->rooms() : nullptr;
        managers::AchievementsMgr::getInstance().addAchievement(unsigned(id), rooms ? rooms->profile() : nullptr);
    }
    // The exists() test comes first because getInstance() would create the manager just to answer
    // the question. Queued awards count as showing too.
    bool awardShowing() const override {
        if (!managers::AchievementsMgr::exists()) return false;
        auto& mgr = managers::AchievementsMgr::getInstance();
        return mgr.achievmentsMsgDlg() || !mgr.queue().empty();
    }
    void achievmentsDlgExtraRemove() const override {
        if (!managers::AchievementsMgr::exists()) return;
        if (auto* popup = managers::AchievementsMgr::getInstance().achievmentsMsgDlg())
            popup->achievmentsDlgExtraRemove();
    }
};
}  // namespace

const puzzleAdventure::tools::GameProbe& runningGameProbe() {
    static const Answers answers;
    return answers;
}

}  // namespace basegame::script
