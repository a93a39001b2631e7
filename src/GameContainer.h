#pragma once
// The top-level game window: the game layer at the bottom of the application root. It
// owns the game managers, restores the settings record at construction, loads the
// container phase once the splash logotypes have ended, loads the game sounds, reports
// damaged saves, opens the menu, and stores the settings and scores at teardown.
//
// The sample scene of the framework stays reachable over the game layer (`openSampleScene`,
// which the scenario commands give the scene to build).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "basegame/script/GameWindow.h"
#include "basegame/script/PerformanceTest.h"
#include "platform/core/Value.h"
#include "platform/events/ListenerHandle.h"
#include "sdk/ui/WindowBase.h"

namespace platform {
class Runtime;
class Sprite;
class Event;
}  // namespace platform
namespace basegame::script {
class Game;
class MiniGameLoader;
}  // namespace basegame::script
namespace basegame::script::managers {
class GameMgrContainer;
}
namespace basegame::script::ui::dialogs {
class ConfirmDlg;
class StartScreen;
}  // namespace basegame::script::ui::dialogs
namespace puzzleAdventure::data {
class FullSave;
}
namespace puzzleAdventure::gamePanel {
class GamePanelLogic;
}
namespace puzzleAdventure::minigames::quiz {
class QuizMG;
}
namespace sdk::data {
class Xml;
}
namespace sdk::utils::loaders {
class ResourceLoader;
}

class GameContainer : public sdk::ui::WindowBase, public basegame::script::GameWindow {
public:
    /// The settings store, and the stem of every profile store.
    static constexpr const char* GAME_NAME = "settings";
    static constexpr const char* OUTRO_ID = "vOutro";
    static constexpr const char* OUTRO_BW_ID = "vOutroBW";
    /// The end quiz: its id (also the name of its package and room file), its package without
    /// the package file extension, its room file and its class.
    static constexpr const char* QUIZ_ID = "mgQuiz";
    static constexpr const char* QUIZ_PACKAGE_PATH = "basegame/res/rooms/minigames/quiz";
    static constexpr const char* QUIZ_DOCUMENT_PATH = "basegame/xml/rooms/minigames/quiz.xml";
    static constexpr const char* QUIZ_CLASS_NAME = "puzzleAdventure.minigames.quiz.QuizMG";
    /// The name of the free-mode game panel's window in the dialogs layer.
    static constexpr const char* FREE_MODE_PANEL_NAME = "GamePanel";
    static constexpr const char* FPS_MONITOR_NAME = "txtFPS";
    static constexpr const char* START_SCREEN_ANIM_LIBRARY = "startScreenAnim";
    static constexpr const char* LOADING_LIBRARY = "loading";
    static constexpr const char* START_SCREEN_NAME = "StartScreen";

    /// Puts the game layer into `root` at `childIndex`; `shell` is the root's services (the root itself).
    GameContainer(platform::Runtime& runtime, platform::Sprite& root, basegame::script::AppShell& shell, int childIndex,
                  const std::string& dataDir);
    ~GameContainer() override;

    static GameContainer* GetInstance();

    /// The running profile's progress; in free mode a fresh name-only record of the current profile.
    std::shared_ptr<puzzleAdventure::data::FullSave> getCurSave() override;
    basegame::script::managers::GameMgrContainer& getGameMgrContainer() const;
    /// The configuration's `resources` child of that name; an empty list when none.
    platform::Value getDialogXMLByID(const std::string& name) const;
    /// Loads the packages of the configuration's "StartScreen" section and opens the menu
    /// over them; a package that fails gives a message naming it, and Escape ends the program.
    void createStartScreen() override;
    /// The start screen from its creation until it announces "window_removing"; none otherwise.
    basegame::script::ui::dialogs::StartScreen* getStartScreen() const override { return startScreen_.get(); }
    /// A scene shown in the game layer in place of the menu; it takes itself down when destroyed.
    class LayerScene {
    public:
        virtual ~LayerScene() = default;
    };
    /// Builds a scene in the game layer (the layer, the runtime and the data folder given).
    using SceneFactory = std::function<std::unique_ptr<LayerScene>(
        platform::Runtime&, const std::shared_ptr<platform::Sprite>&, const std::string&)>;
    /// Closes the start screen at once and shows the scene `make` builds (the framework's
    /// sample scene) in the game layer, until a game starts or the window goes.
    void openSampleScene(const SceneFactory& make);
    LayerScene* sample() const { return sample_.get(); }
    /// Forgets the intro, so that its closing starts no game ("finish_game" during the intro).
    void unreferenceIntroScreen() override;
    /// The running game, or none.
    basegame::script::Game* getGame() const override { return gameScreen.get(); }
    std::shared_ptr<platform::DisplayObjectContainer> gameLayer() const override { return content(); }
    basegame::script::AppShell& shell() override;

