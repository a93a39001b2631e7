// The screen flow: the bus requests of the menu and the game, and the dialogs they open.

#include "GameContainer.h"

#include <exception>

#include "basegame/script/AppShell.h"
#include "basegame/script/Game.h"
#include "basegame/script/events/GameContainerEvent.h"
#include "basegame/script/managers/GameSettingsMgr.h"
#include "basegame/script/managers/GameUsersMgr.h"
#include "basegame/script/managers/GameVersionMgr.h"
#include "basegame/script/ui/dialogs/AchievementsDlg.h"
#include "basegame/script/ui/dialogs/CollectablesDlg.h"
#include "basegame/script/ui/dialogs/ConceptsDlg.h"
#include "basegame/script/ui/dialogs/CreditsDlg.h"
#include "basegame/script/ui/dialogs/ExtrasDlg.h"
#include "basegame/script/ui/dialogs/GameMapDlg.h"
#include "basegame/script/ui/dialogs/HelpScreen.h"
#include "basegame/script/ui/dialogs/HighScoresDlg.h"
#include "basegame/script/ui/dialogs/MinigamesDlg.h"
#include "basegame/script/ui/dialogs/OptionsDlg.h"
#include "basegame/script/ui/dialogs/SelectModeDlg.h"
#include "basegame/script/ui/dialogs/SelectUserDlg.h"
#include "basegame/script/ui/dialogs/StartScreen.h"
#include "basegame/script/ui/strategyGuide/StrategyGuideDlg.h"
#include "basegame/script/utils/Strings.h"
#include "native/Pellacord.h"
#include "platform/native/Capabilities.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "puzzleAdventure/tools/SoundConstants.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"
#include "sdk/data/Xml.h"
#include "sdk/events/LoadEvent.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/utils/CommonUtils.h"

using basegame::script::events::GameContainerEvent;
using basegame::script::managers::GameSettingsMgr;
using basegame::script::managers::GameUsersMgr;
using basegame::script::managers::GameVersionMgr;
using platform::Event;
using platform::Handler;
using platform::Value;
using puzzleAdventure::data::FullSave;

void GameContainer::announce(const char* type, const Value& data) {
    // The event lives on the stack for this one dispatch, so a handler that defers work has to
    // copy the data it needs, as the extras menu's handler does.
    GameContainerEvent event(type, data);
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(event);
}

namespace {
void playSound(const char* name) { puzzleAdventure::sound::PlayersMgr::instance().playSound(name); }
}  // namespace

// Puts one listener on the bus for each request type, all leading to onFlowRequest. A new request
// needs an entry in this list and a branch there; with only one of the two it does nothing. The
// handles are kept in flowListeners_, and dropping them ends the listening.
void GameContainer::registerFlowListeners() {
    auto& bus = sdk::managers::GlobalEventMgr::GetInstance();
    for (const char* type :
         {GameContainerEvent::GAME_START, GameContainerEvent::EXTRA_GAME_START, GameContainerEvent::GAME_FINISH,
          GameContainerEvent::GAME_FINISH_COMPLETE, GameContainerEvent::SHOW_CHANGE_USER,
          GameContainerEvent::SHOW_EXTRAS, GameContainerEvent::SHOW_OPTIONS, GameContainerEvent::SHOW_CREDITS,
          GameContainerEvent::SHOW_MINIGAMES, GameContainerEvent::SHOW_ACHIEVEMENTS,
          GameContainerEvent::SHOW_COLLECTABLE, GameContainerEvent::SHOW_CONCEPTS, GameContainerEvent::SHOW_HELP,
          GameContainerEvent::SHOW_STRATEGY_GUIDE, GameContainerEvent::SHOW_MAP, GameContainerEvent::SHOW_TITRES,
          GameContainerEvent::SHOW_HIGH_SCORES}) {
        // The type is copied into a string that the lambda owns, because the bus event itself is
        // not used to tell the requests apart.
        std::string name = type;
        flowListeners_.push_back(bus.listen(name, *this, [this, name](Event& e) { onFlowRequest(name, e); }));
    }
}

