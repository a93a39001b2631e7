#pragma once
// The credits: the clip "titles" (the credits text "txtCredits", the picture "bear", the
// group "logo" with the game's name "txtNameGame" and the banner "BrimwaldBannerInstance")
// drawn once into a bitmap, which scrolls up through the viewport "titlesContainer" each
// frame. The credits loop from their start offset; the end titles (TitresDlg) close once
// they have left the top. Focus loss freezes the scroll; "btnClose", Escape and Enter close.
// When either goes, the start screen comes back (or the game window builds a new one).
//
//   CreateDialogWindow<CreditsDlg>(Value("dlg_credits"), {}, {}, record({{"name", CONTENT_NAME}}), window);

#include <memory>

#include "basegame/script/ui/GameDialog.h"
#include "sdk/managers/SoundMgr.h"

namespace platform {
class Bitmap;
class BitmapData;
}  // namespace platform
namespace sdk::ui::controls {
class ButtonInscribed;
}
namespace basegame::script {
class GameWindow;
}

namespace basegame::script::ui::dialogs {

class CreditsDlg : public GameDialog {
public:
    static constexpr const char* CONTENT_NAME = "CreditsDlg";
    static constexpr const char* DELIMITER = "%%b%%";
    static constexpr double TITLES_START_Y = 360;
    static constexpr double STEP_Y = 2;

    CreditsDlg(Content content, platform::Value params, GameWindow& window);
    ~CreditsDlg() override;

    void Destroy() override;
    using sdk::ui::WindowBase::Destroy;

    /// The vertical position at which the titles bitmap is drawn into the viewport.
    double offset() const { return offset_; }
    bool scrolling() const { return scrolling_; }
    const std::shared_ptr<platform::BitmapData>& titlesBitmap() const { return titles_; }
    sdk::ui::controls::ButtonInscribed* closeButton() const { return btnClose_.get(); }

protected:
    virtual double startOffset() const { return TITLES_START_Y; }
    virtual double step() const { return STEP_Y; }
    /// The titles have wholly left the top: the credits start again.
    virtual void onScrolledOut() { offset_ = startOffset(); }
    /// Runs once the dialog is built (keys, focus, scroll); the end titles add music and pictures.
    virtual void open();
    virtual void onFocus(bool focused);
    virtual void close();
    /// Once the dialog base has gone: the start screen back.
    virtual void bringMenuBack();
    /// The language prefix of the root ("FR/", "DE/" or "").
    const std::string& language() const;

    void onConstructed() override;
    void buildTitles();
    void setScrolling(bool on);
    void onFrame();

    GameWindow& window_;
    std::shared_ptr<sdk::ui::controls::ButtonInscribed> btnClose_;
    bool closing_ = false;

private:
    std::shared_ptr<platform::BitmapData> titles_, canvas_;
    std::shared_ptr<platform::Bitmap> canvasHolder_;
    double offset_ = 0;
    bool scrolling_ = false;
    platform::ListenerHandle frame_, focus_, escape_, enter_, closeClicked_;
};

/// The end titles of a finished game: they run once with the end music and the screenshot
/// sequence, and close by themselves on the frame after they have left the top.
class TitresDlg : public CreditsDlg {
public:
    static constexpr double TITLES_START_Y = 750;
    static constexpr double STEP_Y = 1.85;
    static constexpr double MUSIC_FADE_TIME = 1000;

    TitresDlg(Content content, platform::Value params, GameWindow& window);
    ~TitresDlg() override;

    void Destroy() override;
    using sdk::ui::WindowBase::Destroy;

    /// The end music's channel while it plays.
    bool musicPlaying() const { return static_cast<bool>(music_); }

protected:
    double startOffset() const override { return TITLES_START_Y; }
    double step() const override { return STEP_Y; }
    void onScrolledOut() override { close(); }
    void open() override;
    void onFocus(bool focused) override;
    void close() override;
    void bringMenuBack() override;

private:
    sdk::managers::SoundMgr::SoundRecord music_;
};

}  // namespace basegame::script::ui::dialogs
