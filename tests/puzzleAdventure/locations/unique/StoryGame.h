/*
 * Turns a handful of short item descriptions into a playable game for the story tests. A fixture
 * first describes its rooms, which writes their packages and item files and gathers the room list;
 * starting the game then writes that list into the configuration and builds from it. From there a
 * test moves between rooms, forces items into named states and reads back labels, the top room,
 * the current film and the remarks given. Rooms, flow manager and video player are reached through
 * shared access points, so most lookups are static, while the remarks, awards and story ends are
 * kept per fixture.
 */
#pragma once
// A running game over small story rooms: each room's package holds a clip per item, the stated
// ones with a frame label per state (so that their states play and announce themselves), and
// the room list names the story scripts. The videos go to the test's video player, the awards
// to its probe, the story's end to `endStory`.

#include <map>
#include <string>
#include <vector>

#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationClasses.h"
#include "puzzleAdventure/locations/unique/StoryClasses.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameClasses.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"

namespace test {

class StoryGame : public RoomsGame {
public:
    StoryGame() {
        // The room list names its scripts as strings, so the classes are registered before any
        // game is started from it.
        puzzleAdventure::locations::registerLocationClasses();
        puzzleAdventure::minigames::registerMinigameClasses();
        puzzleAdventure::puzzleframes::registerPuzzleFrameClasses();
        puzzleAdventure::locations::unique::registerStoryClasses();
        puzzleAdventure::tools::GameModeMgr::instance().setMode(puzzleAdventure::tools::GameModeMgr::GAME_MODE_CASUAL);
        probe.running = true;
        remarks_ = sdk::managers::GlobalEventMgr::GetInstance().listen(
            puzzleAdventure::data::HintData::SHOW_HINT, listener_, [this](platform::Event& e) {
                auto hint = puzzleAdventure::data::HintData::from(e.as<sdk::events::EventTrans>()->data());
                // Only hints of type 4 are kept, each as room id, item and message, for example
                // "pit finishVideo/m1"; tests compare this exact text.
                if (hint && hint->type == 4)
                    remarks.push_back(hint->getLocation()->getId() + " " + hint->item + "/" + hint->msgID);
            });
    }
    ~StoryGame() {
        // The player is shared by all tests, so a film still attached here would show up in the
        // next one.
        auto& videos = testSupport::FakeVideoPlayer::getInstance();
        if (videos.isVideoAttached()) videos.unloadVideo();
    }

