#include "GameContainer.h"

#include <exception>

#include "Container.h"
#include "basegame/script/ClassRegistry.h"
#include "basegame/script/Game.h"
#include "basegame/script/MiniGameLoader.h"
#include "basegame/script/events/GameContainerEvent.h"
#include "basegame/script/events/MiniGameLoaderEvent.h"
#include "basegame/script/managers/GameDialogMgr.h"
#include "basegame/script/managers/GameHighScoresMgr.h"
#include "basegame/script/managers/GameMgrContainer.h"
#include "basegame/script/managers/GameSettingsMgr.h"
#include "basegame/script/managers/GameUsersMgr.h"
#include "basegame/script/managers/GameVersionMgr.h"
#include "basegame/script/ui/dialogs/ConfirmDlg.h"
#include "basegame/script/ui/dialogs/HelpScreen.h"
#include "basegame/script/ui/dialogs/IntroScreen.h"
#include "basegame/script/ui/dialogs/LoadingScreen.h"
#include "basegame/script/ui/dialogs/OptionsDlg.h"
#include "basegame/script/ui/dialogs/SelectModeDlg.h"
#include "basegame/script/ui/dialogs/SelectUserDlg.h"
#include "basegame/script/ui/dialogs/StandInDlg.h"
#include "basegame/script/ui/dialogs/StartScreen.h"
#include "basegame/script/utils/StringTables.h"
#include "basegame/script/utils/Strings.h"
#include "native/Pellacord.h"
#include "platform/app/CursorBackend.h"
#include "platform/app/Runtime.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/native/Capabilities.h"
#include "platform/time/TimeSource.h"
#include "preloader/ui/PreloadingScreen.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/standIns/EndGameStandIns.h"
#include "puzzleAdventure/standIns/RunningGameStandIns.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"
#include "sdk/core/ClipEx.h"
#include "sdk/data/KeyCode.h"
#include "sdk/data/Xml.h"
#include "sdk/debug/FPSMonitor.h"
#include "sdk/events/LoadEvent.h"
#include "sdk/events/PlayerStateEvent.h"
#include "sdk/events/ResourceLoaderEvent.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/AnimationMgr.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/managers/SettingsMgr.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/managers/XmlMgr.h"
#include "sdk/utils/CommonUtils.h"
#include "sdk/utils/loaders/ResourceLoader.h"

using basegame::script::managers::GameHighScoresMgr;
using basegame::script::managers::GameMgrContainer;
using basegame::script::managers::GameSettingsMgr;
using basegame::script::managers::GameUsersMgr;
using basegame::script::managers::GameVersionMgr;
using platform::Event;
using platform::Handler;
using platform::Value;
using puzzleAdventure::data::FullSave;
using sdk::data::KeyCode;
using sdk::managers::DataMgr;
using sdk::managers::SaveMgr;
using sdk::managers::SettingsMgr;

namespace {
GameContainer* g_instance = nullptr;

std::shared_ptr<platform::Sprite> newGameLayer() {
    auto layer = std::make_shared<platform::Sprite>();
    layer->setName("game");
    return layer;
}

std::shared_ptr<sdk::data::Xml> configuration() {
    return sdk::data::Xml::from(DataMgr::GetInstance().GetData(SettingsMgr::CONFIG_STORAGE_NAME));
}
}  // namespace

GameContainer::GameContainer(platform::Runtime& runtime, Container& root, int childIndex, const std::string& dataDir)
    : WindowBase(newGameLayer(),
                 platform::record({{"createdImmediately", true},
                                   {"parentContent", Value(std::static_pointer_cast<platform::DisplayObjectContainer>(
                                                         root.shared_from_this()))},
                                   {"childIndex", childIndex}})),
      runtime_(runtime),
      dataDir_(dataDir) {
    g_instance = this;
    platform::cursorBackend().setPointerVisible(true);
    root_ = std::static_pointer_cast<platform::DisplayObjectContainer>(root.shared_from_this());
    root.addEventListener(Container::PRELOAD_COMPLETE, Handler::of(this, &GameContainer::onPreloadComplete));
    root.addEventListener(Container::LOGOTYPES_DISPLAY_END, Handler::of(this, &GameContainer::onLogotypesDisplayEnd));
    GameMgrContainer::GetInstance().Init(platform::record({{"mgrContainer", Value()}}));
    applyConfigVariables();
    registerShortcuts();
    registerFlowListeners();
    puzzleAdventure::standIns::registerEndGameStandIns();
    // The per-frame work queue runs from here to the teardown; the tweens with it.
    puzzleAdventure::tools::OnFrameFuncCaller::getInstance().registerEvents(root);
    puzzleAdventure::tools::PropertyChanger::getInstance().registerEvents(root);
    restoreSettings();
    bStartGame = false;
    showQuiz_ = false;
}

// Only `Destroy` stores: a program that ends another way keeps what was stored last.
GameContainer::~GameContainer() {
    if (auto root = root_.lock()) {
        puzzleAdventure::tools::OnFrameFuncCaller::getInstance().unregisterEvents(*root);
        puzzleAdventure::tools::PropertyChanger::getInstance().unregisterEvents(*root);
        root->removeEventListener(Container::PRELOAD_COMPLETE, Handler::of(this, &GameContainer::onPreloadComplete));
        root->removeEventListener(Container::LOGOTYPES_DISPLAY_END,
                                  Handler::of(this, &GameContainer::onLogotypesDisplayEnd));
    }
    sample_.reset();
    if (!destroyed()) WindowBase::Destroy();
    if (g_instance == this) g_instance = nullptr;
}

GameContainer* GameContainer::GetInstance() { return g_instance; }

GameMgrContainer& GameContainer::getGameMgrContainer() const { return GameMgrContainer::GetInstance(); }

std::shared_ptr<FullSave> GameContainer::getCurSave() {
    if (GameSettingsMgr::GetInstance().isFreeMode)
        return std::make_shared<FullSave>(FullSave::MODE_ONLY_NAME, FullSave::CURRENT_SLOT, false);
    return playerSave;
}

Value GameContainer::getDialogXMLByID(const std::string& name) const {
    auto config = configuration();
    Value out = Value::newList();
    if (!config) return out;
    for (pugi::xml_node node : config->node().child("resources").children(name.c_str()))
        out.list()->push(Value(config->wrap(node)));
    return out;
}