// Picks the action by type name. Requests with more work go to methods of their own, the rest open
// their dialog here. The type comes from the listener's captured name, and a type without a branch
// is ignored.
void GameContainer::onFlowRequest(const std::string& type, Event&) {
    if (type == GameContainerEvent::GAME_START) return startGame();
    if (type == GameContainerEvent::EXTRA_GAME_START) return startExtraGame();
    if (type == GameContainerEvent::GAME_FINISH) return finishGame();
    if (type == GameContainerEvent::GAME_FINISH_COMPLETE) return finishGameComplete();
    if (type == GameContainerEvent::SHOW_CHANGE_USER) return showChangeUser();
    if (type == GameContainerEvent::SHOW_STRATEGY_GUIDE) return showStrategyGuide();
    if (type == GameContainerEvent::SHOW_MAP) {
        if (dlgMap) return;  // one map at a time
        basegame::script::ui::dialogs::GameMapDlg::Services services;
        // The panel is looked up at each call and not captured, because the game may end while the
        // map is open.
        services.enablePanel = [this](bool on) {
            if (gameScreen && gameScreen->getGamePanel()) gameScreen->getGamePanel()->enableControls(on);
        };
        services.getString = [](const std::string& key) { return basegame::script::utils::getString("MapDlg", key); };
        services.window = this;
        services.tutorial = [this]() -> puzzleAdventure::items::ItemTutorial* {
            auto* panel = gameScreen ? gameScreen->getGamePanel() : nullptr;
            return panel ? panel->tutorial() : nullptr;
        };
        services.owner = &lifetime();
        services.chapter = GameSettingsMgr::GetInstance().isExtraGame;
        // Unlike the panel, the rooms are read once, when the map opens; without a running game
        // the map gets none.
        services.rooms = gameScreen ? gameScreen->rooms() : nullptr;
        auto map = basegame::script::ui::dialogs::GameMapDlg::open(std::move(services));
        // Shared by both ends of the map: it runs at once when the map could not open, and 1 ms
        // after REMOVE when it could. In either case the game panel is told that no map is
        // displayed.
        auto mapClosed = [this] {
            dlgMap.reset();
            if (gameScreen && gameScreen->getGamePanel()) gameScreen->getGamePanel()->setMapDisplaying(false);
        };
        if (!map) return mapClosed();
        // Stays set until 1 ms after the map's REMOVE event, so a new map request arriving while
        // the old one closes is refused.
        dlgMap = map;
        // Escape closes the map; it does not pause the game behind it.
        if (gameScreen) gameScreen->enableEscapeListener(false);
        map->addEventListener(sdk::events::WindowEvent::REMOVE, Handler::owned(*this, [this, mapClosed](Event&) {
                                  if (gameScreen) gameScreen->enableEscapeListener(true);
                                  // Once the closing map's own handlers have returned.
                                  platform::callLater(1, mapClosed, lifetime());
                              }));
        return;
    }
    if (type == GameContainerEvent::SHOW_EXTRAS) {
        using basegame::script::ui::dialogs::ExtrasDlg;
        auto menu = openDialog<ExtrasDlg>(
            platform::record({{"name", ExtrasDlg::SYMBOL}, {"library", ExtrasDlg::LIBRARY}}), ExtrasDlg::CONTENT_NAME);
        if (menu)
            menu->addEventListener(sdk::events::WindowEvent::REMOVE, Handler::owned(*this, [this](Event& e) {
                                       auto* removing = dynamic_cast<sdk::events::WindowEvent*>(&e);
                                       // Copied out of the event, since the lambda below runs
                                       // after the event is gone.
                                       Value data = removing ? removing->data() : Value();
                                       // Once the closing menu's own handlers have returned.
                                       platform::callLater(
                                           1,
                                           [this, data] {
                                               // The menu's closing data decides what follows: a
                                               // record with a truthy "startExtra" requests the
                                               // chapter, and any other closing returns the
                                               // keyboard to the start screen, if there is one.
                                               if (data.isRecord() && data.get("startExtra").truthy())
                                                   announce(GameContainerEvent::EXTRA_GAME_START);
                                               else if (startScreen_) startScreen_->enableKeyboardListeners();
                                           },
                                           lifetime());
                                   }));
        return;
    }
    if (type == GameContainerEvent::SHOW_CREDITS) {
        // The version decides which symbol of the credits is shown; the dialog class and its
        // window name are the same for both.
        const char* symbol = GameVersionMgr::isBrimwaldIfLoaded() ? "dlg_credits" : "dlg_credits_SE";
        Log(std::string("The credits open from \"") + symbol + "\".");
        openDialog<basegame::script::ui::dialogs::CreditsDlg>(symbol, "CreditsDlg");
        return;
    }
    if (type == GameContainerEvent::SHOW_TITRES) {
        const char* symbol = GameVersionMgr::isBrimwaldIfLoaded() ? "dlg_credits_2" : "dlg_titres_SE";
        Log(std::string("The end titles open from \"") + symbol + "\".");
        // The end titles have their own class and symbols but open under the same window name as
        // the credits.
        openDialog<basegame::script::ui::dialogs::TitresDlg>(symbol, "CreditsDlg");
        return;
    }
    if (type == GameContainerEvent::SHOW_ACHIEVEMENTS) {
        using basegame::script::ui::dialogs::AchievementsDlg;
        auto list = openDialog<AchievementsDlg>(
            platform::record({{"name", AchievementsDlg::SYMBOL}, {"library", AchievementsDlg::LIBRARY}}),
            AchievementsDlg::CONTENT_NAME);
        // Over the menu: its keys come back when the list goes.
        if (list && startScreen_)
            list->addEventListener(AchievementsDlg::DESTROY_THIS, Handler::owned(*this, [this](Event&) {
                                       // Tested again here, because the start screen that was
                                       // there when the list opened may have gone since.
                                       if (startScreen_) startScreen_->enableKeyboardListeners();
                                   }));
        return;
    }
    if (type == GameContainerEvent::SHOW_HIGH_SCORES) {
        using basegame::script::ui::dialogs::HighScoresDlg;
        openDialog<HighScoresDlg>(HighScoresDlg::SYMBOL, HighScoresDlg::CONTENT_NAME);
        return;
    }
    if (type == GameContainerEvent::SHOW_OPTIONS) {
        openDialog<basegame::script::ui::dialogs::OptionsDlg>("mcOptionsDlg", "OptionsDlg");
        return;
    }
    if (type == GameContainerEvent::SHOW_COLLECTABLE) {
        using basegame::script::ui::dialogs::CollectablesDlg;
        openDialog<CollectablesDlg>(
            platform::record({{"name", CollectablesDlg::SYMBOL}, {"library", CollectablesDlg::LIBRARY}}),
            CollectablesDlg::CONTENT_NAME);
        return;
    }
    if (type == GameContainerEvent::SHOW_CONCEPTS) {
        using basegame::script::ui::dialogs::ConceptsDlg;
        // The failure handlers and the completion callback share this flag through the heap,
        // because they may run after this method has returned. The callback goes by the flag and
        // not by its own bool argument.
        auto failed = std::make_shared<bool>(false);
        sdk::managers::data::RequestData::Handler onFailure = [failed](Event&, const std::string&, const Value&) {
            *failed = true;
        };
        // The package has to be loaded before the dialog is created, so the opening happens in the
        // completion callback.
        sdk::managers::LibraryMgr::GetInstance().Load(
            platform::record({{"name", ConceptsDlg::PACKAGE}, {"url", std::string(ConceptsDlg::PACKAGE) + ".zip"}}),
            {{sdk::events::LoadEvent::IO_ERROR, {onFailure}}, {sdk::events::LoadEvent::SECURITY_ERROR, {onFailure}}},
            [this, failed, alive = lifetime().watch()](bool) {
                // The library manager is given no lifetime, so the callback checks for itself that
                // the window still exists before it touches `this`.
                if (alive.expired()) return;
                if (*failed) {
                    LogError("The concept art's package can't be loaded.");
                    return;
                }
                openDialog<ConceptsDlg>(Value(ConceptsDlg::SYMBOL), ConceptsDlg::CONTENT_NAME);
            });
        return;
    }
    if (type == GameContainerEvent::SHOW_HELP) {
        openDialog<basegame::script::ui::dialogs::HelpScreen>("mcHelpScreen", "HelpScreen");
        return;
    }
    if (type == GameContainerEvent::SHOW_MINIGAMES) {
        using basegame::script::ui::dialogs::MinigamesDlg;
        openDialog<MinigamesDlg>(platform::record({{"name", MinigamesDlg::SYMBOL}, {"library", MinigamesDlg::LIBRARY}}),
                                 MinigamesDlg::CONTENT_NAME);
        return;
    }
}

