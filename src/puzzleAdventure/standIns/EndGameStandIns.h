#pragma once
// Stand-in for the game panel that minigames outside a running game use (the end quiz, the
// replays of the extras), until the game panel can run without a game.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Value.h"
#include "platform/events/ListenerHandle.h"
#include "sdk/core/BaseObject.h"
#include "sdk/ui/Window.h"
#include "sdk/ui/WindowBase.h"

namespace puzzleAdventure::standIns {

/// Stand-in for the game panel that minigames use outside a running game: a plain bar drawn
/// here, whose menu button ("hidingContent.menu") sends "game_pause" with true, as the panel's
/// does: the way out of a replayed minigame. Like the panel it is no
/// modal dialog: it lies in the dialogs layer without joining the stack, so the minigame
/// beneath keeps its input.
class FreeModePanelStandIn : public sdk::ui::Window {
public:
    static constexpr const char* CONTENT_NAME = "GamePanel";
    static constexpr const char* MENU_PATH = "hidingContent.menu";
    static constexpr const char* GAME_PAUSE = "game_pause";

    /// Opens the panel in the dialogs layer; none (logged) when it can't.
    static std::shared_ptr<FreeModePanelStandIn> open();

    FreeModePanelStandIn(Content content, platform::Value params = {});

    void Destroy() override;
    using WindowBase::Destroy;

private:
    platform::ListenerHandle menuClick_;
};

}  // namespace puzzleAdventure::standIns