void GameContainer::applyConfigVariables() {
    auto config = configuration();
    pugi::xml_node variables = config ? config->node().child("params").child("variables") : pugi::xml_node();
    if (!variables) return;
    Value values = sdk::managers::XmlMgr::GetInstance().XMLToObject(Value(config->wrap(variables)));
    auto entry = [&values](const char* key) {
        Value v = values.get(key);
        return v.isRecord() ? v.get("value") : v;
    };
    if (Value v = entry("animationsFrameRate"); !v.isNone())
        sdk::managers::AnimationMgr::GetInstance().setDefaultFrameRate(static_cast<unsigned>(v.asNumber(25)));
    if (Value v = entry("stopClipsOnCreate"); !v.isNone())
        sdk::core::ClipEx::stopOnCreate = v.isBool() ? v.asBool() : v.truthy();
    if (Value v = entry("defaultFrameRate"); !v.isNone()) {
        double fps = v.asNumber();
        if (fps == fps && fps > 0) {
            SettingsMgr::GetInstance().setDefaultFrameRate(fps);
            SettingsMgr::GetInstance().resetDefaultFrameRate();
        }
    }
}

void GameContainer::registerShortcuts() {
    AddInputEventListener(KeyCode::F, Value(KeyCode::SHIFT), Handler::keyed(*this, 1, [this](Event&) {
                              if (GameVersionMgr::isCheatModeIfLoaded()) toggleFpsMonitor();
                          }));
    AddInputEventListener(KeyCode::A, Value(KeyCode::CONTROL), Handler::keyed(*this, 2, [this](Event&) {
                              if (GameVersionMgr::isCheatModeIfLoaded()) toggleSafeArea();
                          }));
}

void GameContainer::toggleFpsMonitor() {
    platform::Stage& stage = runtime_.stage();
    isFPSDisplaying = !isFPSDisplaying;
    if (!isFPSDisplaying) {
        if (auto monitor = stage.getChildByName(FPS_MONITOR_NAME)) stage.removeChild(monitor.get());
        return;
    }
    auto monitor = std::make_shared<sdk::debug::FPSMonitor>(0xFFFFFF);
    monitor->setName(FPS_MONITOR_NAME);
    stage.addChild(monitor);
}

void GameContainer::toggleSafeArea() {
    std::shared_ptr<platform::Stage> stage = runtime_.stagePtr();
    if (safeArea_) {
        if (safeArea_->parent()) safeArea_->parent()->removeChild(safeArea_.get());
        safeArea_.reset();
        return;
    }
    auto symbol = sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary("safeArea");
    safeArea_ = symbol ? symbol.create() : nullptr;
    if (!safeArea_) {
        LogError("No symbol \"safeArea\" in the loaded packages.");
        return;
    }
    if (auto* interactive = dynamic_cast<platform::InteractiveObject*>(safeArea_.get()))
        interactive->setMouseEnabled(false);
    if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(safeArea_.get()))
        container->setMouseChildren(false);
    stage->addChild(safeArea_);
}

void GameContainer::onFullscreenShortcut() {
    Event changed("screen_changed");
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(changed);
    GameSettingsMgr& settings = GameSettingsMgr::GetInstance();
    settings.setFullscreen(!settings.fullscreen());
}

void GameContainer::restoreSettings() {
    GameSettingsMgr& settings = GameSettingsMgr::GetInstance();
    GameUsersMgr& users = GameUsersMgr::GetInstance();
    Value record = Value::newRecord();
    int loaded = SaveMgr::GetInstance().LoadData(GameSettingsMgr::SAVE_TYPE_SETTINGS, record, GAME_NAME);
    bSettingsBroken = bCurrentProfileBroken = false;
    brokenPlayerNames.clear();
    if (loaded == SaveMgr::LOAD_DATA_OK) {
        settings.RestoreData(record);
        bCurrentProfileBroken = users.RestoreData(record, brokenPlayerNames);
        return;
    }
    bSettingsBroken = loaded == SaveMgr::LOAD_DATA_CORRUPT;
    Log("Saved data for type \"1\" was not found.");
    auto config = configuration();
    pugi::xml_node node = config ? config->node().select_node("params/defaults/settings").node() : pugi::xml_node();
    Value defaults = Value::newRecord();
    if (node) sdk::managers::XmlMgr::GetInstance().XMLToObject(Value(config->wrap(node)), defaults);
    settings.InitData(defaults);
    // A missing record is not a fresh device when profile stores are there: their players
    // stay, and the first launch makes no profile over one of them.
    users.RestoreAfterFail();
}

void GameContainer::onPreloadComplete(Event&) {
    platform::cursorBackend().setPointerVisible(false);
    if (auto root = root_.lock())
        root->removeEventListener(Container::PRELOAD_COMPLETE, Handler::of(this, &GameContainer::onPreloadComplete));
}

void GameContainer::onLogotypesDisplayEnd(Event&) {
    auto config = configuration();
    pugi::xml_node section = config ? config->node().child("resources").child("container") : pugi::xml_node();
    // A copy: the menu's first-launch animation loads with the start screen, never here.
    auto libraries = std::make_shared<pugi::xml_document>();
    pugi::xml_node copy = libraries->append_copy(section.child("libraries"));
    for (pugi::xml_node lib = copy.first_child(); lib;) {
        pugi::xml_node next = lib.next_sibling();
        if (std::string(lib.attribute("name").value()) == START_SCREEN_ANIM_LIBRARY) copy.remove_child(lib);
        lib = next;
    }
    Value librariesList = copy ? Value(std::make_shared<sdk::data::Xml>(libraries, copy)) : Value::newList();
    Value xmls = section.child("xmls") ? Value(config->wrap(section.child("xmls"))) : Value::newList();
    loader_ = std::make_shared<sdk::utils::loaders::ResourceLoader>(librariesList, xmls);
    if (sdk::managers::LibraryMgr::GetInstance().GetLibrary(LOADING_LIBRARY)) {
        // The progress screen closes itself when the loader completes, failed files logged.
        loadingScreen = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<preloader::ui::PreloadingScreen>(
            Value("mcPreloadingScreen"), platform::record({{"loader", loader_}}), {},
            platform::record({{"name", "PreloadingScreen"}}));
        // Goes on once the closing screen's own handlers have returned.
        loadingScreen->addEventListener(sdk::events::WindowEvent::REMOVE, Handler::keyed(*this, 3, [this](Event&) {
                                            platform::callLater(
                                                1, [this] { onContainerLoaded(); }, lifetime());
                                        }));
        return;
    }
    if (loader_->completed()) {
        onContainerLoaded();
        return;
    }
    loader_->addEventListener(sdk::events::ResourceLoaderEvent::COMPLETE,
                              Handler::keyed(*this, 3, [this](Event&) { onContainerLoaded(); }));
}

