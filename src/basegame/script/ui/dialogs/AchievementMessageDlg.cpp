/*
 * Shows one award as a pop-up that plays its animation once, fades out and removes itself, and
 * that opens the achievements list when tapped. Three things steer it: the end of the animation, a
 * delayed startInteraction that turns on the tap and perhaps a tutorial bubble, and the removal of
 * that bubble. Both endings meet in fadeOutAndClose, which runs once. A tap blurs the game and
 * freezes the open location; the shared ListSession carries what is needed to undo this, so the
 * undo works even after the pop-up has been destroyed.
 */
#include "basegame/script/ui/dialogs/AchievementMessageDlg.h"

#include "basegame/script/Game.h"
#include "basegame/script/GameWindow.h"
#include "basegame/script/ui/dialogs/AchievementsDlg.h"
#include "basegame/script/utils/Strings.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "puzzleAdventure/tools/effects/Blurator.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/AnimationMgr.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/GlobalEventMgr.h"

namespace basegame::script::ui::dialogs {

using platform::Event;
using platform::Value;
using puzzleAdventure::gamePanel::TutorialMgr;
using puzzleAdventure::locations::GameFlowMgr;
using puzzleAdventure::tools::CursorController;
using puzzleAdventure::tools::CursorType;
using puzzleAdventure::tools::effects::Blurator;

// What a tap froze for the list: it outlives the pop-up, since the list may stay open after it.
struct AchievementMessageDlg::ListSession {
    std::unique_ptr<Blurator> backdrop;
    // Weak, so a location that is left while the list is open can go; the undo then skips it.
    std::weak_ptr<puzzleAdventure::locations::LocationBase> frozen;
    std::weak_ptr<AchievementsDlg> list;

    void onListDestroyed(const std::shared_ptr<ListSession>& self) {
        if (auto location = frozen.lock()) {
            // Reverses the two steps of openList on the same location, whichever one is open by
            // now.
            if (location->getView()) location->getView()->pauseDecorations(false);
            location->enableAllItems(true);
        }
        // Forgotten after the undo, so a second call can't thaw a location that something else has
        // paused since.
        frozen.reset();
        if (!backdrop) return;
        backdrop->unblur();
        // Kept until the backdrop's fade has ended.
        platform::callLater(Blurator::ADJUST_TIME + 50, [self] { self->backdrop.reset(); });
    }
};

namespace {

// Asks exists() first, so that looking for the tutorial doesn't call getInstance() when there is
// none.
TutorialMgr* tutorial() { return TutorialMgr::exists() ? &TutorialMgr::getInstance() : nullptr; }

// The final minigame: the room list's entry of its class.
bool finalMinigameActive(const GameFlowMgr* flow) {
    auto active = flow ? flow->getActiveRoom() : nullptr;
    if (!active) return false;
    auto rooms = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData("gameConfig"));
    if (!rooms) return false;
    for (pugi::xml_node entry : rooms->node().children())
        if (std::string(entry.attribute("class").value()) == AchievementMessageDlg::FINAL_MINIGAME &&
            active->getId() == entry.attribute("id").value())
            return true;
    return false;
}

void setText(platform::DisplayObjectContainer& content, const char* holder, const char* field,
             const std::string& text) {
    // Either cast gives null when the art lacks the part or has another type there, and the text
    // is then left out without an error.
    auto box = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(content.getChildByName(holder));
    auto tf = box ? std::dynamic_pointer_cast<platform::TextField>(box->getChildByName(field)) : nullptr;
    if (tf) tf->setText(text);
}

}  // namespace

std::shared_ptr<AchievementMessageDlg> AchievementMessageDlg::open(unsigned id,
                                                                   puzzleAdventure::gamePanel::GamePanelLogic& panel,
                                                                   GameWindow& window) {
    try {
        return CreateWindow<AchievementMessageDlg>(
            platform::record({{"name", SYMBOL}, {"library", LIBRARY}}),
            platform::record({{"parentContent", Value(panel.content())}, {"id", double(id)}}), {},
            platform::record({{"name", CONTENT_NAME}}), window);
    } catch (const std::exception& e) {
        // A pop-up that can't be built is logged and reported as null, so the game goes on without
        // it and callers must test the result.
        sdk::managers::DialogMgr::GetInstance().LogError(std::string("The award pop-up can't open: ") + e.what());
        return nullptr;
    }
}

AchievementMessageDlg::AchievementMessageDlg(Content content, Value params, GameWindow& window)
    : GameDialog(std::move(content), params), window_(window) {
    double id = params.isRecord() ? params.get("id").asNumber() : 0;
    // A missing, negative or NaN id becomes 0, since the comparison is false for all of them;
    // converting such a double to unsigned directly could be undefined.
    id_ = id > 0 ? unsigned(id) : 0;
}

AchievementMessageDlg::~AchievementMessageDlg() = default;

