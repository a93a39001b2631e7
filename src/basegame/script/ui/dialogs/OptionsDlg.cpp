/*
 * Turns the dialog's art into working controls and lets them act directly on the sound types, the
 * settings and the game mode. The constructor builds and binds the controls, then onConstructed
 * fills them from the current sound and screen state. After that the slider and mute handlers
 * write straight to SoundMgr. The difficulty button opens a SelectModeDlg and hides this dialog
 * until the answer arrives in onModeClosed. Closing runs through close(), which stops the test
 * music, announces itself, removes the window and then stores the settings; Destroy undoes the
 * bindings made at construction.
 */
#include "basegame/script/ui/dialogs/OptionsDlg.h"

#include <cmath>

#include "basegame/script/AppShell.h"
#include "basegame/script/CutsceneVideos.h"
#include "basegame/script/GameWindow.h"
#include "basegame/script/events/GameEvent.h"
#include "basegame/script/managers/GameSettingsMgr.h"
#include "basegame/script/managers/GameVersionMgr.h"
#include "basegame/script/ui/dialogs/SelectModeDlg.h"
#include "basegame/script/utils/Strings.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/data/KeyCode.h"
#include "sdk/events/EventTrans.h"
#include "sdk/events/SliderEvent.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/ui/WindowUtils.h"
#include "sdk/ui/controls/ButtonEvent.h"

namespace basegame::script::ui::dialogs {

using managers::GameSettingsMgr;
using platform::Event;
using platform::Handler;
using platform::Value;
using puzzleAdventure::tools::Auxx;
using sdk::data::KeyCode;
using sdk::events::SliderEvent;
using sdk::managers::SoundMgr;
using sdk::ui::controls::ButtonEvent;
using sdk::ui::controls::ButtonInscribed;
using sdk::ui::controls::CheckboxBase;
using sdk::ui::controls::SliderBase;

namespace {

// The groups the settings record keeps one value for (the sound entry, the music entry).
constexpr int kSoundTypes[] = {GameSettingsMgr::SND_TYPE_GAME_SOUND, GameSettingsMgr::SND_TYPE_GLOBAL_SOUND,
                               GameSettingsMgr::SND_TYPE_BUTTONS_SOUND};
// These are written together, but loadValues reads back only the game music entry, so a change
// that reached just one type would leave the slider showing a value the other doesn't have. The
// sound group works the same way.
constexpr int kMusicTypes[] = {GameSettingsMgr::SND_TYPE_GAME_MUSIC, GameSettingsMgr::SND_TYPE_GLOBAL_MUSIC};

// Taking the array by reference lets N be deduced, so the group of three and the group of two
// share one function. An id for which SoundMgr has no type is skipped and the rest of the group is
// still set.
template <size_t N>
void setVolume(const int (&types)[N], double volume) {
    for (int id : types)
        if (auto type = SoundMgr::GetInstance().GetSoundType(id)) type->setVolume(volume);
}

// Muting goes through its own setter and leaves the volume alone, so unmuting brings back the
// level the slider shows.
template <size_t N>
void setMuted(const int (&types)[N], bool muted) {
    for (int id : types)
        if (auto type = SoundMgr::GetInstance().GetSoundType(id)) type->setMuted(muted);
}

// The sliders send their position as the data of an EventTrans; an event of another class counts
// as 0.
double sliderValue(Event& event) {
    auto* e = event.as<sdk::events::EventTrans>();
    return e ? e->data().asNumber() : 0;
}

Value buttonParams() { return platform::record({{"eventSoundsList", Auxx::getDefaultButtonEventSoundList()}}); }

}  // namespace

// inGame_ is fixed here and not asked again: it decides whether the difficulty button gets a
// listener, and Destroy relies on the same answer to take it off.
OptionsDlg::OptionsDlg(Content content, Value params, GameWindow& window)
    : GameDialog(std::move(content), std::move(params), needStageScale),
      window_(window),
      inGame_(window.getGame() != nullptr) {
    // Above the running game and its blur.
    if (inGame_ && window.gameLayer()) window.gameLayer()->addChild(this->content());

    // The bubble gets its text but starts hidden, and with the mouse off for it and its children
    // it would not catch the pointer even when shown.
    if (auto bubble = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            this->content()->getChildByName("digDescription"))) {
        bubble->setVisible(false);
        bubble->setMouseEnabled(false);
        bubble->setMouseChildren(false);
        if (auto text = std::dynamic_pointer_cast<platform::TextField>(bubble->getChildByName("txtDescription")))
            sdk::ui::WindowUtils::setText(*text, utils::getString(CONTENT_NAME, "bubble"));
    }

