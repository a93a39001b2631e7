#include "basegame/script/Game.h"

#include <exception>
#include <string_view>

#include "basegame/script/AppShell.h"
#include "basegame/script/CutsceneVideos.h"
#include "basegame/script/GameWindow.h"
#include "basegame/script/events/GameContainerEvent.h"
#include "basegame/script/events/GameEvent.h"
#include "basegame/script/managers/AchievementsMgr.h"
#include "basegame/script/managers/GameDialogMgr.h"
#include "basegame/script/managers/GameSettingsMgr.h"
#include "basegame/script/ui/PauseScreen.h"
#include "basegame/script/ui/controls/ButtonPower.h"
#include "basegame/script/ui/dialogs/ConfirmDlg.h"
#include "basegame/script/utils/Strings.h"
#include "platform/display/MovieClip.h"
#include "platform/time/TimeSource.h"
#include "platform/time/Timer.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/GameFlowPanelRooms.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/minigames/book/JournalTriggers.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/GameTimer.h"
#include "puzzleAdventure/tools/HiddenObjDisplayNamesMgr.h"
#include "puzzleAdventure/tools/HiddenObjectEffect.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "puzzleAdventure/tools/PropertyChangerByArray.h"
#include "puzzleAdventure/tools/effects/Blurator.h"
#include "sdk/data/KeyCode.h"
#include "sdk/events/EventTrans.h"
#include "sdk/events/PlayerStateEvent.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/AnimationMgr.h"
#include "sdk/managers/BaseCursorMgr.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/MgrContainer.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/managers/data/SoundType.h"
#include "sdk/utils/timers/TimerPauseable.h"

// The game's timers below the running game pause on the same bus event as the game.
static_assert(std::string_view(basegame::script::Game::GAME_PAUSE) == puzzleAdventure::tools::GameTimer::PAUSE_EVENT);
// The music player and the game's one-sound shortcut name the game's own sound types.
static_assert(puzzleAdventure::sound::Player::MUSIC_SOUND_TYPE ==
              basegame::script::managers::GameSettingsMgr::SND_TYPE_GAME_MUSIC);
static_assert(puzzleAdventure::sound::PlayersMgr::GAME_SOUND_TYPE ==
              basegame::script::managers::GameSettingsMgr::SND_TYPE_GAME_SOUND);
static_assert(std::string_view(basegame::script::events::GameEvent::PAUSE) ==
              puzzleAdventure::tools::GameTimer::PAUSE_EVENT);

