/*
 * Drives five lock close-ups of the adventure game (safe, office table, keypad, main table and
 * closet) through small packages and XML configs that the tests write themselves. The LockCloseUps
 * fixture writes those files, starts the game and collects the hint remarks it sends; KeypadCode
 * and ClosetOrder add helpers that bring their own lock to the point where it answers. A test
 * usually sets prerequisite item states by label, opens a close-up, clicks or turns parts, runs
 * frames so that animations can finish, and then reads labels, flags and remarks. State crosses
 * between close-ups and restarts through the saved profile, so the order of setting, saving,
 * closing and restarting matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationRecord.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameClasses.h"
#include "puzzleAdventure/puzzleframes/unique/Closet.h"
#include "puzzleAdventure/puzzleframes/unique/KeysStash.h"
#include "puzzleAdventure/puzzleframes/unique/Safe.h"
#include "puzzleAdventure/puzzleframes/unique/TableOffice.h"
#include "puzzleAdventure/puzzleframes/unique/data/SafeData.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/support/Packages.h"

using puzzleAdventure::data::HintData;
using puzzleAdventure::items::StatedItem;
using puzzleAdventure::locations::GameFlowMgr;
using puzzleAdventure::puzzleframes::unique::Closet;
using puzzleAdventure::puzzleframes::unique::KeysStash;
using puzzleAdventure::puzzleframes::unique::Safe;
using puzzleAdventure::puzzleframes::unique::data::SafeData;

namespace {

using Labels = std::vector<std::string>;

// A close-up's package: each clip of the picture with a frame per label (a stop on each), and
// `extra` frames with no label after them (a dial's turn back).
std::string package(const std::string& name, const std::vector<std::pair<std::string, Labels>>& clips, int extra = 0) {
    // Two strings grow side by side: `s` takes the class definition of each clip, while `room`
    // takes the matching child entries. They are joined at the end, so the Room clip comes after
    // the classes it places.
    std::string s =
        "<package name=\"" + name + "\" root=\"" + name + "Scene\">\n" +
        "<shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"20\" height=\"20\" fill=\"#ff0000\"/></shape>\n";
    std::string room = "<clip class=\"Room\" frames=\"1\">";
    for (const auto& [clip, labels] : clips) {
        // The extra frames go only to clips whose name starts with "arrow". A dial with 11 labels
        // and extra = 1 gets 12 frames: frames 1 to 11 each carry a label and a stop, and frame 12
        // has neither, so playback runs through it.
        const bool dial = clip.rfind("arrow", 0) == 0;
        const int frames = static_cast<int>(labels.size()) + (dial ? extra : 0);
        // A clip without labels, such as map0 or craneKey, would come out with 0 frames, so the
        // count is raised to at least 1.
        s += "<clip class=\"C_" + clip + "\" frames=\"" + std::to_string(std::max(frames, 1)) + "\">";
        for (size_t i = 0; i < labels.size(); ++i)
            s += "<label name=\"" + labels[i] + "\" frame=\"" + std::to_string(i + 1) + "\"/><action frame=\"" +
                 std::to_string(i + 1) + "\" do=\"stop\"/>";
        // This exact child text is searched for later, when the office package gets its letter
        // field; a change here must be made there too.
        s += "<child symbol=\"Box\" name=\"hit\"/></clip>\n";
        room += "<child symbol=\"C_" + clip + "\" name=\"" + clip + "\"/>";
    }
    // The root scene holds a single child named "room", and the close-up's clips sit inside it
    // under their own names.
    return s + room + "</clip>\n<clip class=\"" + name +
           "Scene\" frames=\"1\"><child symbol=\"Room\" name=\"room\"/></clip>\n</package>\n";
}

// Labels act_1 to act_11 fall on frames 1 to 11, so a dial's label number and its frame number
// agree. The tests rely on that when they compare stored frames with labels.
Labels dialLabels() {
    Labels out;
    for (int i = 1; i <= 11; ++i) out.push_back("act_" + std::to_string(i));
    return out;
}

// Shared by the close-ups' configs, in a buttons block that stands beside the items block.
const char* kBack = R"(<buttons><item name="back" class="puzzleAdventure.items.CloseLocationButton"/></buttons>)";

// `states` and `extra` are pasted in as raw XML, states first; `extra` carries the onFound actions
// of items that set off others when they reach their end.
std::string stated(const std::string& name, const std::string& states, const std::string& extra = "") {
    return "<item name=\"" + name + "\" class=\"puzzleAdventure.items.StatedItem\" showHint=\"false\">" + states +
           extra + "</item>";
}

// Each test gets a newly built fixture, so the constructor's whole setup runs again for every
// TEST_F. The helpers address rooms and items by id and label name, which ties them to the XML
// written in the constructor.
class LockCloseUps : public ::testing::Test, public test::RoomsGame {
protected:
    LockCloseUps() {
        // The two effect archives are copied into the test's own directory, from where they are
        // loaded below by bare file name. copy_file throws if the source is absent, which ends the
        // test before any of its body runs.
        for (const char* p : {"gameEffects", "effects"})
            std::filesystem::copy_file(std::string(HOPA_SAMPLE_CONTENT) + "/" + p + ".zip",
                                       dir / (std::string(p) + ".zip"));
        auto& libraries = sdk::managers::LibraryMgr::GetInstance();
        libraries.Load(platform::record({{"name", "game"}, {"url", "gameEffects.zip"}}));
        libraries.Load(platform::record({{"name", "effects"}, {"url", "effects.zip"}}));
        // The configs name their classes as strings, for example
        // "puzzleAdventure.puzzleframes.unique.Safe", so both registrations are done before
        // start().
        puzzleAdventure::minigames::registerMinigameClasses();
        puzzleAdventure::puzzleframes::registerPuzzleFrameClasses();
        // The hall is the default room of the config below and has no items of its own; it gives
        // the game a place to start that touches none of the locks.
        dir.write("hall/package.xml", test::scenePackage("hall", {}));
        put("hall", "<items><i/></items>");

        // The labels here have to match the state labels in the config that follows, since the
        // tests set and read states by these names.
        std::vector<std::pair<std::string, Labels>> safeClips = {
            {"safeContainer", {"initial", "act_1", "act_2", "act_3", "final"}},
            {"masksContainer", {"initial", "act_1", "final"}},
            {"openSafe", {"initial", "act_1", "final"}},
            {"map0", {}},
            {"heartKey", {}}};
        // The four dials are arrow0 to arrow3. They are plain clips of the picture with no entry
        // in the item config, so the close-up itself has to handle their clicks and positions.
        for (int i = 0; i < 4; ++i) safeClips.push_back({"arrow" + std::to_string(i), dialLabels()});
        dir.write("pfSafe/package.xml", package("pfSafe", safeClips, 1));
        // The states form a chain. act_3 of safeContainer is the handle's try and leads by default
        // to state 2, counted from zero, which is act_2. When safeContainer reaches final it sends
        // openSafe to act_1, openSafe runs on to final by itself, and that enables map0 and
        // heartKey.
        put("pfSafe",
            std::string("<items>") + kBack + "<items>" +
                stated(
                    "safeContainer",
                    R"(<state label="initial" nextStateActivator="ring"/><state label="act_1" executeAutomatical="true"/>
                                    <state label="act_2"/><state label="act_3" executeAutomatical="true" nextState="2"/><state label="final"/>)",
                    R"(<onFound><action type="activateItem" target="openSafe" state="act_1"/></onFound>)") +
                stated(
                    "masksContainer",
                    R"(<state label="initial" nextStateActivator="safepart"/><state label="act_1" executeAutomatical="true"/><state label="final"/>)") +
                stated(
                    "openSafe",
                    R"(<state label="initial" nextStateActivator="unknown"/><state label="act_1" executeAutomatical="true"/><state label="final"/>)",
                    R"(<onFound><action type="enable" target="map0"/><action type="enable" target="heartKey"/></onFound>)") +
                R"(<item name="map0" class="puzzleAdventure.items.MovedToInventoryItem"/>
                             <item name="heartKey" class="puzzleAdventure.items.MovedToInventoryItem"/></items></items>)");
        std::string office =
            package("pfTableOffice", {{"tableOfficeContainer", {"initial", "final"}}, {"letter2", {}}});
        // The letter's picture holds the field its text goes into.
        office.replace(office.find("<clip class=\"C_letter2\""), 0,
                       "<text class=\"Txt\" font=\"DejaVu Sans\" size=\"12\" width=\"120\" height=\"20\"> </text>\n"
                       "<clip class=\"Holder\" frames=\"1\"><child symbol=\"Txt\" name=\"txt\"/></clip>\n");
        // The second search starts at C_letter2, so the field goes into the letter's clip and not
        // into tableOfficeContainer, whose clip ends with the same text earlier in the string.
        office.replace(office.find("<child symbol=\"Box\" name=\"hit\"/></clip>", office.find("C_letter2")), 0,
                       "<child symbol=\"Holder\" name=\"textField\"/>");
        dir.write("pfTableOffice/package.xml", office);
        put("pfTableOffice",
            std::string("<items>") + kBack + "<items>" +
                stated("tableOfficeContainer",
                       R"(<state label="initial" nextStateActivator="pencil"/><state label="final"/>)") +
                R"(<item name="letter2" class="puzzleAdventure.items.MovedToInventoryItem"/></items></items>)");

        // cacheVentCode has a middle label for the handle's pull, from which the tests expect it
        // to go on to final or drop back to initial, depending on the code.
        std::vector<std::pair<std::string, Labels>> keyClips = {{"containerStamp", {"initial", "final"}},
                                                                {"buttonsContainer", {"initial", "final"}},
                                                                {"cacheVentCode", {"initial", "act_1", "final"}},
                                                                {"craneKey", {}}};
        // Keys are named from 1 to 9, while the close-up's list of them is read from index 0.
        // Frame 1 (initial) is a key that is up, frame 2 (act_2) one that is down.
        for (int i = 1; i <= 9; ++i) keyClips.push_back({"button" + std::to_string(i), {"initial", "act_2"}});
        dir.write("pfKeysStash/package.xml", package("pfKeysStash", keyClips));
        // cacheVentCode's act_1 is not automatic, so the item doesn't leave it by its own config:
        // the close-up decides where it goes.
        put("pfKeysStash",
            std::string("<items>") + kBack + "<items>" +
                stated("containerStamp",
                       R"(<state label="initial" nextStateActivator="stamp"/><state label="final"/>)") +
                stated("buttonsContainer",
                       R"(<state label="initial" nextStateActivator="buttons"/><state label="final"/>)") +
                stated(
                    "cacheVentCode",
                    R"(<state label="initial"/><state label="act_1" nextStateActivator="unknown"/><state label="final"/>)") +
                R"(<item name="craneKey" class="puzzleAdventure.items.MovedToInventoryItem"/></items>
                   <itemToFind name="craneKey" eventsType="1"/><itemToFind name="cacheVentCode"/></items>)");
        // The main table matters to two locks: its codeStash state decides whether the keypad
        // answers, and its finalAnim drives the map lock test.
        dir.write("pfMainTable/package.xml",
                  package("pfMainTable", {{"codeStash", {"initial", "final"}},
                                          {"finalAnim", {"initial", "act_1", "act_2", "act_3", "final"}}}));
        put("pfMainTable",
            std::string("<items>") + kBack + "<items>" +
                stated("codeStash", R"(<state label="initial"/><state label="final"/>)") +
                stated(
                    "finalAnim",
                    R"(<state label="initial" nextStateActivator="unknown"/><state label="act_1" nextStateActivator="unknown"/>
                                      <state label="act_2"/><state label="act_3" executeAutomatical="true"/><state label="final"/>)") +
                R"(</items><itemToFind name="finalAnim"/></items>)");

        std::vector<std::pair<std::string, Labels>> closetClips = {{"closetContainer1", {"initial", "final"}},
                                                                   {"closetContainer2", {"initial", "final"}},
                                                                   {"cache", {"initial", "final"}},
                                                                   {"bkg", {"initial", "act_1", "final"}},
                                                                   {"shovel", {}}};
        // The four buttons share one set of states: act_1 is up, act_2 is down, and act_3 is the
        // throw back, which runs by itself to state 1, counted from zero, so to act_1 again.
        std::string buttons;
        for (int i = 0; i < 4; ++i) {
            closetClips.push_back({"btn" + std::to_string(i), {"initial", "act_1", "act_2", "act_3", "final"}});
            buttons += stated("btn" + std::to_string(i),
                              R"(<state label="initial" nextStateActivator="unknown"/><state label="act_1"/>
                                 <state label="act_2" nextStateActivator="unknown"/><state label="act_3" executeAutomatical="true" nextState="1"/><state label="final"/>)");
        }
        dir.write("pfCloset/package.xml", package("pfCloset", closetClips));
        // Once bkg reaches final, its onFound moves the four buttons to final and enables the
        // shovel, so one state change settles the whole closet.
        put("pfCloset",
            std::string("<items>") + kBack + "<items>" +
                stated("closetContainer1",
                       R"(<state label="initial" nextStateActivator="button1"/><state label="final"/>)") +
                stated("closetContainer2",
                       R"(<state label="initial" nextStateActivator="button2"/><state label="final"/>)") +
                stated("cache", R"(<state label="initial" nextStateActivator="unknown"/><state label="final"/>)") +
                stated(
                    "bkg",
                    R"(<state label="initial" nextStateActivator="unknown"/><state label="act_1" executeAutomatical="true"/><state label="final"/>)",
                    R"(<onFound><action type="activateItem" target="btn0" state="final"/><action type="activateItem" target="btn1" state="final"/>
                          <action type="activateItem" target="btn2" state="final"/><action type="activateItem" target="btn3" state="final"/>
                          <action type="enable" target="shovel"/></onFound>)") +
                buttons + R"(<item name="shovel" class="puzzleAdventure.items.MovedToInventoryItem"/></items>
                   <itemToFind name="shovel" eventsType="1"/></items>)");

        // Lists the objects that the close-ups hand over (craneKey, shovel, map0, heartKey,
        // letter2) under the same names as their items there, plus the ring and safepart that the
        // safe's states ask for.
        put("inventory",
            R"(<inventory><i><item name="ring"/><item name="safepart"/><item name="craneKey"/><item name="shovel"/><item name="map0"/><item name="heartKey"/><item name="letter2"/></i></inventory>)");
        std::string rooms =
            R"(<rooms default="hall"><room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>)";
        // Each row is split at its first space: "pfSafe Safe" gives the id pfSafe, used for
        // swfPath as well, and the class name Safe, appended to the common prefix.
        for (const char* row : {"pfSafe Safe", "pfTableOffice TableOffice", "pfKeysStash KeysStash",
                                "pfMainTable MainTable", "pfCloset Closet"}) {
            const std::string text = row;
            const std::string id = text.substr(0, text.find(' ')), cls = text.substr(text.find(' ') + 1);
            rooms += "<minigame id=\"" + id + "\" swfPath=\"" + id + "\" class=\"puzzleAdventure.puzzleframes.unique." +
                     cls + "\"/>";
        }
        put("gameConfig", rooms + "</rooms>");
        withPanel();
        start();
        // Keeps each remark as item, dot, message id, in the order of arrival, so back() is the
        // latest one. A hint with an empty item therefore reads ".hintTry". The subscription is
        // made after start(), so remarks sent during the start are not collected.
        hints_ = sdk::managers::GlobalEventMgr::GetInstance().listen(
            HintData::SHOW_HINT, hintsOwner_, [this](platform::Event& e) {
                // The cast and the conversion may each give null; such an event is skipped and
                // leaves the list as it was.
                auto* sent = dynamic_cast<sdk::events::EventTrans*>(&e);
                if (auto hint = sent ? HintData::from(sent->data()) : nullptr)
                    remarks.push_back(hint->item + "." + hint->msgID);
            });
    }

    // Jumps straight to the named state, whatever lies between, and runs no frames: states that go
    // on automatically need a later fw.run. If the item is missing, ASSERT leaves only this
    // helper, so the test carries on with the failure recorded.
    static void setLabel(const std::string& roomId, const std::string& name, const std::string& to) {
        auto stated = item(roomId, name);
        ASSERT_TRUE(stated) << roomId << "." << name;
        stated->activateNextState(stated->getStateNumByName(to));
    }
    // The event goes directly to the clip, with no mouse position or hit test, so a click reaches
    // a part even where another would cover it.
    static void click(const std::shared_ptr<platform::MovieClip>& clip) {
        platform::MouseEvent press(platform::MouseEvent::CLICK);
        clip->dispatchEvent(press);
    }
    // The three earlier steps done, so that the dials answer.
    void makeSafeReady() {
        // act_2 of safeContainer is the resting state after the ring: act_1 has played and the
        // handle's act_3 has not been tried.
        setLabel("pfSafe", "safeContainer", "act_2");
        setLabel("pfSafe", "masksContainer", "final");
        setLabel("pfTableOffice", "tableOfficeContainer", "final");
        // Lets whatever the three state changes set going come to rest before the table is saved.
        fw.run(500);
        // The table's close-up is neither opened nor closed here, so its record is written to the
        // profile explicitly. The safe depends on this other room's state, also after a restart.
        room("pfTableOffice")->record().saveWithProfile();
    }
    // A missing dial shows up as "(none)" in the compared list instead of being dereferenced.
    static std::vector<std::string> dialLabelsOf(const Safe& safe) {
        std::vector<std::string> out;
        for (const auto& dial : safe.getArrows()) out.push_back(dial ? dial->currentLabel() : "(none)");
        return out;
    }
    // Turns each dial from act_1 on to the label of `to`, waiting for each turn.
    void turnTo(Safe& safe, const std::vector<int>& to) {
        // Makes to[d] - 1 turns per dial, so the result is right only for dials standing at act_1:
        // {5, 7, 10, 8} means 4, 6, 9 and 7 turns. Dials beyond the end of `to` stay where they
        // are.
        for (size_t d = 0; d < to.size(); ++d)
            for (int k = 1; k < to[d]; ++k) {
                safe.turnArrow(d);
                // A click during a turn is ignored, so each turn gets time to end before the next
                // is asked for.
                fw.run(200);
            }
    }

    // Declared before the handle, so it is destroyed after it and the subscription's owner
    // outlives the subscription.
    sdk::core::BaseObject hintsOwner_;
    platform::ListenerHandle hints_;
    std::vector<std::string> remarks;
};

// --- the safe ---

TEST_F(LockCloseUps, theDialsTurnOnlyOnceReadyOnePositionAtATimeAndTheLastTurnsBackToTheFirst) {
    auto safe = open<Safe>("pfSafe");
    ASSERT_TRUE(safe && safe->getArrows().size() == 4);
    EXPECT_FALSE(safe->arrowsEnabled()) << "the ring, the safe part and the pencil come first";
    // The pointer is used again at the end of the test, after a close and a reopening but with no
    // restart between, to see that the same record follows the dials.
    auto* record = dynamic_cast<SafeData*>(safe->getSaveData());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->storedFrames(4), (std::vector<int>{1, 1, 1, 1})) << "the first frames are written at opening";
    close("pfSafe");

    // The close-up was closed first, and the dials are checked again after a new opening, so this
    // covers readiness judged at opening.
    makeSafeReady();
    safe = open<Safe>("pfSafe");
    ASSERT_TRUE(safe->arrowsEnabled());
    auto dial = safe->getArrows()[0];
    // The first click starts a turn and the second falls into it. After 300 ms only dial 0 has
    // moved, which shows that one turning dial holds back the others too.
    click(dial);
    EXPECT_TRUE(safe->isTurning());
    click(safe->getArrows()[1]);  // ignored while the first turns
    fw.run(300);
    EXPECT_EQ(dialLabelsOf(*safe), (std::vector<std::string>{"act_2", "act_1", "act_1", "act_1"}));
    EXPECT_FALSE(safe->isTurning());

    // The dial already stands at act_2, so the nine turns that {10} asks for end at act_11 and not
    // at act_10.
    turnTo(*safe, {10});  // act_2 on to act_10 and one more
    EXPECT_EQ(dial->currentLabel(), "act_11") << "act_10 turns to act_11";
    // This turn passes the unlabelled twelfth frame and loops to frame 1, which takes longer than
    // a step between labels, hence 800 ms instead of 200.
    safe->turnArrow(0);
    fw.run(800);
    EXPECT_EQ(dial->currentFrame(), 1);
    EXPECT_EQ(dial->currentLabel(), "act_1") << "from act_11 back to the first position";
    // Dial 0 has gone all the way round and the others have not moved, so the record must again
    // hold four ones; a leftover 11 or 12 would mean the turn back was not stored.
    EXPECT_EQ(record->storedFrames(4), (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(LockCloseUps, theWinningDialsSurviveAReloadStayDisabledAndTheHandleThenOpensTheSafe) {
    makeSafeReady();
    auto safe = open<Safe>("pfSafe");
    // The winning positions are 5, 7, 10, 9. The last dial is left one short, so that a single
    // turn later makes the difference between wrong and right.
    turnTo(*safe, {5, 7, 10, 8});
    EXPECT_FALSE(safe->isFinished());
    // Wrong dials: the handle's try ends with the remark.
    setLabel("pfSafe", "safeContainer", "act_3");
    fw.run(500);
    EXPECT_EQ(label("pfSafe", "safeContainer"), "act_2");
    // Stops the test on an empty list, since back() on an empty vector is undefined.
    ASSERT_FALSE(remarks.empty());
    EXPECT_EQ(remarks.back(), "safeContainer.m2");
    // Takes the last dial from act_8 to act_9. The safe counts as finished by its dials alone,
    // while safeContainer still rests at act_2 and the handle has not opened anything.
    safe->turnArrow(3);
    fw.run(300);
    EXPECT_TRUE(safe->isFinished());
    EXPECT_FALSE(safe->arrowsEnabled());
    close("pfSafe");

    // Starts the game again from the saved profile; `safe` must be fetched anew, as the old
    // pointer belongs to the ended game.
    restart();
    safe = open<Safe>("pfSafe");
    EXPECT_EQ(dialLabelsOf(*safe), (std::vector<std::string>{"act_5", "act_7", "act_10", "act_9"}))
        << "the positions come back from the record";
    EXPECT_TRUE(safe->isFinished());
    EXPECT_FALSE(safe->arrowsEnabled());
    // Earlier remarks include the m2 of the wrong try, which would fail the loop at the end of the
    // test.
    remarks.clear();
    // The same move as before the restart now goes on to final instead of back to act_2, and the
    // onFound chain then opens openSafe and enables the map piece.
    setLabel("pfSafe", "safeContainer", "act_3");
    fw.run(800);
    EXPECT_EQ(label("pfSafe", "safeContainer"), "final");
    EXPECT_EQ(label("pfSafe", "openSafe"), "final");
    EXPECT_TRUE(room("pfSafe")->getItem("map0")->getEnabled());
    for (const auto& remark : remarks) EXPECT_NE(remark, "safeContainer.m2") << "no remark once the dials are right";
}

// Writes odd values into the record before opening, because the dials take their frames from it at
// that moment. Values that give no usable frame must leave a dial on frame 1, and one bad entry
// must not disturb its neighbours.
TEST_F(LockCloseUps, storedDialFramesAreReadWithinTheDialsRange) {
    struct Case {
        const char* what;
        platform::Value frames;
        std::vector<int> expected;  // the dials' frames after opening
    };
    auto list = [](std::initializer_list<platform::Value> values) {
        platform::Value out = platform::Value::newList();
        for (const auto& v : values) out.list()->push(v);
        return out;
    };
    const std::vector<Case> cases = {
        {"in range", list({3, 5, 7, 9}), {3, 5, 7, 9}},
        {"past the last frame", list({99, 12, 1e9, 2}), {12, 12, 1, 2}},
        {"no whole frame: left where it stands", list({-4, "x", 0, platform::Value()}), {1, 1, 1, 1}},
        {"stored as text, as a reload gives it", list({"4", "6", "8", "10"}), {4, 6, 8, 10}},
        {"fewer than four", list({5}), {5, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        makeSafeReady();
        // Fetched again on each pass, since restart() ends the game that the previous record
        // belonged to.
        auto* record = dynamic_cast<SafeData*>(room("pfSafe")->getSaveData());
        ASSERT_TRUE(record);
        record->setPosition(platform::record({{"frames", c.frames}}));
        auto safe = open<Safe>("pfSafe");
        std::vector<int> frames;
        for (const auto& dial : safe->getArrows()) frames.push_back(dial->currentFrame());
        EXPECT_EQ(frames, c.expected);
        close("pfSafe");
    }
}

// Runs one case per rule and calls canDoAnything on a safe that is not open, so the answer has to
// come from item states and records alone.
TEST_F(LockCloseUps, theSafeSaysWhetherThereIsAnythingToDoByTheFirstRuleThatApplies) {
    // Marks an item as taken directly in its saved data, without the click and the move to the
    // inventory.
    auto found = [](const std::string& name) {
        auto* taken = dynamic_cast<puzzleAdventure::items::ItemBase*>(room("pfSafe")->getItem(name).get());
        ASSERT_TRUE(taken && taken->getSaveData());
        taken->getSaveData()->setFound(true);
    };
    enum Answer { YES, NO, BASE };
    struct Case {
        const char* what;
        std::function<void()> set;
        Answer answer;
    };
    // BASE stands for "no rule applies": with nothing done, the safe must answer just as its base
    // class does. The ring case sets act_1 and runs no frames, so the automatic step to act_2 has
    // not happened when the question is asked.
    const std::vector<Case> cases = {
        {"ring and safe part used, the table's trace not found",
         [] {
             setLabel("pfSafe", "safeContainer", "act_2");
             setLabel("pfSafe", "masksContainer", "final");
         },
         NO},
        {"the map piece and the heart key taken", [&] { found("map0"), found("heartKey"); }, NO},
        {"ready: the handle waits", [this] { makeSafeReady(); }, YES},
        {"the ring used, no safe part held", [] { setLabel("pfSafe", "safeContainer", "act_1"); }, NO},
        {"nothing done yet", [] {}, BASE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case from a fresh profile: what one case changes is saved as its game ends.
        if (GameFlowMgr::exists()) GameFlowMgr::getInstance().destroy();
        // The removal has to come after destroy(), because the ending game writes its state; done
        // the other way round, the next case would start with what this one left.
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
        c.set();
        auto safe = std::dynamic_pointer_cast<Safe>(room("pfSafe"));
        ASSERT_TRUE(safe);
        // The qualified name bypasses the override, so the base class's answer is worked out on
        // the same object in the same state.
        if (c.answer == BASE) EXPECT_EQ(safe->canDoAnything(), safe->PuzzleFrameBase::canDoAnything());
        else EXPECT_EQ(safe->canDoAnything(), c.answer == YES);
    }
}

// Here none of the three earlier steps is done, so the key has to take safeContainer from initial
// to final by itself and leave the safe finished.
TEST_F(LockCloseUps, theDeveloperKeyOpensTheSafeBeforeTheRing) {
    auto safe = open<Safe>("pfSafe");
    safe->onWinCheatPressed();
    fw.run(800);
    EXPECT_EQ(label("pfSafe", "safeContainer"), "final");
    EXPECT_TRUE(safe->isFinished());
}

// --- the keypad ---

class KeypadCode : public LockCloseUps {
protected:
    // Sets all three conditions before opening, the last of them in another close-up, pfMainTable.
    // EXPECT is used because ASSERT returns without a value and so compiles only in functions
    // returning void.
    std::shared_ptr<KeysStash> openLiveKeypad() {
        setLabel("pfKeysStash", "containerStamp", "final");
        setLabel("pfKeysStash", "buttonsContainer", "final");
        setLabel("pfMainTable", "codeStash", "final");
        fw.run(300);
        auto stash = open<KeysStash>("pfKeysStash");
        EXPECT_TRUE(stash && stash->buttonsEnabled());
        return stash;
    }
    // Key numbers as the player reads them; `pause` ms after each press.
    void press(KeysStash& stash, const std::vector<int>& keys, double pause) {
        for (int key : keys) {
            // Keys run from 1 to 9, so key 5 is index 4; 0 or 10 would fall outside the list.
            click(stash.getButtons()[key - 1]);
            // The second argument is held to 10 and never exceeds the pause: 400 gives 10, while 5
            // gives 5.
            fw.run(pause, std::min(pause, 10.0));
        }
        // With short pauses the presses come faster than the keys move, so the remaining
        // animations and the verdict get time to finish here.
        fw.run(500);
    }
    static std::vector<std::string> keyLabels(const KeysStash& stash) {
        std::vector<std::string> out;
        for (const auto& key : stash.getButtons()) out.push_back(key->currentLabel());
        return out;
    }
};

TEST_F(KeypadCode, theCodeOpensTheStashAtNormalSpeedAndWithPressesDuringTheAnimations) {
    // A code that repeats a key: its second press finds the key down and plays nothing.
    for (double pause : {400.0, 5.0}) {
        SCOPED_TRACE(pause);
        restart();
        auto stash = openLiveKeypad();
        press(*stash, {5, 9, 5, 5}, pause);
        EXPECT_TRUE(stash->isCodeEntered());
        EXPECT_FALSE(stash->buttonsEnabled());
        // Key 5 is pressed three times and key 9 once, and four presses are kept, so a press on a
        // key that is already down still counts toward the code.
        EXPECT_TRUE(stash->getPresses().size() == 4);
        EXPECT_EQ(keyLabels(*stash)[4], "act_2") << "the pressed keys stay down";
        // With the code entered, the handle's pull at act_1 goes on to final; without it, the same
        // pull drops back.
        setLabel("pfKeysStash", "cacheVentCode", "act_1");
        fw.run(500);
        EXPECT_EQ(label("pfKeysStash", "cacheVentCode"), "final") << "the handle opens the cache";
        close("pfKeysStash");
    }
}

TEST_F(KeypadCode, aWrongCodeThrowsEveryKeyBackAndTheNextCodeIsJudgedAfresh) {
    auto stash = openLiveKeypad();
    // The fourth press brings the verdict. A wrong code empties the list of presses and sends all
    // nine keys up, including the five that were not touched.
    press(*stash, {6, 3, 9, 1}, 300);
    EXPECT_FALSE(stash->isCodeEntered());
    EXPECT_TRUE(stash->getPresses().empty());
    EXPECT_EQ(keyLabels(*stash), std::vector<std::string>(9, "initial"));
    // A wrong code that repeats a key is judged too, and leaves nothing behind.
    press(*stash, {5, 5, 5, 5}, 300);
    EXPECT_TRUE(stash->getPresses().empty());
    EXPECT_EQ(keyLabels(*stash), std::vector<std::string>(9, "initial"));
    // The right code is the third attempt within one opening, so a press left over from the two
    // wrong ones would shift it and make it fail.
    press(*stash, {5, 9, 5, 5}, 300);
    EXPECT_TRUE(stash->isCodeEntered());
}

TEST_F(KeypadCode, theHandleBeforeTheCodeGivesItsRemarkAndDropsBack) {
    auto stash = openLiveKeypad();
    setLabel("pfKeysStash", "cacheVentCode", "act_1");
    fw.run(500);
    EXPECT_EQ(label("pfKeysStash", "cacheVentCode"), "initial");
    ASSERT_FALSE(remarks.empty());
    // The remark names "handle", although the item that moved is cacheVentCode.
    EXPECT_EQ(remarks.back(), "handle.m1");
    // Two presses are too few for a verdict, so they are still held when the close-up closes; the
    // next opening must begin with none.
    press(*stash, {1, 2}, 300);
    close("pfKeysStash");
    stash = open<KeysStash>("pfKeysStash");
    EXPECT_TRUE(stash->getPresses().empty());
    EXPECT_EQ(keyLabels(*stash), std::vector<std::string>(9, "initial")) << "every key up at each opening";
}

TEST_F(KeypadCode, theKeysAnswerOnlyWhenTheMainTablesStashIsOpen) {
    // Both of the keypad's own steps are done, which leaves the main table's codeStash as the one
    // condition under test.
    setLabel("pfKeysStash", "containerStamp", "final");
    setLabel("pfKeysStash", "buttonsContainer", "final");
    auto stash = open<KeysStash>("pfKeysStash");
    EXPECT_FALSE(stash->buttonsEnabled());
    close("pfKeysStash");
    // Changed while the keypad is closed, so the new state in the other room is picked up by the
    // next opening.
    setLabel("pfMainTable", "codeStash", "final");
    stash = open<KeysStash>("pfKeysStash");
    EXPECT_TRUE(stash->buttonsEnabled());
    EXPECT_TRUE(stash->canDoAnything());
}

// --- the main table ---

TEST_F(LockCloseUps, theMainTablesLastSegmentLocksTheMapUntilTheNextLocationOpens) {
    ASSERT_TRUE(panel);
    open<puzzleAdventure::puzzleframes::PuzzleFrameBase>("pfMainTable");
    setLabel("pfMainTable", "finalAnim", "act_3");
    // Checked before any frame runs: the lock is in place as soon as the segment starts, not when
    // it ends.
    EXPECT_TRUE(panel->disableMap);
    panel->setMapButtonEnabled(true);
    EXPECT_TRUE(panel->disableMap) << "a later request leaves the lock";
    // act_3 runs to final by itself, and final is the state in which the item counts as found; the
    // time has to cover both the animation and the closing.
    fw.run(3000);
    EXPECT_EQ(label("pfMainTable", "finalAnim"), "final");
    EXPECT_FALSE(room("pfMainTable")->isOpen()) << "its goal reached, the close-up closes";
    // Opening any registered room would serve here; the safe is used because it is another
    // close-up in the config.
    GameFlowMgr::getInstance().setActiveRoom("pfSafe");
    fw.run(1000);
    EXPECT_FALSE(panel->disableMap) << "the next opening clears it";
}

// --- the closet ---

class ClosetOrder : public LockCloseUps {
protected:
    // Both sockets and the cache are put in their final state before opening, so the buttons
    // already stand up at act_1 when a test presses them.
    std::shared_ptr<Closet> openLiveCloset() {
        setLabel("pfCloset", "closetContainer1", "final");
        setLabel("pfCloset", "closetContainer2", "final");
        setLabel("pfCloset", "cache", "final");
        fw.run(300);
        return open<Closet>("pfCloset");
    }
    // An empty-handed click: the item's own move down, then its "mouseClick".
    void press(size_t index) {
        auto button = item("pfCloset", "btn" + std::to_string(index));
        // The move to act_2 is made only from act_1. A button that is down gets just the event,
        // which lets a test check that such a click is not recorded.
        if (button->getCurrentLabelName() == "act_1") button->activateNextState();
        platform::Event clicked(puzzleAdventure::items::ItemBase::MOUSE_CLICK);
        button->dispatchEvent(clicked);
        fw.run(200);
    }
    static std::vector<std::string> buttonLabels() {
        std::vector<std::string> out;
        for (int i = 0; i < 4; ++i) out.push_back(label("pfCloset", "btn" + std::to_string(i)));
        return out;
    }
};

TEST_F(ClosetOrder, theRightOrderOpensTheClosetAndAnyOtherThrowsAllFourBack) {
    auto closet = openLiveCloset();
    ASSERT_TRUE(closet && closet->buttonsEnabled());
    EXPECT_EQ(buttonLabels(), std::vector<std::string>(4, "act_1"));
    // Swaps the first two buttons. The verdict comes with the fourth press: the buttons go through
    // act_3 back to act_1, the list is emptied and bkg stays at initial.
    for (size_t i : {1u, 0u, 2u, 3u}) press(i);
    fw.run(500);
    EXPECT_TRUE(closet->getPresses().empty());
    EXPECT_EQ(buttonLabels(), std::vector<std::string>(4, "act_1")) << "thrown back and up again";
    EXPECT_EQ(label("pfCloset", "bkg"), "initial");
    // The right order is 0, 1, 2, 3. It sends bkg on to final, and from there its onFound takes
    // the buttons to final and enables the shovel.
    for (size_t i : {0u, 1u, 2u, 3u}) press(i);
    fw.run(800);
    EXPECT_EQ(label("pfCloset", "bkg"), "final");
    EXPECT_EQ(buttonLabels(), std::vector<std::string>(4, "final"));
    EXPECT_TRUE(room("pfCloset")->getItem("shovel")->getEnabled());
}

TEST_F(ClosetOrder, aClickOnAButtonThatIsDownIsNotRecordedAndClosingBringsEveryButtonUp) {
    auto closet = openLiveCloset();
    press(0);
    // The second press finds button 0 at act_2, so the list holds {0, 1} and not {0, 0, 1}. Unlike
    // the keypad, a repeated press here does not count.
    press(0);
    press(1);
    EXPECT_EQ(closet->getPresses(), (std::vector<size_t>{0, 1}));
    close("pfCloset");
    // Read while the close-up is closed, so the two pressed buttons were raised by the closing
    // itself and not by the next opening.
    EXPECT_EQ(buttonLabels(), std::vector<std::string>(4, "act_1"));
    closet = open<Closet>("pfCloset");
    EXPECT_TRUE(closet->getPresses().empty());
    EXPECT_TRUE(closet->buttonsEnabled());
}

TEST_F(ClosetOrder, fittingTheSecondSocketWhileOpenMakesTheButtonsLive) {
    // The cache is left at initial here: the two sockets are enough to make the buttons live.
    setLabel("pfCloset", "closetContainer1", "final");
    auto closet = open<Closet>("pfCloset");
    EXPECT_FALSE(closet->buttonsEnabled());
    setLabel("pfCloset", "closetContainer2", "final");
    // The buttons start at initial and need frames to reach act_1 after the second socket is
    // filled.
    fw.run(300);
    EXPECT_TRUE(closet->buttonsEnabled());
    EXPECT_EQ(buttonLabels(), std::vector<std::string>(4, "act_1"));
}

// --- the hints and the letter ---

TEST_F(LockCloseUps, aLiveLockShowsItsPointerAtItsPointUntilTheNextClickAndOtherwiseTheBaseHints) {
    // x and y are where the pointer is expected once the lock is live, in the coordinates of the
    // room's clip, which is its parent.
    struct Case {
        const char* id;
        std::function<void()> makeLive;
        double x, y;
    };
    const std::vector<Case> cases = {
        {"pfSafe", [this] { makeSafeReady(); }, 642, 370},
        {"pfKeysStash",
         [] {
             setLabel("pfKeysStash", "containerStamp", "final");
             setLabel("pfKeysStash", "buttonsContainer", "final");
             setLabel("pfMainTable", "codeStash", "final");
         },
         507, 406},
        {"pfCloset",
         [] {
             setLabel("pfCloset", "closetContainer1", "final");
             setLabel("pfCloset", "closetContainer2", "final");
         },
         620, 270},
    };
    // The return type is spelled out because a plain lambda would deduce a value and copy the
    // pointer object; the test needs the close-up's own, so that later changes show through the
    // reference.
    auto pointerOf = [](const std::string& id) -> const puzzleAdventure::puzzleframes::unique::CloseUpPointer& {
        if (auto safe = std::dynamic_pointer_cast<Safe>(room(id))) return safe->pointer();
        if (auto stash = std::dynamic_pointer_cast<KeysStash>(room(id))) return stash->pointer();
        return std::dynamic_pointer_cast<Closet>(room(id))->pointer();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        restart();
        remarks.clear();
        // The first hint click comes before the lock is live: the pointer's clip already exists
        // but stays hidden, and no ".hintTry" is sent.
        open<puzzleAdventure::puzzleframes::PuzzleFrameBase>(c.id)->onEnabledHintClick();
        ASSERT_TRUE(pointerOf(c.id).clip());
        EXPECT_FALSE(pointerOf(c.id).clip()->visible()) << "not live yet: the base hint";
        EXPECT_TRUE(std::find(remarks.begin(), remarks.end(), ".hintTry") == remarks.end());
        close(c.id);
        // The conditions are set while the close-up is closed, then it is opened again, so the
        // same hint click can be compared before and after.
        c.makeLive();
        fw.run(300);
        auto closeUp = open<puzzleAdventure::puzzleframes::PuzzleFrameBase>(c.id);
        closeUp->onEnabledHintClick();
        const auto& pointer = pointerOf(c.id);
        ASSERT_TRUE(pointer.clip());
        EXPECT_TRUE(pointer.clip()->visible());
        EXPECT_DOUBLE_EQ(pointer.clip()->x(), c.x);
        EXPECT_DOUBLE_EQ(pointer.clip()->y(), c.y);
        EXPECT_EQ(pointer.clip()->parent(), closeUp->roomClip().get());
        ASSERT_FALSE(remarks.empty());
        EXPECT_EQ(remarks.back(), ".hintTry");
        // Sent to the room's clip and not to a part of the lock, so hiding the pointer does not
        // depend on hitting a dial, key or button.
        platform::MouseEvent tapped(platform::MouseEvent::CLICK);
        closeUp->roomClip()->dispatchEvent(tapped);
        EXPECT_FALSE(pointer.clip()->visible()) << "the next click on the picture hides it";
        close(c.id);
        EXPECT_FALSE(pointer.clip()) << "gone at closing";
    }
}

TEST_F(LockCloseUps, theLettersTextIsWrittenOnlyWhileTheLetterLiesOnTheTable) {
    // Follows the path built into the package: letter2's clip, its child "textField", and the text
    // field "txt" inside that. If a link is missing, the text "(no field)" makes the failure
    // readable.
    auto fieldText = [] {
        auto picture = room("pfTableOffice")->getItem("letter2")->content();
        auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(picture->getChildByName("textField"));
        auto field = holder ? std::dynamic_pointer_cast<platform::TextField>(holder->getChildByName("txt")) : nullptr;
        return field ? field->text() : std::string("(no field)");
    };
    open<puzzleAdventure::puzzleframes::unique::TableOffice>("pfTableOffice");
    EXPECT_EQ(fieldText(), "Letters.letter5");
    close("pfTableOffice");
    auto* letter = dynamic_cast<puzzleAdventure::items::ItemBase*>(room("pfTableOffice")->getItem("letter2").get());
    ASSERT_TRUE(letter && letter->getSaveData());
    // Marks the letter as taken while the close-up is closed, then saves the room's record, so
    // that the restart below brings the letter back as found.
    letter->getSaveData()->setFound(true);
    room("pfTableOffice")->record().saveWithProfile();
    restart();
    open<puzzleAdventure::puzzleframes::unique::TableOffice>("pfTableOffice");
    // The package gives the field a single space as its text, so a letter that has been taken must
    // not show the letter's text after opening.
    EXPECT_NE(fieldText(), "Letters.letter5");
}

}  // namespace
