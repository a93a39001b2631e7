/*
 * Announces newly added goals on a banner clip by playing labelled stretches of its timeline one
 * after another. A goal event fills a queue, and each segment's end callback decides whether to
 * wait for a tutorial bubble, move to the next unannounced goal or play the closing part. Taps, a
 * vanished bubble and the normal end all lead to one finishing step that puts the clip back at
 * rest. What has been announced is kept in the save's goal list, so a repeated event skips it. A
 * replay shows an open goal again without touching the queue or those marks.
 */
#include "puzzleAdventure/gamePanel/GoalsDlgLogic.h"

#include <pugixml.hpp>

#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/AnimationMgr.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/utils/NameList.h"

namespace puzzleAdventure::gamePanel {

using platform::MovieClip;
using platform::Value;
using sdk::managers::AnimationMgr;

namespace {
void setClickable(platform::DisplayObjectContainer& clip, bool on) {
    clip.setMouseEnabled(on);
    clip.setMouseChildren(on);
}
}  // namespace

GoalsDlgLogic::GoalsDlgLogic(std::shared_ptr<MovieClip> clip, Services services)
    : content_(std::move(clip)), services_(std::move(services)) {
    // Without a clip the object stays inert: goal events and replays return at once.
    if (!content_) return;
    content_->gotoAndStop(1);
    setClickable(*content_, false);
}

GoalsDlgLogic::~GoalsDlgLogic() { clean(); }

data::FullSave* GoalsDlgLogic::save() const { return services_.save ? services_.save().get() : nullptr; }

bool GoalsDlgLogic::bubbleUp() const {
    const TutorialMgr* guide = tutorial();
    return guide && guide->enabled && guide->isMessageShow();
}

TutorialMgr* GoalsDlgLogic::tutorial() const { return services_.tutorial ? services_.tutorial() : nullptr; }

// The order matters: bubbleUp() has already established that tutorial() is not null before it is
// dereferenced here.
bool GoalsDlgLogic::bannerBubbleUp() const { return bubbleUp() && tutorial()->messageID("objective"); }

// --- goals and texts ---

bool GoalsDlgLogic::announced(const std::string& goalId) const {
    data::FullSave* record = save();
    // With no save loaded, every goal counts as new.
    if (!record) return false;
    Value goals = record->getBookGoals();
    for (const Value& goal : goals.list()->items())
        if (data::FullSave::textOf(goal.get("goalId")) == goalId && data::FullSave::flagOf(goal.get("goalShow")))
            return true;
    return false;
}

// Skips empty and already announced ids. The list's size means "none left", so callers compare
// against it: with three ids of which only the first is announced, a search from 0 gives 1; with
// all announced it gives 3.
size_t GoalsDlgLogic::nextNewGoal(size_t from) const {
    for (size_t i = from; i < goalsAddedIdsList.size(); ++i)
        if (!goalsAddedIdsList[i].empty() && !announced(goalsAddedIdsList[i])) return i;
    return goalsAddedIdsList.size();
}

void GoalsDlgLogic::markShown(const std::string& goalId) {
    data::FullSave* record = save();
    if (!record) return;
    Value goals = record->getBookGoals();
    for (Value& goal : goals.list()->items())
        if (data::FullSave::textOf(goal.get("goalId")) == goalId) goal.set("goalShow", true);
    record->setBookGoals(goals);
    // Inside a room change the flag lands with it; a goal shown later in the room waits for the
    // room's next save, so the banner never writes a transaction of its own (shown twice at worst).
    if (sdk::managers::SaveMgr::GetInstance().grouped()) record->save();
}

std::string GoalsDlgLogic::goalText(const std::string& goalId) const {
    const char* table = services_.extraGame ? "goalsStringBW" : "goalsString";
    auto xml = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(table));
    if (!xml) return "";
    for (pugi::xml_node item : xml->node().child("goals").children("item"))
        if (goalId == item.attribute("id").value()) return item.attribute("display_name").value();
    return "";
}