void GameContainer::onContainerLoaded() {
    if (!loader_) return;
    bool usedScreen = loadingScreen != nullptr;
    if (!usedScreen)
        for (const auto& failed : loader_->failedEntries())
            LogError("The container phase could not load \"" + failed.name + "\".");
    basegame::script::utils::StringTables::activate();
    loader_.reset();
    loadingScreen.reset();
    if (usedScreen) sdk::managers::LibraryMgr::GetInstance().Unload(Value(LOADING_LIBRARY));
    if (!sdk::data::Xml::from(DataMgr::GetInstance().GetData(GameVersionMgr::VERSION_STORAGE_NAME))) {
        // Nothing can start without it: the menu, the shortcuts and the records all ask it.
        if (auto* app = Container::instance()) app->fail(missingVersionText());
        return;
    }
    loadGameSounds();
    checkSavesAndOpenMenu();
}

std::string GameContainer::missingVersionText() const {
    auto config = configuration();
    pugi::xml_node entry =
        config ? config->node().select_node("resources/container/xmls/xml[@name='version']").node() : pugi::xml_node();
    std::string url = entry ? entry.attribute("url").value() : "";
    return "the installation is incomplete: the version document" + (url.empty() ? "" : " \"" + url + "\"") +
           " could not be loaded from " + dataDir_ + "; reinstall the game";
}

void GameContainer::loadGameSounds() {
    auto sound = sdk::data::Xml::from(DataMgr::GetInstance().GetData("sound"));
    if (!sound) return;
    Value list = Value::newList();
    for (const char* part : {"music_list", "sfx_list"})
        for (pugi::xml_node entry : sound->node().child(part).children()) {
            if (entry.type() != pugi::node_element) continue;
            list.list()->push(
                platform::record({{"name", entry.attribute("name").value()}, {"url", entry.attribute("url").value()}}));
        }
    if (list.list()->size() > 0) sdk::managers::SoundMgr::GetInstance().Load(list);
}

void GameContainer::showMessage(const std::string& key, const std::string& text, std::function<void()> onClose) {
    auto& boxes = basegame::script::managers::GameDialogMgr::GetInstance();
    // A text of its own (names filled in) or the key's text; an empty one shows the key.
    auto box = text.empty()
                   ? boxes.CreateConfirmDlgByKey("confirmMessages", key, Value("OK"))
                   : boxes.CreateConfirmDlg(text, platform::record({{"dialogType", "OK"}, {"messageKey", key}}));
    if (!box) {
        // Without the box's art the report is the log, and the flow goes on.
        LogError("Message \"" + key + "\": " + text);
        platform::callLater(
            1,
            [onClose] {
                if (onClose) onClose();
            },
            lifetime());
        return;
    }
    if (!onClose) return;
    box->addEventListener(sdk::events::WindowEvent::REMOVE, Handler::fn([this, onClose](Event&) {
                              // Once the closing box's own handlers have returned.
                              platform::callLater(1, onClose, lifetime());
                          }));
}

void GameContainer::checkSavesAndOpenMenu() {
    if (!savesRefusedShown_ && sdk::managers::PlayerInteractionMgr::GetInstance().savesRefused()) {
        // Told first and as it is: what was read is played, and nothing stored was changed.
        savesRefusedShown_ = true;
        showMessage("confirmCannotSave", "", [this] { checkSavesAndOpenMenu(); });
        return;
    }
    if (bSettingsBroken) {
        showMessage("confirmSettingsDamaged", "", [this] {
            if (!brokenPlayerNames.empty() || bCurrentProfileBroken) {
                reportDamagedUsers();
                platform::cursorBackend().setPointerVisible(true);
            } else {
                finishReports();
            }
        });
        return;
    }
    if (!brokenPlayerNames.empty() || bCurrentProfileBroken) {
        reportDamagedUsers();
        return;
    }
    bSettingsBroken = bCurrentProfileBroken = false;
    if (auto root = root_.lock())
        root->removeEventListener(Container::LOGOTYPES_DISPLAY_END,
                                  Handler::of(this, &GameContainer::onLogotypesDisplayEnd));
    if (auto* app = Container::instance())
        app->logConsoleMessage("Start version " + GameVersionMgr::GetInstance().GetVersionString());
    bool sound = sdk::managers::SoundMgr::GetInstance().soundCardAvailable();
    if (GameUsersMgr::GetInstance().usersCount() > 0 || sound) {
        createStartScreen();
        if (!sound) showMessage("confirmNoSoundCard", "", nullptr);
        return;
    }
    // The menu opens behind the notice's close: on a first launch it makes the first profile,
    // later it asks for one itself ("show_change_user").
    showMessage("confirmNoSoundCard", "", [this] { createStartScreen(); });
}

void GameContainer::reportDamagedUsers() {
    using basegame::script::utils::getString;
    std::string names;
    for (const std::string& name : brokenPlayerNames) names += (names.empty() ? "" : ", ") + name;
    const char* key = brokenPlayerNames.size() > 1 ? "confirmUsersSavesDamaged1" : "confirmUsersSavesDamaged0";
    std::string text = sdk::utils::CommonUtils::formatTemplateString(getString("confirmMessages", key),
                                                                     platform::record({{"name", names}}));
    showMessage(key, text, [this] { finishReports(); });
}

void GameContainer::finishReports() {
    bSettingsBroken = bCurrentProfileBroken = false;
    brokenPlayerNames.clear();
    if (auto root = root_.lock())
        root->removeEventListener(Container::LOGOTYPES_DISPLAY_END,
                                  Handler::of(this, &GameContainer::onLogotypesDisplayEnd));
    createStartScreen();
    Event show("show_change_user");
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(show);
}

