// The controls the minigame base puts around a puzzle: the skip button with its charge, the
// replay panel, the help dialog and the final animation.

#include <cmath>

#include "native/Pellacord.h"
#include "platform/display/MovieClip.h"
#include "platform/events/Event.h"
#include "platform/time/Timer.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/MinigameBase.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/GameTimer.h"
#include "puzzleAdventure/tools/SoundConstants.h"
#include "sdk/events/EventTrans.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/ui/controls/ButtonInscribed.h"

namespace puzzleAdventure::minigames {

using locations::GameFlowMgr;
using platform::MovieClip;

namespace {

// In this mode `showSkipButton()` returns early, so no skip button appears and no charge is
// started.
bool hardcore() { return tools::GameModeMgr::instance().mode() == tools::GameModeMgr::GAME_MODE_HARDCORE; }

// A missing profile, a value that is not a list and an empty list all count as no powers. The
// answer decides whether the skip holder is animated or jumps, and whether the power button comes
// back afterwards.
bool ownsPowers(data::FullSave* profile) {
    if (!profile) return false;
    const platform::Value powers = profile->getPowers();
    return powers.list() && !powers.list()->items().empty();
}

// The holder is the display parent of the button's content, or null when a link is missing. It is
// returned as a shared pointer so that callers can cast it to a clip and keep it.
std::shared_ptr<platform::DisplayObjectContainer> holderOf(sdk::ui::controls::ButtonBase* skip) {
    auto content = skip ? skip->content() : nullptr;
    auto* parent = content ? content->parent() : nullptr;
    return parent ? std::static_pointer_cast<platform::DisplayObjectContainer>(parent->shared_from_this()) : nullptr;
}

// Plays the clip from where it stands towards `to` (backwards when `to` lies before), one frame a
// tick, and runs `done` there; at once when it stands there already.
platform::ListenerHandle playTowards(platform::EventDispatcher& owner, const std::shared_ptr<MovieClip>& clip, int to,
                                     std::function<void()> done) {
    // The clip's own playing is stopped so that only the listener below moves it. The caller must
    // keep the returned handle for as long as the walk should go on.
    clip->stop();
    if (clip->currentFrame() == to) {
        if (done) done();
        return {};
    }
    // A shared pointer captured here would let the clip's own listener keep the clip alive.
    std::weak_ptr<MovieClip> weak = clip;
    return clip->listen(platform::Event::ENTER_FRAME, owner, [weak, to, done = std::move(done)](platform::Event&) {
        auto c = weak.lock();
        if (!c) return;
        const int at = c->currentFrame();
        // The listener stays after arrival, and this check keeps `done` from running on every
        // later tick. While the handle lives, a clip moved off `to` is walked back, so callers
        // reset the handle before they place the clip themselves.
        if (at == to) return;
        // From frame 1 towards 4 the ticks show 2, 3 and 4, and `done` runs on the third.
        c->gotoAndStop(at < to ? at + 1 : at - 1);
        if (c->currentFrame() == to && done) done();
    });
}

}  // namespace

// With 100 added per tick, casual needs 450 ticks and the other modes 1200. The mode is read anew
// on each tick, so a charge of 60000 begun in a slower mode completes on the next tick after a
// change to casual.
unsigned MinigameBase::skipLimit() {
    return tools::GameModeMgr::instance().mode() == tools::GameModeMgr::GAME_MODE_CASUAL ? TIME_SKIP_AVAILABLE_CASUAL
                                                                                         : TIME_SKIP_AVAILABLE_ADVANCED;
}

// --- skip ---

void MinigameBase::showSkipButton() {
    // Works in two states chosen by the record: a charged button is shown and listens for clicks,
    // otherwise the charge is started or left running. `onSkipTimer()` calls it again at the end
    // of the charge to pass from one to the other.
    auto* panel = gamePanel();
    auto* skip = panel ? panel->getBtnSkip() : nullptr;
    if (!skip || hardcore()) return;
    auto* record = minigameRecord();
    const bool charged = record && record->isBtnSkipShown();
    auto holder = holderOf(skip);
    if (holder) {
        holder->setVisible(true);
        holder->setMouseEnabled(true);
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(holder)) {
            holderAnim_.reset();
            if (ownsPowers(profileRecord())) holderAnim_ = playTowards(*this, clip, clip->totalFrames(), nullptr);
            else clip->gotoAndStop(clip->totalFrames());
        }
    }
    skip->setVisible(charged);
    skip->setEnabled(charged);
    if (charged) {
        const bool dragging = items::ItemBase::getMouseItem() != nullptr;
        const bool onTop = registry() && registry()->isLocationActive(this);
        // The click listener is still attached below, so `enableBtnSkip()` is enough to bring the
        // button back once the drag is over or this location is on top.
        if (dragging || !onTop) skip->setEnabled(false);
        skipClick_ =
            skip->listen(sdk::ui::controls::ButtonEvent::CLICK, *this, [this](platform::Event&) { onSkipClick(); });
    } else if (!skipTimer) {
        // The charge resumes from the record: with 30000 stored in casual mode, 150 ticks are
        // left. A call made while the timer runs does not reach this line and so does not restart
        // it.
        skipTime = record ? record->getSkipTime() : 0;
        skipTimer = std::make_shared<tools::GameTimer>(TIME_SKIP_UPDATE);
        skipTick_ = skipTimer->listen(platform::TimerEvent::TIMER, *this, [this](platform::Event&) { onSkipTimer(); });
        skipTimer->start();
        btnSkipAnimMask.reset();
        if (auto face = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(skip->content()))
            if (auto inner = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(face->getChildByName("skip")))
                btnSkipAnimMask = std::dynamic_pointer_cast<MovieClip>(inner->getChildByName("_mask"));
        // The holder takes no mouse during the charge; the next call, made when it is complete,
        // turns it on again above.
        if (holder) holder->setMouseEnabled(false);
    }
    if (auto* power = panel->getBtnPower()) power->button().setVisible(false);
}

