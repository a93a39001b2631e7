#pragma once
// The minigame instruction dialog: a picture of the minigame's rules (the frame of "image"
// labelled with the minigame's id) and its lines from the instruction table ("Instructions",
// the chapter's "InstructionsBW") in the fields "text_0", "text_1", ... of that picture. It
// closes by its button, the Enter key or a switch of the difficulty to hardcore, where no
// hints are given; its destruction sends "closeDlg" on itself.
//
//   auto dlg = DialogMgr::GetInstance().CreateDialogWindow<MgmHintDlg>(
//       Value(std::string(MgmHintDlg::SYMBOL)), record({{"location", "mgClock"}}), {}, record({{"name",
//       "HelpMgScreen"}}));
//   closed_ = dlg->listen(MgmHintDlg::CLOSE_DLG, *this, [this](Event&) { hintDlg_.reset(); });

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/events/ListenerHandle.h"
#include "sdk/ui/Dialog.h"

namespace sdk::ui::controls {
class ButtonInscribed;
}

namespace puzzleAdventure {

class MgmHintDlg : public sdk::ui::Dialog {
public:
    static constexpr const char* SYMBOL = "mcHelpMg";
    /// The window's name, which is also its string-table section.
    static constexpr const char* WINDOW_NAME = "HelpMgScreen";
    static constexpr const char* CLOSE_DLG = "closeDlg";
    static constexpr const char* INSTRUCTIONS = "Instructions";
    static constexpr const char* INSTRUCTIONS_BW = "InstructionsBW";
    static constexpr const char* GAME_DIFFICULT_CHANGED = "game_difficult_changed";
    static constexpr const char* TEXT_PREFIX = "text_";
    /// Lines beyond this many are left out.
    static constexpr int MAX_LINES = 64;

    /// params: those of the dialog and `location`, the minigame's id.
    MgmHintDlg(Content content, platform::Value params = {});

    /// Closes as by the button: at most once.
    void close();
    /// Sends "closeDlg" on itself, then releases everything.
    void Destroy() override;
    using sdk::ui::WindowBase::Destroy;

    const std::string& minigame() const { return location_; }
    sdk::ui::controls::ButtonInscribed* closeButton() const { return btnClose_.get(); }
    const std::shared_ptr<platform::MovieClip>& image() const { return image_; }

private:
    void fillTexts();
    void changeGameDifficult(platform::Event& event);

    std::string location_;
    std::shared_ptr<sdk::ui::controls::ButtonInscribed> btnClose_;
    std::shared_ptr<platform::MovieClip> image_;
    platform::ListenerHandle difficulty_, closeClick_, enterKey_;
    bool closing_ = false;
};

}  // namespace puzzleAdventure
