/*
 * Runs the main menu: its buttons, music, idle animation and the rating panel that lies inside its
 * own art. The larger steps (game start, profile list, extras) are sent as flow events through the
 * global event manager, while ads, rating and newsletter calls go to the application shell.
 * Handlers first ask whether the menu is the top dialog, because it stays on the stack under the
 * dialogs opened over it. A Start tap made while such a dialog fades out is kept in startPending_
 * and replayed by setEnabled. RemoveWindow cuts the controls off when closing begins, and Destroy
 * releases the rest.
 */
#include "basegame/script/ui/dialogs/StartScreen.h"

#include "basegame/script/ui/dialogs/AchievementsDlg.h"

#include "basegame/script/ui/dialogs/HelpScreen.h"
#include "basegame/script/ui/dialogs/OptionsDlg.h"
#include "basegame/script/ui/strategyGuide/StrategyGuideDlg.h"

#include <exception>

#include "basegame/script/AppShell.h"
#include "basegame/script/GameWindow.h"
#include "basegame/script/events/GameContainerEvent.h"
#include "basegame/script/events/GameEvent.h"
#include "basegame/script/managers/GameDialogMgr.h"
#include "basegame/script/managers/GameSettingsMgr.h"
#include "basegame/script/managers/GameUsersMgr.h"
#include "basegame/script/managers/GameVersionMgr.h"
#include "basegame/script/ui/controls/ButtonSmoothed.h"
#include "basegame/script/ui/dialogs/ConfirmDlg.h"
#include "basegame/script/ui/dialogs/DialogID.h"
#include "basegame/script/ui/dialogs/SelectModeDlg.h"
#include "basegame/script/utils/Strings.h"
#include "platform/native/Capabilities.h"
#include "platform/text/TextField.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/core/ArgumentError.h"
#include "sdk/data/KeyCode.h"
#include "sdk/events/PlayerStateEvent.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/managers/data/SoundType.h"
#include "sdk/ui/controls/ButtonEvent.h"

namespace basegame::script::ui::dialogs {

using managers::GameSettingsMgr;
using managers::GameUsersMgr;
using platform::Handler;
using platform::MouseEvent;
using platform::Value;
using puzzleAdventure::tools::Auxx;
using puzzleAdventure::tools::PropertyChanger;
using sdk::data::KeyCode;
using sdk::managers::SoundMgr;
using sdk::ui::controls::ButtonEvent;
using sdk::ui::controls::ButtonInscribed;

namespace {

// Carries no data: the type alone names the step that the listeners are to take.
void sendFlow(const char* type) {
    events::GameContainerEvent e(type);
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(e);
}

// Gives null for a null parent, an absent child or a child of another type, so calls can be nested
// and one test at the end is enough.
template <class T>
std::shared_ptr<T> childOf(const platform::DisplayObjectContainer* parent, const char* name) {
    return parent ? std::dynamic_pointer_cast<T>(parent->getChildByName(name)) : nullptr;
}

// One flag covers the node itself and the other what lies inside it, so a container needs both. A
// null node fails both casts and is left alone.
void setTaps(platform::DisplayObject* node, bool on) {
    if (auto* interactive = dynamic_cast<platform::InteractiveObject*>(node)) interactive->setMouseEnabled(on);
    if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(node)) container->setMouseChildren(on);
}

/// The whole text of a field at a new size, and the field at a new y.
void resizeText(platform::TextField* field, double size, double y) {
    if (!field) return;
    platform::TextFormat format;
    format.size = size;
    field->setTextFormat(format);
    field->setY(y);
}

void whiten(platform::TextField* field) {
    if (!field) return;
    platform::TextFormat format;
    format.color = 0xFFFFFF;
    field->setTextFormat(format);
}

}  // namespace

