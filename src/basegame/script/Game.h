#pragma once
// The running game: a child window of the game window's layer from the end of the
// game phase to the return to the menu. It runs the one-second game clock, turns
// focus loss and Escape into a pause, pauses and resumes what the game plays and
// animates (the clips of its own display too), opens the pause screen over a blurred
// picture, and ends the game when
// the pause screen asks for the main menu.
//
//   auto game = std::make_shared<Game>(content, record({{"parentContent", layer}}), window);
//   game->initialize();                 // location layer, panel, flow, clock
//   ...
//   game->setGameFinish(true);
//   game->Destroy();

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Value.h"
#include "sdk/ui/WindowBase.h"

namespace platform {
class MovieClip;
class Sprite;
}  // namespace platform
namespace puzzleAdventure::locations {
class GameFlowMgr;
}
namespace puzzleAdventure::gamePanel {
class GamePanelLogic;
}
namespace puzzleAdventure::tools::effects {
class Blurator;
}
namespace sdk::utils::timers {
class TimerPauseable;
}

namespace basegame::script::ui {
class PauseScreen;
}

namespace basegame::script {

class GameWindow;

class Game : public sdk::ui::WindowBase {
public:
    static constexpr const char* GAME_PAUSE = "game_pause";
    static constexpr int ET_TO_GAME = 0;
    static constexpr int ET_TO_MENU = 1;

    /// params: those of the window base (`parentContent`: the game window's layer). `window` owns
    /// the game and outlives it.
    Game(Content content, const platform::Value& params, GameWindow& window);
    ~Game() override;

    /// The running game, from its construction to its `Destroy`; none otherwise.
    static Game* current();

    /// The location layer, the panel, the game flow and the clock.
    void initialize();
    /// None before `initialize`, and when the package "gamePanel" has no usable panel.
    puzzleAdventure::gamePanel::GamePanelLogic* getGamePanel() const { return gamePanel.get(); }
    /// The room registry this game started; none before `initialize` and once it is destroyed.
    puzzleAdventure::locations::GameFlowMgr* rooms() const { return rooms_; }
    bool paused() const { return pause; }
    /// The game window that owns the game.
    GameWindow& window() const { return window_; }
    bool gameFinish() const { return bGameFinish; }
    void setGameFinish(bool finish) { bGameFinish = finish; }
    /// Whether Escape pauses the game outside a pause (an item dialog turns it off); never two listeners.
    void enableEscapeListener(bool enable = true);
    /// Escape pauses the game now.
    bool escapeEnabled() const { return escape_.connected(); }
    /// Puts the pause screen back on top of the game window's content.
    void swapPauseDlg();
    void Destroy() override;
    using WindowBase::Destroy;

protected:
    /// Logs "SetGamePause true|false" and sends "game_pause" with the flag on the bus.
    void SetGamePause(bool flag);
    void onPause(platform::Event& event);
    void onPauseRemove(platform::Event& event);

private:
    void onFocusChange(platform::Event& event);
    void onClockTick(platform::Event& event);
    void applyPause(bool flag);
    void listenEscape(bool on);

    GameWindow& window_;
    void createGamePanel();

    std::shared_ptr<puzzleAdventure::gamePanel::GamePanelLogic> gamePanel;
    puzzleAdventure::locations::GameFlowMgr* rooms_ = nullptr;
    std::shared_ptr<platform::DisplayObjectContainer> locationLayer;
    bool pause = false;
    bool bGameFinish = false;
    bool escapeListening = false;
    platform::ListenerHandle escape_;
    std::shared_ptr<sdk::utils::timers::TimerPauseable> gameTimer;
    std::shared_ptr<ui::PauseScreen> pauseScreen;
    std::unique_ptr<puzzleAdventure::tools::effects::Blurator> blurator;
    std::vector<std::shared_ptr<platform::MovieClip>> pausedAnimations;
    /// The mouse events the cursor manager kept from the scene when the pause began.
    std::vector<std::string> disabledMouseEvents;
    bool cursorHiddenInGame = false;
    // No pointer showed, hidden through the cursor managers themselves rather than the controller.
    bool pointerHiddenInGame = false;
};

}  // namespace basegame::script