    if (auto version = std::dynamic_pointer_cast<platform::TextField>(this->content()->getChildByName("txtVersion"))) {
        // Starting from true means that a version manager that throws at once leaves the field
        // hidden, as in a release build, and the dialog still opens.
        bool release = true;
        std::string text;
        try {
            auto& versions = managers::GameVersionMgr::GetInstance();
            release = versions.IsBuildTypeRelease();
            if (!release) text = versions.GetVersionString();
        } catch (const std::exception& e) {
            LogError(std::string("No version to show: ") + e.what());
        }
        version->setVisible(!release);
        if (!release) sdk::ui::WindowUtils::setText(*version, text);
    }

    createControls();
    AddInputEventListener(KeyCode::ESCAPE, {}, Handler::of(this, &OptionsDlg::onCloseKey));
    AddInputEventListener(KeyCode::ENTER, {}, Handler::of(this, &OptionsDlg::onCloseKey));
}

// Wraps a named child of the art in a control of class W. A missing child, or a constructor that
// throws, is logged and gives null, so one broken piece of art doesn't stop the dialog; in return
// each user of these members must check for null.
template <class W>
std::shared_ptr<W> OptionsDlg::makeControl(const char* childName, const Value& params) {
    auto clip = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(content()->getChildByName(childName));
    if (!clip) {
        LogError(std::string("Child \"") + childName + "\" was not found.");
        return nullptr;
    }
    try {
        return CreateWindow<W>(Value(clip), params);
    } catch (const std::exception& e) {
        LogError(std::string(childName) + " can't be a control: " + e.what());
        return nullptr;
    }
}

void OptionsDlg::createControls() {
    // A control that could not be made is passed over. Each pair of event type and handler bound
    // here has its counterpart in Destroy, so a new binding needs a new release there as well.
    auto bind = [this](const auto& control, const char* type, void (OptionsDlg::*handler)(Event&)) {
        if (control) AddWindowEventListener(*control, type, Handler::of(this, handler));
    };
    btnClose_ = makeControl<ButtonInscribed>("btnClose", buttonParams());
    bind(btnClose_, ButtonEvent::CLICK, &OptionsDlg::onCloseClick);
    muteBoxes_[ID_SOUND] = makeControl<CheckboxBase>("chbMuteSound", buttonParams());
    bind(muteBoxes_[ID_SOUND], ButtonEvent::CLICK, &OptionsDlg::onMuteSoundClick);
    muteBoxes_[ID_MUSIC] = makeControl<CheckboxBase>("chbMuteMusic", buttonParams());
    bind(muteBoxes_[ID_MUSIC], ButtonEvent::CLICK, &OptionsDlg::onMuteMusicClick);
    Value sliderParams = platform::record({{"direction", "horizontal"}});
    sliders_[ID_SOUND] = makeControl<SliderBase>("sliderSound", sliderParams);
    bind(sliders_[ID_SOUND], SliderEvent::MOVE, &OptionsDlg::onSoundSliderMove);
    bind(sliders_[ID_SOUND], SliderEvent::RELEASE, &OptionsDlg::onSoundSliderRelease);
    sliders_[ID_MUSIC] = makeControl<SliderBase>("sliderMusic", platform::record({{"direction", "horizontal"}}));
    bind(sliders_[ID_MUSIC], SliderEvent::MOVE, &OptionsDlg::onMusicSliderMove);
    bind(sliders_[ID_MUSIC], SliderEvent::RELEASE, &OptionsDlg::onMusicSliderRelease);
    btnSupport_ = makeControl<ButtonInscribed>("btnSupport", buttonParams());
    bind(btnSupport_, ButtonEvent::CLICK, &OptionsDlg::onSupportClick);
    btnTerms_ = makeControl<ButtonInscribed>("btnTerms", buttonParams());
    bind(btnTerms_, ButtonEvent::CLICK, &OptionsDlg::onTermsClick);
    btnPrivacy_ = makeControl<ButtonInscribed>("btnPrivacy", buttonParams());
    bind(btnPrivacy_, ButtonEvent::CLICK, &OptionsDlg::onPrivacyClick);
    // Optional: the desktop's full-screen switch.
    if (content()->getChildByName("chbFullScreen")) {
        // Made only after the child is known to exist, because makeControl would log an error for
        // art that simply has no such box.
        chbFullScreen_ = makeControl<CheckboxBase>("chbFullScreen", buttonParams());
        bind(chbFullScreen_, ButtonEvent::CLICK, &OptionsDlg::onFullScreenClick);
    }

    // Built in both cases, so it can be hidden outside a game; left unbuilt, the art's clip would
    // stay visible.
    btnChangeDifficult_ = makeControl<ButtonInscribed>("btnChangeDifficult", buttonParams());
    if (inGame_) {
        bind(btnChangeDifficult_, ButtonEvent::CLICK, &OptionsDlg::onChangeDifficultClick);
        // During a game Privacy takes its x from Support, so it follows the art; in the menus it
        // moves to the fixed 490 instead.
        if (btnPrivacy_ && btnSupport_) btnPrivacy_->content()->setX(btnSupport_->content()->x());
    } else {
        if (btnPrivacy_) btnPrivacy_->content()->setX(PRIVACY_X_IN_MENU);
        if (btnChangeDifficult_) btnChangeDifficult_->setVisible(false);
    }
}