    /// The progress screen of the phase being loaded, or none.
    std::shared_ptr<sdk::ui::WindowBase> loadingScreen;

    /// Writes the settings record; false (logged) when the store refuses it or damaged
    /// saves are still being reported.
    bool storeSettings() override;
    bool storeScores();
    /// Stores the settings and scores and takes the window down.
    void Destroy() override;

    // The screen flow.
    /// The open map dialog, or none.
    const std::shared_ptr<sdk::ui::WindowBase>& getMap() const { return dlgMap; }
    /// While the map is open, puts `clipA` and then `clipB` on top of its content.
    void swapMap(const std::shared_ptr<platform::DisplayObject>& clipA,
                 const std::shared_ptr<platform::DisplayObject>& clipB);
    /// The outro of the base game or of the chapter; then the titles, or first the quiz
    /// prompt when `showQuiz` is set by then.
    void playOutro();
    /// Takes the outro away without its end.
    void stopOutro();
    void endStory() override;
    std::shared_ptr<puzzleAdventure::gamePanel::GamePanelLogic> getGamePanelForFreeMode() override;
    void destroyGamePanel() override;
    /// The quiz prompt while it is open, or none.
    basegame::script::ui::dialogs::ConfirmDlg* getQuizPrompt() const { return confirmQuizDlg.get(); }
    /// The end quiz from the prompt's Yes until it closes, or none.
    puzzleAdventure::minigames::quiz::QuizMG* getQuiz() const { return minigameQuiz.get(); }
    bool showQuiz() const { return showQuiz_; }
    void setShowQuiz(bool on) { showQuiz_ = on; }
    bool isOpenStrategyGuide() const override { return _isOpenStrategyGuide; }
    void setIsOpenStrategyGuide(bool on) { _isOpenStrategyGuide = on; }

    // --- the developer's location audit (nothing in the game starts it) ---
    /// Starts or continues the audit for the view that has just opened, unless one runs.
    void initPerformanceTest(const std::shared_ptr<puzzleAdventure::locations::LocationViewBase>& view);
    void cleanPerformanceTest();
    /// Closes the location and opens it again after 2000 ms; the new view's audit goes on.
    void reloadLocation(const std::string& id);
    /// The counters anew, then the next plain location of the room list (none: the audit ends).
    void nextLocation();
    const basegame::script::PerformanceTest::Counters& performanceCounters() const { return perfCounters_; }

private:
    /// The audit goes on in the location once its view has shown.
    void auditWhenShown(const std::string& id, int tries = 0);
    std::unique_ptr<basegame::script::PerformanceTest> perfTest_;
    basegame::script::PerformanceTest::Counters perfCounters_;

