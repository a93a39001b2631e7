#pragma once
// The intro video on a profile's first play ("vIntro", or "vIntroBW" in the chapter),
// shown over the game window's content once the application has the focus. It closes
// when the video ends, or at once on "finish_game", after telling the game window not to
// start the game. A video that cannot be loaded closes it at once: the game starts.

#include <memory>

#include "basegame/script/ui/GameDialog.h"
#include "platform/events/ListenerHandle.h"

namespace basegame::script {
class GameWindow;
}

namespace basegame::script::ui::dialogs {

class IntroScreen : public GameDialog {
public:
    static constexpr const char* INTRO_VIDEO_ID = "vIntro";
    static constexpr const char* INTRO_BW_VIDEO_ID = "vIntroBW";

    IntroScreen(Content content, platform::Value params, GameWindow& window);
    ~IntroScreen() override;

    bool videoAttached() const { return videoAttached_; }
    void Destroy() override;
    using sdk::ui::WindowBase::Destroy;

protected:
    void onConstructed() override;

private:
    void playVideo();
    void onFocusChange(platform::Event& event);
    void onFinishGame(platform::Event& event);
    void close();
    void dropVideo();

    GameWindow& window_;
    bool videoAttached_ = false;
    platform::ListenerHandle finished_;
    bool waitingForFocus_ = false;
    bool closing_ = false;
};

}  // namespace basegame::script::ui::dialogs
