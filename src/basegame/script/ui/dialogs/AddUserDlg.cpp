/*
 * Asks for a new player's name and hands it back as the window's result. The constructor puts a
 * native input in the place of the art's text field. A click on OK and the window's Enter key lead
 * straight to okAction, while Enter released in the input gets there through a delayed click on
 * the same button. okAction then refuses the name, shows a box when it is taken, or closes by way
 * of finish, with a closing animation if there is one. The flags closingAnimation_ and
 * listeningKeys_ and the call id validation_ keep these paths from overlapping, and Destroy reads
 * them to know what to undo.
 */
#include "basegame/script/ui/dialogs/AddUserDlg.h"

#include "basegame/script/AppShell.h"
#include "basegame/script/GameWindow.h"
#include "basegame/script/managers/GameDialogMgr.h"
#include "basegame/script/managers/GameSettingsMgr.h"
#include "basegame/script/managers/GameUsersMgr.h"
#include "basegame/script/ui/dialogs/ConfirmDlg.h"
#include "basegame/script/ui/dialogs/StringHelper.h"
#include "basegame/script/utils/Strings.h"
#include "platform/app/CursorBackend.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/SoundConstants.h"
#include "sdk/data/KeyCode.h"
#include "sdk/events/EventTrans.h"
#include "sdk/events/PlayerStateEvent.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/AnimationMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/utils/CommonUtils.h"