    /// A room of the list: its id, its class, its room file's items and the clips of its package
    /// (stated ones labelled). Minigames and close-ups are `minigame` entries.
    void addRoom(const std::string& id, const std::string& className, const std::string& items,
                 const std::vector<std::string>& stated, const std::vector<std::string>& plain = {}) {
        std::string manifest =
            "<package name=\"" + id + "\" root=\"" + id + "Scene\">\n" +
            "<shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#ff0000\"/></shape>\n" +
            "<clip class=\"Thing\" frames=\"1\"><child symbol=\"Box\"/></clip>\n" +
            "<clip class=\"Stated\" frames=\"7\"><label name=\"initial\" frame=\"1\"/>"
            "<label name=\"act_1\" frame=\"2\"/><label name=\"act_1_1\" frame=\"3\"/>"
            "<label name=\"act_2\" frame=\"4\"/><label name=\"act_3\" frame=\"5\"/>"
            "<label name=\"act_4\" frame=\"6\"/><label name=\"final\" frame=\"7\"/>"
            "<child symbol=\"Box\"/>";
        // A stop on every frame holds the clip at the label it was sent to; without it the clip
        // would play on through the labels of later states.
        for (int frame = 1; frame <= 7; ++frame)
            manifest += "<action frame=\"" + std::to_string(frame) + "\" do=\"stop\"/>";
        manifest += "</clip>\n<clip class=\"Room\" frames=\"1\">";
        int x = 0;
        // One running x serves both loops: five stated clips stand at 50 to 250 and the first
        // plain one at 300. The boxes are 40 wide, so neighbours stay 10 apart.
        for (const auto& clip : stated)
            manifest += "<child symbol=\"Stated\" name=\"" + clip + "\" x=\"" + std::to_string(x += 50) + "\"/>";
        for (const auto& clip : plain)
            manifest += "<child symbol=\"Thing\" name=\"" + clip + "\" x=\"" + std::to_string(x += 50) + "\"/>";
        manifest += "</clip>\n<clip class=\"" + id +
                    "Scene\" frames=\"1\"><child symbol=\"Room\" name=\"room\"/></clip>\n</package>\n";
        dir.write(id + "/package.xml", manifest);
        put(id, "<items><items>" + items + "</items></items>");
        // The id's prefix alone decides the entry's kind: "pfWindwaneMachine" and "mgBulbs" become
        // minigames, "pit" a room.
        const bool minigame = id.rfind("pf", 0) == 0 || id.rfind("mg", 0) == 0;
        list_ += std::string("<") + (minigame ? "minigame" : "room") + " id=\"" + id + "\" swfPath=\"" + id +
                 "\" class=\"" + className + "\"/>";
    }
    /// A stated item's element with these states.
    static std::string stated(const std::string& name, const std::string& states,
                              const std::string& cls = "puzzleAdventure.items.StatedItem") {
        return "<item name=\"" + name + "\" class=\"" + cls + "\" showHint=\"false\">" + states + "</item>";
    }
    static std::string button(const std::string& name, const std::string& target,
                              const std::string& cls = "puzzleAdventure.items.LocationButton") {
        return "<item name=\"" + name + "\" class=\"" + cls + "\"><target>" + target + "</target></item>";
    }
    /// Builds the game, the start room first.
    void begin(const std::string& startRoom) {
        // Rooms added after this point are not in the configuration. The list is kept, so a second
        // call starts a new game with the same rooms.
        put("gameConfig", "<rooms default=\"" + startRoom + "\">" + list_ + "</rooms>");
        start();
        // Comes after start() so that the test's video player and story end are the parts left in
        // place.
        GameFlowParts();
    }
    /// The registry's parts again, with the story's end.
    void GameFlowParts() {
        auto parts = panel ? puzzleAdventure::locations::GameFlowMgr::GameParts::of(*panel)
                           : puzzleAdventure::locations::GameFlowMgr::GameParts{};
        parts.video = &testSupport::FakeVideoPlayer::getInstance();
        parts.endStory = [this] { ++storyEnds; };
        puzzleAdventure::locations::GameFlowMgr::getInstance().setGameParts(std::move(parts));
    }
    /// Leaves the top room for `to`, as a location button does.
    void go(const std::string& to) {
        auto& flow = puzzleAdventure::locations::GameFlowMgr::getInstance();
        // Held before the switch, since afterwards the manager reports the new room; the old one
        // is closed only once the new one is active.
        auto from = flow.getActiveRoom();
        flow.setActiveRoom(to);
        if (from) from->closeView();
        fw.run(1500);
    }
    using RoomsGame::room;
    static std::shared_ptr<puzzleAdventure::items::StatedItem> item(const std::string& roomId,
                                                                    const std::string& name) {
        // Null for an unknown room, and also for an item that is not stated, such as a plain
        // button.
        auto holder = room(roomId);
        return holder ? std::dynamic_pointer_cast<puzzleAdventure::items::StatedItem>(holder->getItem(name)) : nullptr;
    }
    static std::string label(const std::string& roomId, const std::string& name) {
        auto found = item(roomId, name);
        return found ? found->getCurrentLabelName() : "(none)";
    }
    static void putInto(const std::string& roomId, const std::string& name, const std::string& state) {
        // The room need not be open, so a test can finish an item while the player is elsewhere. A
        // missing item fails the test but ends only this helper; the caller runs on.
        auto found = item(roomId, name);
        ASSERT_TRUE(found) << roomId << "." << name;
        found->activateNextState(found->getStateNumByName(state));
    }
    static std::string top() {
        auto active = puzzleAdventure::locations::GameFlowMgr::getInstance().getActiveRoom();
        return active ? active->getId() : "(none)";
    }
    static testSupport::FakeVideoPlayer& videos() { return testSupport::FakeVideoPlayer::getInstance(); }
    bool shown(const std::string& videoId) const {
        // Reads the game's record, so a game must have begun.
        const platform::Value list = record->getShownVideos();
        if (const auto* items = list.list())
            for (const auto& id : items->items())
                if (id.asString() == videoId) return true;
        return false;
    }

    // Declared before its installer, so it exists first and is destroyed after it.
    FakeGameProbe probe;
    InstalledProbe installed{probe};
    // In the order given, repeats included, so a test can check that a remark came only once.
    std::vector<std::string> remarks;
    int storyEnds = 0;

private:
    std::string list_;
    sdk::core::BaseObject listener_;
    platform::ListenerHandle remarks_;
};

}  // namespace test
