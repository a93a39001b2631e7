#pragma once
// The extras menu over the start screen: help, options, credits, forum, the bonus chapter, the
// minigame replay, achievements and the two galleries. The chapter and the replay are offered
// only to a profile that finished the story or has a chapter record; otherwise their "_dis"
// forms explain why. Most buttons ask the game window for their screen and the menu stays.
//
//   CreateDialogWindow<ExtrasDlg>(Value(SYMBOL), {}, {}, record({{"name", CONTENT_NAME}}), window);
//   // "window_removing": {startExtra: true} when the chapter is to start, else no data

#include <memory>
#include <string>
#include <vector>

#include "basegame/script/ui/GameDialog.h"

namespace basegame::script {
class GameWindow;
}
namespace basegame::script::ui::dialogs {
class ConfirmDlg;
}

namespace basegame::script::ui::dialogs {

class ExtrasDlg : public GameDialog {
public:
    static constexpr const char* SYMBOL = "dlg_extras";
    static constexpr const char* LIBRARY = "extras";
    static constexpr const char* CONTENT_NAME = "ExtrasDlg";

    ExtrasDlg(Content content, platform::Value params, GameWindow& window);
    ~ExtrasDlg() override;

    void Destroy() override;
    using sdk::ui::WindowBase::Destroy;

    /// Whether the chapter and the replay were built in their available forms.
    bool gatedAvailable() const { return available_; }

private:
    using Button = std::shared_ptr<sdk::ui::controls::ButtonInscribed>;
    void makeGated(bool available, bool highlight = true);
    void onButton(const char* request);
    void onUnavailable();
    void onPlayExtra();
    void onReplayAnswer(platform::Event& e);
    void unlock();
    void close(const platform::Value& data = {});
    void listen(const Button& button, std::function<void()> action);

    GameWindow& window_;
    bool available_ = false;
    bool closing_ = false;
    std::vector<Button> buttons_;
    std::vector<Button> gated_;
    std::vector<platform::ListenerHandle> clicks_;
    std::vector<platform::ListenerHandle> gatedClicks_;
    std::shared_ptr<ConfirmDlg> confirm_;
    platform::ListenerHandle escape_, enter_, unlockKey_;
};

}  // namespace basegame::script::ui::dialogs
