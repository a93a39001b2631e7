#pragma once
// What every story room's script does the same way: its items by name and their states, the
// story videos it plays with their follow-up, the delayed steps it keeps by slot and cancels
// as it closes, its remarks, tutorial events and awards. A script, whatever kind of scene it is,
// owns one over itself and adds only its own reactions.
//
//   steps_.later(0, 400, [this] { steps_.press("toAgentsMind"); });
//   steps_.playVideo("vIntro2", [this] { ... });

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/events/ListenerHandle.h"
#include "platform/time/Scheduler.h"
#include "puzzleAdventure/locations/LocationBase.h"

namespace puzzleAdventure::items {
class StatedItem;
}
namespace puzzleAdventure::data {
class FullSave;
}

namespace puzzleAdventure::locations::unique {

/// The shared steps of a script, over the location that owns them.
class StorySteps {
public:
    using Stated = std::shared_ptr<items::StatedItem>;
    /// The achievements the scripts award (numbered as the achievements list numbers them).
    static constexpr int CLEAR_MIND = 0;
    static constexpr int LAB_RAT = 1;
    static constexpr int EXPLORER = 14;
    static constexpr int PERFECTIONIST = 4;
    static constexpr int EXPERT_MINIGAMER = 6;
    static constexpr int ALTRUIST = 12;
    static constexpr int RESCUER = 11;
    static constexpr int RESOLUTE_DETECTIVE = 15;
    static constexpr int PET_MASTER = 16;
    static constexpr int INVINCIBLE = 17;
    static constexpr int FEARLESS = 18;
    static constexpr int MIND_TRAVELLER = 20;
    /// The fade mode of every story video: in from black and out again.
    static constexpr int USE_BOTH_FADE_EFFECTS = 3;
    static constexpr int ON_NO_ITEM_USED = 4;

    explicit StorySteps(LocationBase& location) : location_(location) {}
    ~StorySteps();
    StorySteps(const StorySteps&) = delete;
    StorySteps& operator=(const StorySteps&) = delete;

    // --- items ---
    /// The location's stated item of that name; none (logged) when the room file has none.
    Stated stated(const std::string& name) const;
    /// A stated item of another room of the registry, whose record then goes with the next save;
    /// none (logged) without it.
    Stated statedIn(const std::string& room, const std::string& name) const;
    /// A room of the running game's registry; none without it.
    std::shared_ptr<LocationBase> room(const std::string& id) const;
    /// The item's current label; "" for none.
    static std::string labelOf(const Stated& item);
    static bool isIn(const Stated& item, const std::string& label) { return item && labelOf(item) == label; }
    /// Puts the item into the state of that label.
    static void putInto(const Stated& item, const std::string& label);
    /// Puts the item into that state unless it stands there already (the repairs on entry).
    static void ensure(const Stated& item, const std::string& label) {
        if (item && !isIn(item, label)) putInto(item, label);
    }
    /// Moves the item on by one state (its own next state).
    static void advance(const Stated& item);
    /// Leaves for the button's target as a click would; nothing when the room has no such button.
    void press(const std::string& button) const;
    /// A note left open closes as its location closes (its journal page comes); one caught
    /// closing goes back to the start. Nothing for a note at its start.
    static void closeNote(const Stated& note);
    /// The document's text (key `docKey` of "Docs") into the card holder's "textField"; nothing
    /// while its picture has none.
    void writeDocument(const Stated& holder, const std::string& docKey) const;
    /// The document's text as its holder enters a state: "act_1", "act_2", "act_3", or any while
    /// the holder is not yet found.
    void documentOnActivated(const Stated& holder, const std::string& docKey) const;
    /// The document's text as the holder's "act_1" or "act_3" has played to its end.
    void documentOnChanged(const Stated& holder, const std::string& docKey) const;
    /// Whether the close-up or minigame of that id has been won or skipped.
    bool isSolved(const std::string& room) const;

    // --- the profile ---
    data::FullSave* profile() const;
    bool videoShown(const std::string& videoId) const;
    bool visited() const;
    void setVisited(bool flag) const;

    // --- videos ---
    /// A story video over the location: the ambient sound stops, and when the video has ended
    /// the ambient sound comes back and `after` runs (before the engine records it as shown).
    void playVideo(const std::string& videoId, std::function<void()> after);
    /// Stops listening for the end of the story video.
    void stopVideoListening() { videoFinished_.reset(); }
    bool waitingForVideo() const { return videoFinished_.connected(); }
    /// A story video, then after `ms` (slot 0) this location closes, `onLeave` runs and the
    /// location `roomId` opens.
    void playVideoThenGo(const std::string& videoId, double ms, const std::string& roomId,
                         std::function<void()> onLeave = {});
    /// The film that uncovers the room: once it has ended the room's "wildGrass" is final and
    /// `after` runs.
    void playGrassFilm(const std::string& videoId, std::function<void()> after = {});
    /// The grass film on the room's first visit; on a later one the grass is final at once.
    void firstVisitGrassFilm(const std::string& videoId, std::function<void()> after = {});

    // --- delayed steps (real time: they do not stop while the game is paused) ---
    void later(int slot, double ms, std::function<void()> step);
    void cancel(int slot);
    void cancelAll();
    bool pending(int slot) const;

    // --- the message bar, the tutorial and the awards ---
    /// A remark of this location about `item`.
    void remark(const std::string& item, const std::string& msgID = "m1") const;
    bool tutorialOn() const;
    /// The tutorial's manual event of that name (the tutorial decides whether it shows).
    void tutorialEvent(const std::string& name) const;
    /// An award to the profile; with `guarded`, none in free mode.
    void award(int id, bool guarded = true) const;

private:
    LocationBase& location_;
    platform::ListenerHandle videoFinished_;
    std::map<int, platform::Scheduler::CallId> timeouts_;
    platform::Lifetime life_;
};

}  // namespace puzzleAdventure::locations::unique
