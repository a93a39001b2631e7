/*
 * Carries the player from the start screen to the profile list or into a game, driven by two bus
 * requests and the closing events of the dialogs they open. A game start runs from onStartGame,
 * through the difficulty dialog if needed, to leaveMenu and at last onStartScreenRemoved. Each
 * dialog is held by a shared pointer from opening to closing, and that pointer or a flag blocks a
 * second copy. The order of listening before closing matters, since the next step hangs on the
 * window's removal event.
 */
#include "basegame/script/ScreenFlowStandIn.h"

#include "GameContainer.h"
#include "basegame/script/events/GameContainerEvent.h"
#include "basegame/script/managers/GameSettingsMgr.h"
#include "basegame/script/managers/GameUsersMgr.h"
#include "basegame/script/ui/dialogs/SelectModeDlg.h"
#include "basegame/script/ui/dialogs/SelectUserDlg.h"
#include "basegame/script/ui/dialogs/StartScreen.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"
#include "sdk/core/ArgumentError.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/utils/CommonUtils.h"

namespace basegame::script {

using events::GameContainerEvent;
using platform::Handler;
using platform::Value;
using sdk::events::WindowEvent;
using sdk::managers::GlobalEventMgr;

ScreenFlowStandIn::ScreenFlowStandIn(GameContainer& window) : window_(window) {
    GlobalEventMgr& bus = GlobalEventMgr::GetInstance();
    bus.addEventListener(GameContainerEvent::SHOW_CHANGE_USER, Handler::of(this, &ScreenFlowStandIn::onShowChangeUser));
    bus.addEventListener(GameContainerEvent::GAME_START, Handler::of(this, &ScreenFlowStandIn::onStartGame));
}

// Handlers are bound to this object, so each one registered on the bus or on a dialog still open
// is taken off here. A handler is removed by building it again from the same object and method.
ScreenFlowStandIn::~ScreenFlowStandIn() {
    GlobalEventMgr& bus = GlobalEventMgr::GetInstance();
    bus.removeEventListener(GameContainerEvent::SHOW_CHANGE_USER,
                            Handler::of(this, &ScreenFlowStandIn::onShowChangeUser));
    bus.removeEventListener(GameContainerEvent::GAME_START, Handler::of(this, &ScreenFlowStandIn::onStartGame));
    if (changeUserDlg_)
        changeUserDlg_->removeEventListener(WindowEvent::REMOVE,
                                            Handler::of(this, &ScreenFlowStandIn::onChangeUserClosed));
    if (selectModeDlg_)
        selectModeDlg_->removeEventListener(WindowEvent::REMOVE,
                                            Handler::of(this, &ScreenFlowStandIn::onSelectModeClosed));
}

void ScreenFlowStandIn::onShowChangeUser(platform::Event&) {
    if (bChangeUserDlgShown) return;
    try {
        changeUserDlg_ = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<ui::dialogs::SelectUserDlg>(
            Value(ui::dialogs::SelectUserDlg::SYMBOL), platform::record({{"closeOnUserAdded", true}}), {},
            platform::record({{"name", ui::dialogs::SelectUserDlg::CONTENT_NAME}}));
    } catch (const sdk::core::ArgumentError& e) {
        LogError(std::string("The profile list can't open: ") + e.what());
        return;
    }
    // Set only after the dialog was created: a failed creation returns earlier with the flag still
    // false, so a later request can try again.
    bChangeUserDlgShown = true;
    changeUserDlg_->addEventListener(WindowEvent::REMOVE, Handler::of(this, &ScreenFlowStandIn::onChangeUserClosed));
}

// The listener comes off before the pointer is dropped, and the flag is cleared before the menu is
// touched, so a new request can be accepted from then on.
void ScreenFlowStandIn::onChangeUserClosed(platform::Event&) {
    if (changeUserDlg_)
        changeUserDlg_->removeEventListener(WindowEvent::REMOVE,
                                            Handler::of(this, &ScreenFlowStandIn::onChangeUserClosed));
    changeUserDlg_.reset();
    bChangeUserDlgShown = false;
    ui::dialogs::StartScreen* menu = window_.getStartScreen();
    if (!menu) {
        window_.createStartScreen();
        return;
    }
    menu->UpdatePlayerNameDisplay();
    if (menu->content()) menu->content()->setVisible(true);
}

void ScreenFlowStandIn::onStartGame(platform::Event&) {
    auto& settings = managers::GameSettingsMgr::GetInstance();
    // Both flags are reset before anything else, so that a start from the menu doesn't inherit
    // free mode or the extra game from an earlier session.
    settings.isFreeMode = false;
    settings.isExtraGame = false;
    puzzleAdventure::tools::UniqueIDGenerator::clearIds();
    // This temporary record is loaded just to learn whether the profile has played before; it goes
    // away when the method returns.
    puzzleAdventure::data::FullSave record(puzzleAdventure::data::FullSave::MODE_ONLY_NAME);
    record.load();
    if (!record.isFirstTimePlayed()) {
        sdk::managers::SoundMgr::GetInstance().PlaySound(ui::dialogs::SelectModeDlg::CHOICE_SOUND, 0, 1,
                                                         managers::GameSettingsMgr::SND_TYPE_GAME_SOUND);
        leaveMenu();
        return;
    }
    // A second start request while the difficulty dialog is open is ignored, because the pointer
    // is reset only when that dialog closes.
    if (selectModeDlg_) return;
    try {
        selectModeDlg_ = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<ui::dialogs::SelectModeDlg>(
            Value(ui::dialogs::SelectModeDlg::SYMBOL), platform::record({{"closeOnModeSelected", true}}), {},
            platform::record({{"name", ui::dialogs::SelectModeDlg::CONTENT_NAME}}));
    } catch (const sdk::core::ArgumentError& e) {
        LogError(std::string("The difficulty dialog can't open: ") + e.what());
        return;
    }
    selectModeDlg_->addEventListener(WindowEvent::REMOVE, Handler::of(this, &ScreenFlowStandIn::onSelectModeClosed));
}

// The dialog's answer travels in the removal event's data. A record with mode 3 sets mode 3 and
// leaves the menu, and mode 0 counts as a real choice too, because the test is for a missing value
// and not for zero.
void ScreenFlowStandIn::onSelectModeClosed(platform::Event& event) {
    if (selectModeDlg_)
        selectModeDlg_->removeEventListener(WindowEvent::REMOVE,
                                            Handler::of(this, &ScreenFlowStandIn::onSelectModeClosed));
    selectModeDlg_.reset();
    Value result = static_cast<WindowEvent&>(event).data();
    Value mode = sdk::utils::CommonUtils::getFieldSafe(result, "mode");
    if (mode.isNone()) return;  // cancelled: the menu stays
    puzzleAdventure::tools::GameModeMgr::instance().setMode(static_cast<unsigned>(mode.asNumber(0)));
    leaveMenu();
}

// Raises bStartGame, which tells onStartScreenRemoved that the removal belongs to a game start.
// With no start screen there is no removal to wait for, so the handler is called directly with a
// dummy event, whose content it doesn't read.
void ScreenFlowStandIn::leaveMenu() {
    bStartGame = true;
    ui::dialogs::StartScreen* menu = window_.getStartScreen();
    if (!menu) {
        platform::Event gone("none");
        onStartScreenRemoved(gone);
        return;
    }
    // Listening has to come before RemoveWindow(), or a removal event sent during that call would
    // be missed and the start would stall.
    menu->addEventListener(WindowEvent::REMOVE, Handler::of(this, &ScreenFlowStandIn::onStartScreenRemoved));
    menu->RemoveWindow();
}

void ScreenFlowStandIn::onStartScreenRemoved(platform::Event&) {
    if (!bStartGame) return;
    // Lowering the flag at once makes one start request lead to one start, even if the handler
    // runs again.
    bStartGame = false;
    // The delayed call captures a raw this, so it first checks the lifetime watch and does nothing
    // if this object died in the meantime.
    platform::callLater(1, [this, alive = lifetime().watch()] {
        if (alive.expired()) return;
        const auto* user = managers::GameUsersMgr::GetInstance().getUserData();
        Log("game start: profile \"" + (user ? user->name : std::string()) + "\", mode " +
            std::to_string(puzzleAdventure::tools::GameModeMgr::instance().mode()) +
            "; the game phase is not built yet");
    });
}

}  // namespace basegame::script