void GoalsDlgLogic::setTexts(const std::string& goalId, const char* caption) {
    // A missing "text" holder, mask or field is skipped, so incomplete art costs the caption but
    // not the animation.
    shownGoal_ = goalId;
    auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(content_->getChildByName("text"));
    if (!holder) return;
    if (auto shield = content_->getChildByName("shieldText")) holder->setMask(shield);
    if (auto field = std::dynamic_pointer_cast<platform::TextField>(holder->getChildByName("text")))
        tools::Auxx::setText(*field, goalText(goalId));
    if (auto title = std::dynamic_pointer_cast<platform::TextField>(holder->getChildByName("text1")))
        tools::Auxx::setText(*title, services_.getString ? services_.getString("GoalsDlg", caption) : "");
}

// --- segments ---

void GoalsDlgLogic::play(const std::string& fromLabel, const std::string& toLabel, bool beforeTo,
                         std::function<void()> onEnd) {
    // A start label that resolves below 1 falls back to the first frame.
    const int from = std::max(1, AnimationMgr::GetAnimationFrameByLabel(*content_, fromLabel));
    int to = AnimationMgr::GetAnimationFrameByLabel(*content_, toLabel);
    // An end label that resolves to 0 or less means the clip's last frame. With `beforeTo` the
    // segment stops one frame short, so a label on frame 40 ends it at 39 and the next part's
    // first frame never shows.
    to = to <= 0 ? content_->totalFrames() : (beforeTo ? to - 1 : to);
    if (to < from) to = from;
    // Replacing the lifetime expires the watch held by the previous segment, so a late end
    // callback from it cannot advance the banner a second time.
    playing_ = std::make_unique<platform::Lifetime>();
    auto alive = playing_->watch();
    AnimationMgr::GetInstance().Play(content_,
                                     platform::record({{"frames", std::to_string(from) + ".." + std::to_string(to)}}),
                                     [alive, onEnd = std::move(onEnd)](const AnimationMgr::Clip&) {
                                         if (!alive.expired() && onEnd) onEnd();
                                     });
}

void GoalsDlgLogic::listenForTaps() {
    if (!content_) return;
    setClickable(*content_, true);
    tap_ = content_->listen(platform::MouseEvent::CLICK, *this, [this](platform::Event&) { onClickGoalsAnim(); });
}

void GoalsDlgLogic::waitForBubble() {
    bubbleGone_ = sdk::managers::GlobalEventMgr::GetInstance().listen(TutorialMgr::TUTORIAL_MSG_REMOVED_EVENT, *this,
                                                                      [this](platform::Event&) {
                                                                          // One removal is enough; the banner then closes
                                                                          // exactly as if it had been tapped.
                                                                          bubbleGone_.reset();
                                                                          onClickGoalsAnim();
                                                                      });
}

// --- a goal event ---

void GoalsDlgLogic::onGoalsUpdated(const std::string& goals) {
    if (!content_) return;
    count = 0;
    // Only the part before the first '|' lists added goals; without a '|' the whole string is
    // taken.
    const std::string added = goals.substr(0, goals.find('|'));
    goalsAddedIdsList = sdk::utils::NameList::split(added, {.maxCount = MAX_GOALS});
    // Goals announced before are passed over, so that the new ones behind them still show.
    count = nextNewGoal(0);
    if (count >= goalsAddedIdsList.size()) return;
    const std::string goalId = goalsAddedIdsList[count];
    Log("Goals banner: goal " + goalId + ".");
    content_->gotoAndStop(1);
    isAnimationGoals_ = true;
    setTexts(goalId, "title");
    markShown(goalId);
    setClickable(*content_, true);
    // The goal is already marked at this point, so it counts as announced even though the banner
    // closes without playing.
    if (bubbleUp() && tutorial()->state() > 1) {
        onObjectiveFin();
        return;
    }
    onObjectiveShowed();
    listenForTaps();
}