void GameContainer::createStartScreen() {
    // Exactly one Ctrl+Alt+Enter, however often the menu opens. Alt alone would be taken as
    // Ctrl+Alt anyway, with a log line each time; the table says what the key is.
    const Value fullscreenKeys = platform::list({KeyCode::ALTERNATE, KeyCode::CONTROL});
    if (fullscreenShortcut_)
        RemoveInputEventListener(KeyCode::ENTER, fullscreenKeys, Handler::keyed(*this, 4, nullptr));
    fullscreenShortcut_ = true;
    AddInputEventListener(KeyCode::ENTER, fullscreenKeys,
                          Handler::keyed(*this, 4, [this](Event&) { onFullscreenShortcut(); }));
    Value libraries = getDialogXMLByID(START_SCREEN_NAME);
    auto section = libraries.list()->size() > 0 ? sdk::data::Xml::from(libraries.list()->items()[0]) : nullptr;
    if (!section || !section->node().child("library")) {
        openStartScreen();
        return;
    }
    auto failed = std::make_shared<std::vector<std::string>>();
    sdk::managers::data::RequestData::Handler onFailure = [failed](Event&, const std::string& name, const Value&) {
        failed->push_back(name);
    };
    sdk::managers::LibraryMgr::GetInstance().Load(
        Value(section),
        {{sdk::events::LoadEvent::IO_ERROR, {onFailure}}, {sdk::events::LoadEvent::SECURITY_ERROR, {onFailure}}},
        [this, failed, alive = lifetime().watch()](bool) {
            if (alive.expired()) return;
            auto content = sdk::managers::LibraryMgr::GetInstance().GetLibraryContent(START_SCREEN_NAME);
            auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(content);
            if (failed->empty() && !(holder && holder->getChildByName(START_SCREEN_NAME)))
                failed->push_back(START_SCREEN_NAME);
            if (failed->empty()) {
                openStartScreen();
                return;
            }
            onStartScreenMissing(*failed);
        });
}

void GameContainer::openStartScreen() {
    using basegame::script::ui::dialogs::StartScreen;
    if (startScreen_) return;
    auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        sdk::managers::LibraryMgr::GetInstance().GetLibraryContent(START_SCREEN_NAME));
    auto menu =
        holder ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(holder->getChildByName(START_SCREEN_NAME))
               : nullptr;
    if (!menu) {
        onStartScreenMissing({START_SCREEN_NAME});
        return;
    }
    auto& dialogs = sdk::managers::DialogMgr::GetInstance();
    // Beneath any dialog opened while its package loaded, in the stack as on the screen.
    startScreen_ = dialogs.CreateDialogWindow<StartScreen>(Value(menu), platform::record({{"indexInQueue", 0}}));
    startScreen_->addEventListener(sdk::events::WindowEvent::REMOVE,
                                   Handler::keyed(*this, 6, [this](Event&) { startScreen_.reset(); }));
    if (dialogs.container() && startScreen_->content() &&
        startScreen_->content()->parent() == dialogs.container().get())
        dialogs.container()->setChildIndex(startScreen_->content().get(), 0);
}

void GameContainer::openSampleScene(const SceneFactory& make) {
    if (startScreen_) {
        auto menu = std::move(startScreen_);
        menu->Destroy();
    }
    if (sample_ || !make) return;
    sample_ = make(runtime_, std::static_pointer_cast<platform::Sprite>(content()), dataDir_);
}

void GameContainer::onStartScreenMissing(const std::vector<std::string>& packages) {
    std::string names;
    for (const std::string& name : packages) names += (names.empty() ? "\"" : ", \"") + name + "\"";
    // Without the menu there is nothing to play; Escape still ends the program the usual way.
    AddInputEventListener(KeyCode::ESCAPE, Value(), Handler::keyed(*this, 5, [](Event&) {
                              sdk::events::PlayerStateEvent exit(sdk::events::PlayerStateEvent::EXIT);
                              sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(exit);
                          }));
    showMessage("startScreenMissing", "The start screen could not be loaded: " + names + " is missing.", nullptr);
}

bool GameContainer::storeSettings() {
    if (bSettingsBroken || bCurrentProfileBroken || !brokenPlayerNames.empty()) {
        Log("The settings are not stored while damaged saves are being reported.");
        return false;
    }
    Value record = Value::newRecord();
    GameUsersMgr& users = GameUsersMgr::GetInstance();
    GameSettingsMgr::GetInstance().StoreData(record);
    users.StoreData(record);
    // Removed profiles' stores go in the same write as the list without them.
    if (SaveMgr::GetInstance().SaveData(GameSettingsMgr::SAVE_TYPE_SETTINGS, record, GAME_NAME,
                                        users.removedStores())) {
        users.storesRemoved();
        return true;
    }
    LogError("The settings were not stored; the next store tries again.");
    return false;
}

bool GameContainer::storeScores() {
    if (bSettingsBroken || bCurrentProfileBroken || !brokenPlayerNames.empty()) return false;
    Value record = Value::newRecord();
    GameHighScoresMgr::GetInstance().StoreData(record);
    return SaveMgr::GetInstance().SaveData(GameSettingsMgr::SAVE_TYPE_SCORE, record, GAME_NAME);
}

void GameContainer::Destroy() {
    if (destroyed()) return;
    storeSettings();
    storeScores();
    if (auto root = root_.lock()) {
        puzzleAdventure::tools::OnFrameFuncCaller::getInstance().unregisterEvents(*root);
        puzzleAdventure::tools::PropertyChanger::getInstance().unregisterEvents(*root);
    }
    loader_.reset();
    if (auto intro = std::move(introScreen); intro && !intro->destroyed()) intro->Destroy();
    closeQuiz();
    destroyGamePanel();
    destroyGameScreen();
    outro_.reset();
    for (auto* dialog : {&dlgMap, &strategyGuide})
        if (auto open = std::move(*dialog); open && !open->destroyed()) open->Destroy();
    sample_.reset();
    if (safeArea_ && safeArea_->parent()) safeArea_->parent()->removeChild(safeArea_.get());
    WindowBase::Destroy();
}

// --- screen flow ---------------------------------------------------------------

namespace {
using basegame::script::events::GameContainerEvent;
using basegame::script::ui::dialogs::StandInDlg;

void announce(const char* type, const Value& data = {}) {
    GameContainerEvent event(type, data);
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(event);
}

void playSound(const char* name) { sdk::managers::SoundMgr::GetInstance().PlaySound(name, 0, 1, Value(2)); }

}  // namespace

