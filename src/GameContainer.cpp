// The game window's construction and teardown, its debug shortcuts, the settings record it
// restores at start-up, and the settings and scores it stores at the end.

#include "GameContainer.h"

#include "Brimwald/script/BrimwaldClasses.h"
#include "basegame/script/CutsceneVideos.h"

#include "basegame/script/MiniGameLoader.h"
#include "basegame/script/managers/GameHighScoresMgr.h"
#include "basegame/script/managers/GameMgrContainer.h"
#include "basegame/script/managers/GameSettingsMgr.h"
#include "basegame/script/managers/GameUsersMgr.h"
#include "basegame/script/managers/GameVersionMgr.h"
#include "platform/app/CursorBackend.h"
#include "platform/app/Runtime.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "puzzleAdventure/MinigameHelp.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/items/ItemClasses.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationClasses.h"
#include "puzzleAdventure/locations/unique/StoryClasses.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/minigames/quiz/QuizMG.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameClasses.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/core/ClassRegistry.h"
#include "sdk/core/ClipEx.h"
#include "sdk/data/KeyCode.h"
#include "sdk/data/Xml.h"
#include "sdk/debug/FPSMonitor.h"
#include "sdk/events/ContainerEvent.h"
#include "sdk/managers/AnimationMgr.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/managers/SettingsMgr.h"
#include "sdk/managers/XmlMgr.h"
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
// Set first thing in the constructor and cleared last in the destructor, so code called during
// either can reach the window through GetInstance. Outside that span GetInstance returns null.
GameContainer* g_instance = nullptr;

// Builds the window's own layer before the base class is constructed, which is why it is a free
// function and not a method.
std::shared_ptr<platform::Sprite> newGameLayer() {
    auto layer = std::make_shared<platform::Sprite>();
    layer->setName("game");
    return layer;
}
}  // namespace

// Looks the document up in DataMgr on each call instead of keeping a pointer, so callers get
// whatever is stored at that moment. The callers here treat a null result as "no configuration"
// and go on with their defaults.
std::shared_ptr<sdk::data::Xml> GameContainer::configuration() {
    return sdk::data::Xml::from(DataMgr::GetInstance().GetData(SettingsMgr::CONFIG_STORAGE_NAME));
}

// The order of the body matters. The instance pointer comes first because later steps may ask for
// it, the managers are initialised before the configuration and the saved settings are handed to
// them, and restoreSettings runs only after the classes are registered. The root must already be
// owned by a shared_ptr, since shared_from_this is called on it in the initialiser list.
GameContainer::GameContainer(platform::Runtime& runtime, platform::Sprite& root, basegame::script::AppShell& shell,
                             int childIndex, const std::string& dataDir)
    : WindowBase(newGameLayer(),
                 platform::record({{"createdImmediately", true},
                                   {"parentContent", Value(std::static_pointer_cast<platform::DisplayObjectContainer>(
                                                         root.shared_from_this()))},
                                   {"childIndex", childIndex}})),
      runtime_(runtime),
      shell_(shell),
      dataDir_(dataDir) {
    g_instance = this;
    basegame::script::setCutsceneWindow(this);
    platform::cursorBackend().setPointerVisible(true);
    // The root is held without owning it: the teardown code has to lock this pointer and skips the
    // root's listeners when the root is already gone.
    root_ = std::static_pointer_cast<platform::DisplayObjectContainer>(root.shared_from_this());
    // Both root listeners are built from a method and this object, and the destructor removes them
    // with the same pair. A listener added here needs its matching removal there, or the root
    // would call into a dead window.
    root.addEventListener(sdk::events::ContainerEvent::PRELOAD_COMPLETE,
                          Handler::of(this, &GameContainer::onPreloadComplete));
    root.addEventListener(sdk::events::ContainerEvent::LOGOTYPES_DISPLAY_END,
                          Handler::of(this, &GameContainer::onLogotypesDisplayEnd));
    GameMgrContainer::GetInstance().Init(platform::record({{"mgrContainer", Value()}}));
    applyConfigVariables();
    registerShortcuts();
    registerFlowListeners();
    // The classes that the game creates by class name.
    puzzleAdventure::locations::registerLocationClasses();
    puzzleAdventure::minigames::registerMinigameClasses();
    puzzleAdventure::puzzleframes::registerPuzzleFrameClasses();
    puzzleAdventure::locations::unique::registerStoryClasses();
    Brimwald::script::registerBrimwaldClasses();
    puzzleAdventure::installMinigameHelp();
    puzzleAdventure::items::registerItemClasses();
    puzzleAdventure::items::ItemDrag::install();
    // The registry keeps a factory, so a QuizMG is created only when something asks for the class
    // by name.
    sdk::core::ClassRegistry::instance().add(puzzleAdventure::minigames::quiz::QuizMG::CLASS_NAME, [] {
        return std::make_shared<puzzleAdventure::minigames::quiz::QuizMG>();
    });
    // The per-frame work queue runs from here to the teardown; the tweens with it.
    puzzleAdventure::tools::OnFrameFuncCaller::getInstance().registerEvents(root);
    puzzleAdventure::tools::PropertyChanger::getInstance().registerEvents(root);
    restoreSettings();
    bStartGame = false;
    showQuiz_ = false;
}

