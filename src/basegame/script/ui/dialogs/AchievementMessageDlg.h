#pragma once
// The award pop-up: the achievement's medal ("medal" at label "a_" + id), its name and the
// "awarded" line, shown in the running game's panel. It plays its own frames once, becomes
// clickable after a second (never over the final minigame), then fades out over a second
// and closes; a tutorial bubble about it holds it until the bubble goes. A tap opens the
// achievements list over the bottom-most location, which stays frozen until the list goes,
// even when the pop-up has gone before it.
//
//   auto popup = AchievementMessageDlg::open(id, *gamePanel, window);   // only the manager does

#include <memory>

#include "basegame/script/ui/GameDialog.h"

namespace puzzleAdventure::gamePanel {
class GamePanelLogic;
}
namespace puzzleAdventure::locations {
class GameFlowMgr;
}

namespace basegame::script {
class GameWindow;
}

namespace basegame::script::ui::dialogs {

class AchievementsDlg;

class AchievementMessageDlg : public GameDialog {
public:
    static constexpr const char* SYMBOL = "dlg_achievementMessage";
    static constexpr const char* LIBRARY = "achievements";
    static constexpr const char* CONTENT_NAME = "AchievementMessageDlg";
    static constexpr double SCALE = 0.65;
    /// Milliseconds: the delay before it takes taps, and its fade-out.
    static constexpr double INTERACTION_DELAY = 1000;
    static constexpr double FADE_TIME = 1000;
    /// The tutorial's bubble about the pop-up.
    static constexpr const char* TUTORIAL_EVENT = "achievement";
    static constexpr const char* FINAL_MINIGAME = "puzzleAdventure.minigames.bomb.BombMG";

    /// Builds the pop-up for `id` in the panel's content; none (logged) when its art is missing.
    static std::shared_ptr<AchievementMessageDlg> open(unsigned id, puzzleAdventure::gamePanel::GamePanelLogic& panel,
                                                       GameWindow& window);

    /// params: `id`, and those of the dialog.
    AchievementMessageDlg(Content content, platform::Value params, GameWindow& window);
    ~AchievementMessageDlg() override;

    /// Closes the achievements list this pop-up opened, if it is still open.
    void achievmentsDlgExtraRemove();
    /// Stops its own animation and fade, then the dialog's teardown.
    void Destroy() override;
    using sdk::ui::WindowBase::Destroy;

    unsigned id() const { return id_; }
    bool clickable() const { return tap_.connected(); }
    /// The list opened by a tap, while it is open.
    std::shared_ptr<AchievementsDlg> openedList() const;

protected:
    void onConstructed() override;
    void align() override;
    /// Scaled down in the panel: it fades itself, not a full-size snapshot.
    bool needUseBitmapOnShow() const override { return false; }

private:
    struct ListSession;

    void startInteraction();
    void onShowEnded();
    void fadeOutAndClose();
    void makeClickable(bool on);
    void openList();
    void onTutorialRemoved(platform::Event& event);
    /// The registry of the game its window runs; none once that game has ended.
    puzzleAdventure::locations::GameFlowMgr* rooms() const;

    GameWindow& window_;
    unsigned id_ = 0;
    bool fading_ = false;
    platform::ListenerHandle tap_, over_, out_, tutorialRemoved_;
    std::shared_ptr<ListSession> session_;
};

}  // namespace basegame::script::ui::dialogs