// Turns an exception from the dialog's creation into a logged null, so a broken or missing symbol
// costs one dialog and not the flow. Callers that go on to use the result must test it. The
// template is defined in this source, so other sources can't instantiate it from the header alone.
template <class Screen>
std::shared_ptr<Screen> GameContainer::openDialog(const Value& symbol, const char* displayName) {
    try {
        return sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<Screen>(
            symbol, {}, {}, platform::record({{"name", displayName}}), *this);
    } catch (const std::exception& e) {
        LogError(std::string(displayName) + " can't open: " + e.what());
        return nullptr;
    }
}

void GameContainer::showChangeUser() {
    using basegame::script::ui::dialogs::SelectUserDlg;
    // Covers the time from the opening of the list until 1 ms after it closes, so repeated
    // requests don't stack a second list on the first.
    if (bChangeUserDlgShown) return;
    std::shared_ptr<SelectUserDlg> dialog;
    try {
        dialog = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<SelectUserDlg>(
            Value(SelectUserDlg::SYMBOL), platform::record({{"closeOnUserAdded", true}}), {},
            platform::record({{"name", SelectUserDlg::CONTENT_NAME}}), *this);
    } catch (const std::exception& e) {
        LogError(std::string("The profile list can't open: ") + e.what());
        return;
    }
    // Set only after the creation succeeded; a list that failed to open does not block the next
    // request.
    bChangeUserDlgShown = true;
    userDlgClosed_ = dialog->listen(sdk::events::WindowEvent::REMOVE, *this, [this](Event&) {
        platform::callLater(
            1,
            [this] {
                bChangeUserDlgShown = false;
                // The list can be open without a menu, for example when it was requested before
                // one existed. Closing it then creates the menu; otherwise the existing menu only
                // refreshes the player's name and becomes visible again.
                if (!startScreen_) {
                    createStartScreen();
                    return;
                }
                startScreen_->UpdatePlayerNameDisplay();
                if (startScreen_->content()) startScreen_->content()->setVisible(true);
            },
            lifetime());
    });
}

