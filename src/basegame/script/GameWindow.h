#pragma once
// What the screens need from the top-level game window, declared below it so that a
// screen includes this header and not the window. The window implements it and hands
// it to every screen it creates (and they to the screens they open); a screen test
// hands a small fake instead.
//
//   OptionsDlg(Content content, Value params, GameWindow& window);
//   if (window.getGame()) window.gameLayer()->addChild(content());   // over the running game

#include <memory>

namespace platform {
class DisplayObjectContainer;
}
namespace puzzleAdventure::data {
class FullSave;
}
namespace basegame::script::ui::dialogs {
class StartScreen;
}
namespace puzzleAdventure::gamePanel {
class GamePanelLogic;
}

namespace basegame::script {

class AppShell;
class Game;

class GameWindow {
public:
    virtual ~GameWindow() = default;

    /// Writes the settings record; false (logged) when it could not be written.
    virtual bool storeSettings() = 0;
    /// The running profile's progress; in free mode a fresh name-only record of the current profile.
    virtual std::shared_ptr<puzzleAdventure::data::FullSave> getCurSave() = 0;
    /// The window's content: the running game's layer, which screens over the game join at the top.
    virtual std::shared_ptr<platform::DisplayObjectContainer> gameLayer() const = 0;
    /// The running game, or none.
    virtual Game* getGame() const = 0;
    /// The menu while it is open, or none.
    virtual ui::dialogs::StartScreen* getStartScreen() const = 0;
    /// What the story's final location does once it is solved: the outro, and in the base game
    /// the quiz prompt after it.
    virtual void endStory() = 0;
    /// Builds the start screen anew (a screen that brings the menu back when none exists).
    virtual void createStartScreen() = 0;
    /// Forgets the intro, so that its closing starts no game.
    virtual void unreferenceIntroScreen() = 0;
    /// The game panel of minigames played outside a game (the replays, the end quiz): the game
    /// panel in its free mode, opened on first call; none (logged) when it can't open.
    virtual std::shared_ptr<puzzleAdventure::gamePanel::GamePanelLogic> getGamePanelForFreeMode() = 0;
    /// Takes that panel down, if it is open.
    virtual void destroyGamePanel() = 0;
    /// The application root's services.
    virtual AppShell& shell() = 0;
    /// The strategy guide is open over the game.
    virtual bool isOpenStrategyGuide() const { return false; }
};

}  // namespace basegame::script
