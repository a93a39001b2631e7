#pragma once
// The high-score list: the rows of high-score table 0 as "mcHSListItem" rows ("itemId",
// "userName", "gameTime") in the list "listHS", read-only. When the table is missing the
// dialog seeds it with five placeholder rows. "btnClose", Escape and Enter close it.
//
//   CreateDialogWindow<HighScoresDlg>(Value(SYMBOL), {}, {}, record({{"name", CONTENT_NAME}}), window);

#include <memory>

#include "basegame/script/ui/GameDialog.h"

namespace basegame::script {
class GameWindow;
}
namespace sdk::ui::controls {
class ButtonInscribed;
class ListWindowBase;
}  // namespace sdk::ui::controls

namespace basegame::script::ui::dialogs {

class HighScoresDlg : public GameDialog {
public:
    static constexpr const char* SYMBOL = "mcHighScoresDlg";
    static constexpr const char* CONTENT_NAME = "HighScoresDlg";
    static constexpr const char* ROW_SYMBOL = "mcHSListItem";
    static constexpr unsigned MAX_ROWS = 5;

    HighScoresDlg(Content content, platform::Value params, GameWindow& window);
    ~HighScoresDlg() override;

    void Destroy() override;
    using sdk::ui::WindowBase::Destroy;

    sdk::ui::controls::ListWindowBase* list() const { return list_.get(); }

private:
    void close();

    std::shared_ptr<sdk::ui::controls::ButtonInscribed> btnClose_;
    std::shared_ptr<sdk::ui::controls::ListWindowBase> list_;
    platform::ListenerHandle closeClicked_, escape_, enter_;
    bool closing_ = false;
};

}  // namespace basegame::script::ui::dialogs