// Both ways into a game call this first and stop on false. The request it sends opens the profile
// list through showChangeUser; the game is not started automatically afterwards, the player has to
// ask for it again.
bool GameContainer::askForProfileUnlessCurrent() {
    if (GameUsersMgr::GetInstance().getUserData()) return true;
    // A game needs its player's store: never one played as nobody into slot 0.
    LogError("No current profile to play; the profiles are shown.");
    Event show("show_change_user");
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(show);
    return false;
}

// Starts the base game. A profile that has played before leaves the menu directly; a first play
// asks for the difficulty, and the game starts only after that dialog has closed with a mode.
void GameContainer::startGame() {
    using basegame::script::ui::dialogs::SelectModeDlg;
    if (!askForProfileUnlessCurrent()) return;
    GameSettingsMgr& settings = GameSettingsMgr::GetInstance();
    // Both mode flags are cleared before the record is made, so settings left over from free mode
    // or the chapter don't carry into this game.
    settings.isFreeMode = false;
    settings.isExtraGame = false;
    puzzleAdventure::tools::UniqueIDGenerator::clearIds();
    // The name-only record is made to answer whether this profile has played before, which chooses
    // the branch below.
    playerSave = std::make_shared<FullSave>(FullSave::MODE_ONLY_NAME, FullSave::CURRENT_SLOT, false);
    if (!playerSave->isFirstTimePlayed()) {
        playSound(puzzleAdventure::tools::SoundConstants::SND0);
        leaveMenu();
        return;
    }
    std::shared_ptr<SelectModeDlg> dialog;
    try {
        dialog = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<SelectModeDlg>(
            Value(SelectModeDlg::SYMBOL), platform::record({{"closeOnModeSelected", true}}), {},
            platform::record({{"name", SelectModeDlg::CONTENT_NAME}}), *this);
    } catch (const std::exception& e) {
        LogError(std::string("The difficulty dialog can't open: ") + e.what());
        return;
    }
    modeDlgClosed_ = dialog->listen(sdk::events::WindowEvent::REMOVE, *this, [this](Event& e) {
        auto* removing = dynamic_cast<sdk::events::WindowEvent*>(&e);
        // The chosen mode comes as the "mode" field of the closing data. An event of another type
        // yields an empty value and so counts as a cancelled choice.
        Value mode = sdk::utils::CommonUtils::getFieldSafe(removing ? removing->data() : Value(), "mode");
        if (mode.isNone()) return;  // cancelled: the menu stays
        // The mode is set before leaveMenu is scheduled, so it is already in force when loadGame
        // runs.
        puzzleAdventure::tools::GameModeMgr::instance().setMode(static_cast<unsigned>(mode.asNumber(0)));
        platform::callLater(
            1, [this] { leaveMenu(); }, lifetime());
    });
}

