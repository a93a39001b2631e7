#pragma once
// The game dialog factory: opens message boxes on the dialog stack from the right
// screen symbol ("mcConfirmDlg_01" for a box of type OK, "mcConfirmDlg" for the others).
//
//   auto box = GameDialogMgr::GetInstance().CreateConfirmDlgByKey("confirmMessages",
//                                                                 "confirmReturnToMainMenu", "OKCancel");
//   if (box) box->addEventListener(WindowEvent::REMOVE, Handler::of(this, &PauseScreen::onConfirmClosed));

#include <memory>
#include <string>

#include "basegame/script/managers/BaseGameMgr.h"

namespace basegame::script {
class GameWindow;
}
namespace basegame::script::ui::dialogs {
class ConfirmDlg;
}

namespace basegame::script::managers {

class GameDialogMgr : public BaseGameMgr {
public:
    static constexpr const char* CONFIRM_SYMBOL = "mcConfirmDlg";
    static constexpr const char* CONFIRM_OK_SYMBOL = "mcConfirmDlg_01";
    static constexpr const char* CONFIRM_CONTENT_NAME = "ConfirmDlg";

    static GameDialogMgr& GetInstance();

    using BaseGameMgr::Init;

    /// The game manager registry that initialised the factory; none before.
    GameMgrContainer* GetGameMgrContainer() const { return gameMgrContainer; }

    /// Opens a box showing `message` (already looked up). `typeOrParams`: a type text, the box's
    /// params (used, and written into, as they are), or none for an OK and Cancel box. None
    /// (logged) when no loaded package holds the box's symbol. `window`: the game window whose running
    /// game the box goes above; none: a box on the dialogs layer alone.
    std::shared_ptr<ui::dialogs::ConfirmDlg> CreateConfirmDlg(const std::string& message,
                                                              const platform::Value& typeOrParams = {},
                                                              GameWindow* window = nullptr);
    /// The same with the text of `key` in `section` of the active string table; a missing text
    /// is logged and the box shows the key, so it still opens and reports.
    std::shared_ptr<ui::dialogs::ConfirmDlg> CreateConfirmDlgByKey(const std::string& section, const std::string& key,
                                                                   const platform::Value& typeOrParams = {},
                                                                   GameWindow* window = nullptr);
};

}  // namespace basegame::script::managers