    /// The loaded configuration document, or none.
    static std::shared_ptr<sdk::data::Xml> configuration();
    /// Puts a request of the screen flow on the bus.
    static void announce(const char* type, const platform::Value& data = {});
    void applyConfigVariables();
    void registerShortcuts();
    void restoreSettings();
    void onPreloadComplete(platform::Event&);
    void onLogotypesDisplayEnd(platform::Event&);
    void onContainerLoaded();
    void loadGameSounds();
    /// Why the game cannot start without its version document.
    std::string missingVersionText() const;
    void checkSavesAndOpenMenu();
    /// True when a profile is current; else asks for one and answers false.
    bool askForProfileUnlessCurrent();
    void reportDamagedUsers();
    void finishReports();
    /// An OK box with `text`, or the text of `key` when it is empty; `onClose` runs after it has gone.
    void showMessage(const std::string& key, const std::string& text, std::function<void()> onClose);
    void registerFlowListeners();
    void onFlowRequest(const std::string& type, platform::Event& event);
    /// A screen of the flow's table that exists; a failure is logged.
    template <class Screen>
    std::shared_ptr<Screen> openDialog(const platform::Value& symbol, const char* displayName);
    void showChangeUser();
    void startGame();
    void leaveMenu();
    void startExtraGame();
    void finishGame();
    void finishGameComplete();
    void showStrategyGuide();
    void closeMap();
    void closeStrategyGuide();
    /// Takes down the quiz prompt and the quiz without their results.
    void closeQuiz();
    void onOutroPlaybackFinished();
    void showPreQuizDlg();
    void onQuizAnswer(const std::string& answer);
    void startQuiz();
    void onQuizLoaded(platform::Event& event);
    void onQuizLoadFailed(platform::Event& event);
    void showQuizView(const std::shared_ptr<platform::DisplayObjectContainer>& packageContent);
    void onMinigameClosed();
    /// Lets the quiz loader go once it has finished announcing.
    void dropQuizLoader();
    /// Closes the menu, then runs `next` 1 ms after it has gone.
    void closeStartScreen(std::function<void()> next);
    /// The game phase: the configuration's game (or chapter) documents and packages behind the
    /// loading screen, the profile's record, the intro on a first play, then the running game.
    void loadGame(bool chapter);
    /// After the loading screen (or the loader) is done; `failed`: back to the menu with a message.
    void onGameLoaded(bool chapter, bool failed = false);
    void initGame();
    void destroyGameScreen();
    void openStartScreen();
    void onStartScreenMissing(const std::vector<std::string>& packages);
    void toggleFpsMonitor();
    void toggleSafeArea();
    void onFullscreenShortcut();

    platform::Runtime& runtime_;
    basegame::script::AppShell& shell_;
    std::string dataDir_;
    std::weak_ptr<platform::DisplayObjectContainer> root_;
    std::unique_ptr<LayerScene> sample_;
    std::shared_ptr<basegame::script::ui::dialogs::StartScreen> startScreen_;
    std::shared_ptr<sdk::utils::loaders::ResourceLoader> loader_;
    std::shared_ptr<sdk::utils::loaders::ResourceLoader> gameLoader_;
    std::shared_ptr<puzzleAdventure::data::FullSave> playerSave;
    std::shared_ptr<platform::DisplayObject> safeArea_;
    bool isFPSDisplaying = false;
    bool bSettingsBroken = false;
    bool bCurrentProfileBroken = false;
    std::vector<std::string> brokenPlayerNames;
    bool savesRefusedShown_ = false;
    bool bStartGame = false;
    bool bChangeUserDlgShown = false;
    bool _isOpenStrategyGuide = false;
    std::shared_ptr<sdk::ui::WindowBase> dlgMap;
    std::shared_ptr<sdk::ui::WindowBase> strategyGuide;
    std::shared_ptr<basegame::script::Game> gameScreen;
    std::shared_ptr<sdk::ui::WindowBase> introScreen;
    bool showQuiz_ = false;
    platform::ListenerHandle outro_;  // the outro's "playback_finished"
    std::shared_ptr<basegame::script::ui::dialogs::ConfirmDlg> confirmQuizDlg;
    std::unique_ptr<basegame::script::MiniGameLoader> quizLoader_;
    std::shared_ptr<puzzleAdventure::minigames::quiz::QuizMG> minigameQuiz;
    std::shared_ptr<puzzleAdventure::gamePanel::GamePanelLogic> gamePanel;

    // The window's listeners; each goes with its handle, all with the window.
    std::vector<platform::ListenerHandle> debugShortcuts_;
    std::vector<platform::ListenerHandle> flowListeners_;
    platform::ListenerHandle fullscreenShortcut_;
    platform::ListenerHandle escapeExits_;
    platform::ListenerHandle containerLoaded_;
    platform::ListenerHandle startScreenClosed_;
    platform::ListenerHandle userDlgClosed_;
    platform::ListenerHandle modeDlgClosed_;
    platform::ListenerHandle gameLoaded_;
    platform::ListenerHandle introClosed_;
    platform::ListenerHandle quizPromptClosed_;
    platform::ListenerHandle quizLoaded_;
    platform::ListenerHandle quizLoadFailed_;
    platform::ListenerHandle quizClosed_;
};