void MinigameBase::onSkipTimer() {
    skipTime += TIME_SKIP_UPDATE;
    const unsigned limit = skipLimit();
    if (skipTime < limit) {
        if (btnSkipAnimMask) {
            const int frames = btnSkipAnimMask->totalFrames();
            // Rounds to the nearest frame: with 60 frames, 22500 of 45000 gives 30. The first tick
            // gives 0, which is raised to 1 because frames count from 1.
            const int frame = static_cast<int>(std::floor(frames * static_cast<double>(skipTime) / limit + 0.5));
            btnSkipAnimMask->gotoAndStop(std::max(1, frame));
        }
        // Stored on each tick below the limit, so leaving the puzzle keeps the progress. In casual
        // mode the last value written is 44900, one tick short of the end.
        if (auto* record = minigameRecord()) record->setSkipTime(skipTime);
        return;
    }
    sound::PlayersMgr::instance().playSound(tools::SoundConstants::SND13);
    removeSkipTimer();
    if (btnSkipAnimMask) btnSkipAnimMask->gotoAndStop(btnSkipAnimMask->totalFrames());
    auto* panel = gamePanel();
    // Closed meanwhile: nothing is marked; the next opening completes the stored charge.
    if (!isOpen() || !panel || closing_ == opening_) return;
    if (auto* record = minigameRecord()) {
        // The flag must be set before `showSkipButton()` runs again, since that is what makes it
        // take the charged branch.
        record->setBtnSkipShown(true);
        record->setSkipTime(0);
    }
    auto* skip = panel->getBtnSkip();
    auto face = skip ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(skip->content()) : nullptr;
    auto inner = face ? std::dynamic_pointer_cast<MovieClip>(face->getChildByName("skip")) : nullptr;
    const int show = inner ? inner->timeline().frameOfLabel("show") : 0;
    // Without the "show" label there is nothing to play, and the button appears at once.
    if (!inner || show <= 0) {
        showSkipButton();
        return;
    }
    inner->gotoAndStop(show);
    // The button gets its click listener only when this animation ends. The location may have
    // closed by then, hence the check.
    skipShow_ = playTowards(*this, inner, inner->totalFrames(), [this] {
        skipShow_.reset();
        if (isOpen()) showSkipButton();
    });
}

// Can be called with no timer running. `skipTime` and the record are left alone, so a later
// opening can resume the charge.
void MinigameBase::removeSkipTimer() {
    skipTick_.reset();
    if (skipTimer) skipTimer->stop();
    skipTimer.reset();
}