StartScreen::StartScreen(Content content, Value params, GameWindow& window)
    : GameDialog(std::move(content), std::move(params), true), window_(window) {
    // Used by initSidePanels for the colour of two captions, so it must be set before that call.
    isMobile_ = platform::Capabilities::manufacturer().find("iOS") != std::string::npos ||
                platform::Capabilities::manufacturer().find("Android") != std::string::npos;
    // These flags are static and reach the dialogs opened over the menu. They stay set until
    // Destroy clears them.
    ConfirmDlg::SetNeedStageStage(true);
    SelectModeDlg::SetNeedStageStage(true);
    OptionsDlg::SetNeedStageStage(true);
    HelpScreen::SetNeedStageStage(true);
    strategyGuide::StrategyGuideDlg::SetNeedStageStage(true);
    AchievementsDlg::SetNeedStageStage(true);
    playMusic();
    if (auto title = childOf<platform::TextField>(this->content().get(), "txtTitle"))
        Auxx::setText(*title, utils::getString("confirmMessages", "txtTitle"));
    if (auto name = childOf<platform::TextField>(this->content().get(), "txtNameGame"))
        Auxx::setText(*name, utils::getString("confirmMessages", "txtNameGame"));
    initStartScreen();
    GameSettingsMgr& settings = GameSettingsMgr::GetInstance();
    // On a first launch a profile is made without asking. Later launches with no profile left ask
    // for one through the flow event.
    if (settings.isFirstLaunch) {
        initFirstLaunchState();
    } else {
        playIdleAnimations(sdk::managers::PlayerInteractionMgr::GetInstance().focusSet());
        if (GameUsersMgr::GetInstance().usersCount() == 0) sendFlow(events::GameContainerEvent::SHOW_CHANGE_USER);
    }
    // Escape stays connected for the menu's whole life, unlike Enter, which is switched with the
    // dialogs above. onBackButton therefore checks for itself that the menu is on top.
    AddInputEventListener(KeyCode::ESCAPE, {}, Handler::of(this, &StartScreen::onBackButton));
    window_.shell().reportGameEvent("logMainMenuShown");
    if (auto backdrop = childOf<platform::DisplayObject>(this->content().get(), "bgWelcomeClassInstance")) {
        backdrop->setAlpha(0.5);
        if (auto* interactive = dynamic_cast<platform::InteractiveObject*>(backdrop.get()))
            interactive->setMouseEnabled(false);
    }
    // Must follow initStartScreen: it ends up in updatePublisherButtons, which shows, hides and
    // places buttons made there.
    initSidePanels();
    window_.shell().logConsoleMessage("Show main menu, start ads");
    window_.shell().startAds();
    // The newsletter state, the rating permission and the network can change while the menu is
    // open, so the buttons that depend on them are checked again at this interval.
    publisherTimer = std::make_shared<platform::Timer>(PUBLISHER_UPDATE_MS);
    publisherTick_ = publisherTimer->listen(platform::TimerEvent::TIMER, *this,
                                            [this](platform::Event&) { updatePublisherButtons(); });
    publisherTimer->start();
}

void StartScreen::initStartScreen() {
    auto& sounds = SoundMgr::GetInstance();
    // Flipping a type's mute twice re-applies its volume to the channels that play.
    for (int type : {GameSettingsMgr::SND_TYPE_GAME_MUSIC, GameSettingsMgr::SND_TYPE_GLOBAL_MUSIC})
        if (auto soundType = sounds.GetSoundType(type)) {
            soundType->setMuted(!soundType->muted());
            soundType->setMuted(!soundType->muted());
        }
    // The smoke is decoration and must not catch taps meant for the controls.
    setTaps(content()->getChildByName("smoke_D").get(), false);
    content()->setVisible(false);
    btnExit = createButton("btnExit", true);
    btnChangeUser = createButton("btnChangeUser", false);
    btnStart = createButton("btnStart", true);
    btnExtras = createButton("btnExtras", false);
    btnRate = createButton("btnRate", false);
    // Only after the buttons exist: connectControls skips null ones and records itself as done, so
    // a button made later would get no listener.
    connectControls(true);
    AddInputEventListener(KeyCode::ENTER, {}, Handler::of(this, &StartScreen::onStartKey));
    enterConnected_ = true;
    UpdatePlayerNameDisplay();
    addContextListener(sdk::events::PlayerStateEvent::FOCUS_CHANGE, Handler::of(this, &StartScreen::onFocusChange));
    addContextListener(events::GameEvent::MENU_POPUP_CLOSED, Handler::of(this, &StartScreen::onMenuPopupClosed));
    // Without that content the caption and Extras are hidden and Start moves by SHIFT_Y. The move
    // is relative to the present y, so running it twice would shift the button twice.
    if (!managers::GameVersionMgr::isBrimwaldIfLoaded()) {
        if (auto caption = content()->getChildByName("brimwald")) caption->setVisible(false);
        if (btnExtras) btnExtras->setVisible(false);
        if (btnStart) btnStart->content()->setY(btnStart->content()->y() + SHIFT_Y);
    }
}

// Returns null when the art lacks the child or it can't serve as a button. The menu then works
// without that control, which is why each use of a button tests it.
StartScreen::Button StartScreen::createButton(const char* name, bool smoothed) {
    auto child = content()->getChildByName(name);
    if (!child) {
        LogError(std::string("The menu has no \"") + name + "\"; that control is left out.");
        return nullptr;
    }
    Value params = platform::record({{"eventSoundsList", Auxx::getDefaultButtonEventSoundList()}});
    try {
        if (smoothed) return CreateWindow<controls::ButtonSmoothed>(Value(child), params);
        return CreateWindow<ButtonInscribed>(Value(child), params);
    } catch (const sdk::core::ArgumentError& e) {
        LogError(std::string("\"") + name + "\" can't be a button: " + e.what());
        return nullptr;
    }
}