namespace basegame::script {

using managers::GameSettingsMgr;
using platform::Event;
using platform::Handler;
using platform::Value;
using puzzleAdventure::tools::PropertyChanger;
using puzzleAdventure::tools::PropertyChangerByArray;
using puzzleAdventure::tools::TweenerBase;
using puzzleAdventure::tools::effects::Blurator;
using sdk::data::KeyCode;

namespace {
sdk::managers::GlobalEventMgr& bus() { return sdk::managers::GlobalEventMgr::GetInstance(); }

/// The display root whose frame tick drives the tweens.
platform::EventDispatcher* frameSource(const sdk::ui::WindowBase::Content& content) {
    platform::DisplayObject* node = content.get();
    while (node && node->parent()) node = node->parent();
    return node;
}
Value textList(const std::vector<std::string>& texts) {
    Value list = Value::newList();
    for (const auto& text : texts) list.list()->push(Value(text));
    return list;
}

Game* runningGame = nullptr;
}  // namespace

Game* Game::current() { return runningGame; }

Game::Game(Content content, const Value& params, GameWindow& window)
    : WindowBase(std::move(content), params), window_(window) {
    runningGame = this;
    auto parent = this->content() && this->content()->parent()
                      ? std::static_pointer_cast<platform::DisplayObjectContainer>(this->content()->parent()->self())
                      : nullptr;
    blurator = std::make_unique<Blurator>(parent, false, [&window = window_] { return window.gameLayer(); });
    AddWindowEventListener(bus(), sdk::events::PlayerStateEvent::FOCUS_CHANGE, Handler::of(this, &Game::onFocusChange),
                           false);
    enableEscapeListener(true);
    AddWindowEventListener(bus(), GAME_PAUSE, Handler::of(this, &Game::onPause), false);
    if (platform::EventDispatcher* root = frameSource(this->content())) {
        PropertyChanger::getInstance().registerEvents(*root);
        PropertyChangerByArray::getInstance().registerEvents(*root);
        puzzleAdventure::tools::HiddenObjectEffect::getInstance().registerEvents(*root);
    }
    gameTimer = std::make_shared<sdk::utils::timers::TimerPauseable>(1000, GAME_PAUSE);
    gameTimer->addEventListener(platform::TimerEvent::TIMER, Handler::of(this, &Game::onClockTick));
    puzzleAdventure::sound::PlayersMgr::instance();
    pausedAnimations.clear();
}

Game::~Game() {
    if (!destroyed()) Destroy();
}

void Game::initialize() {
    locationLayer = std::make_shared<platform::Sprite>();
    locationLayer->setName("locations");
    content()->addChild(locationLayer);
    auto& flow = puzzleAdventure::locations::GameFlowMgr::getInstance();
    rooms_ = &flow;
    createGamePanel();
    // The locations and their items reach the panel, its tutorial and its message bar through it.
    auto parts = gamePanel ? puzzleAdventure::locations::GameFlowMgr::GameParts::of(*gamePanel)
                           : puzzleAdventure::locations::GameFlowMgr::GameParts{};
    parts.video = &cutsceneVideos();
    parts.endStory = [&window = window_] { window.endStory(); };
    parts.strategyGuideOpen = [&window = window_] { return window.isOpenStrategyGuide(); };
    flow.setGameParts(std::move(parts));
    flow.startFlow(locationLayer);
    auto room = flow.getActiveRoom();
    Log("The game starts in \"" + (room ? room->getId() : std::string("(no room)")) + "\".");
    gameTimer->start();
}

void Game::createGamePanel() {
    using puzzleAdventure::gamePanel::GamePanelLogic;
    auto art = GamePanelLogic::createArt(*this, "the game runs without its panel");
    if (!art) return;
    art->setName("gamePanel");
    art->setVisible(false);  // the first location to open shows it
    GamePanelLogic::Services services;
    services.getString = &utils::getString;
    services.save = [&window = window_] { return window.getCurSave(); };
    services.messageBarHolder = window_.gameLayer();
    services.freeMode = false;
    services.extraGame = GameSettingsMgr::GetInstance().isExtraGame;
    services.language = window_.shell().getLocalizationPrefix();
    services.confirm = [&window = window_](const std::string& message) -> std::shared_ptr<sdk::ui::WindowBase> {
        return managers::GameDialogMgr::GetInstance().CreateConfirmDlg(message, Value("YesNo"), &window);
    };
    services.paused = [this] { return pause; };
    services.reportGameEvent = [&window = window_](const std::string& id) { window.shell().reportGameEvent(id); };
    services.makeBtnPower = [&window = window_](std::shared_ptr<platform::DisplayObject> clip, const Value& params) {
        return std::static_pointer_cast<puzzleAdventure::gamePanel::IButtonPower>(
            sdk::ui::WindowBase::CreateWindow<ui::controls::ButtonPower>(Value(std::move(clip)), params, {}, {},
                                                                         [&window] { return window.getCurSave(); }));
    };
    services.rooms = std::make_shared<puzzleAdventure::locations::GameFlowPanelRooms>([this] { return rooms_; });
    services.journal = std::make_shared<puzzleAdventure::minigames::book::JournalTriggers>();
    services.video = &cutsceneVideos();
    try {
        gamePanel = CreateChildWindow<GamePanelLogic>(Value(art), {}, {}, {}, std::move(services));
    } catch (const std::exception& e) {
        LogError(std::string("The game panel can't be made: ") + e.what());
        if (art->parent()) art->parent()->removeChild(art.get());
    }
}

void Game::enableEscapeListener(bool enable) {
    escapeListening = enable;
    listenEscape(enable && !pause);
}

void Game::listenEscape(bool on) {
    escape_.reset();
    if (on)
        escape_ = ListenInputEvent(
            KeyCode::ESCAPE, Value(), [this](Event&) { SetGamePause(true); }, "keyUp", false);
}

void Game::swapPauseDlg() {
    if (pauseScreen) pauseScreen->swapContent();
}

void Game::SetGamePause(bool flag) {
    Log(std::string("SetGamePause ") + (flag ? "true" : "false"));
    sdk::events::EventTrans event(GAME_PAUSE, Value(flag));
    bus().dispatchEvent(event);
}

void Game::onFocusChange(Event& event) {
    auto* trans = dynamic_cast<sdk::events::EventTrans*>(&event);
    Value data = trans ? trans->data() : Value();
    bool focused = data.isBool() ? data.asBool() : data.get("focus").truthy();
    // Gaining the focus changes nothing: the player resumes from the pause screen.
    if (!focused) SetGamePause(true);
}

void Game::onPause(Event& event) {
    auto* trans = dynamic_cast<sdk::events::EventTrans*>(&event);
    Value data = trans ? trans->data() : Value();
    bool flag = data.isBool() && data.asBool();
    if (flag == pause) {
        // A pause screen fading out after "Resume" comes back.
        if (flag && pauseScreen) pauseScreen->show(true);
        return;
    }
    using puzzleAdventure::tools::CursorController;
    sdk::managers::BaseCursorMgr* cursors = sdk::managers::MgrContainer::GetInstance().GetCustomCursorMgr();
    if (flag) {
        // Off for the pause; the resume gives back what the game and its dialogs had asked for.
        listenEscape(false);
        // Asked of the controller, not of one manager: a drawn cursor kept hidden while the
        // native one shows is no hidden pointer, and showing it would make two.
        cursorHiddenInGame = CursorController::isCursorHidden();
        // A touch screen shows no pointer at any time.
        pointerHiddenInGame =
            !cursorHiddenInGame && !CursorController::isTouchDevice() && !CursorController::isPointerShown();
        // A carried item that must not stay on the cursor through a pause goes back to its place.
        if (auto* carried = puzzleAdventure::items::ItemDrag::getInstance().getMouseItem();
            carried && carried->mustDropOnPause())
            puzzleAdventure::items::ItemDrag::getInstance().stop();
        if (cursorHiddenInGame) CursorController::suspendHiding();
        // One pointer under the pause screen: the room's cursor (a drawn hand, the close-up's
        // grid) goes with the room; the screen's own buttons set theirs.
        CursorController::setGameDefaultCursor();
        blurator->blur();
        try {
            pauseScreen = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<ui::PauseScreen>(
                Value("mcPauseScreen"), {}, {}, platform::record({{"name", "PauseScreen"}}), window_);
            pauseScreen->addEventListener(sdk::events::WindowEvent::REMOVE, Handler::of(this, &Game::onPauseRemove));
        } catch (const std::exception& e) {
            // The game still pauses; without the screen only "game_pause" false resumes it.
            LogError(std::string("The pause screen can't open: ") + e.what());
        }
        if (cursors) {
            if (pointerHiddenInGame) cursors->ShowCursor();
            // The pause screen must hear the clicks the game was keeping from the scene.
            disabledMouseEvents = cursors->blockedMouseEvents();
            cursors->UnblockMouseEvents(textList(disabledMouseEvents));
        }
    } else {
        listenEscape(escapeListening);
        blurator->unblur();
        // Hidden again only while what hid it goes on: a drag let go over the pause screen ended.
        const bool hiddenAgain = cursorHiddenInGame && CursorController::resumeHiding();
        if (!hiddenAgain && !pointerHiddenInGame) CursorController::setGameDefaultCursor();
        if (cursors) {
            if (pointerHiddenInGame) cursors->HideCursor();
            cursors->BlockMouseEvents(textList(disabledMouseEvents));
            disabledMouseEvents.clear();
            if (auto dragged = cursors->draggedObject()) dragged->setVisible(true);
        }
    }
    applyPause(flag);
}

void Game::applyPause(bool flag) {
    auto& mixer = sdk::managers::SoundMgr::GetInstance();
    for (int type : {GameSettingsMgr::SND_TYPE_GAME_SOUND, GameSettingsMgr::SND_TYPE_GAME_MUSIC})
        if (auto sounds = mixer.GetSoundType(type)) sounds->Pause(flag);
    auto& animations = sdk::managers::AnimationMgr::GetInstance();
    if (flag) {
        // Only what this pause stopped starts again on resume.
        for (const auto& clip : animations.GetAnimationsList())
            if (!animations.GetPaused(clip)) {
                animations.Pause(clip, true);
                pausedAnimations.push_back(clip);
            }
    } else {
        for (const auto& clip : pausedAnimations) animations.Pause(clip, false);
        pausedAnimations.clear();
    }
    for (TweenerBase* tweens : {static_cast<TweenerBase*>(&PropertyChanger::getInstance()),
                                static_cast<TweenerBase*>(&PropertyChangerByArray::getInstance())}) {
        tweens->setFlag(TweenerBase::FLAG_PAUSE, flag);
        tweens->setFlag(TweenerBase::FLAG_IN_GAME, !flag);
    }
    puzzleAdventure::tools::HiddenObjectEffect::getInstance().setIgnoreFlag(flag);
    // The rooms' loops and the panel's clips stand still under the pause screen: a still
    // pause screen then draws nothing.
    if (content()) content()->setPlayheadsHeld(flag);
    pause = flag;
}

void Game::onPauseRemove(Event&) {
    int exitType = pauseScreen ? pauseScreen->getExitType() : ET_TO_GAME;
    // The screen is still being removed: let it go once its removal has returned.
    platform::callLater(1, [closing = std::move(pauseScreen)] {});
    if (exitType == ET_TO_MENU) {
        blurator->clear();
        events::GameContainerEvent finish(events::GameContainerEvent::GAME_FINISH);
        bus().dispatchEvent(finish);
        return;
    }
    SetGamePause(false);
}

void Game::onClockTick(Event&) {
    std::shared_ptr<puzzleAdventure::data::FullSave> save = window_.getCurSave();
    if (!save) return;
    save->setGameTime(save->getGameTime() + 1);
    if (gamePanel) gamePanel->onTimeChanged(save->getGameTime(), save->getPendingZeroHint());
}

void Game::Destroy() {
    if (destroyed()) return;
    if (runningGame == this) runningGame = nullptr;
    // No award pop-up, shown or queued, outlives the game; later awards are only recorded.
    managers::AchievementsMgr::destroy();
    if (blurator) blurator->destroy();
    if (gameTimer) {
        gameTimer->removeEventListener(platform::TimerEvent::TIMER, Handler::of(this, &Game::onClockTick));
        gameTimer->Destroy();
        gameTimer.reset();
    }
    if (puzzleAdventure::sound::PlayersMgr::exists()) puzzleAdventure::sound::PlayersMgr::instance().destroy();
    if (platform::EventDispatcher* root = frameSource(content())) {
        PropertyChanger::getInstance().unregisterEvents(*root);
        PropertyChangerByArray::getInstance().unregisterEvents(*root);
        puzzleAdventure::tools::HiddenObjectEffect::getInstance().unregisterEvents(*root);
    }
    if (pauseScreen && !pauseScreen->destroyed()) pauseScreen->Destroy();
    pauseScreen.reset();
    // The tutorial stays still while the locations close; the panel's teardown ends it.
    if (gamePanel)
        if (auto* tutorial = gamePanel->tutorial()) tutorial->enabled = false;
    // The registry goes with the panel's parts it was handed, before the panel itself.
    if (puzzleAdventure::locations::GameFlowMgr::exists())
        puzzleAdventure::locations::GameFlowMgr::getInstance().destroy();
    rooms_ = nullptr;
    // The game's art is reused by the next game: it must not stay held.
    if (content()) content()->setPlayheadsHeld(false);
    puzzleAdventure::tools::HiddenObjDisplayNamesMgr::GetInstance().destroy();
    if (gamePanel && !gamePanel->destroyed()) gamePanel->Destroy();
    gamePanel.reset();
    // The screen's clip comes from the game package and serves the next game too: what this
    // game put on it goes.
    if (locationLayer && locationLayer->parent()) locationLayer->parent()->removeChild(locationLayer.get());
    locationLayer.reset();
    auto& animations = sdk::managers::AnimationMgr::GetInstance();
    for (const auto& clip : animations.GetAnimationsList()) animations.Stop(clip);
    WindowBase::Destroy();
}

}  // namespace basegame::script