void MinigameBase::hideSkipButton(bool logCompletion) {
    if (freeMode) return;
    removeSkipTimer();
    // Comes before the panel is looked up, so the completion is logged even when there is no
    // button to hide.
    if (logCompletion) logGameCompletion();
    auto* panel = gamePanel();
    auto* skip = panel ? panel->getBtnSkip() : nullptr;
    if (!skip) return;
    skipClick_.reset();
    // An appearing animation left running would call `showSkipButton()` at its end and bring the
    // button back.
    skipShow_.reset();
    skip->setEnabled(false);
    // The old walk must end first, or it would pull the clip back towards its last frame.
    holderAnim_.reset();
    auto holder = holderOf(skip);
    auto clip = std::dynamic_pointer_cast<MovieClip>(holder);
    auto* power = panel->getBtnPower();
    if (!ownsPowers(profileRecord()) || !clip) {
        if (holder) holder->setVisible(false);
        if (clip) clip->gotoAndStop(1);
        if (power && ownsPowers(profileRecord())) power->button().setVisible(true);
        return;
    }
    // With powers, the power button returns only when the holder has reached frame 1, so the two
    // are swapped at the end of the animation.
    auto finish = [clip, panel] {
        if (auto* p = panel->getBtnPower()) p->button().setVisible(true);
        clip->setVisible(false);
    };
    holderAnim_ = playTowards(*this, clip, 1, finish);
}

void MinigameBase::enableBtnSkip(bool enable) {
    // During the charge the button must stay as `showSkipButton()` left it, whatever the caller
    // asks.
    if (skipTimer || freeMode) return;
    auto* panel = gamePanel();
    if (auto* skip = panel ? panel->getBtnSkip() : nullptr) skip->setEnabled(enable);
}

void MinigameBase::onSkipClick() {
    // One question at a time.
    if (confirmDlg) return;
    auto* panel = gamePanel();
    if (!panel) return;
    confirmDlg = panel->confirmBox(panel->getString("confirmMessages", "confirmSkipMinigame"));
    if (!confirmDlg) return;
    // Escape is switched off only once the box exists, because `onConfirmDialogExit()` is what
    // switches it on again, whatever the answer.
    tools::GameProbe::get().enableEscape(false);
    confirmClosed_ = confirmDlg->listen(sdk::events::WindowEvent::REMOVE, *this, [this](platform::Event& e) {
        auto* removing = dynamic_cast<sdk::events::EventTrans*>(&e);
        // A removal that carries no text becomes an empty answer, which counts as a refusal.
        onConfirmDialogExit(removing && removing->data().isString() ? removing->data().asString() : std::string());
    });
    tools::CursorController::setCursorByType(tools::CursorType::DEFAULT);
    if (auto* guide = tutorial()) guide->hideMessage();
}

void MinigameBase::onConfirmDialogExit(const std::string& answer) {
    confirmClosed_.reset();
    // Cleared so that the next click can ask again.
    confirmDlg.reset();
    Log("Minigame \"" + id + "\": the skip is answered " + (answer.empty() ? std::string("with nothing") : answer));
    if (answer == "btnYes") {
        if (auto* profile = profileRecord()) profile->setSkip(true);
        // Set before `skipGame()`, so `isGameCompleted()` is already true while the win is being
        // recorded.
        skipPressed = true;
        services().reportGameEvent("logMiniGameSkipped", id);
        skipGame();
    }
    tools::GameProbe::get().enableEscape(true);
}

void MinigameBase::skipGame() {
    // The win is recorded before the animation starts, so it does not depend on the animation
    // reaching its end.
    winGame();
    setFinalStates();
    playFinalAnim();
    hideBtnReplay();
}

// --- final animation ---

std::shared_ptr<items::StatedItem> MinigameBase::finalAnimItem() const {
    return std::dynamic_pointer_cast<items::StatedItem>(getItem(FINAL_ANIM));
}

void MinigameBase::playFinalAnim() {
    if (!view) return;
    bFinalAnimIsPlaying = true;
    finalAnim = finalAnimItem();
    if (!finalAnim) return;
    // Listens before the state is changed, so an item found during that very call is not missed.
    // The listener drops itself first, so the ending runs once.
    finalAnimFound_ = finalAnim->listen(items::FindableItem::ITEM_FOUND, *this, [this](platform::Event&) {
        finalAnimFound_.reset();
        onFinalAnimEnd();
    });
    finalAnim->activateNextState();
}

// --- replay ---

