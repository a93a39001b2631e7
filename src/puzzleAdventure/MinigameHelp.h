#pragma once
// The minigames' help dialog as the minigame base makes it: the running game's `MgmHintDlg`
// over the game window, through the dialog manager.

#include <memory>
#include <string>

namespace sdk::ui {
class WindowBase;
}
namespace puzzleAdventure::gamePanel {
class GamePanelLogic;
}

namespace puzzleAdventure {

/// Hands the minigame base its help dialog maker; the panel holds the game window's content.
void installMinigameHelp();

}  // namespace puzzleAdventure