void StartScreen::connectControls(bool on) {
    // Makes repeated calls harmless: RemoveWindow and Destroy both switch the controls off, and
    // the second call ends here.
    if (on == controlsConnected_) return;
    controlsConnected_ = on;
    struct Action {
        Button* button;
        void (StartScreen::*handler)(platform::Event&);
    };
    const Action actions[] = {{&btnExit, &StartScreen::onMoreGamesClick},
                              {&btnChangeUser, &StartScreen::onChangeUserClick},
                              {&btnStart, &StartScreen::onStartClick},
                              {&btnExtras, &StartScreen::onExtrasClick},
                              {&btnRate, &StartScreen::onRateClick}};
    for (const Action& a : actions) {
        if (!*a.button) continue;
        if (on) AddWindowEventListener(**a.button, ButtonEvent::CLICK, Handler::of(this, a.handler));
        else RemoveWindowEventListener(**a.button, ButtonEvent::CLICK, Handler::of(this, a.handler));
    }
}

void StartScreen::enableKeyboardListeners(bool flag) {
    // Screens stacked over the menu (the extras, then the credits over them) each switch the key
    // off and on again, so an unconnected key is the normal case here, not a fault.
    if (enterConnected_) RemoveInputEventListener(KeyCode::ENTER, {}, Handler::of(this, &StartScreen::onStartKey));
    enterConnected_ = false;
    if (!flag) return;
    // The old listener was removed above, so enabling twice in a row still leaves one, and a press
    // of Enter starts the game once.
    AddInputEventListener(KeyCode::ENTER, {}, Handler::of(this, &StartScreen::onStartKey));
    enterConnected_ = true;
}

// Alone on the stack the menu has index 0 and the length is 1, so 0 == 0 holds. With one dialog
// above, 0 is compared with 1 and fails. A negative index means it is not on the stack.
bool StartScreen::isTopDialog() const {
    auto& dialogs = sdk::managers::DialogMgr::GetInstance();
    int index = dialogs.GetWindowIndexInQueue(this);
    return index >= 0 && index == static_cast<int>(dialogs.queueLength()) - 1;
}

// True when each dialog above the menu is a GameDialog that is already closing. It is also true
// with nothing above, so onStartClick asks isTopDialog first.
bool StartScreen::onlyClosingAbove() const {
    auto& dialogs = sdk::managers::DialogMgr::GetInstance();
    const int index = dialogs.GetWindowIndexInQueue(this);
    if (index < 0) return false;
    for (int i = index + 1; i < static_cast<int>(dialogs.queueLength()); ++i) {
        auto* above = dynamic_cast<const GameDialog*>(dialogs.GetWindowAt(i));
        if (!above || !above->closing()) return false;
    }
    return true;
}

// Switching the menu on replays a Start tap that onStartClick kept while a dialog faded out above.
// Switching it off forgets the tap.
void StartScreen::setEnabled(bool value) {
    GameDialog::setEnabled(value);
    if (!value) {
        startPending_ = false;
        return;
    }
    if (!startPending_) return;
    // After the game window's answer to the closing of the dialog that went (it comes 1 ms
    // after its "window_removing"): that answer may close the menu, starting the chapter.
    platform::callLater(
        PENDING_START_DELAY,
        [this] {
            // Asked again because the menu may have been closed, destroyed or switched off during
            // the delay.
            if (destroyed() || !startPending_) return;
            if (!isTopDialog()) return;  // still waiting, or forgotten when it is switched off
            startPending_ = false;
            // onStartClick ignores its argument, so an empty click event will do.
            platform::Event tap(ButtonEvent::CLICK);
            onStartClick(tap);
        },
        lifetime());
}

void StartScreen::initFirstLaunchState() {
    GameSettingsMgr::GetInstance().isFirstLaunch = false;
    sdk::managers::SaveMgr::Group together;  // a new profile and the list that names it
    GameUsersMgr& users = GameUsersMgr::GetInstance();
    // Profiles that already exist are kept. Otherwise one is made with the default name from the
    // strings and mode 0, so the player reaches the menu without the name dialog.
    if (users.usersCount() == 0) {
        if (users.AddUser(utils::getString("AddUserDlg", "txtUserNameInput"), 0)) users.setCurrent(0);
        // initStartScreen already ran this while there was no profile, which hid the name and the
        // change button; now they must appear.
        UpdatePlayerNameDisplay();
    }
    window_.storeSettings();
}

// With no profile the change button, the name and the welcome text are hidden together. The name
// is filled in only when there is a current profile.
void StartScreen::UpdatePlayerNameDisplay() {
    GameUsersMgr& users = GameUsersMgr::GetInstance();
    bool any = users.usersCount() > 0;
    if (btnChangeUser) btnChangeUser->setVisible(any);
    auto name = childOf<platform::TextField>(content().get(), "txtCurrentUserName");
    if (name) name->setVisible(any);
    if (auto welcome = content()->getChildByName("txtWelcome")) welcome->setVisible(any);
    if (!any || !name) return;
    if (const auto* user = users.getUserData()) Auxx::setText(*name, user->name);
}