void GoalsDlgLogic::onObjectiveShowed() {
    if (services_.videoAttached && services_.videoAttached()) {
        // Clearing the flag lets restarShowtGoal() run later; otherwise it would take the banner
        // for still playing.
        isAnimationGoals_ = false;
        return;
    }
    play("initial", "act_2_1", true, [this] { onObjectiveHided(); });
    if (bannerBubbleUp()) waitForBubble();
}

// While the "objective" bubble is up, the clip holds on the segment's last frame, and the bubble's
// removal ends the banner. Goals still queued then are not marked, so a later event naming them
// can show them.
void GoalsDlgLogic::onObjectiveHided() {
    if (bannerBubbleUp()) {
        waitForBubble();
        return;
    }
    if (nextNewGoal(count + 1) < goalsAddedIdsList.size()) {
        nextGoalsAdded();
        return;
    }
    play("act_3", "final", false, [this] { onObjectiveFin(); });
}

void GoalsDlgLogic::nextGoalsAdded() {
    count = nextNewGoal(count + 1);
    if (count >= goalsAddedIdsList.size()) return;
    const std::string goalId = goalsAddedIdsList[count];
    Log("Goals banner: goal " + goalId + ".");
    setTexts(goalId, "title");
    // Starts at "act_2" rather than "initial", so the opening part is not repeated between goals.
    play("act_2", "act_2_1", true, [this] { onObjectiveHided(); });
    markShown(goalId);
    listenForTaps();
}

// --- the replay ---

void GoalsDlgLogic::restarShowtGoal() {
    // A running banner or any visible bubble takes precedence over a replay.
    if (!content_ || isAnimationGoals_ || bubbleUp()) return;
    Log("The goal banner is shown again.");
    isAnimationGoals_ = true;
    data::FullSave* record = save();
    std::string open;
    if (record) {
        Value goals = record->getBookGoals();
        // The loop does not stop at a match, so the last unfinished goal wins: with finished,
        // open, open, the third is shown.
        for (const Value& goal : goals.list()->items())
            if (!data::FullSave::flagOf(goal.get("goalState"))) open = data::FullSave::textOf(goal.get("goalId"));
    }
    if (open.empty()) {
        isAnimationGoals_ = false;
        return;
    }
    setTexts(open, "title2");
    // The replay goes straight to the finish, without the queue check or the closing part.
    play("initial", "act_2_1", true, [this] { onObjectiveFin(); });
    listenForTaps();
}

// --- the end ---

void GoalsDlgLogic::onObjectiveFin() {
    tap_.reset();
    bubbleGone_.reset();
    // Expires the running segment's callback before the clip is stopped, so that stopping it
    // cannot re-enter the chain.
    playing_ = std::make_unique<platform::Lifetime>();
    if (!content_) return;
    content_->gotoAndStop(1);
    setClickable(*content_, false);
    if (AnimationMgr::IsAnimation(*content_)) AnimationMgr::GetInstance().Stop(content_);
    isAnimationGoals_ = false;
}

void GoalsDlgLogic::onClickGoalsAnim() {
    // Only the banner's own bubble is dismissed by the tap; other tutorial messages stay.
    if (bannerBubbleUp()) tutorial()->hideMessage();
    onObjectiveFin();
}

void GoalsDlgLogic::clean() {
    goalsAddedIdsList.clear();
    tap_.reset();
    bubbleGone_.reset();
    playing_ = std::make_unique<platform::Lifetime>();
    if (content_ && AnimationMgr::IsAnimation(*content_)) AnimationMgr::GetInstance().Stop(content_);
    // Dropping the clip makes later goal events and replays do nothing, and a second call, such as
    // the destructor's, finds nothing to stop.
    content_.reset();
}

}  // namespace puzzleAdventure::gamePanel