void GameContainer::leaveMenu() {
    // Makes sure that one start loads one game. Two requests during the menu's fade add two REMOVE
    // listeners, and so two calls of the lambda: the first finds the flag on, clears it and loads,
    // the second finds it off and returns.
    bStartGame = true;
    closeStartScreen([this] {
        if (!bStartGame) return;
        bStartGame = false;
        loadGame(false);
    });
}

// Starts the chapter. Unlike startGame it asks for no difficulty and does not wait for the menu:
// closeStartScreen gets no next step, and the loading begins 1 ms later while the menu may still
// be fading.
void GameContainer::startExtraGame() {
    if (!askForProfileUnlessCurrent()) return;
    playSound(puzzleAdventure::tools::SoundConstants::SND1);
    GameSettingsMgr& settings = GameSettingsMgr::GetInstance();
    // Has to be on before the loading and stays on during the chapter, as the map and the outro
    // choose their variant by it. finishGame, finishGameComplete and the ends of the quiz clear
    // it.
    settings.isExtraGame = true;
    settings.isFreeMode = false;
    closeStartScreen(nullptr);
    puzzleAdventure::tools::UniqueIDGenerator::clearIds();
    platform::callLater(
        1, [this] { loadGame(true); }, lifetime());
}

void GameContainer::closeStartScreen(std::function<void()> next) {
    // A sample scene stands in place of the menu, so it goes first, even when there is no start
    // screen to close.
    sample_.reset();
    if (!startScreen_) {
        // Even without a menu the next step is deferred, so callers can rely on `next` not running
        // before this method returns.
        if (next) platform::callLater(1, std::move(next), lifetime());
        return;
    }
    // The menu fades out; the next step comes 1 ms after it has gone.
    auto menu = startScreen_;
    menu->addEventListener(sdk::events::WindowEvent::REMOVE, Handler::owned(*this, [this, next](Event&) {
                               if (next) platform::callLater(1, next, lifetime());
                           }));
    menu->RemoveWindow();
}

void GameContainer::closeMap() {
    if (!dlgMap) return;
    // Moving the pointer out makes getMap answer none at once, while the local copy keeps the map
    // alive during its removal. A map that is already destroyed is only released.
    auto map = std::move(dlgMap);
    if (!map->destroyed()) map->RemoveWindow();
}

void GameContainer::closeStrategyGuide() {
    if (!strategyGuide) return;
    auto guide = std::move(strategyGuide);
    if (!guide->destroyed()) guide->Destroy();
    // The flag and the Escape listener are restored here directly instead of relying on the
    // guide's REMOVE handler. Without a game screen, as in finishGame, only the flag matters.
    _isOpenStrategyGuide = false;
    if (gameScreen) gameScreen->enableEscapeListener(true);
}

void GameContainer::swapMap(const std::shared_ptr<platform::DisplayObject>& clipA,
                            const std::shared_ptr<platform::DisplayObject>& clipB) {
    if (!dlgMap || dlgMap->destroyed() || !dlgMap->content()) return;
    // addChild puts a clip above the existing children, so when both are given clipB ends on top
    // of clipA. An empty clip is skipped.
    for (const auto& clip : {clipA, clipB})
        if (clip) dlgMap->content()->addChild(clip);
}

