#pragma once
// Base of every modal game screen: a dialog on the stack that fades in when it is
// created and out when it is removed. The fades act on a snapshot of the content
// (1280 × 800) laid over it, not on the live content, and run whether or not the game
// is paused. A removal asked for with RemoveWindow waits for the end of the fade-out,
// so "window_removing" carries the result only then:
//
//   auto dlg = DialogMgr::GetInstance().CreateDialogWindow<OptionsDlg>("mcOptionsDlg", {}, {}, {}, window);
//   dlg->addEventListener(WindowEvent::REMOVE, Handler::of(this, &Owner::onOptionsClosed));
//   ...
//   dlg->RemoveWindow(Value("btnOK"));  // "window_removing" with "btnOK" 0.45 s later
//
// States: not created (its first millisecond), not active (hidden), showing (fading in),
// active, hiding (fading out).

#include <memory>
#include <optional>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "sdk/ui/Dialog.h"

namespace basegame::script::managers {
class GameMgrContainer;
}
namespace sdk::ui::controls {
class ButtonInscribed;
}

namespace basegame::script::ui {

class GameDialog : public sdk::ui::Dialog {
public:
    static constexpr unsigned STATE_NOT_CREATED = 0;
    static constexpr unsigned STATE_NOT_ACTIVE = 1;
    static constexpr unsigned STATE_SHOW = 2;
    static constexpr unsigned STATE_ACTIVE = 3;
    static constexpr unsigned STATE_HIDE = 4;

    /// Seconds.
    static constexpr double DEFAULT_SHOW_TIME = 0.25;
    static constexpr double DEFAULT_HIDE_TIME = 0.45;
    /// Full screen without a kept aspect ratio.
    static constexpr double DEFAULT_SHOW_TIME_ASPECT = 0.05;
    static constexpr double DEFAULT_HIDE_TIME_ASPECT = 0.05;

    /// params: those of Dialog. With a show time the content starts invisible, so only the fade shows it.
    GameDialog(Content content, platform::Value params = {}, bool needStageAlign = false);

    /// Fades in from the not-active state; `force` also turns a fade-out back (its removal is dropped).
    virtual void show(bool force = false);
    /// Fades out; with `remove`, the framework removal with `data` follows the end of the fade.
    virtual void hide(bool remove, const platform::Value& data = {}, bool removeContentFromStage = true);
    /// Disables the dialog at once and removes it when its fade-out ends; a dialog that
    /// shows nothing (never shown, or hidden) goes at once.
    void RemoveWindow(const platform::Value& data = {}, bool removeContentFromStage = true) override;
    /// Cancels a running fade and frees its snapshot, then the dialog's teardown.
    void Destroy() override;
    using sdk::ui::WindowBase::Destroy;

    unsigned state() const { return _state; }
    /// Its fade-out runs and its removal follows.
    bool closing() const { return static_cast<bool>(removingParams); }
    /// While closing, it keeps itself off and, having handed the input to the dialog beneath,
    /// takes it back from there when a dialog opens above and hands it on when that one goes.
    void setEnabled(bool value) override;
    /// The holder of the snapshot while a fade runs, or none.
    const std::shared_ptr<platform::DisplayObjectContainer>& snapshotHolder() const { return bitmapContainer; }

protected:
    /// The texts and the visibility of the framework, then not active and `show`.
    void completeCreation() override;
    /// Whether the fade-in acts on a snapshot (true) or on the content itself.
    virtual bool needUseBitmapOnShow() const { return true; }
    virtual double getShowTime() const;
    virtual double getHideTime() const;
    /// End of the fade-in: active, the snapshot freed, visible and enabled.
    virtual void onWindowShow();
    /// End of the fade-out: not active, the snapshot freed, then the pending removal if any.
    virtual void onWindowHide();
    /// Cancels the running fade without its end and frees the snapshot; a pending removal is dropped.
    virtual void stopCurrentAnimation();
    /// A dialog that shows and hides at once, without fades or a change of state (the in-game map).
    virtual bool showsAtOnce() const { return false; }
    /// Its controls take taps before it stands fully shown: during its own show fade, also one
    /// run on a snapshot (the snapshot lets the taps through to the content, drawn transparent
    /// beneath it), and while the dialog right above it fades out to close (that dialog hands
    /// it the input as its fade-out starts). Its own handlers then decide what a tap may do
    /// before the dialog above has gone.
    virtual bool answersTapsEarly() const { return false; }
    /// Full screen without a kept aspect ratio, asked each time a fade time is.
    virtual bool stretchedFullScreen() const;

    void onConstructed() override;
    /// A captioned button with the default button sounds over the content's child `name`;
    /// none (logged, unless the child may be missing) when there is no such child or it
    /// can't be a button.
    std::shared_ptr<sdk::ui::controls::ButtonInscribed> createButton(const std::string& name,
                                                                     bool mayBeMissing = false);

    managers::GameMgrContainer* gameMgrContainer = nullptr;
    unsigned _state = STATE_NOT_CREATED;
    std::shared_ptr<platform::DisplayObjectContainer> bitmapContainer;
    std::shared_ptr<platform::BitmapData> contentBitmap;

private:
    struct RemovingParams {
        platform::Value data;
        bool removeContentFromStage = true;
    };
    /// The running fade: what it moves, and the opacity a cancelled fade of the content leaves.
    struct Transition {
        std::shared_ptr<platform::DisplayObject> target;
        double restoreAlpha = 1;
        bool onContent = false;
    };

    /// Draws the content, invisible or not, into a new snapshot placed over it; false without a parent.
    bool placeSnapshot();
    void freeSnapshot();
    void fade(const std::shared_ptr<platform::DisplayObject>& target, double to, double seconds, bool out,
              bool onContent);
    /// Runs the framework removal that a fade-out held back.
    void removeNow(const platform::Value& data, bool removeContentFromStage);
    /// At the start of a closing fade-out on top of the stack: the dialog beneath takes the taps
    /// now when it answers them early.
    void handInputBeneath();

    std::unique_ptr<Transition> transitionManager;
    std::unique_ptr<RemovingParams> removingParams;
    /// The content's opacity while it lies transparent under a show fade's snapshot.
    std::optional<double> alphaUnderSnapshot_;
    /// The dialog beneath that took the input from this closing one.
    std::weak_ptr<sdk::ui::WindowBase> handedTo_;
};

}  // namespace basegame::script::ui
