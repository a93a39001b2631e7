// The game phase: loading the game or the chapter, the intro, and the running game until it goes.

#include "GameContainer.h"

#include "basegame/script/AppShell.h"
#include "basegame/script/Game.h"
#include "basegame/script/managers/GameSettingsMgr.h"
#include "basegame/script/managers/GameUsersMgr.h"
#include "basegame/script/ui/dialogs/IntroScreen.h"
#include "basegame/script/ui/dialogs/LoadingScreen.h"
#include "basegame/script/utils/Strings.h"
#include "platform/display/Shape.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/SavePoints.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/data/Xml.h"
#include "sdk/events/ResourceLoaderEvent.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/utils/loaders/ResourceLoader.h"

using basegame::script::managers::GameSettingsMgr;
using basegame::script::managers::GameUsersMgr;
using platform::Event;
using platform::Handler;
using platform::Value;
using puzzleAdventure::data::FullSave;

// Does nothing while a load is running or a game is open, so at most one loader exists. Each route
// below (loading screen, loader already complete, waiting for COMPLETE) ends in onGameLoaded,
// which releases the loader and opens the game.
void GameContainer::loadGame(bool chapter) {
    if (gameScreen || gameLoader_) return;
    auto config = configuration();
    pugi::xml_node section = config ? config->node().child("resources").child("game") : pugi::xml_node();
    if (chapter) section = section.child("brimwald");
    // Without a config or section the node is null, since child() of a null pugixml node is null
    // again. The loader then gets an empty list and config is not dereferenced.
    auto part = [&config, &section](const char* name) {
        pugi::xml_node node = section.child(name);
        return node ? Value(config->wrap(node)) : Value::newList();
    };
    gameLoader_ = std::make_shared<sdk::utils::loaders::ResourceLoader>(part("libraries"), part("xmls"));
    // Only created here; its load() waits for onGameLoaded, when the resources have been dealt
    // with. A failed load drops the record without reading it.
    playerSave = std::make_shared<FullSave>(FullSave::MODE_FULL, FullSave::CURRENT_SLOT, chapter);
    using basegame::script::ui::dialogs::LoadingScreen;
    if (sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(LoadingScreen::SYMBOL)) {
        auto& dialogs = sdk::managers::DialogMgr::GetInstance();
        // Three queued dialogs give index 2 and one gives 0. An empty queue gives 0 as well
        // instead of counting down past it.
        double below = dialogs.queueLength() > 0 ? static_cast<double>(dialogs.queueLength() - 1) : 0;
        loadingScreen = dialogs.CreateDialogWindow<LoadingScreen>(
            Value(LoadingScreen::SYMBOL), platform::record({{"loader", gameLoader_}, {"indexInQueue", below}}), {},
            platform::record({{"name", LoadingScreen::CONTENT_NAME}}), *this);
        // The outcome travels in the REMOVE event's data, so it is read now, while the event
        // exists, and copied into the deferred call. The delay lets the screen finish closing
        // before onGameLoaded releases it.
        gameLoaded_ = loadingScreen->listen(sdk::events::WindowEvent::REMOVE, *this, [this, chapter](Event& e) {
            auto* removing = dynamic_cast<sdk::events::WindowEvent*>(&e);
            bool failed =
                removing && removing->data().isString() && removing->data().stringRef() == LoadingScreen::RESULT_FAILED;
            platform::callLater(
                1, [this, chapter, failed] { onGameLoaded(chapter, failed); }, lifetime());
        });
        return;
    }
    // A loader that is already done has no completion left to wait for, so the game opens within
    // this call.
    if (gameLoader_->completed()) {
        onGameLoaded(chapter);
        return;
    }
    gameLoaded_ = gameLoader_->listen(sdk::events::ResourceLoaderEvent::COMPLETE, *this, [this, chapter](Event&) {
        platform::callLater(
            1, [this, chapter] { onGameLoaded(chapter); }, lifetime());
    });
}