void GameContainer::registerFlowListeners() {
    auto& bus = sdk::managers::GlobalEventMgr::GetInstance();
    unsigned long long tag = 100;
    for (const char* type :
         {GameContainerEvent::GAME_START, GameContainerEvent::EXTRA_GAME_START, GameContainerEvent::GAME_FINISH,
          GameContainerEvent::GAME_FINISH_COMPLETE, GameContainerEvent::SHOW_CHANGE_USER,
          GameContainerEvent::SHOW_EXTRAS, GameContainerEvent::SHOW_OPTIONS, GameContainerEvent::SHOW_CREDITS,
          GameContainerEvent::SHOW_MINIGAMES, GameContainerEvent::SHOW_ACHIEVEMENTS,
          GameContainerEvent::SHOW_COLLECTABLE, GameContainerEvent::SHOW_CONCEPTS, GameContainerEvent::SHOW_HELP,
          GameContainerEvent::SHOW_STRATEGY_GUIDE, GameContainerEvent::SHOW_MAP, GameContainerEvent::SHOW_TITRES}) {
        std::string name = type;
        AddWindowEventListener(bus, name,
                               Handler::keyed(*this, tag++, [this, name](Event& e) { onFlowRequest(name, e); }), false);
    }
}

std::shared_ptr<sdk::ui::WindowBase> GameContainer::openFlowDialog(const std::string& displayName,
                                                                   const std::string& symbol,
                                                                   std::function<void(const Value&)> onClose,
                                                                   Value result) {
    auto dlg = StandInDlg::open(displayName, symbol, std::move(result));
    if (onClose)
        dlg->addEventListener(sdk::events::WindowEvent::REMOVE, Handler::fn([this, onClose](Event& e) {
                                  auto* removing = dynamic_cast<sdk::events::WindowEvent*>(&e);
                                  Value data = removing ? removing->data() : Value();
                                  // Once the closing dialog's own handlers have returned.
                                  platform::callLater(
                                      1, [onClose, data] { onClose(data); }, lifetime());
                              }));
    return dlg;
}

void GameContainer::onFlowRequest(const std::string& type, Event&) {
    if (type == GameContainerEvent::GAME_START) return startGame();
    if (type == GameContainerEvent::EXTRA_GAME_START) return startExtraGame();
    if (type == GameContainerEvent::GAME_FINISH) return finishGame();
    if (type == GameContainerEvent::GAME_FINISH_COMPLETE) return finishGameComplete();
    if (type == GameContainerEvent::SHOW_CHANGE_USER) return showChangeUser();
    if (type == GameContainerEvent::SHOW_STRATEGY_GUIDE) return showStrategyGuide();
    if (type == GameContainerEvent::SHOW_MAP) {
        if (dlgMap) return;  // one map at a time
        dlgMap = openFlowDialog("MapDlg", "mcMapDlg", [this](const Value&) { dlgMap.reset(); });
        return;
    }
    if (type == GameContainerEvent::SHOW_EXTRAS) {
        openFlowDialog(
            "ExtrasDlg", "dlg_extras",
            [this](const Value& result) {
                if (result.isRecord() && result.get("startExtra").truthy())
                    announce(GameContainerEvent::EXTRA_GAME_START);
                else if (startScreen_) startScreen_->enableKeyboardListeners();
            },
            platform::record({{"startExtra", false}}));
        return;
    }
    if (type == GameContainerEvent::SHOW_CREDITS || type == GameContainerEvent::SHOW_TITRES) {
        bool edition = GameVersionMgr::isBrimwaldIfLoaded();
        const char* symbol = type == GameContainerEvent::SHOW_CREDITS ? (edition ? "dlg_credits" : "dlg_credits_SE")
                                                                      : (edition ? "dlg_credits_2" : "dlg_titres_SE");
        // The credits bring the menu back themselves when there is none.
        openFlowDialog("CreditsDlg", symbol, [this](const Value&) {
            if (!startScreen_ && !sample_) createStartScreen();
        });
        return;
    }
    if (type == GameContainerEvent::SHOW_OPTIONS) {
        openDialog<basegame::script::ui::dialogs::OptionsDlg>("mcOptionsDlg", "OptionsDlg");
        return;
    }
    if (type == GameContainerEvent::SHOW_HELP) {
        openDialog<basegame::script::ui::dialogs::HelpScreen>("mcHelpScreen", "HelpScreen");
        return;
    }
    struct Row {
        const char* request;
        const char* displayName;
        const char* symbol;
    };
    static const Row rows[] = {
        {GameContainerEvent::SHOW_MINIGAMES, "MinigamesDlg", "dlg_minigames"},
        {GameContainerEvent::SHOW_ACHIEVEMENTS, "AchievementsDlg", "dlg_achievements"},
        {GameContainerEvent::SHOW_COLLECTABLE, "CollectablesDlg", "dlg_collectableItems"},
        {GameContainerEvent::SHOW_CONCEPTS, "ConceptsDlg", "ConceptsDlg"},
    };
    for (const Row& row : rows)
        if (type == row.request) {
            openFlowDialog(row.displayName, row.symbol);
            return;
        }
}

template <class Screen>
void GameContainer::openDialog(const char* symbol, const char* displayName) {
    try {
        sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<Screen>(Value(symbol), {}, {},
                                                                           platform::record({{"name", displayName}}));
    } catch (const std::exception& e) {
        LogError(std::string(displayName) + " can't open: " + e.what());
    }
}

void GameContainer::showChangeUser() {
    using basegame::script::ui::dialogs::SelectUserDlg;
    if (bChangeUserDlgShown) return;
    std::shared_ptr<SelectUserDlg> dialog;
    try {
        dialog = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<SelectUserDlg>(
            Value(SelectUserDlg::SYMBOL), platform::record({{"closeOnUserAdded", true}}), {},
            platform::record({{"name", SelectUserDlg::CONTENT_NAME}}));
    } catch (const std::exception& e) {
        LogError(std::string("The profile list can't open: ") + e.what());
        return;
    }
    bChangeUserDlgShown = true;
    dialog->addEventListener(sdk::events::WindowEvent::REMOVE, Handler::keyed(*this, 7, [this](Event&) {
                                 platform::callLater(
                                     1,
                                     [this] {
                                         bChangeUserDlgShown = false;
                                         if (!startScreen_) {
                                             createStartScreen();
                                             return;
                                         }
                                         startScreen_->UpdatePlayerNameDisplay();
                                         if (startScreen_->content()) startScreen_->content()->setVisible(true);
                                     },
                                     lifetime());
                             }));
}

bool GameContainer::askForProfileUnlessCurrent() {
    if (GameUsersMgr::GetInstance().getUserData()) return true;
    // A game needs its player's store: never one played as nobody into slot 0.
    LogError("No current profile to play; the profiles are shown.");
    Event show("show_change_user");
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(show);
    return false;
}

