/*
 * Carries out the steps the room scripts share, working on the one location given at construction.
 * Items, rooms and records are looked up anew at each call, and the lookups answer null or false
 * when the registry or a record is missing. Two things outlive a call: the listener for the end of
 * a video and the map of delayed steps by slot. Both call back into this object, so neither may
 * outlast it. The film helpers build on playVideo, and playVideoThenGo adds a delayed step to it.
 */
#include "puzzleAdventure/locations/unique/StorySteps.h"

#include "platform/text/TextField.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/ItemPanel.h"
#include "puzzleAdventure/items/ItemWorld.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationPresentation.h"
#include "puzzleAdventure/locations/SplashVideoPlayer.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/GameProbe.h"

namespace puzzleAdventure::locations::unique {

// A delayed step holds a plain pointer to this object, so what still waits is cancelled before the
// members go.
StorySteps::~StorySteps() { cancelAll(); }

// --- items ---

StorySteps::Stated StorySteps::stated(const std::string& name) const {
    // The cast also fails for an item of another type, so the log line covers both a missing item
    // and one that is not stated.
    auto item = std::dynamic_pointer_cast<items::StatedItem>(location_.getItem(name));
    if (!item) location_.LogError("Location \"" + location_.getId() + "\" has no stated item \"" + name + "\".");
    return item;
}

StorySteps::Stated StorySteps::statedIn(const std::string& roomId, const std::string& name) const {
    auto other = room(roomId);
    auto item = other ? std::dynamic_pointer_cast<items::StatedItem>(other->getItem(name)) : nullptr;
    if (!item) {
        location_.LogError("No stated item \"" + name + "\" in \"" + roomId + "\".");
        return nullptr;
    }
    // Scripts reach into another room to change it: its record goes with the next save, or a
    // change made while that room is closed would be lost.
    if (auto* registry = location_.registry()) registry->addRoomToSave(other);
    return item;
}

std::shared_ptr<LocationBase> StorySteps::room(const std::string& id) const {
    auto* registry = location_.registry();
    return registry ? registry->getRoom(id) : nullptr;
}

std::string StorySteps::labelOf(const Stated& item) { return item ? item->getCurrentLabelName() : std::string(); }

void StorySteps::putInto(const Stated& item, const std::string& label) {
    if (item) item->activateNextState(item->getStateNumByName(label));
}

void StorySteps::advance(const Stated& item) {
    if (item) item->activateNextState();
}

void StorySteps::press(const std::string& button) const {
    if (auto item = location_.getItem(button)) item->onMouseAction();
}

void StorySteps::closeNote(const Stated& note) {
    if (note && !isIn(note, tools::Constants::INITIAL)) advance(note);
}

// The text field sits two levels down: the holder's content, its child "textField", then that
// child's "txt". If a link or the item panel is missing, nothing is written.
void StorySteps::writeDocument(const Stated& holder, const std::string& docKey) const {
    auto picture = holder ? holder->getContent() : nullptr;
    auto clip = picture
                    ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(picture->getChildByName("textField"))
                    : nullptr;
    auto field = clip ? std::dynamic_pointer_cast<platform::TextField>(clip->getChildByName("txt")) : nullptr;
    auto* panel = location_.world() ? location_.world()->panel() : nullptr;
    if (field && panel) tools::Auxx::setText(*field, panel->getString("Docs", docKey));
}

void StorySteps::documentOnActivated(const Stated& holder, const std::string& docKey) const {
    const std::string label = labelOf(holder);
    // With no holder the label is "" and the last test is false, so nothing is written.
    if (label == tools::Constants::ACT_1 || label == tools::Constants::ACT_2 || label == tools::Constants::ACT_3 ||
        (holder && !holder->isFound()))
        writeDocument(holder, docKey);
}

void StorySteps::documentOnChanged(const Stated& holder, const std::string& docKey) const {
    const std::string label = labelOf(holder);
    if (label == tools::Constants::ACT_1 || label == tools::Constants::ACT_3) writeDocument(holder, docKey);
}

void StorySteps::playGrassFilm(const std::string& videoId, std::function<void()> after) {
    playVideo(videoId, [this, after = std::move(after)] {
        // The grass is put to FINAL before `after` runs, so the follow-up finds the room already
        // uncovered.
        ensure(stated("wildGrass"), tools::Constants::FINAL);
        if (after) after();
    });
}

void StorySteps::firstVisitGrassFilm(const std::string& videoId, std::function<void()> after) {
    // On a later visit `after` is dropped, so what it holds, such as the award in TycoonsMind, is
    // not given again.
    if (visited()) ensure(stated("wildGrass"), tools::Constants::FINAL);
    else playGrassFilm(videoId, std::move(after));
}

void StorySteps::playVideoThenGo(const std::string& videoId, double ms, const std::string& roomId,
                                 std::function<void()> onLeave) {
    playVideo(videoId, [this, ms, roomId, onLeave = std::move(onLeave)] {
        // Slot 0 is shared with the script's own delayed steps: a later step booked there replaces
        // this one, and cancelAll stops the departure.
        later(0, ms, [this, roomId, onLeave] {
            // Copied first: the closing cancels this very step, and may leave the location
            // without its registry.
            auto* rooms = location_.registry();
            const std::string target = roomId;
            const auto leave = onLeave;
            // Taken before the room closes: a minigame skipped over it is still open above it.
            if (rooms) rooms->takeWay(location_, target);
            location_.closeView();
            if (leave) leave();
        });
    });
}

bool StorySteps::isSolved(const std::string& roomId) const {
    auto other = room(roomId);
    // Only a MinigameData record can say yes; an unknown room, or one with another kind of record,
    // counts as unsolved.
    auto* record = other ? dynamic_cast<data::MinigameData*>(other->getSaveData()) : nullptr;
    return record && record->isSolved();
}

// --- the profile ---

data::FullSave* StorySteps::profile() const {
    auto* registry = location_.registry();
    return registry ? registry->profile() : nullptr;
}

bool StorySteps::videoShown(const std::string& videoId) const {
    auto* save = profile();
    return save && save->hasShownVideo(videoId);
}

bool StorySteps::visited() const {
    auto* record = location_.getSaveData();
    return record && record->isVisited();
}

void StorySteps::setVisited(bool flag) const {
    if (auto* record = location_.getSaveData()) record->setVisited(flag);
}

// --- videos ---

void StorySteps::playVideo(const std::string& videoId, std::function<void()> after) {
    auto* videos = location_.registry() ? location_.registry()->videoPlayer() : nullptr;
    // The end step is copied into the listener; the shared pointer lets the copies hold one
    // follow-up between them.
    auto followUp = std::make_shared<std::function<void()>>(std::move(after));
    auto end = [this, videoId, followUp] {
        // The listener goes first, so the follow-up may start another video without its new
        // listener being wiped out here afterwards.
        videoFinished_.reset();
        location_.presentation().playAmbientSound();
        if (*followUp) (*followUp)();
    };
    if (videos)
        videoFinished_ = videos->playbackEvents().listen(VideoPlaybackEvent::PLAYBACK_FINISHED, location_,
                                                         [videoId, end](platform::Event& e) {
                                                             // The id is compared so that the end of a different
                                                             // video does not set off this follow-up.
                                                             auto* finished = e.as<VideoPlaybackEvent>();
                                                             if (finished && finished->id == videoId) end();
                                                         });
    // A video the player cannot play ends at once: the story goes on as after it.
    const bool playable = videos && videos->hasVideo(videoId);
    location_.presentation().playSplashVideo(videoId, USE_BOTH_FADE_EFFECTS);
    location_.presentation().stopAmbientSound();
    // The end step runs after the ambient sound was stopped, so its call to start the sound again
    // comes last. A location that is no longer open gets no follow-up.
    if (!playable && location_.isOpen()) end();
}

// --- delayed steps ---

void StorySteps::later(int slot, double ms, std::function<void()> step) {
    // A slot holds one step at most: with a step waiting in slot 0, later(0, 800, next) cancels it
    // and only the new one runs.
    cancel(slot);
    timeouts_[slot] = platform::callLater(
        ms,
        [this, slot, step = std::move(step)] {
            // Erased before the step runs, so pending(slot) is already false inside it and the
            // step may book the same slot again.
            timeouts_.erase(slot);
            step();
        },
        life_);
}

void StorySteps::cancel(int slot) {
    auto found = timeouts_.find(slot);
    if (found == timeouts_.end()) return;
    // Without an installed time source the scheduler is not asked, and just the map entry goes.
    if (platform::TimeSource::installed()) platform::cancelCall(found->second);
    timeouts_.erase(found);
}

// cancel erases the entry on either path, so the map shrinks each round and the loop ends.
void StorySteps::cancelAll() {
    while (!timeouts_.empty()) cancel(timeouts_.begin()->first);
}

bool StorySteps::pending(int slot) const { return timeouts_.count(slot) != 0; }

// --- the message bar, the tutorial and the awards ---

void StorySteps::remark(const std::string& item, const std::string& msgID) const {
    location_.presentation().sendRequest(ON_NO_ITEM_USED, item, msgID, platform::Value(), false);
}

bool StorySteps::tutorialOn() const {
    auto* tutorial = location_.tutorial();
    return tutorial && tutorial->enabled;
}

void StorySteps::tutorialEvent(const std::string& name) const {
    if (auto* tutorial = location_.tutorial()) tutorial->showMessage(gamePanel::TutorialMgr::EVENT_MANUAL_EVENT, name);
}

void StorySteps::award(int id, bool guarded) const {
    // TycoonsMind's MIND_TRAVELLER leaves `guarded` at its default, so it is not given in free
    // mode.
    if (guarded && location_.isFreeMode()) return;
    tools::GameProbe::get().addAchievement(id);
}

}  // namespace puzzleAdventure::locations::unique
