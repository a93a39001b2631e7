/*
 * Runs the pause menu as a small state machine around closing_ and exitType_. Button clicks all
 * arrive in onButton, which finds the clicked button by its event target and calls the matching
 * action; Escape goes straight to resume. The two ways out, resume and a confirmed return to the
 * main menu, first set closing_, so later input is ignored while the screen goes away. They also
 * set exitType_ before RemoveWindow, because a listener to the removal may read it. Help, options
 * and forum leave the menu open.
 */
#include "basegame/script/ui/PauseScreen.h"

#include <exception>

#include "basegame/script/AppShell.h"
#include "basegame/script/GameWindow.h"
#include "basegame/script/events/GameContainerEvent.h"
#include "basegame/script/managers/GameDialogMgr.h"
#include "basegame/script/ui/dialogs/ConfirmDlg.h"
#include "basegame/script/ui/dialogs/OptionsDlg.h"
#include "sdk/data/KeyCode.h"
#include "sdk/events/EventTrans.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/ui/controls/ButtonInscribed.h"

namespace basegame::script::ui {

using events::GameContainerEvent;
using platform::Event;
using platform::Handler;
using platform::Value;
using sdk::data::KeyCode;
using sdk::ui::controls::ButtonInscribed;

namespace {
constexpr const char* kButtons[] = {"btnResume", "btnHelp", "btnOptions", "btnFinish", "btnForum"};

void announce(const char* type) {
    GameContainerEvent event(type);
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(event);
}
}  // namespace

PauseScreen::PauseScreen(Content content, Value params, GameWindow& window)
    : GameDialog(std::move(content), params), window_(window) {}

void PauseScreen::onConstructed() {
    GameDialog::onConstructed();
    // A button the art lacks is skipped, so buttons_ can be shorter than kButtons and an index in
    // one is not an index in the other.
    for (const char* name : kButtons) {
        auto button = createButton(name);
        if (!button) continue;
        AddWindowEventListener(*button, sdk::ui::controls::ButtonEvent::CLICK,
                               Handler::of(this, &PauseScreen::onButton));
        buttons_.push_back({name, std::move(button)});
    }
    escape_ = ListenInputEvent(KeyCode::ESCAPE, Value(), [this](Event&) { resume(); });
    // Has to follow the loop above, since layOut places only what is already in buttons_.
    layOut(window_.shell().canShowForum());
    swapContent();
}

void PauseScreen::layOut(bool forum) {
    // The menu's column: four buttons from y 212 on a 470-high background, or five from 192 on 490.
    const double first = forum ? 192 : 212, step = 78;
    if (auto background = content()->getChildByName(BACKGROUND)) background->setHeight(forum ? 490 : 470);
    for (size_t i = 0; i < buttons_.size(); ++i) {
        // The row comes from the position in kButtons, not from i, so a missing button leaves its
        // gap and the others stay in place. For example, btnFinish is row 3: y is 212 + 3 * 78 =
        // 446 without the forum and 192 + 234 = 426 with it.
        size_t row = 0;
        while (row < std::size(kButtons) && buttons_[i].name != kButtons[row]) ++row;
        if (auto display = buttons_[i].button->content()) display->setY(first + step * static_cast<double>(row));
        if (buttons_[i].name == "btnForum") {
            buttons_[i].button->setVisible(forum);
            buttons_[i].button->setEnabled(forum);
        }
    }
}

void PauseScreen::swapContent() { toTopOfGame(content()); }

void PauseScreen::toTopOfGame(const std::shared_ptr<platform::DisplayObjectContainer>& display) {
    if (window_.gameLayer() && display) window_.gameLayer()->addChild(display);
}

void PauseScreen::show(bool force) {
    // Checked before force, so even a forced show is refused once the menu was chosen.
    if (exitType_ == ET_TO_MENU) return;
    // Takes back an unfinished resume: input works again and the exit type returns to "none
    // taken".
    if (force && closing_) {
        closing_ = false;
        exitType_ = -1;
    }
    GameDialog::show(force);
}

void PauseScreen::onButton(Event& event) {
    if (closing_) return;
    for (const Binding& b : buttons_) {
        // currentTarget() is compared as an EventDispatcher pointer, so the button is cast to that
        // same base before the addresses are compared.
        if (static_cast<const platform::EventDispatcher*>(b.button.get()) != event.currentTarget()) continue;
        if (b.name == "btnResume") resume();
        else if (b.name == "btnHelp") announce(GameContainerEvent::SHOW_HELP);
        else if (b.name == "btnOptions") openOptions();
        else if (b.name == "btnFinish") askForMainMenu();
        else if (b.name == "btnForum") window_.shell().showForum();
        // One click belongs to one button, and leaving here avoids walking buttons_ further after
        // an action has run.
        return;
    }
}

void PauseScreen::openOptions() {
    std::shared_ptr<dialogs::OptionsDlg> options;
    try {
        options = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<dialogs::OptionsDlg>(
            Value("mcOptionsDlg"), {}, {}, platform::record({{"name", "OptionsDlg"}}), window_);
    } catch (const std::exception& e) {
        LogError(std::string("The options can't open: ") + e.what());
        return;
    }
    // Hidden only after the options window exists; when creating it throws, the menu stays visible
    // and usable.
    setVisible(false);
    optionsClosed_ = options->listen(dialogs::OptionsDlg::DESTROY_OPTIONS, *this, [this](Event&) { setVisible(true); });
}

void PauseScreen::resume() {
    if (closing_) return;
    // Set before the announcement, so a listener that leads back here finds the screen already
    // closing. During the announcement getExitType() still gives -1.
    closing_ = true;
    announce(GameContainerEvent::RESUME_PAUSE);
    exitType_ = ET_TO_GAME;
    RemoveWindow();
}

void PauseScreen::askForMainMenu() {
    auto box = managers::GameDialogMgr::GetInstance().CreateConfirmDlgByKey(
        "confirmMessages", "confirmReturnToMainMenu", Value("OKCancel"), &window_);
    if (!box) return;
    // The menu itself was raised to the top of the game layer, so the question has to be raised
    // after it to lie above.
    toTopOfGame(box->content());
    box->addEventListener(sdk::events::WindowEvent::REMOVE, Handler::of(this, &PauseScreen::onMainMenuAnswer));
}

void PauseScreen::onMainMenuAnswer(Event& event) {
    auto* removing = dynamic_cast<sdk::events::WindowEvent*>(&event);
    // The answer travels as the data of the box's removal event. Anything but the OK name,
    // including an event of another type, leaves the menu as it was. closing_ is tested too,
    // because Escape can resume the game while the question is open.
    Value answer = removing ? removing->data() : Value();
    if (closing_ || !answer.isString() || answer.stringRef() != dialogs::ConfirmDlg::BTN_OK_NAME) return;
    closing_ = true;
    exitType_ = ET_TO_MENU;
    RemoveWindow();
    // Open dialogs of the running game close themselves on it, before the fade ends.
    announce(GameContainerEvent::CLOSE_GAME);
}

void PauseScreen::Destroy() {
    escape_.reset();
    // A button may already have been destroyed elsewhere, so each is asked first and none is torn
    // down twice.
    for (Binding& b : buttons_)
        if (b.button && !b.button->destroyed()) b.button->Destroy(false);
    buttons_.clear();
    GameDialog::Destroy();
}

}  // namespace basegame::script::ui