// Only `Destroy` stores: a program that ends another way keeps what was stored last.
GameContainer::~GameContainer() {
    // Runs after Destroy or without it, so it repeats the unregistering that Destroy does. The two
    // root listeners are removed only here, which means they stay connected between Destroy and
    // the destructor.
    basegame::script::setCutsceneWindow(nullptr);
    if (auto root = root_.lock()) {
        puzzleAdventure::tools::OnFrameFuncCaller::getInstance().unregisterEvents(*root);
        puzzleAdventure::tools::PropertyChanger::getInstance().unregisterEvents(*root);
        root->removeEventListener(sdk::events::ContainerEvent::PRELOAD_COMPLETE,
                                  Handler::of(this, &GameContainer::onPreloadComplete));
        root->removeEventListener(sdk::events::ContainerEvent::LOGOTYPES_DISPLAY_END,
                                  Handler::of(this, &GameContainer::onLogotypesDisplayEnd));
    }
    sample_.reset();
    // The qualified call takes down only the base window. GameContainer::Destroy would store
    // settings and scores, which must not happen on this path.
    if (!destroyed()) WindowBase::Destroy();
    // The comparison protects a newer window: if another one has registered itself meanwhile, its
    // pointer stays.
    if (g_instance == this) g_instance = nullptr;
}

GameContainer* GameContainer::GetInstance() { return g_instance; }

basegame::script::AppShell& GameContainer::shell() { return shell_; }

GameMgrContainer& GameContainer::getGameMgrContainer() const { return GameMgrContainer::GetInstance(); }

// In free mode each call builds another FullSave object for the current slot; otherwise all
// callers share playerSave. Code that compares or keeps the returned pointer has to allow for this
// difference.
std::shared_ptr<FullSave> GameContainer::getCurSave() {
    if (GameSettingsMgr::GetInstance().isFreeMode)
        return std::make_shared<FullSave>(FullSave::MODE_ONLY_NAME, FullSave::CURRENT_SLOT, false);
    return playerSave;
}

// Collects the direct children of "resources" whose element name equals the argument, in document
// order. Three matching elements give a list of three wrapped nodes; no match, or no
// configuration, gives an empty list and never a none value.
Value GameContainer::getDialogXMLByID(const std::string& name) const {
    auto config = configuration();
    Value out = Value::newList();
    if (!config) return out;
    for (pugi::xml_node node : config->node().child("resources").children(name.c_str()))
        out.list()->push(Value(config->wrap(node)));
    return out;
}

// Each variable is optional: a missing one leaves the corresponding default untouched, and without
// a "variables" element nothing is changed at all.
void GameContainer::applyConfigVariables() {
    auto config = configuration();
    pugi::xml_node variables = config ? config->node().child("params").child("variables") : pugi::xml_node();
    if (!variables) return;
    Value values = sdk::managers::XmlMgr::GetInstance().XMLToObject(Value(config->wrap(variables)));
    // Accepts both shapes a variable can take after conversion. A record such as {value: 30}
    // yields 30, and a plain 30 is returned as it is. A record without "value" counts as not set.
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
        // The self-comparison is false for NaN, so a value that is not a number is ignored like
        // zero or a negative rate.
        if (fps == fps && fps > 0) {
            SettingsMgr::GetInstance().setDefaultFrameRate(fps);
            SettingsMgr::GetInstance().resetDefaultFrameRate();
        }
    }
}

void GameContainer::registerShortcuts() {
    // Cheat mode is asked at each key press, not at registration, so the shortcuts can be
    // registered before that answer is known.
    debugShortcuts_.push_back(ListenInputEvent(KeyCode::F, Value(KeyCode::SHIFT), [this](Event&) {
        if (GameVersionMgr::isCheatModeIfLoaded()) toggleFpsMonitor();
    }));
    debugShortcuts_.push_back(ListenInputEvent(KeyCode::A, Value(KeyCode::CONTROL), [this](Event&) {
        if (GameVersionMgr::isCheatModeIfLoaded()) toggleSafeArea();
    }));
}

// The flag is flipped first and then describes the wanted state. No pointer to the monitor is
// kept: it is found again by name on the stage, so the name given when adding must be the one used
// for removal.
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

// The pointer itself is the on/off state: set means shown. If the symbol cannot be created it
// stays null, so the next press tries again.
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
    // The overlay lies above the game on the stage; without switching off its mouse handling and
    // that of its children it would take the clicks meant for the game.
    if (auto* interactive = dynamic_cast<platform::InteractiveObject*>(safeArea_.get()))
        interactive->setMouseEnabled(false);
    if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(safeArea_.get()))
        container->setMouseChildren(false);
    stage->addChild(safeArea_);
}

