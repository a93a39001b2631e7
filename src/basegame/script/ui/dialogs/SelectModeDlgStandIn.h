#pragma once
// Stand-in for the difficulty dialog until it is built: the three mode buttons
// ("btnCasualMode" 0, "btnAdvancedMode" 1, "btnHardcoreMode" 3) and "btnCancel" over
// the art of "dlg_GameMode". A mode closes it with {mode} and announces "closeMode"
// with the mode as text on itself; Cancel and Escape close it without data and announce
// "closeMode" without data. During a game the current mode's button is disabled.

#include <memory>
#include <string>
#include <vector>

#include "basegame/script/ui/GameDialog.h"
#include "platform/events/InputEvents.h"
#include "sdk/ui/controls/ButtonInscribed.h"

namespace basegame::script::ui::dialogs {

class SelectModeDlgStandIn : public GameDialog {
public:
    SelectModeDlgStandIn(Content content, platform::Value params = {});

    void Destroy() override;
    using sdk::ui::WindowBase::Destroy;

private:
    struct ModeButton {
        std::shared_ptr<sdk::ui::controls::ButtonInscribed> button;
        int mode;  // -1: cancel
        bool bound;
    };
    void onButtonClick(platform::Event& event);
    void onEscapeKey(platform::KeyboardEvent& event);
    void finish(int mode);

    std::vector<ModeButton> buttons_;
    bool closing_ = false;
};

}  // namespace basegame::script::ui::dialogs
