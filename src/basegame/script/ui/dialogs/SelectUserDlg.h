#pragma once
// The profile list: one row per profile (the current one highlighted), Select ("btnClose",
// also Enter and Escape), New player ("btnAddUser", off at ten profiles) and Delete
// ("btnRemoveUser", behind a confirmation). New player opens the name dialog above the
// list, which hides meanwhile; with no profile at all only the name dialog (without Cancel)
// shows. The list scrolls the current row into view whenever it marks it. Each change of the
// list or of the current profile writes the settings record. It closes with "close" after
// Select and, with `closeOnUserAdded`, with "add" after an addition.

#include <memory>

#include "basegame/script/ui/GameDialog.h"
#include "platform/events/InputEvents.h"
#include "sdk/ui/controls/ButtonInscribed.h"
#include "sdk/ui/controls/ListBoxBase.h"

namespace basegame::script {
class GameWindow;
}

namespace basegame::script::ui::dialogs {
class AddUserDlg;
class ConfirmDlg;

class SelectUserDlg : public GameDialog {
public:
    static constexpr const char* REMOVED_CLOSED = "close";
    static constexpr const char* REMOVED_USER_ADDED = "add";
    static constexpr const char* SYMBOL = "mcSelectUserDlg";
    static constexpr const char* CONTENT_NAME = "SelectUserDlg";
    static constexpr const char* ROW_SYMBOL = "mcListItem";

    /// params: closeOnUserAdded, and those of the dialog.
    SelectUserDlg(Content content, platform::Value params, GameWindow& window);

    /// Without profiles it only turns transparent: the name dialog is all that shows.
    void show(bool force = false) override;
    void hide(bool remove, const platform::Value& data = {}, bool removeContentFromStage = true) override;
    void Destroy() override;
    using sdk::ui::WindowBase::Destroy;

    const std::shared_ptr<sdk::ui::controls::ListBoxBase>& list() const { return lbUsers; }

protected:
    void onConstructed() override;

private:
    void UpdateCurrentUserName();
    void UpdateAddUserBtnState();
    void CreateAddUserDlg();
    void appendRow(const std::string& name);
    void onSelect(platform::Event&);
    void onSelectKey(platform::KeyboardEvent&);
    void onDeleteClick(platform::Event&);
    void onDeleteConfirmClosed(platform::Event& event);
    void onAddClick(platform::Event&);
    void onAddUserDlgClosed(platform::Event& event);
    void storeSettings();

    std::shared_ptr<sdk::ui::controls::ListBoxBase> lbUsers;
    std::shared_ptr<sdk::ui::controls::ButtonInscribed> btnSelect, btnAddUser, btnRemoveUser;
    std::shared_ptr<AddUserDlg> addUserDlg_;
    std::shared_ptr<ConfirmDlg> deleteBox_;
    GameWindow& window_;
    bool closeOnUserAdded = false;
};

}  // namespace basegame::script::ui::dialogs