bool OptionsDlg::isVideoAttached() const { return cutscenePlayer().isVideoAttached(); }

// isVideoAttached is virtual, and a call from the constructor would not reach a subclass's
// override, so the check waits until the object is complete. With a video attached the difficulty
// button is hidden even during a game.
void OptionsDlg::onConstructed() {
    GameDialog::onConstructed();
    if (isVideoAttached() && btnChangeDifficult_) btnChangeDifficult_->setVisible(false);
    loadValues();
    window_.shell().reportGameEvent("logOptionsShown");
}

// Shows the present state without changing it. The ids double as indexes: ID_SOUND (0) picks the
// game sound type for slider 0 and box 0, ID_MUSIC (1) the game music type for slider 1 and box 1.
// If a type is absent, its slider and box keep the state they were built with.
void OptionsDlg::loadValues() {
    auto& sounds = SoundMgr::GetInstance();
    const int shown[] = {GameSettingsMgr::SND_TYPE_GAME_SOUND, GameSettingsMgr::SND_TYPE_GAME_MUSIC};
    for (int id : {ID_SOUND, ID_MUSIC}) {
        auto type = sounds.GetSoundType(shown[id]);
        if (!type) continue;
        if (sliders_[id]) sliders_[id]->setValue(type->volume());
        if (muteBoxes_[id]) muteBoxes_[id]->setChecked(type->muted());
    }
    if (chbFullScreen_) chbFullScreen_->setChecked(GameSettingsMgr::GetInstance().fullscreen());
}

void OptionsDlg::onSoundSliderMove(Event& event) { setVolume(kSoundTypes, sliderValue(event)); }

// The volume is set before the test effect starts, so the player hears the level just chosen.
void OptionsDlg::onSoundSliderRelease(Event& event) {
    setVolume(kSoundTypes, sliderValue(event));
    puzzleAdventure::sound::PlayersMgr::instance().playSound(FX_TEST, 0, 1, GameSettingsMgr::SND_TYPE_GAME_SOUND);
}

void OptionsDlg::onMusicSliderMove(Event& event) { setVolume(kMusicTypes, sliderValue(event)); }