void GameContainer::startGame() {
    using basegame::script::ui::dialogs::SelectModeDlg;
    if (!askForProfileUnlessCurrent()) return;
    GameSettingsMgr& settings = GameSettingsMgr::GetInstance();
    settings.isFreeMode = false;
    settings.isExtraGame = false;
    puzzleAdventure::tools::UniqueIDGenerator::clearIds();
    playerSave = std::make_shared<FullSave>(FullSave::MODE_ONLY_NAME, FullSave::CURRENT_SLOT, false);
    if (!playerSave->isFirstTimePlayed()) {
        playSound("btn_start_click");
        leaveMenu();
        return;
    }
    std::shared_ptr<SelectModeDlg> dialog;
    try {
        dialog = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<SelectModeDlg>(
            Value(SelectModeDlg::SYMBOL), platform::record({{"closeOnModeSelected", true}}), {},
            platform::record({{"name", SelectModeDlg::CONTENT_NAME}}));
    } catch (const std::exception& e) {
        LogError(std::string("The difficulty dialog can't open: ") + e.what());
        return;
    }
    dialog->addEventListener(
        sdk::events::WindowEvent::REMOVE, Handler::keyed(*this, 8, [this](Event& e) {
            auto* removing = dynamic_cast<sdk::events::WindowEvent*>(&e);
            Value mode = sdk::utils::CommonUtils::getFieldSafe(removing ? removing->data() : Value(), "mode");
            if (mode.isNone()) return;  // cancelled: the menu stays
            puzzleAdventure::tools::GameModeMgr::instance().setMode(static_cast<unsigned>(mode.asNumber(0)));
            platform::callLater(
                1, [this] { leaveMenu(); }, lifetime());
        }));
}

void GameContainer::leaveMenu() {
    bStartGame = true;
    closeStartScreen([this] {
        if (!bStartGame) return;
        bStartGame = false;
        loadGame(false);
    });
}

void GameContainer::startExtraGame() {
    if (!askForProfileUnlessCurrent()) return;
    playSound("btn_startExtra_click");
    GameSettingsMgr& settings = GameSettingsMgr::GetInstance();
    settings.isExtraGame = true;
    settings.isFreeMode = false;
    closeStartScreen(nullptr);
    puzzleAdventure::tools::UniqueIDGenerator::clearIds();
    platform::callLater(
        1, [this] { loadGame(true); }, lifetime());
}

void GameContainer::closeStartScreen(std::function<void()> next) {
    sample_.reset();
    if (!startScreen_) {
        if (next) platform::callLater(1, std::move(next), lifetime());
        return;
    }
    // The menu fades out; the next step comes 1 ms after it has gone.
    auto menu = startScreen_;
    menu->addEventListener(sdk::events::WindowEvent::REMOVE, Handler::fn([this, next](Event&) {
                               if (next) platform::callLater(1, next, lifetime());
                           }));
    menu->RemoveWindow();
}

void GameContainer::loadGame(bool chapter) {
    if (gameScreen || gameLoader_) return;
    auto config = configuration();
    pugi::xml_node section = config ? config->node().child("resources").child("game") : pugi::xml_node();
    if (chapter) section = section.child("brimwald");
    auto part = [&config, &section](const char* name) {
        pugi::xml_node node = section.child(name);
        return node ? Value(config->wrap(node)) : Value::newList();
    };
    gameLoader_ = std::make_shared<sdk::utils::loaders::ResourceLoader>(part("libraries"), part("xmls"));
    playerSave = std::make_shared<FullSave>(FullSave::MODE_FULL, FullSave::CURRENT_SLOT, chapter);
    using basegame::script::ui::dialogs::LoadingScreen;
    if (sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(LoadingScreen::SYMBOL)) {
        auto& dialogs = sdk::managers::DialogMgr::GetInstance();
        double below = dialogs.queueLength() > 0 ? static_cast<double>(dialogs.queueLength() - 1) : 0;
        loadingScreen = dialogs.CreateDialogWindow<LoadingScreen>(
            Value(LoadingScreen::SYMBOL), platform::record({{"loader", gameLoader_}, {"indexInQueue", below}}), {},
            platform::record({{"name", LoadingScreen::CONTENT_NAME}}));
        loadingScreen->addEventListener(
            sdk::events::WindowEvent::REMOVE, Handler::keyed(*this, 6, [this, chapter](Event& e) {
                auto* removing = dynamic_cast<sdk::events::WindowEvent*>(&e);
                bool failed = removing && removing->data().isString() &&
                              removing->data().stringRef() == LoadingScreen::RESULT_FAILED;
                platform::callLater(
                    1, [this, chapter, failed] { onGameLoaded(chapter, failed); }, lifetime());
            }));
        return;
    }
    if (gameLoader_->completed()) {
        onGameLoaded(chapter);
        return;
    }
    gameLoader_->addEventListener(sdk::events::ResourceLoaderEvent::COMPLETE,
                                  Handler::keyed(*this, 9, [this, chapter](Event&) {
                                      platform::callLater(
                                          1, [this, chapter] { onGameLoaded(chapter); }, lifetime());
                                  }));
}

void GameContainer::onGameLoaded(bool chapter, bool failed) {
    if (!gameLoader_) return;
    bool usedScreen = loadingScreen != nullptr;
    loadingScreen.reset();
    if (!usedScreen)
        for (const auto& entry : gameLoader_->failedEntries())
            LogError("The game phase could not load \"" + entry.name + "\".");
    gameLoader_.reset();
    if (failed) {
        // Back to the menu: nothing of the half-loaded game stays.
        playerSave.reset();
        GameSettingsMgr::GetInstance().isExtraGame = false;
        showMessage("confirmGameLoadFailed", "", [this] { createStartScreen(); });
        return;
    }
    playerSave->load();
    auto package = sdk::managers::LibraryMgr::GetInstance().GetLibraryContent(GameSettingsMgr::GAME_LIBRARY_NAME);
    auto gameContent = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(package);
    if (!gameContent) gameContent = std::make_shared<platform::Sprite>();
    gameContent->setName("gameScreen");
    gameScreen = std::make_shared<basegame::script::Game>(
        gameContent,
        platform::record(
            {{"parentContent", Value(std::static_pointer_cast<platform::DisplayObjectContainer>(content()))}}));
    if (!playerSave->isFirstTimePlayed()) {
        initGame();
        if (!chapter && gameScreen && gameScreen->getGamePanel()) gameScreen->getGamePanel()->onRestartGoal(true);
        return;
    }
    if (!chapter) playerSave->setGameMode(puzzleAdventure::tools::GameModeMgr::instance().mode());
    using basegame::script::ui::dialogs::IntroScreen;
    auto holder = std::make_shared<platform::Sprite>();
    holder->setName("IntroScreen");
    content()->addChild(holder);
    introScreen = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<IntroScreen>(Value(holder));
    introScreen->addEventListener(sdk::events::WindowEvent::REMOVE, Handler::keyed(*this, 10, [this](Event&) {
                                      platform::callLater(
                                          1,
                                          [this] {
                                              if (!introScreen) return;  // unreferenced: no game now
                                              introScreen.reset();
                                              if (!loadingScreen) initGame();
                                          },
                                          lifetime());
                                  }));
}

