/*
 * Shows the profiles as rows and lets the player pick, add or delete one. Rows carry the profile's
 * name, and the handlers turn that name back into a profile through GameUsersMgr, which holds the
 * real list. Adding and deleting each open a second dialog, kept in addUserDlg_ or deleteBox_, and
 * go on in the handler of its REMOVE event. After a change the rows, the current mark and the
 * buttons are brought in line with the manager first, and then the settings are stored. While the
 * dialog lives, the start screen's Enter key is off; Destroy gives it back.
 */
#include "basegame/script/ui/dialogs/SelectUserDlg.h"

#include "basegame/script/GameWindow.h"
#include "basegame/script/events/GameEvent.h"
#include "basegame/script/managers/GameDialogMgr.h"
#include "basegame/script/managers/GameUsersMgr.h"
#include "basegame/script/ui/dialogs/AddUserDlg.h"
#include "basegame/script/ui/dialogs/ConfirmDlg.h"
#include "basegame/script/ui/dialogs/StartScreen.h"
#include "sdk/core/ArgumentError.h"
#include "sdk/data/KeyCode.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/ui/controls/ListItemBase.h"
#include "sdk/utils/CommonUtils.h"

namespace basegame::script::ui::dialogs {

using managers::GameUsersMgr;
using platform::Handler;
using platform::Value;
using sdk::data::KeyCode;
using sdk::ui::controls::ButtonEvent;

SelectUserDlg::SelectUserDlg(Content content, Value params, GameWindow& window)
    : GameDialog(std::move(content), params, true), window_(window) {
    // The menu also listens to Enter, so without this one key press could pick a profile here and
    // start the game below. The menu may be absent.
    if (auto* menu = window_.getStartScreen()) menu->enableKeyboardListeners(false);
    // The base received a copy of params rather than a moved value because it is read again here.
    closeOnUserAdded = sdk::utils::CommonUtils::getFieldSafe(params, "closeOnUserAdded").truthy();
    btnSelect = createButton("btnClose");
    if (btnSelect) AddWindowEventListener(*btnSelect, ButtonEvent::CLICK, Handler::of(this, &SelectUserDlg::onSelect));
    AddInputEventListener(KeyCode::ENTER, {}, Handler::of(this, &SelectUserDlg::onSelectKey));
    AddInputEventListener(KeyCode::ESCAPE, {}, Handler::of(this, &SelectUserDlg::onSelectKey));
    btnRemoveUser = createButton("btnRemoveUser");
    if (btnRemoveUser) {
        // Off until UpdateCurrentUserName finds that there is a profile to delete.
        btnRemoveUser->setEnabled(false);
        AddWindowEventListener(*btnRemoveUser, ButtonEvent::CLICK, Handler::of(this, &SelectUserDlg::onDeleteClick));
    }
    btnAddUser = createButton("btnAddUser");
    if (btnAddUser)
        AddWindowEventListener(*btnAddUser, ButtonEvent::CLICK, Handler::of(this, &SelectUserDlg::onAddClick));
    if (auto holder =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(this->content()->getChildByName("listUsers"))) {
        try {
            lbUsers = CreateWindow<sdk::ui::controls::ListBoxBase>(
                Value(holder),
                platform::record(
                    {{"scrollParams", platform::record({{"direction", "vertical"}, {"hideDisabled", true}})}}));
        } catch (const sdk::core::ArgumentError& e) {
            LogError(std::string("\"listUsers\" can't be a list: ") + e.what());
        }
    } else {
        LogError("The dialog has no list \"listUsers\".");
    }
}

void SelectUserDlg::onConstructed() {
    GameDialog::onConstructed();
    // Once on the stack, so that the name dialog opens above the list.
    Value names = GameUsersMgr::GetInstance().getUsersList(GameUsersMgr::FLD_NAME);
    // With no profile there are no rows to make. The name dialog opens at once, and the first row
    // comes from onAddUserDlgClosed.
    if (names.list()->size() == 0) {
        CreateAddUserDlg();
        return;
    }
    for (const Value& name : names.list()->items()) appendRow(name.asString());
    UpdateCurrentUserName();
    UpdateAddUserBtnState();
}

// The name is the row's value, and it is the key by which selection, deletion and the current mark
// find the profile again.
void SelectUserDlg::appendRow(const std::string& name) {
    if (!lbUsers || !lbUsers->GetListWindow()) return;
    try {
        lbUsers->GetListWindow()->AddItem(Value(ROW_SYMBOL), platform::record({{"itemValue", name}}));
    } catch (const sdk::core::ArgumentError& e) {
        LogError(std::string("A profile row can't be made: ") + e.what());
    }
}

void SelectUserDlg::show(bool force) {
    if (GameUsersMgr::GetInstance().usersCount() == 0) {
        if (content()) content()->setAlpha(0);
        return;
    }
    GameDialog::show(force);
}

void SelectUserDlg::hide(bool remove, const Value& data, bool removeContentFromStage) {
    // Stepping aside for the name dialog with no profile just turns visibility off. A removal
    // still takes the base path, which closes the window.
    if (GameUsersMgr::GetInstance().usersCount() == 0 && !remove) {
        setVisible(false);
        return;
    }
    GameDialog::hide(remove, data, removeContentFromStage);
}

void SelectUserDlg::UpdateCurrentUserName() {
    if (!lbUsers) return;
    auto& rows = *lbUsers->GetListWindow();
    // The old mark is cleared first, so that no row stays highlighted when there is no current
    // profile or no row bears its name.
    rows.setCurrentItemIndex(-1);
    GameUsersMgr& users = GameUsersMgr::GetInstance();
    if (btnRemoveUser) btnRemoveUser->setEnabled(users.usersCount() > 0);
    const auto* current = users.getUserData();
    if (!current) return;
    // Rows are matched by name, not by profile index. With rows "Ann" and "Bob" and Bob current,
    // row 1 is marked and scrolled into view.
    for (int i = 0; i < rows.length(); ++i) {
        auto row = std::dynamic_pointer_cast<sdk::ui::controls::ListItemBase>(rows.GetItem(i));
        if (row && row->GetValue().asString() == current->name) {
            rows.setCurrentItemIndex(i);
            rows.ShowItem(i);
            return;
        }
    }
}

void SelectUserDlg::UpdateAddUserBtnState() {
    if (btnAddUser) btnAddUser->setEnabled(GameUsersMgr::GetInstance().canAddUser());
}

void SelectUserDlg::CreateAddUserDlg() {
    // Cancel is offered just when there is a profile to go back to.
    bool withCancel = GameUsersMgr::GetInstance().usersCount() > 0;
    try {
        addUserDlg_ = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<AddUserDlg>(
            Value(withCancel ? AddUserDlg::SYMBOL_OK_CANCEL : AddUserDlg::SYMBOL_OK),
            platform::record({{"hasStartupAnimation", false}}), {},
            platform::record({{"name", AddUserDlg::CONTENT_NAME}}), window_);
    } catch (const sdk::core::ArgumentError& e) {
        LogError(std::string("The name dialog can't open: ") + e.what());
        // Returning before hide keeps the list on screen when the name dialog could not be made.
        return;
    }
    addUserDlg_->addEventListener(sdk::events::WindowEvent::REMOVE,
                                  Handler::of(this, &SelectUserDlg::onAddUserDlgClosed));
    // remove is false, so the list stays on the dialog stack and onAddUserDlgClosed can show it
    // again.
    hide(false);
}

void SelectUserDlg::onSelectKey(platform::KeyboardEvent& event) { onSelect(event); }

void SelectUserDlg::onSelect(platform::Event&) {
    // The state test drops a second click or key press while the dialog is already fading out.
    if (!lbUsers || state() == STATE_HIDE) return;
    auto row = std::dynamic_pointer_cast<sdk::ui::controls::ListItemBase>(lbUsers->GetListWindow()->currentItem());
    if (!row) return;
    GameUsersMgr& users = GameUsersMgr::GetInstance();
    // The row's name is turned into the id that setCurrent takes. This comes before storeSettings,
    // so the stored record has the new choice.
    users.setCurrent(users.GetUserId(row->GetValue().asString()));
    storeSettings();
    RemoveWindow(Value(REMOVED_CLOSED));
}

void SelectUserDlg::onDeleteClick(platform::Event&) {
    // One confirmation at a time: deleteBox_ stays set until its REMOVE event arrives.
    if (deleteBox_) return;
    deleteBox_ = managers::GameDialogMgr::GetInstance().CreateConfirmDlgByKey(
        "confirmMessages", "confirmUserDeletion", Value(ConfirmDlg::TYPE_OK_CANCEL), &window_);
    if (deleteBox_)
        deleteBox_->addEventListener(sdk::events::WindowEvent::REMOVE,
                                     Handler::of(this, &SelectUserDlg::onDeleteConfirmClosed));
}

void SelectUserDlg::onDeleteConfirmClosed(platform::Event& event) {
    if (deleteBox_)
        deleteBox_->removeEventListener(sdk::events::WindowEvent::REMOVE,
                                        Handler::of(this, &SelectUserDlg::onDeleteConfirmClosed));
    // Released before the answer is looked at, so that Delete can open a new box whatever the
    // answer was.
    deleteBox_.reset();
    if (destroyed() || !lbUsers) return;
    auto& removing = static_cast<sdk::events::WindowEvent&>(event);
    auto& rows = *lbUsers->GetListWindow();
    auto row = std::dynamic_pointer_cast<sdk::ui::controls::ListItemBase>(rows.currentItem());
    // An answer other than OK changes nothing, and so does OK with no row selected.
    if (removing.data().asString() != ConfirmDlg::BTN_OK_NAME || !row) return;
    GameUsersMgr& users = GameUsersMgr::GetInstance();
    // The profile goes first because its name is read from the row, which the next call removes.
    users.RemoveUser(row->GetValue().asString());
    rows.RemoveItems(Value(rows.currentItemIndex()), 1);
    bool any = users.usersCount() > 0;
    if (any) {
        UpdateCurrentUserName();
        UpdateAddUserBtnState();
    } else {
        // The last profile is gone, so the name dialog opens without Cancel. Select and Delete go
        // off below; onAddUserDlgClosed turns them on again after the first addition.
        CreateAddUserDlg();
    }
    storeSettings();
    if (btnSelect) btnSelect->setEnabled(any);
    if (btnRemoveUser) btnRemoveUser->setEnabled(any);
}

void SelectUserDlg::onAddClick(platform::Event&) { CreateAddUserDlg(); }

void SelectUserDlg::onAddUserDlgClosed(platform::Event& event) {
    if (addUserDlg_)
        addUserDlg_->removeEventListener(sdk::events::WindowEvent::REMOVE,
                                         Handler::of(this, &SelectUserDlg::onAddUserDlgClosed));
    addUserDlg_.reset();
    if (destroyed()) return;
    Value result = static_cast<sdk::events::WindowEvent&>(event).data();
    std::string name = sdk::utils::CommonUtils::getFieldSafe(result, "name").asString();
    // No name means the dialog was cancelled, so the hidden list comes back.
    if (name.empty()) {
        show(true);
        return;
    }
    // A result without gameMode counts as mode 0.
    unsigned mode = static_cast<unsigned>(sdk::utils::CommonUtils::getFieldSafe(result, "gameMode", 0).asNumber(0));
    GameUsersMgr& users = GameUsersMgr::GetInstance();
    // Lives to the end of the method, so storeSettings below falls into the same group as AddUser.
    sdk::managers::SaveMgr::Group together;  // the new profile and the list that names it
    if (!users.AddUser(name, mode)) {
        LogError("The profile \"" + name + "\" was not added: the list is full.");
        show(true);
        return;
    }
    appendRow(name);
    // The new profile is taken to be the last: with three before it the count is now 4, and index
    // 3 becomes current. UpdateCurrentUserName must follow both this and appendRow, as it looks
    // for a row with the current name.
    users.setCurrent(static_cast<int>(users.usersCount()) - 1);
    UpdateCurrentUserName();
    UpdateAddUserBtnState();
    // A count of 1 means the list was empty before, and deleting the last profile had switched
    // Select off.
    if (users.usersCount() == 1 && btnSelect) btnSelect->setEnabled(true);
    storeSettings();
    if (closeOnUserAdded) RemoveWindow(Value(REMOVED_USER_ADDED));
}

void SelectUserDlg::storeSettings() { window_.storeSettings(); }

void SelectUserDlg::Destroy() {
    if (destroyed()) return;
    // Holds the object until the end of the method, since removing listeners and windows may drop
    // other references to it.
    auto keep = weak_from_this().lock();
    RemoveInputEventListener(KeyCode::ENTER, {}, Handler::of(this, &SelectUserDlg::onSelectKey));
    RemoveInputEventListener(KeyCode::ESCAPE, {}, Handler::of(this, &SelectUserDlg::onSelectKey));
    if (btnSelect)
        RemoveWindowEventListener(*btnSelect, ButtonEvent::CLICK, Handler::of(this, &SelectUserDlg::onSelect));
    if (btnRemoveUser)
        RemoveWindowEventListener(*btnRemoveUser, ButtonEvent::CLICK, Handler::of(this, &SelectUserDlg::onDeleteClick));
    if (btnAddUser)
        RemoveWindowEventListener(*btnAddUser, ButtonEvent::CLICK, Handler::of(this, &SelectUserDlg::onAddClick));
    for (auto* b : {&btnSelect, &btnRemoveUser, &btnAddUser})
        if (*b) {
            (*b)->Destroy();
            b->reset();
        }
    if (lbUsers) {
        lbUsers->Destroy();
        lbUsers.reset();
    }
    // The name dialog and the confirmation may outlive this window. Their REMOVE listeners must
    // go, or their closing would call into a destroyed object.
    if (addUserDlg_) {
        addUserDlg_->removeEventListener(sdk::events::WindowEvent::REMOVE,
                                         Handler::of(this, &SelectUserDlg::onAddUserDlgClosed));
        addUserDlg_.reset();
    }
    if (deleteBox_) {
        deleteBox_->removeEventListener(sdk::events::WindowEvent::REMOVE,
                                        Handler::of(this, &SelectUserDlg::onDeleteConfirmClosed));
        deleteBox_.reset();
    }
    // The start screen answers this event by starting the ads it stopped when the profile list was
    // asked for.
    events::GameEvent closed(events::GameEvent::MENU_POPUP_CLOSED);
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(closed);
    GameDialog::Destroy();
    // Enter goes back to the menu as the last step, once this dialog no longer takes keys. The
    // menu may be gone by now, hence the test.
    if (auto* menu = window_.getStartScreen()) menu->enableKeyboardListeners(true);
}

}  // namespace basegame::script::ui::dialogs