puzzleAdventure::locations::GameFlowMgr* AchievementMessageDlg::rooms() const {
    const Game* game = window_.getGame();
    return game ? game->rooms() : nullptr;
}

void AchievementMessageDlg::align() {
    // The base places the content first; the bar's height is then added to the y it left. In the
    // other order the base could overwrite the offset.
    GameDialog::align();
    if (!content()) return;
    content()->setScale(SCALE);
    // Below the panel's message bar.
    double bar = 0;
    if (Game* game = window_.getGame())
        if (auto* panel = game->getGamePanel())
            if (panel->getHintPanel()) bar = panel->getHintPanel()->height();
    content()->setY(content()->y() + bar);
}

void AchievementMessageDlg::onConstructed() {
    GameDialog::onConstructed();
    // The id selects both picture and text: for 7 the medal stops at label "a_7" and the name
    // comes from the string "achievement7".
    const std::string key = std::to_string(id_);
    if (auto medal = std::dynamic_pointer_cast<platform::MovieClip>(content()->getChildByName("medal")))
        medal->gotoAndStop("a_" + key);
    setText(*content(), "mcAchievementName", "achievementName",
            utils::getString("AchievementsDlg", "achievement" + key));
    setText(*content(), "mcAwarded", "awarded", utils::getString(CONTENT_NAME, "awarded"));
    session_ = std::make_shared<ListSession>();
    // The backdrop gets a function instead of the layer itself, so it asks the window for the game
    // layer when it needs it.
    session_->backdrop =
        std::make_unique<Blurator>(content(), false, [&window = window_] { return window.gameLayer(); });
    if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(content())) {
        auto alive = lifetime().watch();
        sdk::managers::AnimationMgr::GetInstance().Play(clip, platform::record({{"loops", 1}}),
                                                        [this, alive](const auto&) {
                                                            // The order of the tests matters: destroyed() reads
                                                            // this object, so the watch has to show first that
                                                            // the object still exists.
                                                            if (!alive.expired() && !destroyed()) onShowEnded();
                                                        });
    } else {
        // With no clip there is no animation to wait for, but the closing still goes through
        // callLater, so that onShowEnded doesn't run in the middle of construction.
        platform::callLater(
            1, [this] { onShowEnded(); }, lifetime());
    }
    // Not paused with the game; it does nothing once the pop-up is gone.
    auto alive = lifetime().watch();
    platform::callLater(INTERACTION_DELAY, [this, alive] {
        if (!alive.expired() && !destroyed()) startInteraction();
    });
}

void AchievementMessageDlg::startInteraction() {
    // During the final minigame the pop-up stays out of reach of taps, so the list can't be opened
    // over it.
    if (!finalMinigameActive(rooms())) makeClickable(true);
    TutorialMgr* tutor = tutorial();
    if (!tutor || !tutor->enabled) return;
    // If no bubble is showing, the pop-up puts up its own and waits for its removal. If one is
    // already there, the tap enabled above is taken back, and the pop-up ends with its animation.
    // With the tutorial missing or off, the tap simply stays on.
    if (!tutor->isMessageShow()) {
        tutor->showMessage(TutorialMgr::EVENT_MANUAL_EVENT, TUTORIAL_EVENT);
        tutorialRemoved_ = sdk::managers::GlobalEventMgr::GetInstance().listen(
            TutorialMgr::TUTORIAL_MSG_REMOVED_EVENT, *this, [this](Event& e) { onTutorialRemoved(e); });
        return;
    }
    makeClickable(false);
}

void AchievementMessageDlg::onTutorialRemoved(Event&) {
    // One removal is enough; dropping the handle keeps the removal of later, unrelated bubbles
    // from arriving here.
    tutorialRemoved_.reset();
    fadeOutAndClose();
}

void AchievementMessageDlg::onShowEnded() {
    TutorialMgr* tutor = tutorial();
    // Held while the tutorial's bubble about it shows; its removal closes it.
    if (tutor && tutor->enabled && tutor->isMessageShow() && tutor->messageID(TUTORIAL_EVENT)) return;
    fadeOutAndClose();
}

void AchievementMessageDlg::fadeOutAndClose() {
    // The end of the animation and the removal of the bubble can both lead here, in either order;
    // the flag lets only the first start a fade.
    if (fading_ || destroyed()) return;
    fading_ = true;
    auto alive = lifetime().watch();
    puzzleAdventure::tools::PropertyChanger::getInstance().startAnimation(content(), {"alpha"}, {0}, FADE_TIME, 0,
                                                                          [this, alive] {
                                                                              if (alive.expired() || destroyed())
                                                                                  return;
                                                                              // The tap stays active during the fade and is
                                                                              // dropped only now, just before the window goes.
                                                                              makeClickable(false);
                                                                              RemoveWindow();
                                                                          });
}