void StartScreen::playIdleAnimations(bool flag) {
    if (!content()) return;
    // The helper takes "stop", the opposite of flag: playIdleAnimations(true) passes false and
    // lets the children run.
    if (auto anim = content()->getChildByName(BKG_ANIM_NAME)) Auxx::setAllChildrenStoped(anim.get(), !flag);
}

void StartScreen::playMusic() {
    // The handle is kept so that stopMusic can fade out this very sound. The type is the one
    // onFocusChange pauses.
    musicSChData = puzzleAdventure::sound::PlayersMgr::instance().playSound(MUSIC_NAME, 0, 0,
                                                                            GameSettingsMgr::SND_TYPE_GAME_MUSIC);
}

void StartScreen::stopMusic() {
    if (!musicSChData) return;
    SoundMgr::GetInstance().StopSound(musicSChData, MUSIC_FADE_OUT_TIME);
    // Dropping the handle makes a second call do nothing.
    musicSChData.reset();
}

void StartScreen::onStartKey(platform::KeyboardEvent& event) {
    // Enter under another dialog is simply ignored. A tap on Start goes on to onStartClick, which
    // may keep it for later.
    if (!isTopDialog()) return;
    onStartClick(event);
}

void StartScreen::onStartClick(platform::Event&) {
    if (!isTopDialog()) {
        // The dialog fading out above has its say first (it may start the chapter).
        if (onlyClosingAbove() && state() != STATE_HIDE) startPending_ = true;
        return;
    }
    // A show fade still running ends as it would have: the menu shows whole, on and unblended.
    const bool showing = state() == STATE_SHOW;
    stopCurrentAnimation();
    if (showing) onWindowShow();
    GameUsersMgr& users = GameUsersMgr::GetInstance();
    // The order of the checks matters: without a profile there is nobody to play as, and a
    // finished game must first ask whether its save may be emptied. Only then does the game start
    // directly.
    if (users.usersCount() == 0) {
        sendFlow(events::GameContainerEvent::SHOW_CHANGE_USER);
        return;
    }
    if (replayConfirmDlg) return;  // the box is already asking
    if (Auxx::isGameComplete()) {
        replayConfirmDlg = managers::GameDialogMgr::GetInstance().CreateConfirmDlgByKey(
            "confirmMessages", "confirmReplayGame", Value(ConfirmDlg::TYPE_YES_NO), &window_);
        if (replayConfirmDlg)
            replayConfirmDlg->addEventListener(sdk::events::WindowEvent::REMOVE,
                                               Handler::of(this, &StartScreen::onReplayConfirmClosed));
        return;
    }
    sendFlow(events::GameContainerEvent::GAME_START);
}

void StartScreen::onReplayConfirmClosed(platform::Event& event) {
    if (replayConfirmDlg)
        replayConfirmDlg->removeEventListener(sdk::events::WindowEvent::REMOVE,
                                              Handler::of(this, &StartScreen::onReplayConfirmClosed));
    // Released whatever the answer was, so that the next Start tap can ask again.
    replayConfirmDlg.reset();
    auto& removing = static_cast<sdk::events::WindowEvent&>(event);
    // Only Yes goes on. Any other answer leaves the finished save untouched and the menu as it
    // was.
    if (removing.data().asString() != ConfirmDlg::BTN_YES_NAME) return;
    GameUsersMgr& users = GameUsersMgr::GetInstance();
    {
        // The inner block ends the group before GAME_START goes out, so the group doesn't take in
        // saves made by whatever that event sets off.
        sdk::managers::SaveMgr::Group together;  // the emptied profile and the settings
        if (const auto* user = users.getUserData()) users.RewriteUserSave(user->name);
        window_.storeSettings();
    }
    sendFlow(events::GameContainerEvent::GAME_START);
}

void StartScreen::onChangeUserClick(platform::Event&) {
    if (!isTopDialog()) return;
    // The ads start again in onMenuPopupClosed, when the profile list sends MENU_POPUP_CLOSED as
    // it is destroyed.
    window_.shell().stopAds();
    sendFlow(events::GameContainerEvent::SHOW_CHANGE_USER);
}

void StartScreen::onMoreGamesClick(platform::Event&) {
    if (isTopDialog()) window_.shell().showMoreGames();
}

void StartScreen::onExtrasClick(platform::Event&) {
    if (isTopDialog()) sendFlow(events::GameContainerEvent::SHOW_EXTRAS);
}

