/*
 * Gives the minigame base a function that builds the help dialog, so that the base needs no
 * knowledge of the dialog's class.
 */
#include "puzzleAdventure/MinigameHelp.h"

#include "puzzleAdventure/MgmHintDlg.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/minigames/MinigameBase.h"
#include "sdk/managers/DialogMgr.h"

namespace puzzleAdventure {

// The name is declared in two classes; if they drift apart the build stops, instead of a listener
// waiting for an event that never comes.
static_assert(std::string_view(MgmHintDlg::CLOSE_DLG) == minigames::MinigameBase::HELP_DLG_CLOSED);

void installMinigameHelp() {
    minigames::MinigameBase::setHelpDialogMaker(
        [](const std::string& id, gamePanel::GamePanelLogic* panel) -> std::shared_ptr<sdk::ui::WindowBase> {
            platform::Value params = platform::record({{"location", id}});
            // Without a panel the parameter stays absent, and the dialog remains where the manager
            // puts it.
            if (panel && panel->gameWindowContent()) params.set("gameWindowContent", panel->gameWindowContent());
            return sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<MgmHintDlg>(
                platform::Value(std::string(MgmHintDlg::SYMBOL)), params, {},
                platform::record({{"name", MgmHintDlg::WINDOW_NAME}}));
        });
}

}  // namespace puzzleAdventure
