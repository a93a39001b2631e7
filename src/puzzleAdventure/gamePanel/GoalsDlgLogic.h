#pragma once
// The goals banner on the inventory bar's clip ("goalsAnim"): when the story adds goals it slides
// in with the caption for a new goal and each new goal's text in turn, then slides out; a tap
// dismisses it. It also replays the current open goal with a second caption after a load and
// after a story video. The goals belong to the journal in the profile's record; the banner only
// marks there which it has announced ("goalShow"), so that none is announced twice.
//
//   GoalsDlgLogic banner(goalsAnimClip, services);
//   banner.onGoalsUpdated("GOAL13,GOAL14|");   // an "add_book_goal" text: added | completed
//   banner.restarShowtGoal();
//
// Segments of the clip: "initial" up to the frame before "act_2_1" (the first goal and a replay),
// "act_2" up to the same frame (each further goal), "act_3" to "final" (out).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/events/ListenerHandle.h"
#include "sdk/core/BaseObject.h"

namespace puzzleAdventure::data {
class FullSave;
}

namespace puzzleAdventure::gamePanel {

class TutorialMgr;

class GoalsDlgLogic : public sdk::core::BaseObject {
public:
    /// At most this many goal ids of one event are looked at.
    static constexpr size_t MAX_GOALS = 100;

    struct Services {
        std::function<std::shared_ptr<data::FullSave>()> save;
        std::function<std::string(const std::string& section, const std::string& key)> getString;
        /// The chapter's goal texts ("goalsStringBW").
        bool extraGame = false;
        /// A cutscene video is on screen.
        std::function<bool()> videoAttached;
        /// The game's tutorial driver; none without one.
        std::function<TutorialMgr*()> tutorial;
    };

    GoalsDlgLogic(std::shared_ptr<platform::MovieClip> clip, Services services);
    ~GoalsDlgLogic() override;

    /// An "add_book_goal" text; only its added ids are announced, each once.
    void onGoalsUpdated(const std::string& goals);
    /// Shows the last open goal with the replay caption; dropped while busy or while a bubble is up.
    void restarShowtGoal();
    void clean();

    const std::shared_ptr<platform::MovieClip>& clip() const { return content_; }
    bool isAnimationGoals() const { return isAnimationGoals_; }
    /// The goal shown or last shown.
    const std::string& shownGoal() const { return shownGoal_; }

private:
    void onObjectiveShowed();
    void onObjectiveHided();
    void nextGoalsAdded();
    void onObjectiveFin();
    void onClickGoalsAnim();
    void setTexts(const std::string& goalId, const char* caption);
    void markShown(const std::string& goalId);
    bool announced(const std::string& goalId) const;
    /// From `from` on, the first id that is neither empty nor announced; none: the size.
    size_t nextNewGoal(size_t from) const;
    void play(const std::string& fromLabel, const std::string& toLabel, bool beforeTo, std::function<void()> onEnd);
    void listenForTaps();
    void waitForBubble();
    bool bannerBubbleUp() const;
    bool bubbleUp() const;
    TutorialMgr* tutorial() const;
    std::string goalText(const std::string& goalId) const;
    data::FullSave* save() const;

    std::shared_ptr<platform::MovieClip> content_;
    Services services_;
    std::vector<std::string> goalsAddedIdsList;
    size_t count = 0;
    bool isAnimationGoals_ = false;
    std::string shownGoal_;
    platform::ListenerHandle tap_, bubbleGone_;
    std::unique_ptr<platform::Lifetime> playing_ = std::make_unique<platform::Lifetime>();
};

}  // namespace puzzleAdventure::gamePanel