void StartScreen::onBackButton(platform::KeyboardEvent&) {
    // Enabled by its own show fade, the menu may lie under a dialog that owns the key.
    if (!isTopDialog()) return;
    window_.shell().logConsoleMessage("Back button pressed");
    // Back undoes the innermost step first: an enlarged screenshot, then the rating panel, and
    // with neither open it leaves the game. With a screenshot enlarged in the open panel, three
    // presses are needed to leave.
    if (screenshot1Expanded) {
        toggleScreenshot(1);
        return;
    }
    if (screenshot2Expanded) {
        toggleScreenshot(2);
        return;
    }
    if (rateScreenShown()) {
        closeRateScreen();
        return;
    }
    // Stored before the player is closed, as nothing may run afterwards.
    window_.storeSettings();
    sdk::managers::PlayerInteractionMgr::GetInstance().ClosePlayer();
}

// Truthy data means the window has the focus. Losing it stops the idle animation and pauses the
// music; gaining it brings both back.
void StartScreen::onFocusChange(platform::Event& event) {
    bool active = static_cast<sdk::events::EventTrans&>(event).data().truthy();
    playIdleAnimations(active);
    SoundMgr::GetInstance().PauseTypeSounds(!active, Value(GameSettingsMgr::SND_TYPE_GAME_MUSIC));
}

void StartScreen::onMenuPopupClosed(platform::Event&) { window_.shell().startAds(); }

void StartScreen::onWindowShow() {
    GameDialog::onWindowShow();
    // Also reached from onStartClick when it cuts the show fade short, so the menu is left
    // unblended either way.
    if (content()) content()->setBlendMode(platform::BlendMode::Normal);
}

void StartScreen::onWindowHide() {
    // Stops the animations of the whole content, not just the background that playIdleAnimations
    // handles, so nothing keeps running while the menu is hidden.
    if (content()) Auxx::setAllChildrenStoped(content().get());
    GameDialog::onWindowHide();
}

// Closing may take a while to fade, so the buttons, the Enter key and a kept Start tap are dropped
// now. Otherwise a late tap could send a second flow event.
void StartScreen::RemoveWindow(const Value& data, bool removeContentFromStage) {
    if (destroyed()) return;
    startPending_ = false;
    connectControls(false);
    for (const Button& b : {btnStart, btnChangeUser, btnExit, btnExtras, btnRate})
        if (b) b->setEnabled(false);
    if (enterConnected_) enableKeyboardListeners(false);
    GameDialog::RemoveWindow(data, removeContentFromStage);
}

void StartScreen::Destroy() {
    if (destroyed()) return;
    // Keeps the object alive to the last line even if a step below drops the final outside
    // reference.
    auto keep = weak_from_this().lock();
    removeContextListener(events::GameEvent::MENU_POPUP_CLOSED, Handler::of(this, &StartScreen::onMenuPopupClosed));
    window_.shell().stopAds();
    stopMusic();
    // The tick handler goes before the timer, so updatePublisherButtons can't run on buttons that
    // are about to be released.
    if (publisherTimer) {
        publisherTick_.reset();
        publisherTimer->stop();
        publisherTimer.reset();
    }
    // Does nothing if RemoveWindow ran before. It is needed when the menu is destroyed directly,
    // and it must come before the buttons are reset below.
    connectControls(false);
    if (enterConnected_) enableKeyboardListeners(false);
    for (Button* b : {&btnStart, &btnChangeUser, &btnExit, &btnExtras, &btnRate})
        if (*b) {
            (*b)->Destroy();
            b->reset();
        }
    releaseSidePanels();
    removeContextListener(sdk::events::PlayerStateEvent::FOCUS_CHANGE, Handler::of(this, &StartScreen::onFocusChange));
    RemoveInputEventListener(KeyCode::ESCAPE, {}, Handler::of(this, &StartScreen::onBackButton));
    playIdleAnimations(false);
    // Dialogs created from here on, such as those opened during a game, no longer get the start
    // screen's alignment.
    ConfirmDlg::SetNeedStageStage(false);
    SelectModeDlg::SetNeedStageStage(false);
    OptionsDlg::SetNeedStageStage(false);
    HelpScreen::SetNeedStageStage(false);
    strategyGuide::StrategyGuideDlg::SetNeedStageStage(false);
    AchievementsDlg::SetNeedStageStage(false);
    // The box may outlive the menu, and its REMOVE event would then call a handler of a destroyed
    // object.
    if (replayConfirmDlg) {
        replayConfirmDlg->removeEventListener(sdk::events::WindowEvent::REMOVE,
                                              Handler::of(this, &StartScreen::onReplayConfirmClosed));
        replayConfirmDlg.reset();
    }
    GameDialog::Destroy();
    // Comes after the base teardown, when the menu no longer touches its content.
    sdk::managers::LibraryMgr::GetInstance().Unload(Value(DialogID::START_SCREEN));
}

// ---- the side panels ----------------------------------------------------------------

