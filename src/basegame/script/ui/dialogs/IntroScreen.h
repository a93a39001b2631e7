#pragma once
// The intro video on a profile's first play ("vIntro", or "vIntroBW" in the chapter),
// shown over the game window's content once the application has the focus. It closes
// when the video ends, or at once on "finish_game", after telling the game window not to
// start the game. Until the video player exists the video is a stand-in that names it.

#include <memory>

#include "basegame/script/ui/GameDialog.h"

namespace puzzleAdventure::standIns {
class VideoStandIn;
}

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

    bool videoAttached() const { return video_ != nullptr; }
    void Destroy() override;
    using sdk::ui::WindowBase::Destroy;

protected:
    void onConstructed() override;

private:
    void playVideo();
    void onFocusChange(platform::Event& event);
    void onFinishGame(platform::Event& event);
    void close();

    GameWindow& window_;
    std::unique_ptr<puzzleAdventure::standIns::VideoStandIn> video_;
    bool waitingForFocus_ = false;
    bool closing_ = false;
};

}  // namespace basegame::script::ui::dialogs