void GameContainer::onGameLoaded(bool chapter, bool failed) {
    // destroyGameScreen also resets the loader, so a deferred call that arrives after it stops
    // here instead of opening a game nobody waits for.
    if (!gameLoader_) return;
    // Read before the reset below, which would make the answer false each time.
    bool usedScreen = loadingScreen != nullptr;
    loadingScreen.reset();
    if (!usedScreen)
        for (const auto& entry : gameLoader_->failedEntries())
            LogError("The game phase could not load \"" + entry.name + "\".");
    // From here the loader no longer blocks loadGame. After a failure gameScreen is null too, so
    // the player can try again from the menu.
    gameLoader_.reset();
    if (failed) {
        // Back to the menu: nothing of the half-loaded game stays.
        playerSave.reset();
        // The flag lives in a shared manager and getGamePanelForFreeMode reads it too, so it must
        // not outlast the failed attempt.
        GameSettingsMgr::GetInstance().isExtraGame = false;
        showMessage("confirmGameLoadFailed", "", [this] { createStartScreen(); });
        return;
    }
    playerSave->load();
    auto package = sdk::managers::LibraryMgr::GetInstance().GetLibraryContent(GameSettingsMgr::GAME_LIBRARY_NAME);
    auto gameContent = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(package);
    // Without the library, or with content that is no container, an empty sprite takes its place,
    // so Game gets a container to work in either way.
    if (!gameContent) gameContent = std::make_shared<platform::Sprite>();
    gameContent->setName("gameScreen");
    gameScreen = std::make_shared<basegame::script::Game>(
        gameContent,
        platform::record(
            {{"parentContent", Value(std::static_pointer_cast<platform::DisplayObjectContainer>(content()))}}),
        *this);
    // Known only after load() above. A record played before goes straight into the game; a first
    // play shows the intro, and initGame runs when that closes.
    if (!playerSave->isFirstTimePlayed()) {
        initGame();
        if (!chapter && gameScreen && gameScreen->getGamePanel())
            gameScreen->getGamePanel()->onRestartGoal(nullptr, true);
        return;
    }
    // On a first play of the full game the mode goes from the manager into the record, because
    // initGame later copies it from the record back to the manager. A chapter keeps the mode its
    // record already holds.
    if (!chapter) playerSave->setGameMode(puzzleAdventure::tools::GameModeMgr::instance().mode());
    using basegame::script::ui::dialogs::IntroScreen;
    auto holder = std::make_shared<platform::Sprite>();
    holder->setName("IntroScreen");
    content()->addChild(holder);
    introScreen =
        sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<IntroScreen>(Value(holder), {}, {}, {}, *this);
    introClosed_ = introScreen->listen(sdk::events::WindowEvent::REMOVE, *this, [this](Event&) {
        platform::callLater(
            1,
            [this] {
                if (!introScreen) return;  // unreferenced: no game now
                introScreen.reset();
                // onGameLoaded cleared loadingScreen before the intro opened, so one that is set
                // now belongs to a later load, and the game is not started under it.
                if (!loadingScreen) initGame();
            },
            lifetime());
    });
}

// Lets go of the intro without starting the game. The listener goes first, so a later close is not
// heard, and a call already queued by an earlier close finds introScreen null and returns.
void GameContainer::unreferenceIntroScreen() {
    if (!introScreen) return;
    introClosed_.reset();
    introScreen.reset();
}