void StartScreen::initSidePanels() {
    // The prefix is compared as a whole: "FR/" and "DE/" have their own art and sizes, and any
    // other value, the empty one included, falls to the defaults.
    const std::string lang = window_.shell().getLocalizationPrefix();
    const char* newsletterName = lang == "FR/"   ? "btnNewsletterFR"
                                 : lang == "DE/" ? "btnNewsletterDE"
                                                 : "btnNewsletter";
    // The art holds one newsletter button per language and just the matching one is kept. With
    // "DE/", btnNewsletterDE is kept and the other two are hidden for good, as later updates touch
    // only btnNewsletter.
    for (const char* name : {"btnNewsletter", "btnNewsletterFR", "btnNewsletterDE"}) {
        auto button = content()->getChildByName(name);
        if (!button) continue;
        if (std::string(name) == newsletterName) btnNewsletter = button;
        else button->setVisible(false);
    }
    // After the choice above, so that the kept newsletter button gets its proper visibility at
    // once and not at the first tick.
    updatePublisherButtons();
    if (btnNewsletter)
        btnNewsletter->addEventListener(MouseEvent::CLICK, Handler::of(this, &StartScreen::onNewsletterClick));

    // The caption clip has one frame per language: 1 by default, 2 for "FR/", 3 for "DE/". The
    // same number sets the clip inside the rating panel.
    int captionFrame = lang == "FR/" ? 2 : lang == "DE/" ? 3 : 1;
    if (auto caption = childOf<platform::MovieClip>(content().get(), "brimwald")) caption->gotoAndStop(captionFrame);
    auto gameName = childOf<platform::TextField>(content().get(), "txtNameGame");
    if (lang == "FR/") resizeText(gameName.get(), 70, 91);
    else if (lang == "DE/") resizeText(gameName.get(), 80, 81);

    oMainMenuRateScreen = childOf<platform::DisplayObjectContainer>(content().get(), "dlgRatingScreenInstance");
    // Without the panel the rest has nothing to work on. onRateClick and rateScreenShown test the
    // same pointer, so rating is simply not offered.
    if (!oMainMenuRateScreen) return;
    oMainMenuRateScreen->setVisible(false);
    auto* panel = oMainMenuRateScreen.get();
    if (auto question = childOf<platform::TextField>(
            childOf<platform::DisplayObjectContainer>(panel, "dlgRatingEnjoyingContainer").get(), "txtRatingEnjoying"))
        question->setText(utils::getString("StartScreen", "txtRateEnjoying"));
    btnRateClose = panel->getChildByName("btnRatingClose");
    if (btnRateClose)
        btnRateClose->addEventListener(MouseEvent::CLICK, Handler::of(this, &StartScreen::onRateCloseClick));
    auto doRate = childOf<platform::DisplayObjectContainer>(panel, "btnRatingDoRate");
    if (auto caption = childOf<platform::TextField>(doRate.get(), "txtRatingDoRate")) {
        caption->setText(utils::getString("StartScreen", "txtRateNow"));
        // Applies to each prefix that is not empty, while the feedback caption below changes for
        // "FR/" and "DE/" alone.
        if (!lang.empty()) resizeText(caption.get(), 17, 20);
        if (isMobile_ && MOBILE_GPU_MODE) whiten(caption.get());
    }
    auto doFeedback = childOf<platform::DisplayObjectContainer>(panel, "btnRatingDoFeedback");
    if (auto caption = childOf<platform::TextField>(doFeedback.get(), "text")) {
        caption->setText(utils::getString("StartScreen", "txtFeedback"));
        if (lang == "FR/") resizeText(caption.get(), 15, 20);
        else if (lang == "DE/") resizeText(caption.get(), 17, 20);
        if (isMobile_ && MOBILE_GPU_MODE) whiten(caption.get());
    }
    // Taps are taken from the "hit" child, not from the whole button, and a missing button or
    // child leaves the pointer null.
    btnDoRateNow = doRate ? doRate->getChildByName("hit") : nullptr;
    btnDoFeedback = doFeedback ? doFeedback->getChildByName("hit") : nullptr;
    if (btnDoRateNow) btnDoRateNow->addEventListener(MouseEvent::CLICK, Handler::of(this, &StartScreen::onDoRateClick));
    if (btnDoFeedback)
        btnDoFeedback->addEventListener(MouseEvent::CLICK, Handler::of(this, &StartScreen::onDoFeedbackClick));
    if (auto name = childOf<platform::TextField>(panel, "txtNameGame"))
        name->setText(utils::getString("confirmMessages", "txtNameGame"));
    if (auto caption = childOf<platform::MovieClip>(panel, "ratingBrimwald")) caption->gotoAndStop(captionFrame);
    rateScreenshot1 = childOf<platform::MovieClip>(panel, "rateScreenshot1");
    rateScreenshot2 = childOf<platform::MovieClip>(panel, "rateScreenshot2");
    for (const auto& shot : {rateScreenshot1, rateScreenshot2}) {
        if (!shot) continue;
        // Frame 1 is the small picture, from which onScreenshotFrame steps up when it is enlarged.
        shot->gotoAndStop(1);
        setTaps(shot.get(), true);
        shot->addEventListener(MouseEvent::CLICK, Handler::of(this, &StartScreen::onScreenshotClick));
        // Stays connected for the menu's life. It costs little at rest, since the handler moves
        // the clip only when its frame doesn't fit the wanted state.
        shot->addEventListener(platform::Event::ENTER_FRAME, Handler::of(this, &StartScreen::onScreenshotFrame));
    }
}

