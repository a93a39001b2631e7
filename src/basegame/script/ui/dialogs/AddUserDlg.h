#pragma once
// The name of a new profile: a one-line native text input over the symbol's field
// "txtUserNameInput" (at most 12 characters of the table's "restrictChars"), OK and, in the
// symbol "mcAddUserDlgOKCancel", Cancel. OK is enabled while the text holds a non-blank;
// Enter (in the input, or on the dialog) confirms. The text comes selected, so typing replaces it. The name is checked
// again on OK; a name that a profile already has (ASCII letters folded) shows "userExists" and keeps the text. The
// dialog closes with {name: the trimmed name}, or without data after Cancel.

#include <memory>
#include <string>

#include "basegame/script/ui/GameDialog.h"
#include "platform/events/InputEvents.h"
#include "platform/time/Scheduler.h"
#include "sdk/ui/controls/ButtonInscribed.h"
#include "sdk/ui/controls/NativeText.h"

namespace basegame::script {
class GameWindow;
}

namespace basegame::script::ui::dialogs {
class ConfirmDlg;

class AddUserDlg : public GameDialog {
public:
    static constexpr int MAX_NAME_LENGTH = 12;
    static constexpr const char* ADD_USER_DIALOG_CREATED = "add_user_dialog_created";
    static constexpr const char* ADD_USER_DIALOG_CANCELED = "add_user_dialog_canceled";
    static constexpr const char* SYMBOL_OK_CANCEL = "mcAddUserDlgOKCancel";
    static constexpr const char* SYMBOL_OK = "mcAddUserDlgOK";
    static constexpr const char* CONTENT_NAME = "AddUserDlg";
    static constexpr const char* INPUT_NAME = "txtUserNameInput";
    static constexpr double VALIDATION_DELAY_MS = 20;
    static constexpr unsigned KEY_NATIVE_ENTER = 16777230;

    /// params: hasStartupAnimation, and those of the dialog.
    AddUserDlg(Content content, platform::Value params, GameWindow& window);

    void Destroy() override;
    using sdk::ui::WindowBase::Destroy;

    const std::shared_ptr<sdk::ui::controls::NativeText>& input() const { return txtUserNameInput; }
    /// A name that the profile list would take: allowed letters, 1 to 12, not only blanks.
    static bool isValidName(const std::string& trimmed, const std::string& restrict);

protected:
    void completeCreation() override;

private:
    void setUserNameSelected();
    void onTextChange(platform::Event&);
    void onInputKeyUp(platform::KeyboardEvent& event);
    void onValidate();
    void onOKClick(platform::Event&);
    void onEnterKey(platform::KeyboardEvent&);
    void onCancelClick(platform::Event&);
    void onEscapeKey(platform::KeyboardEvent&);
    void onUserExistsClosed(platform::Event&);
    void restoreInput();
    void onFocusChange(platform::Event&);
    void okAction();
    void finish();
    void updateOkState();

    GameWindow& window_;
    std::shared_ptr<sdk::ui::controls::NativeText> txtUserNameInput;
    std::shared_ptr<sdk::ui::controls::ButtonInscribed> btnOK, btnCancel;
    std::shared_ptr<ConfirmDlg> existsBox_;
    std::string restrict_;
    bool hasStartupAnimation = false;
    bool closingAnimation_ = false;
    bool listeningKeys_ = false;
    platform::Scheduler::CallId validation_ = 0;
};

}  // namespace basegame::script::ui::dialogs
