#pragma once
// The main menu: the game's title, the greeting of the current profile, the menu music and
// four menu buttons (play, change player, more games, extras in the bonus edition), with the
// publisher's side panels beside them: a rate button and its panel (rate, feedback, close and
// two screenshots that enlarge on a tap), a newsletter button in the player's language and the
// language-dependent title. The game window opens it over the child "StartScreen" of the
// package "StartScreen" and keeps the one instance.
//
// Play sends "start_game" (a finished game is offered for replay first; without a profile it
// sends "show_change_user"). Escape shrinks an enlarged screenshot, else closes the rate panel,
// else writes the settings record and quits; Enter is play. Both keys act only while the menu
// is the top dialog, also when its show fade enabled it beneath another one.

#include <memory>
#include <string>

#include "basegame/script/ui/GameDialog.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/time/Timer.h"
#include "puzzleAdventure/tools/SoundConstants.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/ui/controls/ButtonInscribed.h"

namespace basegame::script {
class GameWindow;
}

namespace basegame::script::ui::dialogs {
class ConfirmDlg;

class StartScreen : public GameDialog {
public:
    static constexpr double MUSIC_FADE_OUT_TIME = 500;
    static constexpr double SHOW_TIME = 0.5;
    static constexpr double HIDE_TIME = 0.5;
    static constexpr const char* BKG_ANIM_NAME = "bkgAnim";
    static constexpr double SHIFT_Y = 53;
    static constexpr bool MOBILE_GPU_MODE = true;
    static constexpr const char* MUSIC_NAME = puzzleAdventure::tools::SoundConstants::SND36;
    static constexpr const char* CLICK_SOUND = puzzleAdventure::tools::SoundConstants::SND10;
    static constexpr double PUBLISHER_UPDATE_MS = 500;
    static constexpr int SCREENSHOT_FRAMES = 10;
    /// ms from the menu's return to the top of the stack to a play tap kept meanwhile.
    static constexpr double PENDING_START_DELAY = 10;

    StartScreen(Content content, platform::Value params, GameWindow& window);

    /// The greeting, the current name and the change-player button, shown while profiles exist.
    void UpdatePlayerNameDisplay();
    /// Plays (or stops) every clip under "bkgAnim"; nothing without it.
    void playIdleAnimations(bool flag = true);
    void playMusic();
    /// Fades the music out over 500 ms; nothing without a playing channel.
    void stopMusic();
    /// Removes the Enter key's play action and, with `flag`, adds it again.
    void enableKeyboardListeners(bool flag = true);
    /// Switches the controls off, then closes with the hide fade.
    void RemoveWindow(const platform::Value& data = {}, bool removeContentFromStage = true) override;
    void Destroy() override;
    using sdk::ui::WindowBase::Destroy;
    /// On as the top of the stack again, it starts the game that a tap asked for while the
    /// dialog above it was fading out; switched off, it forgets that tap.
    void setEnabled(bool value) override;

    bool isMobile() const { return isMobile_; }
    bool musicPlaying() const { return musicSChData != nullptr; }
    /// The rate panel shows (also while it fades out).
    bool rateScreenShown() const;
    bool screenshotExpanded(int which) const { return which == 1 ? screenshot1Expanded : screenshot2Expanded; }

protected:
    bool needUseBitmapOnShow() const override { return isMobile_ && MOBILE_GPU_MODE; }
    double getShowTime() const override { return SHOW_TIME; }
    double getHideTime() const override { return HIDE_TIME; }
    void onWindowShow() override;
    void onWindowHide() override;
    /// Play answers from the menu's first frame, and while a dialog over it fades out.
    bool answersTapsEarly() const override { return true; }

private:
    using Button = std::shared_ptr<sdk::ui::controls::ButtonInscribed>;

    void initStartScreen();
    void initFirstLaunchState();
    Button createButton(const char* name, bool smoothed);
    void connectControls(bool on);
    /// Only the top dialog of the stack hears its keys and its taps.
    bool isTopDialog() const;
    /// Every dialog above it is fading out to close.
    bool onlyClosingAbove() const;

    void onStartClick(platform::Event&);
    void onStartKey(platform::KeyboardEvent&);
    void onChangeUserClick(platform::Event&);
    void onMoreGamesClick(platform::Event&);
    void onExtrasClick(platform::Event&);
    void onRateClick(platform::Event&);
    void onBackButton(platform::KeyboardEvent&);
    void onFocusChange(platform::Event&);
    void onMenuPopupClosed(platform::Event&);
    void onReplayConfirmClosed(platform::Event&);

    // The side panels.
    void initSidePanels();
    void releaseSidePanels();
    void updatePublisherButtons();
    void onNewsletterClick(platform::Event&);
    void closeRateScreen();
    void hideRateScreenNow();
    void onRateCloseClick(platform::Event&);
    void onDoRateClick(platform::Event&);
    void onDoFeedbackClick(platform::Event&);
    void onScreenshotClick(platform::Event&);
    void onScreenshotFrame(platform::Event&);
    void toggleScreenshot(int which);
    void playTapSound();

    Button btnStart, btnChangeUser, btnExit, btnExtras, btnRate;
    sdk::managers::SoundMgr::SoundRecord musicSChData;
    std::shared_ptr<ConfirmDlg> replayConfirmDlg;
    GameWindow& window_;
    bool isMobile_ = false;
    bool enterConnected_ = false;
    /// Play was tapped while a dialog above was fading out; it runs once that dialog has gone.
    bool startPending_ = false;
    bool controlsConnected_ = false;

    std::shared_ptr<platform::DisplayObject> btnNewsletter;
    std::shared_ptr<platform::DisplayObjectContainer> oMainMenuRateScreen;
    std::shared_ptr<platform::MovieClip> rateScreenshot1, rateScreenshot2;
    bool screenshot1Expanded = false, screenshot2Expanded = false;
    std::shared_ptr<platform::DisplayObject> btnRateClose, btnDoRateNow, btnDoFeedback;
    std::shared_ptr<platform::Timer> publisherTimer;
    platform::ListenerHandle publisherTick_;
    /// The panel's fade runs; a fade-out ignores further closes until it ends.
    bool rateFading_ = false;
    bool rateClosing_ = false;
};

}  // namespace basegame::script::ui::dialogs