// Mirrors the listeners added in initSidePanels. Each pointer is tested because the art may lack
// the child.
void StartScreen::releaseSidePanels() {
    if (btnNewsletter)
        btnNewsletter->removeEventListener(MouseEvent::CLICK, Handler::of(this, &StartScreen::onNewsletterClick));
    for (const auto& shot : {rateScreenshot1, rateScreenshot2}) {
        if (!shot) continue;
        shot->removeEventListener(MouseEvent::CLICK, Handler::of(this, &StartScreen::onScreenshotClick));
        shot->removeEventListener(platform::Event::ENTER_FRAME, Handler::of(this, &StartScreen::onScreenshotFrame));
    }
    if (btnRateClose)
        btnRateClose->removeEventListener(MouseEvent::CLICK, Handler::of(this, &StartScreen::onRateCloseClick));
    if (btnDoRateNow)
        btnDoRateNow->removeEventListener(MouseEvent::CLICK, Handler::of(this, &StartScreen::onDoRateClick));
    if (btnDoFeedback)
        btnDoFeedback->removeEventListener(MouseEvent::CLICK, Handler::of(this, &StartScreen::onDoFeedbackClick));
    // A fade still running would go on changing the panel after the menu is gone.
    if (oMainMenuRateScreen && rateFading_) PropertyChanger::getInstance().stopAnimation(oMainMenuRateScreen);
    rateFading_ = rateClosing_ = false;
}

// Runs once from initSidePanels and then at each timer tick, so everything here must bear
// repeating.
void StartScreen::updatePublisherButtons() {
    AppShell& root = window_.shell();
    if (btnNewsletter) {
        bool show = !root.isNewsletterSent();
        btnNewsletter->setVisible(show);
        // Set along with the visibility, so that the button takes taps exactly while it is shown.
        setTaps(btnNewsletter.get(), show);
    }
    if (btnRate) {
        // Rating needs both the shell's permission and a network. If the network goes, the button
        // goes at the next tick and returns with it.
        bool show = root.canShowMainMenuRateButton() && root.isNetworkReachable();
        btnRate->setVisible(show);
        btnRate->setEnabled(show);
    }
    // Absolute positions, unlike the relative shift of Start in initStartScreen, so setting them
    // at each tick moves nothing further.
    if (btnExit) btnExit->content()->setY(447);
    if (auto logo = content()->getChildByName("publisherMinilogoInstance")) logo->setY(458);
    if (btnExtras) btnExtras->content()->setY(642);
}

void StartScreen::playTapSound() {
    SoundMgr::GetInstance().PlaySound(CLICK_SOUND, 0, 1, GameSettingsMgr::SND_TYPE_GAME_SOUND);
}

void StartScreen::onNewsletterClick(platform::Event&) {
    if (!isTopDialog()) return;
    playTapSound();
    AppShell& root = window_.shell();
    // Asked again because the button may stay visible until the next tick after the newsletter was
    // sent.
    if (!root.isNewsletterSent()) root.showNewsletter();
}

void StartScreen::onRateClick(platform::Event&) {
    if (!isTopDialog()) return;
    // The permission may have lapsed since the last tick, while the button was still on screen.
    if (!oMainMenuRateScreen || !window_.shell().canShowMainMenuRateButton()) return;
    oMainMenuRateScreen->setVisible(true);
    // No ads while the panel is open; closeRateScreen and hideRateScreenNow start them again.
    window_.shell().stopAds();
    PropertyChanger& tweens = PropertyChanger::getInstance();
    // A running fade is stopped first so that two don't pull the alpha in different directions. If
    // it was the closing one, the panel is being reopened, hence rateClosing_ goes back to false
    // below.
    if (rateFading_) tweens.stopAnimation(oMainMenuRateScreen);
    oMainMenuRateScreen->setAlpha(0);
    rateFading_ = true;
    rateClosing_ = false;
    // The fade belongs to the shared PropertyChanger and may end after the menu is destroyed. The
    // callback checks this watch before it touches any member.
    auto alive = lifetime().watch();
    tweens.startAnimation(
        oMainMenuRateScreen, {"alpha"}, {1}, SHOW_TIME * 1000, 0,
        [this, alive] {
            if (alive.expired()) return;
            rateFading_ = false;
        },
        PropertyChanger::FLAG_UNPAUSED);
}

// Stays true during the closing fade, because the panel turns invisible only when the fade ends.
bool StartScreen::rateScreenShown() const { return oMainMenuRateScreen && oMainMenuRateScreen->visible(); }

