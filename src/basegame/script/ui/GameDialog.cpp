/*
 * Runs a modal dialog through its fades and delays its removal until the fade-out has ended.
 * Showing and hiding both lead to a fade, whose end callback calls onWindowShow or onWindowHide;
 * the latter performs a removal still held in removingParams. Those held parameters also mark the
 * dialog as closing, which changes how it treats being enabled. A fade works on a picture placed
 * beside the content in the same parent, or on the content itself, and is stopped before another
 * begins. A closing dialog on top of the stack may pass input to the one beneath before it is
 * gone.
 */
#include "basegame/script/ui/GameDialog.h"

#include "basegame/script/managers/GameDialogMgr.h"
#include "basegame/script/managers/GameSettingsMgr.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/render/Snapshot.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/core/ArgumentError.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/ui/controls/ButtonInscribed.h"

namespace basegame::script::ui {

using platform::Value;
using puzzleAdventure::tools::Constants;
using puzzleAdventure::tools::PropertyChanger;

GameDialog::GameDialog(Content content, Value params, bool needStageAlign)
    : Dialog(std::move(content), std::move(params), needStageAlign) {
    gameMgrContainer = managers::GameDialogMgr::GetInstance().GetGameMgrContainer();
}

void GameDialog::onConstructed() {
    Dialog::onConstructed();
    // Here rather than in the constructor, so that a subclass's show time counts.
    if (getShowTime() > 0) setVisible(false);
}

bool GameDialog::stretchedFullScreen() const {
    auto& settings = managers::GameSettingsMgr::GetInstance();
    return settings.fullscreen() && !settings.preserveAspectRatio();
}

double GameDialog::getShowTime() const { return stretchedFullScreen() ? DEFAULT_SHOW_TIME_ASPECT : DEFAULT_SHOW_TIME; }

double GameDialog::getHideTime() const { return stretchedFullScreen() ? DEFAULT_HIDE_TIME_ASPECT : DEFAULT_HIDE_TIME; }

void GameDialog::completeCreation() {
    Dialog::completeCreation();
    if (!content()) return;
    // Must come before show, which ignores a dialog still in the not-created state.
    _state = STATE_NOT_ACTIVE;
    show();
}

void GameDialog::show(bool force) {
    if (destroyed() || !content()) return;
    if (showsAtOnce()) {
        setVisible(true);
        setEnabled(true);
        return;
    }
    if (_state == STATE_NOT_CREATED || _state == STATE_SHOW || _state == STATE_ACTIVE) return;
    if (_state == STATE_HIDE) {
        if (!force) return;  // a closing dialog is not reopened by an ordinary show
        // Open again, it covers the dialog beneath as before.
        if (auto beneath = handedTo_.lock(); beneath && !beneath->destroyed()) beneath->setEnabled(false);
        handedTo_.reset();
        // Also drops the pending removal, so the reopened dialog no longer counts as closing.
        stopCurrentAnimation();
    }
    double time = getShowTime();
    // Without a show time the content was not made invisible at construction, so there is nothing
    // to fade in; the state stays not active.
    if (time <= 0) return;
    _state = STATE_SHOW;
    if (needUseBitmapOnShow()) {
        if (placeSnapshot()) {
            if (answersTapsEarly()) {
                // The picture is only looked at; the content beneath it takes the taps.
                bitmapContainer->setMouseEnabled(false);
                bitmapContainer->setMouseChildren(false);
                // The opacity is remembered so that freeSnapshot can put it back, whether the fade
                // ends or is cancelled. The picture was taken before this point and so shows the
                // content at its former opacity.
                alphaUnderSnapshot_ = content()->alpha();
                content()->setAlpha(0);
                setVisible(true);
            }
            // The present opacity is read as the goal before fade sets it to 0.
            fade(bitmapContainer, bitmapContainer->alpha(), time, false, false);
            return;
        }
        onWindowShow();  // nowhere to show a snapshot
        return;
    }
    setVisible(true);
    fade(content(), content()->alpha(), time, false, true);
}

void GameDialog::hide(bool remove, const Value& data, bool removeContentFromStage) {
    if (destroyed() || !content()) return;
    _state = STATE_HIDE;
    // Comes before the new removal is stored, because it clears removingParams. It also brings a
    // half-faded content back to its full opacity, which is read below for the picture.
    stopCurrentAnimation();
    if (remove) removingParams = std::make_unique<RemovingParams>(RemovingParams{data, removeContentFromStage});
    if (showsAtOnce()) {
        setVisible(false);
        _state = STATE_NOT_ACTIVE;
        if (removingParams) {
            // Moved to a local first: the removal can lead back into this dialog and clear
            // removingParams, and the references passed on must stay valid.
            RemovingParams pending = std::move(*removingParams);
            removingParams.reset();
            removeNow(pending.data, pending.removeContentFromStage);
        }
        return;
    }
    bool placed = placeSnapshot();
    double opacity = content()->alpha();
    setVisible(false);
    if (!placed) {
        // With no picture to fade, the end of the fade-out runs at once, pending removal included.
        onWindowHide();
        return;
    }
    // From the content's opacity, whatever point a fade-in had reached.
    bitmapContainer->setAlpha(opacity);
    fade(bitmapContainer, 0, getHideTime(), true, false);
    if (remove) handInputBeneath();
}

void GameDialog::handInputBeneath() {
    auto& dialogs = sdk::managers::DialogMgr::GetInstance();
    const int index = dialogs.GetWindowIndexInQueue(this);
    // Only the topmost dialog with another beneath it may hand on input. In a queue of three,
    // index 2 passes and gives it to index 1; index 1 itself is refused because a dialog still
    // covers it.
    if (index <= 0 || index != static_cast<int>(dialogs.queueLength()) - 1) return;
    auto* beneath = dynamic_cast<GameDialog*>(dialogs.GetWindowAt(index - 1));
    if (!beneath || beneath->destroyed() || beneath->closing() || !beneath->answersTapsEarly()) return;
    // Nothing of this dialog takes a tap any more: its picture lets them through.
    if (bitmapContainer) {
        bitmapContainer->setMouseEnabled(false);
        bitmapContainer->setMouseChildren(false);
    }
    // Held weakly, so a dialog on its way out does not keep the one beneath alive.
    handedTo_ = std::static_pointer_cast<sdk::ui::WindowBase>(beneath->shared_from_this());
    beneath->setEnabled(true);
}

void GameDialog::setEnabled(bool value) {
    if (!closing() || handedTo_.expired()) {
        Dialog::setEnabled(value);
        return;
    }
    // Closing, it stays off; the input it handed on follows the stack above it.
    Dialog::setEnabled(false);
    if (!value) {
        if (auto beneath = handedTo_.lock(); beneath && !beneath->destroyed()) beneath->setEnabled(false);
        return;
    }
    // Checks the stack again, so nothing is handed on while another dialog still lies above.
    handInputBeneath();
}

// Another call during the fade-out replaces the pending result and starts the fade again, as the
// visible picture leads back into hide.
void GameDialog::RemoveWindow(const Value& data, bool removeContentFromStage) {
    if (destroyed()) return;
    setEnabled(false);
    bool shows = content() && content()->visible() && content()->alpha() > 0;
    // Checked besides the content, since during a fade on a picture the content is invisible or
    // fully transparent although the player still sees the dialog.
    bool snapshotShown = bitmapContainer && bitmapContainer->parent();
    if (getHideTime() > 0 && (shows || snapshotShown)) {
        hide(true, data, removeContentFromStage);
        return;
    }
    stopCurrentAnimation();
    removeNow(data, removeContentFromStage);
}

void GameDialog::onWindowShow() {
    if (destroyed()) return;
    // The fade is over; forgetting it keeps a later stopCurrentAnimation from stopping an
    // animation that has ended.
    transitionManager.reset();
    _state = STATE_ACTIVE;
    freeSnapshot();
    setVisible(true);
    setEnabled(true);
}

void GameDialog::onWindowHide() {
    if (destroyed()) return;
    _state = STATE_NOT_ACTIVE;
    transitionManager.reset();
    freeSnapshot();
    if (!removingParams) return;  // stays, invisible, until a later show
    RemovingParams pending = std::move(*removingParams);
    removingParams.reset();
    // Last, because the removal may tear the dialog down.
    removeNow(pending.data, pending.removeContentFromStage);
}

// Leaves _state alone, so the caller decides which state follows.
void GameDialog::stopCurrentAnimation() {
    if (transitionManager) {
        // The local copy keeps the target alive until it has been stopped and its opacity set.
        Transition running = std::move(*transitionManager);
        transitionManager.reset();
        if (running.target) {
            PropertyChanger::getInstance().stopAnimation(running.target);
            // A fade of the content itself leaves it as it would have ended.
            if (running.onContent) running.target->setAlpha(running.restoreAlpha);
        }
    }
    removingParams.reset();
    freeSnapshot();
}

void GameDialog::Destroy() {
    if (destroyed()) return;
    // Holds the dialog until the teardown returns, even if the last outside owner lets go of it
    // meanwhile.
    auto keep = weak_from_this().lock();
    // Before the base teardown, while the content is still there to get its opacity back.
    stopCurrentAnimation();
    Dialog::Destroy();
}

bool GameDialog::placeSnapshot() {
    freeSnapshot();
    const Content& shown = content();
    if (!shown || !shown->parent()) return false;
    const platform::Rectangle screen{0, 0, double(Constants::WINDOW_WIDTH), double(Constants::WINDOW_HEIGHT)};
    platform::Snapshot picture = platform::takeSnapshot(*shown, screen, false);
    contentBitmap = picture.pixels;
    bitmapContainer = std::make_shared<platform::Sprite>();
    bitmapContainer->setName("bitmapContainer");
    auto bitmap = std::make_shared<platform::Bitmap>(contentBitmap);
    bitmap->setPosition(picture.origin.x, picture.origin.y);
    bitmapContainer->addChild(bitmap);
    // The holder stands where the content does and the bitmap is offset within it. With the
    // content at 100, 50 and an origin of -20, 10, the picture's corner lies at 80, 60 in the
    // parent.
    bitmapContainer->setPosition(shown->x(), shown->y());
    shown->parent()->addChild(bitmapContainer);
    return true;
}

void GameDialog::freeSnapshot() {
    // The content that lay transparent under the picture shows as the fade would have ended.
    if (alphaUnderSnapshot_) {
        if (content()) content()->setAlpha(*alphaUnderSnapshot_);
        alphaUnderSnapshot_.reset();
    }
    if (bitmapContainer && bitmapContainer->parent()) bitmapContainer->parent()->removeChild(bitmapContainer.get());
    bitmapContainer.reset();
    // Only after the holder has left the display list, so that no displayed bitmap refers to
    // disposed pixels.
    if (contentBitmap) contentBitmap->dispose();
    contentBitmap.reset();
}

void GameDialog::fade(const std::shared_ptr<platform::DisplayObject>& target, double to, double seconds, bool out,
                      bool onContent) {
    // The goal doubles as the opacity to restore, so a cancelled fade of the content ends where
    // the full one would have.
    transitionManager = std::make_unique<Transition>(Transition{target, to, onContent});
    if (!out) {
        // A fade-in starts from nothing; a fade-out starts from whatever opacity the caller has
        // set.
        target->setAlpha(0);
        target->setVisible(true);
    }
    auto alive = lifetime().watch();
    PropertyChanger::getInstance().startAnimation(
        target, {"alpha"}, {to}, seconds * 1000, 0,
        [this, alive, out] {
            // The watch is tested first, since calling destroyed() on a dialog already freed would
            // be invalid.
            if (alive.expired() || destroyed()) return;  // ended after the dialog was destroyed
            if (out) onWindowHide();
            else onWindowShow();
        },
        PropertyChanger::FLAG_UNPAUSED);
}

void GameDialog::removeNow(const Value& data, bool removeContentFromStage) {
    freeSnapshot();
    // Calls the base class by name; the override here would start another fade-out instead of
    // removing.
    Dialog::RemoveWindow(data, removeContentFromStage);
}

std::shared_ptr<sdk::ui::controls::ButtonInscribed> GameDialog::createButton(const std::string& name,
                                                                             bool mayBeMissing) {
    auto child = content() ? content()->getChildByName(name) : nullptr;
    if (!child) {
        if (!mayBeMissing) LogError("The dialog has no \"" + name + "\".");
        return nullptr;
    }
    try {
        return CreateWindow<sdk::ui::controls::ButtonInscribed>(
            platform::Value(child),
            platform::record({{"eventSoundsList", puzzleAdventure::tools::Auxx::getDefaultButtonEventSoundList()}}));
    } catch (const sdk::core::ArgumentError& e) {
        // Only an ArgumentError is turned into a missing button; other exceptions pass to the
        // caller.
        LogError("\"" + name + "\" can't be a button: " + e.what());
        return nullptr;
    }
}

}  // namespace basegame::script::ui