void AchievementMessageDlg::makeClickable(bool on) {
    // Resetting the handles ends the listening, so turning off twice does no harm.
    if (!on) {
        tap_.reset();
        over_.reset();
        out_.reset();
        return;
    }
    // Turning on twice keeps the existing listeners, so one tap doesn't call openList twice.
    if (tap_.connected()) return;
    tap_ = ListenWindowEvent(*content(), platform::MouseEvent::CLICK, [this](Event&) { openList(); });
    over_ = ListenWindowEvent(*content(), platform::MouseEvent::ROLL_OVER,
                              [](Event&) { CursorController::setCursorByType(CursorType::HAND_TOUCH); });
    out_ = ListenWindowEvent(*content(), platform::MouseEvent::ROLL_OUT,
                             [](Event&) { CursorController::setCursorByType(CursorType::DEFAULT); });
}

void AchievementMessageDlg::openList() {
    // The weak pointer is empty once the list is gone, so one list is open at a time and a later
    // tap can open a new one.
    if (session_->list.lock()) return;
    // The tap answers the bubble about the pop-up first; its removal starts the pop-up's fade.
    if (TutorialMgr* tutor = tutorial(); tutor && tutor->isMessageShow() && tutor->messageID(TUTORIAL_EVENT))
        tutor->hideMessage();
    if (session_->backdrop) session_->backdrop->blur();
    // Only the first open location is frozen. It is remembered in the session, so the undo reaches
    // exactly this one even if another has been opened since.
    const auto open = rooms() ? rooms()->getOpenLocations() : std::vector<GameFlowMgr::Location>{};
    if (!open.empty() && open.front()) {
        const auto& location = open.front();
        if (location->getView()) location->getView()->pauseDecorations(true);
        location->enableAllItems(false);
        session_->frozen = location;
    }
    // The hand cursor was set by the roll-over; it is put back here without waiting for a
    // roll-out, which may not come once the list covers the pop-up.
    CursorController::setCursorByType(CursorType::DEFAULT);
    std::shared_ptr<AchievementsDlg> list;
    try {
        list = CreateDialogWindow<AchievementsDlg>(
            platform::record({{"name", AchievementsDlg::SYMBOL}, {"library", AchievementsDlg::LIBRARY}}), {}, {},
            platform::record({{"name", AchievementsDlg::CONTENT_NAME}}), window_);
    } catch (const std::exception& e) {
        // The exception is only logged; list stays null and the branch below does the clean-up.
        LogError(std::string("The achievements list can't open: ") + e.what());
    }
    auto session = session_;
    if (!list) {
        // The blur and the freeze are already in place at this point, so a failed list runs the
        // same undo as a closed one. Otherwise the location would stay disabled.
        session->onListDestroyed(session);
        return;
    }
    session->list = list;
    // Held by the list's own listener: the session lives as long as the list, whatever becomes of
    // the pop-up, and goes with the list even when the list is dropped without its event. A handle
    // kept in the session would hold the session itself (and the list) in a cycle.
    list->addEventListener(AchievementsDlg::DESTROY_THIS, platform::Handler::fn([session](Event&) {
                               // A second reference for the length of the call, so the session
                               // survives even if the closure that captured it is released
                               // meanwhile.
                               auto keep = session;
                               keep->onListDestroyed(keep);
                           }));
    if (TutorialMgr* tutor = tutorial()) tutor->swapAchievementsTip(list->content());
}

std::shared_ptr<AchievementsDlg> AchievementMessageDlg::openedList() const {
    // session_ is null before construction has finished and after Destroy, and both cases count as
    // no open list.
    return session_ ? session_->list.lock() : nullptr;
}

void AchievementMessageDlg::achievmentsDlgExtraRemove() {
    if (auto list = openedList()) list->onCloseClick();
}

void AchievementMessageDlg::Destroy() {
    if (destroyed()) return;
    // Holds the pop-up until the end of this method, as releasing listeners or the base teardown
    // could drop the last other reference to it.
    auto keep = weak_from_this().lock();
    // The tap goes before the session, because openList uses session_ without testing it.
    tap_.reset();
    over_.reset();
    out_.reset();
    tutorialRemoved_.reset();
    // Both the show animation and the fade work on the content, so they are stopped while it is
    // still there, before the base tears the window down.
    if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(content());
        clip && sdk::managers::AnimationMgr::IsAnimation(*clip))
        sdk::managers::AnimationMgr::GetInstance().Stop(clip);
    if (content()) puzzleAdventure::tools::PropertyChanger::getInstance().stopAnimation(content());
    // With no list open the backdrop goes with the pop-up.
    if (session_ && !session_->list.lock() && session_->backdrop) session_->backdrop->clear();
    // Gives up only the pop-up's share. With a list open, its listener still owns the session, and
    // the backdrop stays until that list closes.
    session_.reset();
    GameDialog::Destroy();
}

}  // namespace basegame::script::ui::dialogs