void StartScreen::closeRateScreen() {
    // A second close while the panel fades out would repeat the sound, the event and the ads.
    if (!rateScreenShown() || rateClosing_) return;
    playTapSound();
    window_.shell().reportGameEvent("logRateMainMenuCanceled");
    window_.shell().startAds();
    PropertyChanger& tweens = PropertyChanger::getInstance();
    if (rateFading_) tweens.stopAnimation(oMainMenuRateScreen);
    // Both flags are up during the fade-out: rateFading_ says there is an animation to stop,
    // rateClosing_ that a further close must be ignored. A close during the opening fade takes
    // over from the present alpha.
    rateFading_ = rateClosing_ = true;
    auto alive = lifetime().watch();
    tweens.startAnimation(
        oMainMenuRateScreen, {"alpha"}, {0}, HIDE_TIME * 1000, 0,
        [this, alive] {
            if (alive.expired()) return;
            rateFading_ = rateClosing_ = false;
            if (oMainMenuRateScreen) oMainMenuRateScreen->setVisible(false);
        },
        PropertyChanger::FLAG_UNPAUSED);
}

// Takes the panel away without a fade, once the player has chosen to rate or to write. The panel
// must exist; both callers make sure of it through rateScreenShown.
void StartScreen::hideRateScreenNow() {
    if (rateFading_) PropertyChanger::getInstance().stopAnimation(oMainMenuRateScreen);
    rateFading_ = rateClosing_ = false;
    oMainMenuRateScreen->setVisible(false);
    // Leaves the panel opaque even if a fade was cut off halfway.
    oMainMenuRateScreen->setAlpha(1);
    window_.shell().startAds();
}

void StartScreen::onRateCloseClick(platform::Event&) {
    if (isTopDialog()) closeRateScreen();
}

void StartScreen::onDoRateClick(platform::Event&) {
    if (!isTopDialog()) return;
    // Stops a tap when the panel is not visible, so the shell isn't called and the ads aren't
    // started twice.
    if (!rateScreenShown()) return;
    playTapSound();
    window_.shell().mainMenuRateApp();
    hideRateScreenNow();
}

void StartScreen::onDoFeedbackClick(platform::Event&) {
    if (!isTopDialog()) return;
    if (!rateScreenShown()) return;
    playTapSound();
    window_.shell().mainMenuGiveFeedback();
    hideRateScreenNow();
}

void StartScreen::onScreenshotClick(platform::Event& event) {
    if (!isTopDialog()) return;
    if (!rateScreenShown()) return;
    // Both pictures share this handler, so the one that was tapped is told by the dispatcher the
    // listener sits on.
    const auto* target = event.currentTarget();
    if (rateScreenshot1 && target == rateScreenshot1.get()) toggleScreenshot(1);
    else if (rateScreenshot2 && target == rateScreenshot2.get()) toggleScreenshot(2);
}

// Flips the wanted state of picture 1 or 2 and leaves the movement to onScreenshotFrame. Back uses
// it too, to shrink an enlarged picture.
void StartScreen::toggleScreenshot(int which) {
    auto& shot = which == 1 ? rateScreenshot1 : rateScreenshot2;
    auto& other = which == 1 ? rateScreenshot2 : rateScreenshot1;
    bool& expanded = which == 1 ? screenshot1Expanded : screenshot2Expanded;
    if (!shot) return;
    playTapSound();
    expanded = !expanded;
    if (expanded) {
        shot->gotoAndStop(1);
        // The last child is drawn on top, so the growing picture covers the rest of the panel.
        oMainMenuRateScreen->setChildIndex(shot.get(), oMainMenuRateScreen->numChildren() - 1);
    }
    // While one is enlarged, nothing else of the panel takes taps.
    for (const std::shared_ptr<platform::DisplayObject>& node :
         {std::shared_ptr<platform::DisplayObject>(other), btnRateClose,
          oMainMenuRateScreen->getChildByName("btnRatingDoFeedback"),
          oMainMenuRateScreen->getChildByName("btnRatingDoRate")})
        setTaps(node.get(), !expanded);
}

// Moves one frame per tick towards the wanted state: up to SCREENSHOT_FRAMES when enlarged, down
// to 1 otherwise. A tap halfway, say at frame 4, makes it run back 3, 2, 1 from there.
void StartScreen::onScreenshotFrame(platform::Event& event) {
    auto* shot = dynamic_cast<platform::MovieClip*>(event.currentTarget());
    if (!shot) return;
    bool expanded = shot == rateScreenshot1.get() ? screenshot1Expanded : screenshot2Expanded;
    int frame = shot->currentFrame();
    if (expanded && frame < SCREENSHOT_FRAMES) shot->gotoAndStop(frame + 1);
    else if (!expanded && frame > 1) shot->gotoAndStop(frame - 1);
}

}  // namespace basegame::script::ui::dialogs