// The event goes out before the setting is switched, so a listener that reads the setting during
// dispatch sees the previous mode.
void GameContainer::onFullscreenShortcut() {
    Event changed("screen_changed");
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(changed);
    GameSettingsMgr& settings = GameSettingsMgr::GetInstance();
    settings.setFullscreen(!settings.fullscreen());
}

// Settings and users share one record. When it loads, both restore from it; otherwise the settings
// start from the configuration's defaults and the users recover separately. The flags set here
// decide later whether storeSettings and storeScores may write.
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
    // Only a corrupt record blocks later stores. A missing one leaves the flag false, so the
    // defaults can be saved normally.
    bSettingsBroken = loaded == SaveMgr::LOAD_DATA_CORRUPT;
    Log("Saved data for type \"1\" was not found.");
    auto config = configuration();
    pugi::xml_node node = config ? config->node().select_node("params/defaults/settings").node() : pugi::xml_node();
    Value defaults = Value::newRecord();
    // Without a defaults node the record stays empty, and InitData still runs with it.
    if (node) sdk::managers::XmlMgr::GetInstance().XMLToObject(Value(config->wrap(node)), defaults);
    settings.InitData(defaults);
    // A missing record is not a fresh device when profile stores are there: their players
    // stay, and the first launch makes no profile over one of them.
    users.RestoreAfterFail();
}

// Refuses to write while any damage is flagged, so the stored record is not overwritten by
// defaults or an incomplete user list. False therefore also means "not attempted".
bool GameContainer::storeSettings() {
    if (bSettingsBroken || bCurrentProfileBroken || !brokenPlayerNames.empty()) {
        Log("The settings are not stored while damaged saves are being reported.");
        return false;
    }
    Value record = Value::newRecord();
    GameUsersMgr& users = GameUsersMgr::GetInstance();
    GameSettingsMgr::GetInstance().StoreData(record);
    users.StoreData(record);
    // Removed profiles' stores go in the same write as the list without them; kept for the
    // next store until that write (maybe the end of a group) succeeds.
    // Only what this write carries is gone once it lands: a profile removed meanwhile waits
    // for the next one.
    return SaveMgr::GetInstance().SaveData(
        GameSettingsMgr::SAVE_TYPE_SETTINGS, record, GAME_NAME, users.removedStores(),
        [this, carried = users.removalsCarried(), alive = lifetime().watch()](bool written) {
            // The callback may run after the window is gone. This branch uses only the manager
            // singleton, while LogError needs the window, hence the lifetime check in the other
            // branch.
            if (written) GameUsersMgr::GetInstance().storesRemoved(carried);
            else if (!alive.expired()) LogError("The settings were not stored; the next store tries again.");
        });
}

// Follows the same rule as storeSettings but refuses silently. Scores have their own save type, so
// they are written separately from the settings record.
bool GameContainer::storeScores() {
    if (bSettingsBroken || bCurrentProfileBroken || !brokenPlayerNames.empty()) return false;
    Value record = Value::newRecord();
    GameHighScoresMgr::GetInstance().StoreData(record);
    return SaveMgr::GetInstance().SaveData(GameSettingsMgr::SAVE_TYPE_SCORE, record, GAME_NAME);
}

// Stores first, while the managers and screens are still intact, then takes the parts down and the
// base window last. A second call returns at the destroyed check, so nothing is stored twice.
void GameContainer::Destroy() {
    cleanPerformanceTest();
    if (destroyed()) return;
    {
        // The inner scope ends the group before the teardown starts.
        SaveMgr::Group together;  // one sync on the way out
        storeSettings();
        storeScores();
    }
    // The frame queue and the tweens stop before the screens go, so no queued work runs on a
    // screen being destroyed.
    if (auto root = root_.lock()) {
        puzzleAdventure::tools::OnFrameFuncCaller::getInstance().unregisterEvents(*root);
        puzzleAdventure::tools::PropertyChanger::getInstance().unregisterEvents(*root);
    }
    loader_.reset();
    // Moving the pointer out first empties the member, so code called from the intro's Destroy no
    // longer finds it there.
    if (auto intro = std::move(introScreen); intro && !intro->destroyed()) intro->Destroy();
    closeQuiz();
    destroyGamePanel();
    destroyGameScreen();
    stopOutro();
    for (auto* dialog : {&dlgMap, &strategyGuide})
        if (auto open = std::move(*dialog); open && !open->destroyed()) open->Destroy();
    sample_.reset();
    // The overlay is a child of the stage, not of this window, so destroying the window would
    // leave it visible.
    if (safeArea_ && safeArea_->parent()) safeArea_->parent()->removeChild(safeArea_.get());
    WindowBase::Destroy();
}
