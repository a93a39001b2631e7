/*
 * Offers the difficulty modes as buttons and reports the choice, or its absence, to whoever opened
 * the dialog. The constructor binds the buttons, and a mode click, Cancel and Escape all end in
 * close(), which removes the window and then dispatches CLOSE_MODE with the mode as text or with
 * no data. Setting the mode is left to the listener.
 */
#include "basegame/script/ui/dialogs/SelectModeDlg.h"

#include "basegame/script/GameWindow.h"
#include "basegame/script/managers/GameSettingsMgr.h"
#include "platform/app/CursorBackend.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/data/KeyCode.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/ui/controls/ButtonEvent.h"

namespace basegame::script::ui::dialogs {

using platform::Handler;
using platform::Value;
using puzzleAdventure::tools::Auxx;
using puzzleAdventure::tools::GameModeMgr;
using sdk::data::KeyCode;
using sdk::ui::controls::ButtonEvent;

SelectModeDlg::SelectModeDlg(Content content, Value params, GameWindow& window)
    : GameDialog(std::move(content), std::move(params), needStageScale) {
    bool inGame = Auxx::isInGame();
    if (inGame && window.gameLayer()) window.gameLayer()->addChild(this->content());
    platform::cursorBackend().setPointerVisible(true);
    const std::pair<const char*, unsigned> modes[] = {{BTN_NAME_CASUAL_MODE, GameModeMgr::GAME_MODE_CASUAL},
                                                      {BTN_NAME_ADVANCED_MODE, GameModeMgr::GAME_MODE_ADVANCED},
                                                      {BTN_NAME_HARDCORE_MODE, GameModeMgr::GAME_MODE_HARDCORE}};
    for (const auto& [name, mode] : modes) {
        auto button = createButton(name);
        if (!button) continue;
        // During a game the mode in force is not offered again.
        bool current = inGame && GameModeMgr::instance().mode() == mode;
        // In a casual game, for example, the casual button is disabled and gets no listener, while
        // the other two stay clickable. Outside a game no mode is held back.
        if (current) button->setEnabled(false);
        else AddWindowEventListener(*button, ButtonEvent::CLICK, Handler::of(this, &SelectModeDlg::onModeClick));
        // The last field notes whether a listener was added, so Destroy removes just those.
        modeButtons_.push_back({button, mode, !current});
    }
    btnCancel_ = createButton(BTN_NAME_CANCEL);
    if (btnCancel_)
        AddWindowEventListener(*btnCancel_, ButtonEvent::CLICK, Handler::of(this, &SelectModeDlg::onCancelClick));
    AddInputEventListener(KeyCode::ESCAPE, {}, Handler::of(this, &SelectModeDlg::onEscapeKey));
}

void SelectModeDlg::onModeClick(platform::Event& event) {
    for (const ModeButton& b : modeButtons_) {
        // The cast compares both sides as EventDispatcher pointers, the type the event's target is
        // matched in.
        if (static_cast<const platform::EventDispatcher*>(b.button.get()) != event.currentTarget()) continue;
        puzzleAdventure::sound::PlayersMgr::instance().playSound(CHOICE_SOUND);
        // The mode goes out in two forms: a record handed to RemoveWindow and text for the
        // CLOSE_MODE event.
        close(platform::record({{"mode", b.mode}}), Value(std::to_string(b.mode)));
        // Leaving at once matters: if the removal runs Destroy, modeButtons_ has been cleared and
        // the loop must not go on.
        return;
    }
}

void SelectModeDlg::onCancelClick(platform::Event&) { close({}, {}); }

void SelectModeDlg::onEscapeKey(platform::KeyboardEvent&) { close({}, {}); }

// The flag lets only the first answer through, so a click followed by Escape can't report twice.
// The window is removed before the event is sent, and the held reference keeps the dialog alive
// for that dispatch.
void SelectModeDlg::close(const Value& data, const Value& closeModeData) {
    if (closing_ || destroyed()) return;
    closing_ = true;
    auto keep = weak_from_this().lock();
    RemoveWindow(data);
    Log(closeModeData.isNone() ? std::string("closeMode without a mode")
                               : "closeMode \"" + closeModeData.asString() + "\"");
    sdk::events::EventTrans closeMode(CLOSE_MODE, closeModeData);
    dispatchEvent(closeMode);
}

// Entries in modeButtons_ are never null, since the constructor skips a button it couldn't create;
// Cancel may be missing and is checked.
void SelectModeDlg::Destroy() {
    if (destroyed()) return;
    auto keep = weak_from_this().lock();
    for (ModeButton& b : modeButtons_) {
        if (b.bound)
            RemoveWindowEventListener(*b.button, ButtonEvent::CLICK, Handler::of(this, &SelectModeDlg::onModeClick));
        b.button->Destroy();
    }
    modeButtons_.clear();
    if (btnCancel_) {
        RemoveWindowEventListener(*btnCancel_, ButtonEvent::CLICK, Handler::of(this, &SelectModeDlg::onCancelClick));
        btnCancel_->Destroy();
        btnCancel_.reset();
    }
    RemoveInputEventListener(KeyCode::ESCAPE, {}, Handler::of(this, &SelectModeDlg::onEscapeKey));
    GameDialog::Destroy();
}

}  // namespace basegame::script::ui::dialogs
