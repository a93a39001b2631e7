/*
 * Grants achievements by passing each id through a chain of checks, writing it into the given
 * record and then showing or queueing its pop-up. The pop-up's own destruction event drives the
 * queue: when one goes, the next is taken from the front. The single instance is created on demand
 * and lives until destroy().
 */
#include "basegame/script/managers/AchievementsMgr.h"

#include "basegame/script/Game.h"
#include "basegame/script/managers/GameSettingsMgr.h"
#include "basegame/script/managers/GameVersionMgr.h"
#include "basegame/script/ui/dialogs/AchievementMessageDlg.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/SoundConstants.h"
#include "sdk/events/WindowEvent.h"

namespace basegame::script::managers {

using ui::dialogs::AchievementMessageDlg;

namespace {
std::unique_ptr<AchievementsMgr>& single() {
    static std::unique_ptr<AchievementsMgr> instance;
    return instance;
}
}  // namespace

AchievementsMgr& AchievementsMgr::getInstance() {
    if (!single()) single() = std::make_unique<AchievementsMgr>();
    return *single();
}

bool AchievementsMgr::exists() { return static_cast<bool>(single()); }

void AchievementsMgr::destroy() {
    if (!single()) return;
    // Moved out first: the pop-up's teardown must not find a half-destroyed manager.
    std::unique_ptr<AchievementsMgr> mgr = std::move(single());
    // The queue is emptied and the listener released before the pop-up is destroyed, so its
    // destruction event can't reach onPopupDestroyed and open the next award during teardown.
    mgr->queue_.clear();
    mgr->popupDestroyed_.reset();
    if (auto popup = std::move(mgr->popup_)) popup->Destroy();
    mgr->Destroy();
}

AchievementsMgr::AchievementsMgr() = default;
AchievementsMgr::~AchievementsMgr() = default;

void AchievementsMgr::addAchievement(unsigned id, puzzleAdventure::data::FullSave* record, bool notify) {
    // Valid ids run from 0 to 20, so 21 is refused here, as are the ignored ones.
    if (ignored(id) || id >= ACHIEVEMENTS_NUMBER) return;
    if (!GameVersionMgr::isBrimwaldIfLoaded() || GameSettingsMgr::GetInstance().isExtraGame) return;
    // The record decides whether the award is new; when it returns false, there is no log line and
    // no pop-up.
    if (!record || !record->addAchievement(id)) return;
    Log("Achievement " + std::to_string(id) + " granted.");
    if (!notify) return;
    if (popup_) {
        queue_.push_back(id);
        return;
    }
    showPopup(id);
}

void AchievementsMgr::showPopup(unsigned id) {
    Game* game = Game::current();
    auto* panel = game && !game->gameFinish() ? game->getGamePanel() : nullptr;
    // The pop-up lives in the panel: with no game to show it in, the award stays only recorded.
    if (!panel || !panel->content()) {
        Log("No game panel: achievement " + std::to_string(id) + " is recorded without its pop-up.");
        return;
    }
    popup_ = AchievementMessageDlg::open(id, *panel, game->window());
    if (!popup_) return;
    Log("Achievement " + std::to_string(id) + ": its pop-up shows.");
    popupDestroyed_ =
        popup_->listen(sdk::events::WindowEvent::DESTROYED, *this, [this](platform::Event& e) { onPopupDestroyed(e); });
    puzzleAdventure::sound::PlayersMgr::instance().playSound(puzzleAdventure::tools::SoundConstants::SND3);
}

void AchievementsMgr::onPopupDestroyed(platform::Event&) {
    popupDestroyed_.reset();
    if (popup_) Log("Achievement " + std::to_string(popup_->id()) + ": its pop-up has gone.");
    popup_.reset();
    // The loop is needed because showPopup() can return without a pop-up. With 9 and 11 queued and
    // a panel present, 9 shows and 11 waits; with no panel both are taken off and just logged, so
    // the queue can't get stuck.
    while (!queue_.empty() && !popup_) {
        unsigned next = queue_.front();
        queue_.pop_front();
        showPopup(next);
    }
}

}  // namespace basegame::script::managers