void OptionsDlg::onMusicSliderRelease(Event& event) {
    setVolume(kMusicTypes, sliderValue(event));
    // In the menus the menu music plays on the same type: no test there.
    if (!Auxx::isInGame()) return;
    // The previous test goes first; otherwise releasing the slider twice in a row would lay two
    // copies over each other, with only the second still held in musicTest_ to be stopped.
    stopMusicTest();
    musicTest_ = puzzleAdventure::sound::PlayersMgr::instance().playSound(MUSIC_TEST, 0, 1,
                                                                          GameSettingsMgr::SND_TYPE_GAME_MUSIC);
}

void OptionsDlg::onMuteSoundClick(Event&) {
    if (muteBoxes_[ID_SOUND]) setMuted(kSoundTypes, muteBoxes_[ID_SOUND]->checked());
}

void OptionsDlg::onMuteMusicClick(Event&) {
    if (muteBoxes_[ID_MUSIC]) setMuted(kMusicTypes, muteBoxes_[ID_MUSIC]->checked());
}

void OptionsDlg::onFullScreenClick(Event&) {
    if (chbFullScreen_) GameSettingsMgr::GetInstance().setFullscreen(chbFullScreen_->checked());
}

void OptionsDlg::onSupportClick(Event&) { window_.shell().showPellacordSupport(); }

void OptionsDlg::onTermsClick(Event&) { window_.shell().showPellacordTerms(); }

void OptionsDlg::onPrivacyClick(Event&) { window_.shell().showPellacordPrivacy(); }

void OptionsDlg::onChangeDifficultClick(Event&) {
    // A held modeDialog_ means one is already open, so a second click can't stack another on top.
    if (modeDialog_ || closing_) return;
    try {
        modeDialog_ = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<SelectModeDlg>(
            Value(MODE_SYMBOL), {}, {}, platform::record({{"name", MODE_CONTENT_NAME}}), window_);
    } catch (const std::exception& e) {
        LogError(std::string("Can't open the difficulty dialog: ") + e.what());
        return;
    }
    // Unwatched: the answer comes while the stack keeps this dialog disabled.
    AddWindowEventListener(*modeDialog_, CLOSE_MODE, Handler::of(this, &OptionsDlg::onModeClosed), false);
    // Hidden only once the other dialog exists and is being listened to: if its creation throws,
    // the function has returned and the options stay on screen.
    setVisible(false);
}

// The listener is removed and the options shown again before the answer is looked at, so a cancel
// or an unknown mode also brings the dialog back. Dropping modeDialog_ during its own event is
// fine because SelectModeDlg::close holds a reference to itself until the dispatch ends.
void OptionsDlg::onModeClosed(Event& event) {
    if (modeDialog_)
        RemoveWindowEventListener(*modeDialog_, CLOSE_MODE, Handler::of(this, &OptionsDlg::onModeClosed), false);
    modeDialog_.reset();
    setVisible(true);
    auto* answer = event.as<sdk::events::EventTrans>();
    if (!answer || answer->data().isNone()) return;
    double number = answer->data().asNumber();
    // The answer travels as text: a mode numbered 2 arrives as "2", is read as 2.0 and is passed
    // on as the unsigned 2. Text that gives no number, or a number isValidMode refuses, leaves
    // mode and save untouched.
    if (std::isnan(number) || !puzzleAdventure::tools::GameModeMgr::isValidMode(unsigned(number))) {
        LogError("Unknown difficulty \"" + answer->data().asString() + "\"; nothing changes.");
        return;
    }
    unsigned mode = unsigned(number);
    puzzleAdventure::tools::GameModeMgr::instance().setMode(mode);
    // The mode manager is updated first, then the save if there is one, and the event goes out
    // last, so its listeners already find the new mode in both.
    if (auto save = window_.getCurSave()) save->setGameMode(mode);
    if (window_.getGame()) {
        events::GameEvent changed(events::GameEvent::GAME_DIFFICULTY_CHANGED, Value(double(mode)));
        dispatch(changed);
    }
}

// Resetting the handle makes repeated calls harmless, which matters because both close and Destroy
// come through here.
void OptionsDlg::stopMusicTest() {
    if (!musicTest_) return;
    SoundMgr::GetInstance().StopSound(musicTest_);
    musicTest_.reset();
}

void OptionsDlg::onCloseClick(Event&) { close(); }