void GameContainer::showStrategyGuide() {
    const std::string& maker = platform::Capabilities::manufacturer();
    // On iOS the guide is opened by native code and not as a dialog, so neither the open flag nor
    // the Escape listener is touched on this path.
    if (maker.find("iOS") != std::string::npos) {
        auto config = configuration();
        // A missing configuration or element gives an empty node. pugixml answers attribute
        // requests on it with an empty string and not a null pointer, so no further test is needed
        // before the launch.
        pugi::xml_node ids =
            config ? config->node().select_node("params/variables/strategyGuideProducts").node() : pugi::xml_node();
        const std::string& prefix = shell_.getLocalizationPrefix();
        // The prefix "DE/" selects the attribute "de" and "FR/" selects "fr"; any other prefix, an
        // empty one included, selects "en".
        const char* attribute = prefix == "DE/" ? "de" : prefix == "FR/" ? "fr" : "en";
        native::Pellacord::getInstance().launchStrategyGuide(ids.attribute(attribute).value());
        return;
    }
    // Two marks are needed: the flag covers the time while the package loads and no dialog exists
    // yet, and the pointer covers the 1 ms after closing, when the flag is already off but the old
    // dialog is still held.
    if (strategyGuide || _isOpenStrategyGuide) return;
    _isOpenStrategyGuide = true;
    using basegame::script::ui::strategyGuide::StrategyGuideDlg;
    auto failed = std::make_shared<bool>(false);
    sdk::managers::data::RequestData::Handler onFailure = [failed](Event&, const std::string&, const Value&) {
        *failed = true;
    };
    sdk::managers::LibraryMgr::GetInstance().Load(
        platform::record(
            {{"name", StrategyGuideDlg::PACKAGE_NAME}, {"url", std::string(StrategyGuideDlg::PACKAGE_NAME) + ".zip"}}),
        {{sdk::events::LoadEvent::IO_ERROR, {onFailure}}, {sdk::events::LoadEvent::SECURITY_ERROR, {onFailure}}},
        [this, failed, alive = lifetime().watch()](bool) {
            // The loading takes time, so the state is checked anew: the window may be gone, the
            // opening may have been called off by clearing the flag, or a guide may already be
            // open.
            if (alive.expired() || !_isOpenStrategyGuide || strategyGuide) return;
            if (*failed) {
                LogError("The strategy guide's package can't be loaded.");
                // Cleared on both failure paths, here and after a failed creation; otherwise the
                // guide would count as open and later requests would be refused.
                _isOpenStrategyGuide = false;
                return;
            }
            std::shared_ptr<StrategyGuideDlg> guide;
            try {
                guide = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<StrategyGuideDlg>(
                    Value(StrategyGuideDlg::SYMBOL), {}, {},
                    platform::record({{"name", StrategyGuideDlg::CONTENT_NAME}}), *this, [](const std::string& text) {
                        return sdk::managers::PlayerInteractionMgr::GetInstance().WriteUserDataFile(
                            basegame::script::ui::strategyGuide::EditParamsDlg::FILE_NAME, text);
                    });
            } catch (const std::exception& e) {
                LogError(std::string("The strategy guide can't open: ") + e.what());
                _isOpenStrategyGuide = false;
                return;
            }
            // Kept as a member so that closeStrategyGuide can take the dialog down when the game
            // ends.
            strategyGuide = guide;
            // Escape closes the guide; it does not pause the game behind it.
            if (gameScreen) gameScreen->enableEscapeListener(false);
            guide->addEventListener(sdk::events::WindowEvent::REMOVE, Handler::owned(*this, [this](Event&) {
                                        _isOpenStrategyGuide = false;
                                        if (gameScreen) gameScreen->enableEscapeListener(true);
                                        // The flag and Escape change at once, but the dialog is
                                        // released only 1 ms later, so that it is not destroyed
                                        // while its own REMOVE handlers are still running.
                                        platform::callLater(
                                            1, [this] { strategyGuide.reset(); }, lifetime());
                                    }));
        });
}
