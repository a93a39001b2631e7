#pragma once
// Stand-in for the game window's screen flow around the start screen, until the window
// answers these requests itself:
//   "show_change_user"  opens the profile list (never two), and when it closes refreshes the
//                       start screen's greeting, or opens the start screen when none exists
//   "start_game"        on a profile's first play the difficulty dialog first (its mode goes
//                       to GameModeMgr; cancelled, the menu stays), else the sound
//                       "btn_start_click"; then the start screen closes, and 1 ms after it has
//                       gone the game start is logged: the game phase is not built yet.

#include <memory>

#include "platform/events/EventDispatcher.h"
#include "sdk/core/BaseObject.h"

class GameContainer;
namespace basegame::script::ui::dialogs {
class SelectModeDlg;
class SelectUserDlg;
}  // namespace basegame::script::ui::dialogs

namespace basegame::script {

class ScreenFlowStandIn : public sdk::core::BaseObject {
public:
    explicit ScreenFlowStandIn(GameContainer& window);
    ~ScreenFlowStandIn() override;

    bool changeUserDlgShown() const { return bChangeUserDlgShown; }

private:
    void onShowChangeUser(platform::Event&);
    void onChangeUserClosed(platform::Event&);
    void onStartGame(platform::Event&);
    void onSelectModeClosed(platform::Event& event);
    void leaveMenu();
    void onStartScreenRemoved(platform::Event&);

    GameContainer& window_;
    std::shared_ptr<ui::dialogs::SelectUserDlg> changeUserDlg_;
    std::shared_ptr<ui::dialogs::SelectModeDlg> selectModeDlg_;
    bool bChangeUserDlgShown = false;
    bool bStartGame = false;
};

}  // namespace basegame::script
