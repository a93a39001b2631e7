/*
 * Runs the extras menu: its plain buttons send a request through the global event manager, while
 * two gated entries, the bonus adventure and the minigames, depend on whether the player has
 * unlocked them. The constructor wires the plain buttons through listen() and the gated pair
 * through makeGated(), which unlock() can run again. At most one message box is open at a time,
 * held in confirm_; while it is set, or once closing_ is, the request buttons do nothing. The
 * bonus adventure starts either through the data passed to close() or, for a replay, through a
 * separate event.
 */
#include "basegame/script/ui/dialogs/ExtrasDlg.h"

#include "basegame/script/AppShell.h"
#include "basegame/script/GameWindow.h"
#include "basegame/script/events/GameContainerEvent.h"
#include "basegame/script/events/GameEvent.h"
#include "basegame/script/managers/GameDialogMgr.h"
#include "basegame/script/managers/GameUsersMgr.h"
#include "basegame/script/managers/GameVersionMgr.h"
#include "basegame/script/ui/dialogs/ConfirmDlg.h"
#include "basegame/script/ui/dialogs/StartScreen.h"
#include "basegame/script/utils/Strings.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "sdk/data/KeyCode.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/ui/controls/ButtonBase.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/ui/controls/ButtonInscribed.h"

namespace basegame::script::ui::dialogs {

using events::GameContainerEvent;
using platform::Event;
using platform::Handler;
using platform::Value;
using puzzleAdventure::tools::Auxx;
using sdk::data::KeyCode;

namespace {
void sendFlow(const char* type) {
    GameContainerEvent e(type);
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(e);
}
// A null root or a missing child is accepted, so art without one of the gated twins needs no
// special case.
void hideChild(const platform::DisplayObjectContainer* root, const char* name) {
    if (!root) return;
    if (auto child = root->getChildByName(name)) child->setVisible(false);
}
}  // namespace

ExtrasDlg::ExtrasDlg(Content content, Value params, GameWindow& window)
    : GameDialog(std::move(content), params, true), window_(window) {
    if (auto* menu = window_.getStartScreen()) menu->enableKeyboardListeners(false);
    if (auto caption = std::dynamic_pointer_cast<platform::TextField>(this->content()->getChildByName("txtCaption")))
        caption->setText(utils::getString(CONTENT_NAME, "DialogTitle"));

    struct Row {
        const char* child;
        const char* request;
    };
    static const Row requests[] = {{"btnExtrasHelp", GameContainerEvent::SHOW_HELP},
                                   {"btnExtrasOptions", GameContainerEvent::SHOW_OPTIONS},
                                   {"btnExtrasCredits", GameContainerEvent::SHOW_CREDITS}};
    // The callbacks keep the bare pointer `request`, so the names in these tables must be strings
    // that live as long as the program.
    for (const Row& row : requests) listen(createButton(row.child), [this, r = row.request] { onButton(r); });
    // The button may be absent from the art, hence the null test here; listen() makes the same
    // test for itself.
    auto forum = createButton("btnForum");
    if (forum && !window_.shell().canShowForum()) {
        forum->setVisible(false);
        forum->setEnabled(false);
    }
    listen(forum, [this] { window_.shell().showForum(); });
    listen(createButton("btnClose"), [this] { close(); });
    escape_ = ListenInputEvent(KeyCode::ESCAPE, {}, [this](Event&) { close(); });
    enter_ = ListenInputEvent(KeyCode::ENTER, {}, [this](Event&) { close(); });

    // Both probes name the profile's stores; the second is skipped once the first says yes.
    makeGated(Auxx::isGameComplete() || Auxx::isExtraSaves());

    static const Row galleries[] = {{"btnAchievements", GameContainerEvent::SHOW_ACHIEVEMENTS},
                                    {"btnConcepts", GameContainerEvent::SHOW_CONCEPTS},
                                    {"btnCollectableItems", GameContainerEvent::SHOW_COLLECTABLE}};
    for (const Row& row : galleries) listen(createButton(row.child), [this, r = row.request] { onButton(r); });

    // The key is bound just in cheat mode; otherwise unlockKey_ stays unconnected and its reset in
    // Destroy() has nothing to undo.
    if (managers::GameVersionMgr::GetInstance().IsCheatMode())
        unlockKey_ = ListenInputEvent(KeyCode::F5, {}, [this](Event&) { unlock(); });
}

ExtrasDlg::~ExtrasDlg() = default;

// Ignores a null button, so the result of createButton() can be passed straight in. The button and
// its click handle are stored together, for Destroy() to release.
void ExtrasDlg::listen(const Button& button, std::function<void()> action) {
    if (!button) return;
    buttons_.push_back(button);
    clicks_.push_back(ListenWindowEvent(*button, sdk::ui::controls::ButtonEvent::CLICK,
                                        [action = std::move(action)](Event&) { action(); }));
}

// Each gated entry has two clips, a live one and a "_dis" twin, and this shows one of the pair and
// wires it. It runs in the constructor and, after unlock(), a second time, so it must cope with
// what the first run has hidden.
void ExtrasDlg::makeGated(bool available, bool highlight) {
    available_ = available;
    const auto* root = content().get();
    if (available) {
        hideChild(root, "btnPlayExtra_dis");
        hideChild(root, "btnMinigames_dis");
        // Needed on the second run: the first, unavailable one has hidden the live clips.
        if (auto* shown = root ? root->getChildByName("btnPlayExtra").get() : nullptr) shown->setVisible(true);
        if (auto* shown = root ? root->getChildByName("btnMinigames").get() : nullptr) shown->setVisible(true);
    } else {
        hideChild(root, "btnPlayExtra");
        hideChild(root, "btnMinigames");
    }
    struct Gated {
        const char* child;
        const char* caption;
        std::function<void()> action;
    };
    // With `available` false the first row is the clip "btnPlayExtra_dis", captioned with the text
    // of "btnPlayExtra", whose click opens the notice. With it true the live clip is used, no
    // caption is set here and the click starts the adventure.
    const Gated rows[] = {
        {available ? "btnPlayExtra" : "btnPlayExtra_dis", available ? nullptr : "btnPlayExtra",
         available ? std::function<void()>([this] { onPlayExtra(); }) : [this] { onUnavailable(); }},
        {available ? "btnMinigames" : "btnMinigames_dis", available ? nullptr : "btnMinigames",
         available ? std::function<void()>([this] { onButton(GameContainerEvent::SHOW_MINIGAMES); })
                   : [this] { onUnavailable(); }},
    };
    for (const Gated& row : rows) {
        auto button = createButton(row.child);
        if (!button) continue;
        if (row.caption) button->setText(utils::getString(CONTENT_NAME, row.caption));
        // The bonus adventure is drawn lit when the menu opens; the developer key leaves it plain.
        if (available && highlight && gated_.empty() && button->clip())
            button->clip()->gotoAndStop(sdk::ui::controls::ButtonBase::LABEL_OVER);
        // Kept apart from buttons_ so that unlock() can replace this pair without touching the
        // other buttons.
        gated_.push_back(button);
        // The action is copied into the callback because `rows` is gone when the method returns.
        gatedClicks_.push_back(ListenWindowEvent(*button, sdk::ui::controls::ButtonEvent::CLICK,
                                                 [action = row.action](Event&) { action(); }));
    }
}

void ExtrasDlg::onButton(const char* request) {
    if (closing_ || confirm_) return;
    sendFlow(request);
}

// Tells the player that the entry is locked. confirm_ blocks the menu's requests until the box is
// removed; if no box could be created it stays empty and the menu remains usable.
void ExtrasDlg::onUnavailable() {
    if (closing_ || confirm_) return;
    confirm_ = managers::GameDialogMgr::GetInstance().CreateConfirmDlgByKey(
        "confirmMessages", "confirmExtraUnavailable", Value(ConfirmDlg::TYPE_OK), &window_);
    if (confirm_)
        confirm_->addEventListener(sdk::events::WindowEvent::REMOVE,
                                   Handler::owned(*this, [this](Event&) { confirm_.reset(); }));
}

// An unfinished bonus adventure starts at once: the menu closes with the data {startExtra: true},
// and acting on it is left to whoever receives the removal. A finished one asks first, as a replay
// rewrites the save.
void ExtrasDlg::onPlayExtra() {
    if (closing_ || confirm_) return;
    if (!Auxx::isExtraGameComplete()) {
        close(platform::record({{"startExtra", true}}));
        return;
    }
    confirm_ = managers::GameDialogMgr::GetInstance().CreateConfirmDlgByKey("confirmMessages", "confirmReplayGame",
                                                                            Value(ConfirmDlg::TYPE_YES_NO), &window_);
    if (confirm_)
        confirm_->addEventListener(sdk::events::WindowEvent::REMOVE,
                                   Handler::owned(*this, [this](Event& e) { onReplayAnswer(e); }));
}

// The event's data is the name that ConfirmDlg closed with. Anything other than "btnYes", such as
// "btnNo" or an event of another type, leaves the menu open.
void ExtrasDlg::onReplayAnswer(Event& e) {
    // Cleared before the answer is read, so the menu accepts clicks again after a No.
    confirm_.reset();
    auto* removing = dynamic_cast<sdk::events::WindowEvent*>(&e);
    if (!removing || removing->data().asString() != ConfirmDlg::BTN_YES_NAME) return;
    // Closes without data, so this path does not also report "startExtra"; the start is requested
    // by the event at the end.
    close();
    auto& users = managers::GameUsersMgr::GetInstance();
    {
        // The braces end the group before EXTRA_GAME_START goes out. With no current user the
        // rewrite is skipped, but the settings are still stored and the start is still requested.
        sdk::managers::SaveMgr::Group together;  // the fresh chapter record and the settings
        if (const auto* user = users.getUserData()) users.RewriteUserSave(user->name, true);
        window_.storeSettings();
    }
    sendFlow(GameContainerEvent::EXTRA_GAME_START);
}

// Swaps the disabled pair for the live one. The click handles go before the buttons they listen
// to, and both lists are emptied so that makeGated() fills them afresh; a second press finds
// available_ set and does nothing.
void ExtrasDlg::unlock() {
    if (available_ || closing_) return;
    gatedClicks_.clear();
    for (auto& button : gated_) button->Destroy();
    gated_.clear();
    makeGated(true, false);
}

// The first call wins: closing_ is set before RemoveWindow(), so a later click or key can't
// replace `data` or remove the window twice.
void ExtrasDlg::close(const Value& data) {
    if (closing_ || destroyed()) return;
    closing_ = true;
    RemoveWindow(data);
}

void ExtrasDlg::Destroy() {
    if (destroyed()) return;
    // Keeps the menu alive while its handles, whose callbacks capture `this`, and its buttons are
    // released.
    auto keep = weak_from_this().lock();
    escape_.reset();
    enter_.reset();
    unlockKey_.reset();
    clicks_.clear();
    gatedClicks_.clear();
    for (auto& button : buttons_) button->Destroy();
    for (auto& button : gated_) button->Destroy();
    buttons_.clear();
    gated_.clear();
    // Sent while the dialog base is still intact, after the menu's own keys and buttons have gone.
    events::GameEvent closed(events::GameEvent::MENU_POPUP_CLOSED);
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(closed);
    GameDialog::Destroy();
}

}  // namespace basegame::script::ui::dialogs