void GameContainer::initGame() {
    if (!gameScreen || !playerSave) return;
    puzzleAdventure::data::SavePoints::markOwnSave("game start");
    // Lives until the method returns, so it also spans initialize() and the save() at the end.
    sdk::managers::SaveMgr::Group startRecords;  // the game start's records in one transaction
    // Set before initialize(), so the game starts under the mode of its own record and not one
    // left in the manager.
    puzzleAdventure::tools::GameModeMgr::instance().setMode(playerSave->getGameMode());
    const auto* user = GameUsersMgr::GetInstance().getUserData();
    Log("Game started: profile \"" + (user ? user->name : std::string()) + "\", mode " +
        std::to_string(puzzleAdventure::tools::GameModeMgr::instance().mode()) + ".");
    gameScreen->initialize();
    // Cleared after initialize(), which therefore still sees a first play as one. Saving at once
    // makes the next loadGame of this record skip the intro.
    if (playerSave->isFirstTimePlayed()) {
        playerSave->setFirstTimePlayed(false);
        playerSave->save();
    }
}

void GameContainer::destroyGameScreen() {
    // Also cancels a load under way: the pending onGameLoaded finds no loader and returns.
    gameLoader_.reset();
    auto& music = puzzleAdventure::sound::PlayersMgr::instance().musicPlayer();
    music.stopCurrentSound();
    music.clearPlaylist();
    music.setPlaying(false);
    if (gameScreen) {
        // The window's cutscene goes with the game, without its end.
        stopOutro();
        // Moved out first, so gameScreen is already null while Destroy() runs and code that calls
        // back into the container sees no open game.
        auto game = std::move(gameScreen);
        game->setGameFinish(true);
        game->Destroy();
    }
    // Comes after the game's teardown, so the record is still there while Destroy() runs.
    if (playerSave) {
        playerSave->destroy();
        playerSave.reset();
    }
}

std::shared_ptr<puzzleAdventure::gamePanel::GamePanelLogic> GameContainer::getGamePanelForFreeMode() {
    using puzzleAdventure::gamePanel::GamePanelLogic;
    // One panel is kept and handed out again until destroyGamePanel lets it go. Callers must allow
    // for null, which is returned when the art or the window can't be made.
    if (gamePanel) return gamePanel;
    auto art = GamePanelLogic::createArt(*this, "the minigame runs without its panel");
    if (!art) return nullptr;
    // The panel of a minigame outside a game: no journal, guide, device, skip or content, and
    // nothing it reads or writes reaches a profile (the records it is handed are throwaway ones
    // while free mode is on).
    GamePanelLogic::Services services;
    services.getString = &basegame::script::utils::getString;
    // The panel and its parts read the record they are handed for as long as they use it: in free
    // mode one throwaway record for the panel's life, since each request of the window's makes a
    // new one.
    std::shared_ptr<FullSave> throwaway = GameSettingsMgr::GetInstance().isFreeMode ? getCurSave() : nullptr;
    // In free mode each request gets the same throwaway record. Outside it the pointer is null and
    // getCurSave() is asked anew each time, so a changed record is picked up.
    services.save = [this, throwaway] { return throwaway ? throwaway : getCurSave(); };
    services.messageBarHolder = content();
    services.freeMode = true;
    services.extraGame = GameSettingsMgr::GetInstance().isExtraGame;
    services.language = shell().getLocalizationPrefix();
    services.paused = [] { return false; };
    services.reportGameEvent = [this](const std::string& id) { shell().reportGameEvent(id); };
    try {
        gamePanel = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<GamePanelLogic>(
            Value(art), {}, {}, platform::record({{"name", FREE_MODE_PANEL_NAME}}), std::move(services));
    } catch (const std::exception& e) {
        LogError(std::string("The free-mode game panel can't open: ") + e.what());
        // The art may already hang on the display list when the constructor throws, so it is taken
        // off again. gamePanel was not assigned and stays null, so a later call makes a fresh
        // attempt.
        if (art->parent()) art->parent()->removeChild(art.get());
        return nullptr;
    }
    Log("The free-mode game panel opened.");
    return gamePanel;
}

void GameContainer::destroyGamePanel() {
    if (!gamePanel) return;
    auto panel = std::move(gamePanel);
    // A panel that has already closed itself is only released, not destroyed a second time.
    if (!panel->destroyed()) panel->Destroy();
}
