#pragma once
// Stand-in for the game panel that minigames outside a running game use (the end quiz),
// until the game panel can run without a game.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Value.h"
#include "sdk/core/BaseObject.h"
#include "sdk/ui/Dialog.h"
#include "sdk/ui/WindowBase.h"

namespace puzzleAdventure::standIns {

/// Stand-in for the game panel that minigames use outside a running game: a dialog on the
/// symbol "dlg_gamePanel" of the package "gamePanel" when that is loaded, else a plain bar
/// drawn here.
class FreeModePanelStandIn : public sdk::ui::Dialog {
public:
    static constexpr const char* SYMBOL = "dlg_gamePanel";
    static constexpr const char* LIBRARY = "gamePanel";
    static constexpr const char* CONTENT_NAME = "GamePanel";

    /// Opens the panel on the dialog stack; none (logged) when it can't.
    static std::shared_ptr<FreeModePanelStandIn> open();

    FreeModePanelStandIn(Content content, platform::Value params = {});
};

}  // namespace puzzleAdventure::standIns