void OptionsDlg::onCloseKey(platform::KeyboardEvent&) { close(); }

void OptionsDlg::close() {
    // The stack may enable a closing dialog again when one above it goes.
    if (closing_ || destroyed()) return;
    // Set before anything is announced, so a listener of DESTROY_OPTIONS that triggers another
    // close returns at the guard.
    closing_ = true;
    // Removal may drop the last outside reference, and window_ is still needed for storeSettings
    // afterwards, so this copy keeps the object alive to the end of the function.
    auto keep = weak_from_this().lock();
    stopMusicTest();
    sdk::events::EventTrans closingEvent(DESTROY_OPTIONS);
    dispatchEvent(closingEvent);
    RemoveWindow();
    window_.storeSettings();
}

// Listeners come off first, while the controls still exist, then the controls are destroyed, then
// the base is torn down. A second call returns at once.
void OptionsDlg::Destroy() {
    if (destroyed()) return;
    auto keep = weak_from_this().lock();
    stopMusicTest();
    auto release = [this](auto& control, const char* type, void (OptionsDlg::*handler)(Event&)) {
        if (control) RemoveWindowEventListener(*control, type, Handler::of(this, handler));
    };
    release(btnClose_, ButtonEvent::CLICK, &OptionsDlg::onCloseClick);
    release(muteBoxes_[ID_SOUND], ButtonEvent::CLICK, &OptionsDlg::onMuteSoundClick);
    release(muteBoxes_[ID_MUSIC], ButtonEvent::CLICK, &OptionsDlg::onMuteMusicClick);
    release(sliders_[ID_SOUND], SliderEvent::MOVE, &OptionsDlg::onSoundSliderMove);
    release(sliders_[ID_SOUND], SliderEvent::RELEASE, &OptionsDlg::onSoundSliderRelease);
    release(sliders_[ID_MUSIC], SliderEvent::MOVE, &OptionsDlg::onMusicSliderMove);
    release(sliders_[ID_MUSIC], SliderEvent::RELEASE, &OptionsDlg::onMusicSliderRelease);
    release(btnSupport_, ButtonEvent::CLICK, &OptionsDlg::onSupportClick);
    release(btnTerms_, ButtonEvent::CLICK, &OptionsDlg::onTermsClick);
    release(btnPrivacy_, ButtonEvent::CLICK, &OptionsDlg::onPrivacyClick);
    release(chbFullScreen_, ButtonEvent::CLICK, &OptionsDlg::onFullScreenClick);
    // Bound only during a game, hence the same condition here.
    if (inGame_) release(btnChangeDifficult_, ButtonEvent::CLICK, &OptionsDlg::onChangeDifficultClick);
    if (modeDialog_)
        RemoveWindowEventListener(*modeDialog_, CLOSE_MODE, Handler::of(this, &OptionsDlg::onModeClosed), false);
    // Only the reference is let go; unlike the controls below, the difficulty dialog is not
    // destroyed from here.
    modeDialog_.reset();
    RemoveInputEventListener(KeyCode::ESCAPE, {}, Handler::of(this, &OptionsDlg::onCloseKey));
    RemoveInputEventListener(KeyCode::ENTER, {}, Handler::of(this, &OptionsDlg::onCloseKey));
    // Takes the member by reference, so the reset empties the member itself and the accessors
    // return null afterwards.
    auto drop = [](auto& control) {
        if (control) control->Destroy();
        control.reset();
    };
    drop(btnClose_);
    drop(muteBoxes_[ID_SOUND]);
    drop(muteBoxes_[ID_MUSIC]);
    drop(sliders_[ID_SOUND]);
    drop(sliders_[ID_MUSIC]);
    drop(btnChangeDifficult_);
    drop(chbFullScreen_);
    drop(btnSupport_);
    drop(btnTerms_);
    drop(btnPrivacy_);
    GameDialog::Destroy();
    // Sent last, on the global dispatcher, so whoever reacts finds the dialog already torn down.
    events::GameEvent closed(events::GameEvent::MENU_POPUP_CLOSED);
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(closed);
}

}  // namespace basegame::script::ui::dialogs