void MinigameBase::showBtnReplay() {
    // `hideBtnReplay()` leaves `replayAnim` set, so a panel that was only hidden is not built a
    // second time.
    if (replayAnim || !view) return;
    auto symbol = sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(REPLAY_SYMBOL, REPLAY_LIBRARY);
    auto clip = std::dynamic_pointer_cast<MovieClip>(symbol ? symbol.create() : nullptr);
    auto* holder = view->content() ? view->content()->parent() : nullptr;
    if (!clip || !holder) {
        LogError("Minigame \"" + id + "\": no \"" + REPLAY_SYMBOL + "\" to show its replay button.");
        return;
    }
    replayAnim = clip;
    replayAnim->setName(REPLAY_SYMBOL);
    replayAnim->setY(800);
    // The panel and its background ignore the mouse, while the button inside still takes clicks.
    replayAnim->setMouseEnabled(false);
    holder->addChild(replayAnim);
    auto inventory =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(replayAnim->getChildByName("inventory"));
    if (inventory) {
        inventory->setMouseEnabled(false);
        if (auto button = inventory->getChildByName("btnReplay")) {
            btnReplay = sdk::ui::WindowBase::CreateWindow<sdk::ui::controls::ButtonInscribed>(
                platform::Value(button),
                platform::record({{"eventSoundsList", tools::Auxx::getDefaultButtonEventSoundList()},
                                  {"createdImmediately", true}}));
            if (auto* panel = runningPanel()) btnReplay->setText(panel->getString("GamePanel", "btnReplay"));
            replayClick_ =
                btnReplay->listen(sdk::ui::controls::ButtonEvent::CLICK, *this, [this](platform::Event&) { replay(); });
        }
        if (auto bkg = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(inventory->getChildByName("bkg")))
            bkg->setMouseEnabled(false);
    }
    replayAnim->gotoAndStop(1);
    // Centred across the drawing window, whose sides the narrower screens cut off.
    const platform::Rectangle box = replayAnim->getBounds(replayAnim.get());
    // The bounds are in the clip's own coordinates, so its drawing may start off zero: with x 10
    // and width 300 the middle is 160, and the clip is put at half the window less 160.
    if (box.width > 0) replayAnim->setX(std::round(tools::Constants::WINDOW_WIDTH / 2.0 - (box.x + box.width / 2)));
    // The panel stops at "hide", and `hideBtnReplay()` plays the frames after it. Without the
    // label it plays to the last frame.
    const int hide = replayAnim->timeline().frameOfLabel("hide");
    replayAnimEnd_ = playTowards(*this, replayAnim, hide > 0 ? hide : replayAnim->totalFrames(), nullptr);
}

void MinigameBase::hideBtnReplay() {
    if (!replayAnim) return;
    // Disabling the button also blocks the help, since `showHintMessage()` asks for an enabled
    // one.
    if (btnReplay) btnReplay->setEnabled(false);
    replayAnimEnd_ = playTowards(*this, replayAnim, replayAnim->totalFrames(), nullptr);
}

void MinigameBase::enableBtnReplay(bool enable) {
    if (btnReplay) btnReplay->setEnabled(enable);
}

// --- help ---

namespace {
MinigameBase::HelpDialogMaker& helpDialogMaker() {
    // One maker serves all minigames. It is created at first use, so it does not depend on the
    // order in which statics are initialised.
    static MinigameBase::HelpDialogMaker maker;
    return maker;
}
}  // namespace

void MinigameBase::setHelpDialogMaker(HelpDialogMaker maker) { helpDialogMaker() = std::move(maker); }

void MinigameBase::showHintMessage() {
    if (!btnReplay || !btnReplay->enabled() || dlgMgHelp || !helpDialogMaker()) return;
    try {
        // If the maker throws, `dlgMgHelp` stays empty and a later request can try again.
        dlgMgHelp = helpDialogMaker()(id, runningPanel());
    } catch (const std::exception& e) {
        LogError("Minigame \"" + id + "\": no help dialog (" + e.what() + ").");
        return;
    }
    if (!dlgMgHelp) return;
    Log("Minigame \"" + id + "\" shows its help.");
    helpClosed_ = dlgMgHelp->listen(HELP_DLG_CLOSED, *this, [this](platform::Event&) { onCloseDlgMgmHelp(); });
}

void MinigameBase::onCloseDlgMgmHelp() {
    helpClosed_.reset();
    // While this pointer is set, `showHintMessage()` refuses to open a second dialog, so it has to
    // be cleared here.
    dlgMgHelp.reset();
    Log("Minigame \"" + id + "\": its help has closed.");
}

}  // namespace puzzleAdventure::minigames
