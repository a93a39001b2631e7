#pragma once
// The difficulty choice: casual (0), advanced (1) or hardcore (3; there is no mode 2) and
// Cancel, from the symbol "dlg_GameMode". It changes nothing itself: it closes with the
// record {mode} ("window_removing", after the fade-out) and dispatches "closeMode" on itself
// with the mode as text ("0", "1", "3") as soon as the closing starts, or without data when
// cancelled (Cancel or Escape). During a game the button of the current mode is disabled.

#include <memory>
#include <string>
#include <vector>

#include "basegame/script/ui/GameDialog.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/tools/SoundConstants.h"
#include "sdk/ui/controls/ButtonInscribed.h"

namespace basegame::script {
class GameWindow;
}

namespace basegame::script::ui::dialogs {

class SelectModeDlg : public GameDialog {
public:
    static constexpr const char* BTN_NAME_CASUAL_MODE = "btnCasualMode";
    static constexpr const char* BTN_NAME_ADVANCED_MODE = "btnAdvancedMode";
    static constexpr const char* BTN_NAME_HARDCORE_MODE = "btnHardcoreMode";
    static constexpr const char* BTN_NAME_CANCEL = "btnCancel";
    static constexpr const char* CLOSE_MODE = "closeMode";
    static constexpr const char* SYMBOL = "dlg_GameMode";
    static constexpr const char* CONTENT_NAME = "SelectModeDlg";
    static constexpr const char* CHOICE_SOUND = puzzleAdventure::tools::SoundConstants::SND0;

    SelectModeDlg(Content content, platform::Value params, GameWindow& window);

    /// The stage alignment of the dialogs created afterwards (set while the start screen exists).
    static void SetNeedStageStage(bool flag) { needStageScale = flag; }
    static bool GetNeedStageStage() { return needStageScale; }

    void Destroy() override;
    using sdk::ui::WindowBase::Destroy;

private:
    struct ModeButton {
        std::shared_ptr<sdk::ui::controls::ButtonInscribed> button;
        unsigned mode;
        bool bound;
    };

    void onModeClick(platform::Event& event);
    void onCancelClick(platform::Event&);
    void onEscapeKey(platform::KeyboardEvent&);
    void close(const platform::Value& data, const platform::Value& closeModeData);

    static inline bool needStageScale = false;

    std::vector<ModeButton> modeButtons_;
    std::shared_ptr<sdk::ui::controls::ButtonInscribed> btnCancel_;
    bool closing_ = false;
};

}  // namespace basegame::script::ui::dialogs