void GameContainer::unreferenceIntroScreen() {
    if (!introScreen) return;
    introScreen->removeEventListener(sdk::events::WindowEvent::REMOVE, Handler::keyed(*this, 10, nullptr));
    introScreen.reset();
}

void GameContainer::initGame() {
    if (!gameScreen || !playerSave) return;
    puzzleAdventure::tools::GameModeMgr::instance().setMode(playerSave->getGameMode());
    const auto* user = GameUsersMgr::GetInstance().getUserData();
    Log("Game started: profile \"" + (user ? user->name : std::string()) + "\", mode " +
        std::to_string(puzzleAdventure::tools::GameModeMgr::instance().mode()) + ".");
    gameScreen->initialize();
    if (playerSave->isFirstTimePlayed()) {
        playerSave->setFirstTimePlayed(false);
        playerSave->save();
    }
}

void GameContainer::destroyGameScreen() {
    gameLoader_.reset();
    if (gameScreen) {
        // The window's cutscene goes with the game, without its end.
        outro_.reset();
        auto game = std::move(gameScreen);
        game->setGameFinish(true);
        game->Destroy();
    }
    if (playerSave) {
        playerSave->destroy();
        playerSave.reset();
    }
}

void GameContainer::closeMap() {
    if (!dlgMap) return;
    auto map = std::move(dlgMap);
    if (!map->destroyed()) map->RemoveWindow();
}

void GameContainer::closeStrategyGuide() {
    if (!strategyGuide) return;
    auto guide = std::move(strategyGuide);
    if (!guide->destroyed()) guide->Destroy();
    _isOpenStrategyGuide = false;
}

void GameContainer::finishGame() {
    closeQuiz();
    closeMap();
    destroyGameScreen();
    closeStrategyGuide();
    GameSettingsMgr::GetInstance().isExtraGame = false;
    createStartScreen();
}

void GameContainer::finishGameComplete() {
    closeQuiz();
    closeMap();
    closeStrategyGuide();
    if (showQuiz_) return;  // the game stays behind the prompt and the quiz
    destroyGameScreen();
    GameSettingsMgr::GetInstance().isExtraGame = false;
}

void GameContainer::swapMap(const std::shared_ptr<platform::DisplayObject>& clipA,
                            const std::shared_ptr<platform::DisplayObject>& clipB) {
    if (!dlgMap || dlgMap->destroyed() || !dlgMap->content()) return;
    for (const auto& clip : {clipA, clipB})
        if (clip) dlgMap->content()->addChild(clip);
}

// --- the end of the game ----------------------------------------------------------

void GameContainer::playOutro() {
    const char* id = GameSettingsMgr::GetInstance().isExtraGame ? OUTRO_BW_ID : OUTRO_ID;
    Log(std::string("Outro \"") + id + "\" starts.");
    outro_ = std::make_unique<puzzleAdventure::standIns::VideoStandIn>(
        std::static_pointer_cast<platform::DisplayObjectContainer>(content()), id, [this] {
            // After the player's own call has returned.
            platform::callLater(
                0, [this] { onOutroPlaybackFinished(); }, lifetime());
        });
}

void GameContainer::onOutroPlaybackFinished() {
    outro_.reset();
    if (gameScreen && puzzleAdventure::tools::Auxx::isInGame()) announce(GameContainerEvent::GAME_FINISH_COMPLETE);
    if (!gameScreen) {
        // The tweens the game drove stop, each with its completion call.
        platform::DisplayObject* node = content().get();
        while (node && node->parent()) node = node->parent();
        if (node) puzzleAdventure::tools::PropertyChanger::getInstance().unregisterEvents(*node);
    }
    if (!showQuiz_) {
        announce(GameContainerEvent::SHOW_TITRES);
        return;
    }
    showPreQuizDlg();
    showQuiz_ = false;
}

void GameContainer::showPreQuizDlg() {
    using basegame::script::ui::dialogs::ConfirmDlg;
    confirmQuizDlg = basegame::script::managers::GameDialogMgr::GetInstance().CreateConfirmDlgByKey(
        "QuizConfirm", "question", Value(ConfirmDlg::TYPE_YES_NO));
    if (!confirmQuizDlg) {
        // Without the box (logged) the player still reaches the titles.
        platform::callLater(
            1, [this] { onQuizAnswer(""); }, lifetime());
        return;
    }
    // Escape answers the question (No), it does not pause the game behind it.
    if (gameScreen) gameScreen->enableEscapeListener(false);
    confirmQuizDlg->addEventListener(sdk::events::WindowEvent::REMOVE, Handler::keyed(*this, 11, [this](Event& e) {
                                         auto* removing = dynamic_cast<sdk::events::WindowEvent*>(&e);
                                         Value answer = removing ? removing->data() : Value();
                                         confirmQuizDlg.reset();
                                         if (gameScreen) gameScreen->enableEscapeListener(true);
                                         onQuizAnswer(answer.isString() ? answer.stringRef() : std::string());
                                     }));
}

void GameContainer::onQuizAnswer(const std::string& answer) {
    using basegame::script::ui::dialogs::ConfirmDlg;
    if (answer == ConfirmDlg::BTN_YES_NAME) {
        startQuiz();
        return;
    }
    announce(GameContainerEvent::SHOW_TITRES);
    destroyGameScreen();
    GameSettingsMgr::GetInstance().isExtraGame = false;
}

