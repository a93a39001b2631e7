#pragma once
// The in-game menu the running game opens when it pauses: resume (also Escape), help,
// options, the publisher's forum where the platform offers it, and the way back to the
// main menu after a confirmation. The running game reads how it was left from
// getExitType() on its "window_removing".

#include <memory>
#include <string>
#include <vector>

#include "basegame/script/ui/GameDialog.h"

namespace sdk::ui::controls {
class ButtonInscribed;
}

namespace basegame::script {
class GameWindow;
}

namespace basegame::script::ui {

class PauseScreen : public GameDialog {
public:
    static constexpr int ET_TO_GAME = 0;
    static constexpr int ET_TO_MENU = 1;
    static constexpr const char* BACKGROUND = "PauseMenuDlgBg";

    PauseScreen(Content content, platform::Value params, GameWindow& window);

    /// -1 until a way out is taken.
    int getExitType() const { return exitType_; }
    /// Puts the screen's display on top of the game window's content again.
    void swapContent();
    /// A pause while the screen fades out after "Resume" brings it back, working again; once the
    /// main menu is chosen nothing brings it back over the ending game.
    void show(bool force = false) override;
    void Destroy() override;
    using sdk::ui::WindowBase::Destroy;

protected:
    void onConstructed() override;

private:
    void toTopOfGame(const std::shared_ptr<platform::DisplayObjectContainer>& display);
    void layOut(bool forum);
    void onButton(platform::Event& event);
    void resume();
    void askForMainMenu();
    void openOptions();
    void onMainMenuAnswer(platform::Event& event);

    struct Binding {
        std::string name;
        std::shared_ptr<sdk::ui::controls::ButtonInscribed> button;
    };
    GameWindow& window_;
    std::vector<Binding> buttons_;
    int exitType_ = -1;
    bool closing_ = false;
    platform::ListenerHandle escape_;
    platform::ListenerHandle optionsClosed_;
};

}  // namespace basegame::script::ui