namespace basegame::script::ui::dialogs {

using managers::GameUsersMgr;
using platform::Handler;
using platform::Value;
using sdk::data::KeyCode;
using sdk::ui::controls::ButtonEvent;
using sdk::ui::controls::NativeText;

AddUserDlg::AddUserDlg(Content content, Value params, GameWindow& window)
    : GameDialog(std::move(content), params, true), window_(window) {
    // Also decides, in okAction, whether the closing animation may play.
    hasStartupAnimation = sdk::utils::CommonUtils::getFieldSafe(params, "hasStartupAnimation").truthy();
    // One set of characters serves twice: as the input's typing filter and in the final check of
    // isValidName.
    restrict_ = utils::getString("AddUserDlg", "restrictChars");

    txtUserNameInput = std::make_shared<NativeText>(1);
    txtUserNameInput->setName(INPUT_NAME);
    auto field = this->content()->getChildByName(INPUT_NAME);
    // Place, width and ground are copied before the field is removed. It has to go because the
    // input bears the same name, and a lookup by INPUT_NAME should find the input.
    if (field) {
        txtUserNameInput->setPosition(field->x(), field->y());
        txtUserNameInput->setWidth(field->width());
        // The input keeps the art's look: a ground only when the art's field has one.
        if (auto text = std::dynamic_pointer_cast<platform::TextField>(field); text && text->background())
            txtUserNameInput->setBackground(true, text->backgroundColor());
        this->content()->removeChild(field.get());
    } else {
        LogError(std::string("The dialog has no field \"") + INPUT_NAME + "\"; the input stands at its origin.");
        txtUserNameInput->setWidth(300);
    }
    txtUserNameInput->setFontFamily("Arial");
    txtUserNameInput->setFontSize(28);
    txtUserNameInput->setColor(0xFFFFFF);
    txtUserNameInput->setTextAlign("center");
    txtUserNameInput->setReturnKeyLabel("done");
    txtUserNameInput->setAutoCorrect(false);
    // The default name goes in before the CHANGE listener is added, so it doesn't reach
    // onTextChange and its typing sound.
    txtUserNameInput->setText(utils::getString("AddUserDlg", "txtUserNameInput"));
    txtUserNameInput->setRestrict(restrict_);
    txtUserNameInput->setMaxChars(MAX_NAME_LENGTH);
    this->content()->addChild(txtUserNameInput);
    txtUserNameInput->addEventListener(platform::Event::CHANGE, Handler::of(this, &AddUserDlg::onTextChange));
    txtUserNameInput->addEventListener(platform::KeyboardEvent::KEY_UP, Handler::of(this, &AddUserDlg::onInputKeyUp));
    // Tells whether the KEY_UP listener is on. Whoever adds or removes that listener has to change
    // this flag with it.
    listeningKeys_ = true;

    btnOK = createButton("btnOK", true);
    if (btnOK) AddWindowEventListener(*btnOK, ButtonEvent::CLICK, Handler::of(this, &AddUserDlg::onOKClick));
    // Added even when the art has no OK button; okAction then returns at once.
    AddInputEventListener(KeyCode::ENTER, {}, Handler::of(this, &AddUserDlg::onEnterKey));
    btnCancel = createButton("btnCancel", true);
    // Escape is tied to the cancel button: a dialog without that button can't be cancelled by key
    // either.
    if (btnCancel) {
        AddWindowEventListener(*btnCancel, ButtonEvent::CLICK, Handler::of(this, &AddUserDlg::onCancelClick));
        AddInputEventListener(KeyCode::ESCAPE, {}, Handler::of(this, &AddUserDlg::onEscapeKey));
    }
    // Needed once by hand, since the default text was set before anyone listened for changes.
    updateOkState();
    // Sent last, with the controls and listeners in place. The text is not selected yet; that
    // follows in completeCreation.
    sdk::events::EventTrans created(ADD_USER_DIALOG_CREATED);
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(created);
}

// Expects a name already trimmed. An empty one fails, and one of exactly MAX_NAME_LENGTH still
// passes.
bool AddUserDlg::isValidName(const std::string& trimmed, const std::string& restrict) {
    // Counted in characters: a byte outside ASCII is refused anyway.
    return !trimmed.empty() && trimmed.size() <= static_cast<size_t>(MAX_NAME_LENGTH) &&
           StringHelper::isAllowed(trimmed, restrict);
}

// The base finishes its own part first, then the input gets the selection and the focus.
void AddUserDlg::completeCreation() {
    GameDialog::completeCreation();
    setUserNameSelected();
}

void AddUserDlg::setUserNameSelected() {
    if (!txtUserNameInput) return;
    // The whole text selected, caret at its end: typing replaces the default name or the refused one.
    int end = static_cast<int>(txtUserNameInput->nativeInput().field()->length());
    txtUserNameInput->selectRange(0, end);
    txtUserNameInput->assignFocus();
}

// Looks only for something other than spaces: "   " trims to nothing and disables OK. An enabled
// button therefore doesn't mean a valid name; okAction checks the rest.
void AddUserDlg::updateOkState() {
    if (!btnOK || !txtUserNameInput) return;
    btnOK->setEnabled(!StringHelper::trim(txtUserNameInput->text(), " ").empty());
}

void AddUserDlg::onTextChange(platform::Event&) {
    updateOkState();
    puzzleAdventure::sound::PlayersMgr::instance().playSound(puzzleAdventure::tools::SoundConstants::SND4);
}

// Enter may come with either of two key codes, and both count. Other keys are just logged.
void AddUserDlg::onInputKeyUp(platform::KeyboardEvent& event) {
    window_.shell().logConsoleMessage("native key: keyUp " + std::to_string(event.keyCode));
    if (event.keyCode != KeyCode::ENTER && event.keyCode != KEY_NATIVE_ENTER) return;
    if (validation_) return;  // a second Enter within the delay confirms nothing more
    // The id marks a confirmation as pending and lets Destroy cancel it; the lifetime guards the
    // captured this.
    validation_ = platform::callLater(
        VALIDATION_DELAY_MS, [this] { onValidate(); }, lifetime());
}

void AddUserDlg::onValidate() {
    // Cleared first, so that Enter works again if the name turns out to be refused or taken.
    validation_ = 0;
    Log("onValidate");
    if (!btnOK) return;
    // Goes through the button, so this takes the same path as a real click and ends in onOKClick.
    ButtonEvent click(ButtonEvent::CLICK);
    btnOK->dispatchEvent(click);
}

void AddUserDlg::onOKClick(platform::Event&) { okAction(); }

void AddUserDlg::onEnterKey(platform::KeyboardEvent&) { okAction(); }

// One press of Enter can get here twice, from the window's key listener and from the delayed
// click. If the first has started the close, closingAnimation_ or the hide state stops the second.
void AddUserDlg::okAction() {
    if (!btnOK || !btnOK->enabled() || !txtUserNameInput || closingAnimation_ || state() == STATE_HIDE) return;
    window_.shell().logConsoleMessage("onOKClick");
    // Trimmed as in updateOkState and finish, so the name checked here is the name handed back: "
    // Ann " becomes "Ann".
    std::string name = StringHelper::trim(txtUserNameInput->text(), " ");
    // Checked again here: a text set other than by typing has not been through the input's rules.
    if (!isValidName(name, restrict_)) {
        // The dialog stays open with the text untouched; the refusal shows only in the log.
        Log("The name \"" + name + "\" is refused.");
        return;
    }
    // While the box is up the input is hidden and its key listener is off, so a key released there
    // can't schedule another confirmation. restoreInput undoes both.
    if (GameUsersMgr::GetInstance().IsUserExist(name)) {
        txtUserNameInput->setVisible(false);
        if (listeningKeys_)
            txtUserNameInput->removeEventListener(platform::KeyboardEvent::KEY_UP,
                                                  Handler::of(this, &AddUserDlg::onInputKeyUp));
        listeningKeys_ = false;
        existsBox_ = managers::GameDialogMgr::GetInstance().CreateConfirmDlgByKey("confirmMessages", "userExists",
                                                                                  Value(ConfirmDlg::TYPE_OK), &window_);
        // The input comes back when the box is removed. With no box there is nothing to wait for,
        // and without the direct call the input would stay hidden.
        if (existsBox_)
            existsBox_->addEventListener(sdk::events::WindowEvent::REMOVE,
                                         Handler::of(this, &AddUserDlg::onUserExistsClosed));
        else restoreInput();
        return;
    }
    // Added together with closingAnimation_, which is how Destroy knows that this listener has to
    // be removed.
    addContextListener(sdk::events::PlayerStateEvent::FOCUS_CHANGE, Handler::of(this, &AddUserDlg::onFocusChange));
    closingAnimation_ = true;
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(content());
    // Content that is no movie clip gives 0 for both frames and so closes without an animation.
    int from = clip ? sdk::managers::AnimationMgr::GetAnimationFrameByLabel(*clip, "start_final_anim") : 0;
    int to = clip ? sdk::managers::AnimationMgr::GetAnimationFrameByLabel(*clip, "end_final_anim") : 0;
    // The animation needs the start parameter and both labels; if one is missing, the name is
    // handed back at once.
    if (!hasStartupAnimation || from <= 0 || to <= 0) {
        finish();
        return;
    }
    platform::cursorBackend().setPointerVisible(false);
    // Plays just the stretch between the labels: frames 30 and 45 give "30..45".
    sdk::managers::AnimationMgr::GetInstance().Play(
        clip, platform::record({{"frames", std::to_string(from) + ".." + std::to_string(to)}, {"fps", 25}}),
        [this, alive = lifetime().watch()](const auto&) {
            // The watch is tested before destroyed(), because the dialog itself may be gone when
            // the animation ends, and then this must not be touched.
            if (!alive.expired() && !destroyed()) finish();
        });
}

void AddUserDlg::onFocusChange(platform::Event& event) {
    // The closing animation waits while the application is inactive.
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(content());
    // Content that isn't animating has nothing to pause or resume.
    if (!clip || !sdk::managers::AnimationMgr::IsAnimation(*clip)) return;
    // The cast is unchecked, so this handler may be added only for events sent as EventTrans.
    // Truthy data means active, which resumes the clip.
    bool active = static_cast<sdk::events::EventTrans&>(event).data().truthy();
    sdk::managers::AnimationMgr::GetInstance().Pause(clip, !active);
}

// The input must still exist here, which holds until Destroy; without it the name would come back
// empty. Cancelling passes no record at all.
void AddUserDlg::finish() {
    std::string name = txtUserNameInput ? StringHelper::trim(txtUserNameInput->text(), " ") : std::string();
    RemoveWindow(platform::record({{"name", name}}));
}

// The box is let go before the input returns, so a later Destroy finds nothing of it to detach.
void AddUserDlg::onUserExistsClosed(platform::Event&) {
    if (existsBox_)
        existsBox_->removeEventListener(sdk::events::WindowEvent::REMOVE,
                                        Handler::of(this, &AddUserDlg::onUserExistsClosed));
    existsBox_.reset();
    restoreInput();
}

// Also called directly when no box could be made. The flag keeps the key listener from being added
// a second time, and the taken name ends up selected, ready to be typed over.
void AddUserDlg::restoreInput() {
    if (destroyed() || !txtUserNameInput) return;
    txtUserNameInput->setVisible(true);
    if (!listeningKeys_)
        txtUserNameInput->addEventListener(platform::KeyboardEvent::KEY_UP,
                                           Handler::of(this, &AddUserDlg::onInputKeyUp));
    listeningKeys_ = true;
    setUserNameSelected();
}

// Serves the button and Escape. Once a close has begun, a cancel is ignored and
// ADD_USER_DIALOG_CANCELED isn't sent, so an accepted name can't also be reported as cancelled.
void AddUserDlg::onCancelClick(platform::Event&) {
    window_.shell().logConsoleMessage("onCancelClick");
    if (closingAnimation_ || state() == STATE_HIDE) return;
    RemoveWindow();
    sdk::events::EventTrans canceled(ADD_USER_DIALOG_CANCELED);
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(canceled);
}

void AddUserDlg::onEscapeKey(platform::KeyboardEvent& event) { onCancelClick(event); }

// Undoes the constructor and whatever state the dialog was closed in, each removal under the same
// condition as its addition. keep holds the dialog alive until the base is done.
void AddUserDlg::Destroy() {
    if (destroyed()) return;
    auto keep = weak_from_this().lock();
    // A confirmation still waiting out its delay must not click a button that is about to go.
    if (validation_) platform::cancelCall(validation_);
    validation_ = 0;
    if (btnOK) RemoveWindowEventListener(*btnOK, ButtonEvent::CLICK, Handler::of(this, &AddUserDlg::onOKClick));
    RemoveInputEventListener(KeyCode::ENTER, {}, Handler::of(this, &AddUserDlg::onEnterKey));
    if (btnCancel) {
        RemoveWindowEventListener(*btnCancel, ButtonEvent::CLICK, Handler::of(this, &AddUserDlg::onCancelClick));
        RemoveInputEventListener(KeyCode::ESCAPE, {}, Handler::of(this, &AddUserDlg::onEscapeKey));
    }
    if (closingAnimation_)
        removeContextListener(sdk::events::PlayerStateEvent::FOCUS_CHANGE,
                              Handler::of(this, &AddUserDlg::onFocusChange));
    // Closed while the box was up: the listener goes, so the box's removal doesn't call back into
    // this dialog.
    if (existsBox_) {
        existsBox_->removeEventListener(sdk::events::WindowEvent::REMOVE,
                                        Handler::of(this, &AddUserDlg::onUserExistsClosed));
        existsBox_.reset();
    }
    // Listeners first, then the input leaves the display list, and the pointer is dropped last. A
    // null txtUserNameInput is what the other methods test for.
    if (txtUserNameInput) {
        txtUserNameInput->removeEventListener(platform::Event::CHANGE, Handler::of(this, &AddUserDlg::onTextChange));
        if (listeningKeys_)
            txtUserNameInput->removeEventListener(platform::KeyboardEvent::KEY_UP,
                                                  Handler::of(this, &AddUserDlg::onInputKeyUp));
        txtUserNameInput->setVisible(false);
        if (txtUserNameInput->parent()) txtUserNameInput->parent()->removeChild(txtUserNameInput.get());
        txtUserNameInput.reset();
    }
    // The loop runs over the addresses of the two members, so reset() empties the members
    // themselves and not copies.
    for (auto* b : {&btnOK, &btnCancel})
        if (*b) {
            (*b)->Destroy();
            b->reset();
        }
    GameDialog::Destroy();
}

}  // namespace basegame::script::ui::dialogs
