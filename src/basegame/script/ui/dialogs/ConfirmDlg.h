#pragma once
// The game's message box: one text and one, two or three buttons in the slots
// "btnClose0".."btnClose2" of its screen symbol, laid out by type. A button, or the
// key of the type (Enter, Escape), closes it; its "window_removing" carries the name of
// that button once the fade-out has ended. Open boxes through
// GameDialogMgr::CreateConfirmDlg.
//
//   Type          slot 0   slot 1   slot 2   Enter   Escape
//   OK            -        OK       -        OK      -
//   Cancel        -        Cancel   -        -       Cancel
//   OKCancel      OK       -        Cancel   OK      Cancel
//   YesNo         Yes      -        No       Yes     No
//   YesNoCancel   Yes      No       Cancel   -       Cancel
//
// The content's name becomes "ConfirmDlg" followed by the type, so each type takes its
// button captions from a string-table section of its own.

#include <memory>
#include <string>
#include <vector>

#include "basegame/script/ui/GameDialog.h"
#include "platform/events/InputEvents.h"
#include "sdk/ui/controls/ButtonInscribed.h"

namespace basegame::script {
class GameWindow;
}

namespace basegame::script::ui::dialogs {

class ConfirmDlg : public GameDialog {
public:
    static constexpr const char* TYPE_OK = "OK";
    static constexpr const char* TYPE_CANCEL = "Cancel";
    static constexpr const char* TYPE_OK_CANCEL = "OKCancel";
    static constexpr const char* TYPE_YES_NO = "YesNo";
    static constexpr const char* TYPE_YES_NO_CANCEL = "YesNoCancel";
    static constexpr const char* BTN_OK_NAME = "btnOK";
    static constexpr const char* BTN_CANCEL_NAME = "btnCancel";
    static constexpr const char* BTN_YES_NAME = "btnYes";
    static constexpr const char* BTN_NO_NAME = "btnNo";

    static constexpr const char* MESSAGE_FIELD = "txtMessage";
    static constexpr const char* TEXT_PLACE = "textPlace";
    static constexpr const char* SLOT_PREFIX = "btnClose";
    static constexpr int SLOT_COUNT = 3;

    /// params: `message` (the text shown, percent escapes decoded), `messageKey` (the string key
    /// it was looked up by: shown, and logged, when the message is empty), `dialogType` (default
    /// "OKCancel"), and those of the dialog. A type outside the five shows no button.
    /// `window`: the game window whose running game the box goes above; none: the dialogs layer alone.
    ConfirmDlg(Content content, platform::Value params = {}, GameWindow* window = nullptr);

    /// The stage alignment of the boxes created afterwards (the start screen's boxes are centred on the stage).
    static void SetNeedStageStage(bool flag) { needStageScale = flag; }
    static bool GetNeedStageStage() { return needStageScale; }

    /// Releases the buttons of its type and its keys, then the dialog's teardown.
    void Destroy() override;
    using sdk::ui::WindowBase::Destroy;

    const std::string& dialogType() const { return dialogType_; }
    /// The three slot objects in order; none where the art lacks one.
    const std::vector<std::shared_ptr<platform::DisplayObject>>& slots() const { return aBtnClose; }
    /// The button over a slot, or none where the type leaves the slot empty.
    sdk::ui::controls::ButtonInscribed* button(int slot) const;

private:
    struct Binding {
        int slot;
        std::shared_ptr<sdk::ui::controls::ButtonInscribed> button;
        std::string result;
    };

    void layOutMessage(const std::string& message);
    void createButtons();
    void onButtonClicked(platform::Event& event);
    void onEnterKey(platform::KeyboardEvent& event);
    void onEscapeKey(platform::KeyboardEvent& event);
    /// Closes with a button's name, once: a closing box ignores further clicks and keys.
    void close(const std::string& result);

    static inline bool needStageScale = false;

    std::string dialogType_;
    std::vector<std::shared_ptr<platform::DisplayObject>> aBtnClose;
    std::vector<Binding> buttons_;
    std::string enterResult_, escapeResult_;
};

}  // namespace basegame::script::ui::dialogs