void GameContainer::startQuiz() {
    using basegame::script::events::MiniGameLoaderEvent;
    using puzzleAdventure::standIns::QuizStandIn;
    const std::string packagePath = std::string(QUIZ_PACKAGE_PATH) + sdk::managers::LibraryMgr::PACKAGE_EXTENSION;
    quizLoader_ = std::make_unique<basegame::script::MiniGameLoader>(
        platform::record({{"name", QUIZ_ID}, {"url", packagePath}}),
        platform::record({{"name", QUIZ_ID}, {"url", QUIZ_DOCUMENT_PATH}}));
    minigameQuiz = basegame::script::ClassRegistry::instance().create<QuizStandIn>(QUIZ_CLASS_NAME);
    if (!minigameQuiz) {
        // Logged by the registry: the player goes on to the titles.
        dropQuizLoader();
        onMinigameClosed();
        return;
    }
    minigameQuiz->setParams(QUIZ_ID, packagePath);
    quizLoader_->addEventListener(MiniGameLoaderEvent::COMPLETE,
                                  Handler::keyed(*this, 12, [this](Event& e) { onQuizLoaded(e); }));
    quizLoader_->addEventListener(MiniGameLoaderEvent::ERROR,
                                  Handler::keyed(*this, 13, [this](Event& e) { onQuizLoadFailed(e); }));
}

void GameContainer::dropQuizLoader() {
    if (!quizLoader_) return;
    quizLoader_->removeEventListener(basegame::script::events::MiniGameLoaderEvent::COMPLETE,
                                     Handler::keyed(*this, 12, nullptr));
    quizLoader_->removeEventListener(basegame::script::events::MiniGameLoaderEvent::ERROR,
                                     Handler::keyed(*this, 13, nullptr));
    // It may be announcing right now.
    platform::callLater(1, [gone = std::shared_ptr<basegame::script::MiniGameLoader>(std::move(quizLoader_))] {});
}

void GameContainer::onQuizLoaded(Event& event) {
    auto* loaded = dynamic_cast<basegame::script::events::MiniGameLoaderEvent*>(&event);
    auto packageContent =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(loaded ? loaded->data().object() : nullptr);
    dropQuizLoader();
    if (!minigameQuiz) return;
    minigameQuiz->initializeItems(DataMgr::GetInstance().GetData(QUIZ_ID), false);
    std::weak_ptr<puzzleAdventure::standIns::QuizStandIn> quiz = minigameQuiz;
    auto alive = lifetime().watch();
    puzzleAdventure::tools::OnFrameFuncCaller::getInstance().addRequest([this, alive, quiz, packageContent] {
        // The game may have ended meanwhile.
        if (alive.expired() || !minigameQuiz || quiz.lock() != minigameQuiz) return;
        showQuizView(packageContent);
    });
}

void GameContainer::showQuizView(const std::shared_ptr<platform::DisplayObjectContainer>& packageContent) {
    using puzzleAdventure::standIns::LocationViewStandIn;
    if (!packageContent) {
        LogError(std::string("The quiz package has no content to show; the titles follow."));
        onMinigameClosed();
        return;
    }
    std::shared_ptr<LocationViewStandIn> view;
    try {
        view = CreateChildWindow<LocationViewStandIn>(Value(packageContent), {}, {},
                                                      platform::record({{"name", QUIZ_ID}}));
    } catch (const std::exception& e) {
        LogError(std::string("The quiz can't be shown: ") + e.what() + "; the titles follow.");
        onMinigameClosed();
        return;
    }
    view->setParams(minigameQuiz);
    minigameQuiz->attachView(view);
    minigameQuiz->addEventListener(sdk::events::WindowEvent::REMOVE,
                                   Handler::keyed(*this, 14, [this](Event&) { onMinigameClosed(); }));
}

void GameContainer::onQuizLoadFailed(Event& event) {
    auto* failed = dynamic_cast<basegame::script::events::MiniGameLoaderEvent*>(&event);
    LogError("The quiz could not be loaded (" + (failed ? failed->data().asString() : std::string()) +
             "); the titles follow.");
    dropQuizLoader();
    onMinigameClosed();
}

void GameContainer::onMinigameClosed() {
    if (minigameQuiz) {
        // The quiz keeps itself alive while it announces.
        auto quiz = std::move(minigameQuiz);
        quiz->removeEventListener(sdk::events::WindowEvent::REMOVE, Handler::keyed(*this, 14, nullptr));
        quiz->destroy();
    }
    destroyGameScreen();
    GameSettingsMgr::GetInstance().isExtraGame = false;
    destroyGamePanel();
    announce(GameContainerEvent::SHOW_TITRES);
}

void GameContainer::closeQuiz() {
    if (confirmQuizDlg) {
        auto box = std::move(confirmQuizDlg);
        box->removeEventListener(sdk::events::WindowEvent::REMOVE, Handler::keyed(*this, 11, nullptr));
        if (!box->destroyed()) box->Destroy();
        if (gameScreen) gameScreen->enableEscapeListener(true);
    }
    dropQuizLoader();
    if (!minigameQuiz) return;
    auto quiz = std::move(minigameQuiz);
    quiz->removeEventListener(sdk::events::WindowEvent::REMOVE, Handler::keyed(*this, 14, nullptr));
    if (auto* view = quiz->getView(); view && view->content()) view->content()->setVisible(false);
    quiz->clean();
    quiz->closeView();
    quiz->destroy();
    destroyGamePanel();
}

puzzleAdventure::standIns::FreeModePanelStandIn* GameContainer::getGamePanelForFreeMode() {
    if (!gamePanel) gamePanel = puzzleAdventure::standIns::FreeModePanelStandIn::open();
    return gamePanel.get();
}

void GameContainer::destroyGamePanel() {
    if (!gamePanel) return;
    auto panel = std::move(gamePanel);
    if (!panel->destroyed()) panel->Destroy();
}

void GameContainer::showStrategyGuide() {
    const std::string& maker = platform::Capabilities::manufacturer();
    if (maker.find("iOS") != std::string::npos) {
        auto config = configuration();
        pugi::xml_node ids =
            config ? config->node().select_node("params/variables/strategyGuideProducts").node() : pugi::xml_node();
        const std::string prefix = Container::instance() ? Container::instance()->getLocalizationPrefix() : "";
        const char* attribute = prefix == "DE/" ? "de" : prefix == "FR/" ? "fr" : "en";
        native::Pellacord::getInstance().launchStrategyGuide(ids.attribute(attribute).value());
        return;
    }
    if (strategyGuide) return;
    _isOpenStrategyGuide = true;
    strategyGuide = openFlowDialog("StrategyGuideDlg", "StrategyGuideDlg", [this](const Value&) {
        _isOpenStrategyGuide = false;
        strategyGuide.reset();
    });
}
