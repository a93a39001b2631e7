#pragma once
// The one door through which the game awards achievements: it decides whether an award
// counts, records it in the running profile's progress and announces it with the award
// pop-up, one pop-up at a time, the rest queued first in, first out.
//
//   AchievementsMgr::getInstance().addAchievement(AchievementsMgr::EAGLE_EYE, game->rooms()->profile());
//   ...
//   AchievementsMgr::destroy();   // with the running game: no pop-up or queued id survives it
//
// Only the bonus-edition build awards, and never inside the bonus chapter. The record is
// written with the profile's next save; the award itself writes nothing.

#include <deque>
#include <memory>

#include "platform/events/EventDispatcher.h"
#include "sdk/core/BaseObject.h"

namespace basegame::script::ui::dialogs {
class AchievementMessageDlg;
}
namespace puzzleAdventure::data {
class FullSave;
}

namespace basegame::script::managers {

class AchievementsMgr : public sdk::core::BaseObject {
public:
    static constexpr unsigned CLEAR_MIND = 0;
    static constexpr unsigned LAB_RAT = 1;
    static constexpr unsigned CANE_KEEPER = 2;
    static constexpr unsigned INTELLIGENCE_OFFICER = 3;
    static constexpr unsigned PERFECTIONIST = 4;
    static constexpr unsigned MINIGAMER = 5;
    static constexpr unsigned EXPERT_MINIGAMER = 6;
    static constexpr unsigned DETECTIVE = 7;
    static constexpr unsigned EXPERT_DETECTIVE = 8;
    static constexpr unsigned EAGLE_EYE = 9;
    static constexpr unsigned EXPERT_EAGLE_EYE = 10;
    static constexpr unsigned RESCUER = 11;
    static constexpr unsigned ALTRUIST = 12;
    static constexpr unsigned PROFESSIONAL = 13;
    static constexpr unsigned EXPLORER = 14;
    static constexpr unsigned RESOLUTE_DETECTIVE = 15;
    static constexpr unsigned PET_MASTER = 16;
    static constexpr unsigned INVINCIBLE = 17;
    static constexpr unsigned FEARLESS = 18;
    static constexpr unsigned INFORMED_DETECTIVE = 19;
    static constexpr unsigned MIND_TRAVELLER = 20;
    static constexpr unsigned ACHIEVEMENTS_NUMBER = 21;

    /// The ids that are never awarded nor listed.
    static bool ignored(unsigned id) {
        return id == INFORMED_DETECTIVE || id == EXPERT_DETECTIVE || id == INTELLIGENCE_OFFICER;
    }

    /// The single manager, made on first call.
    static AchievementsMgr& getInstance();
    static bool exists();
    /// Closes a showing pop-up at once (no fade), drops the queue and the single instance.
    static void destroy();

    AchievementsMgr();
    ~AchievementsMgr() override;

    /// Records `id` in the running profile's `record`; when new and `notify`, shows its pop-up
    /// (queued behind one that shows). Without a running game's panel the award is recorded
    /// silently; without a record it is dropped.
    void addAchievement(unsigned id, puzzleAdventure::data::FullSave* record, bool notify = true);
    /// The pop-up showing now, or none.
    ui::dialogs::AchievementMessageDlg* achievmentsMsgDlg() const { return popup_.get(); }
    /// Ids whose pop-up is still to come.
    const std::deque<unsigned>& queue() const { return queue_; }

private:
    void showPopup(unsigned id);
    void onPopupDestroyed(platform::Event& event);

    std::shared_ptr<ui::dialogs::AchievementMessageDlg> popup_;
    platform::ListenerHandle popupDestroyed_;
    std::deque<unsigned> queue_;
};

}  // namespace basegame::script::managers
