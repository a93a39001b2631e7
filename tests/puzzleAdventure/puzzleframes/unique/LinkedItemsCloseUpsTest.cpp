/*
 * Checks that items in eight close-up puzzle rooms move each other on correctly, whether their
 * segments play to the end or the room is left half-way. A compact table of items and states is
 * turned into room XML and matching clip packages, from which the fixture builds a small game in a
 * temporary directory. The tests then set item states directly, let frames run, close or restart,
 * and compare state labels, enabled flags and visibility. Closing saves the game, so a restart
 * shows what was kept. Where a test loops over cases, it drops the save first so that no case
 * inherits states from the one before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Brimwald/script/BrimwaldClasses.h"
#include "Brimwald/script/puzzleframes/BasementPF.h"
#include "Brimwald/script/puzzleframes/StupidToolsPF.h"
#include "Brimwald/script/puzzleframes/WardrobePF.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameClasses.h"
#include "puzzleAdventure/puzzleframes/unique/Bench.h"
#include "puzzleAdventure/puzzleframes/unique/HousePF.h"
#include "puzzleAdventure/puzzleframes/unique/LeversPF.h"
#include "puzzleAdventure/puzzleframes/unique/OpenedWindow.h"
#include "puzzleAdventure/puzzleframes/unique/Picnick.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/support/Packages.h"

using puzzleAdventure::items::StatedItem;
using puzzleAdventure::locations::GameFlowMgr;
using namespace puzzleAdventure::puzzleframes::unique;
namespace bw = Brimwald::script::puzzleframes;

namespace {

// One item's states in a line: "initial:needs=unlocker1 act_1:plays act_2:waits final". A state
// says "needs=X" (its activator), "waits" (activator "unknown"), "plays" (plays on) or "to=N"
// (its next state); a bare label is a plain tap.
struct ItemRow {
    // Used as the item name in the room file and as the child name in the package; the two must
    // agree for the item to find its clip.
    std::string name;
    // States are numbered from 0 in the order written, and "to=N" counts the same way: in the row
    // for picnickContainer2, "to=2" leads to act_2 and "to=3" to act_3.
    std::string states;
    // Inserted as raw markup without escaping, so it has to be well-formed XML already. Empty
    // means that no <onFound> element is written.
    std::string found;  // the <onFound> actions as written in a room file
    std::string cls = "puzzleAdventure.items.StatedItem";
};

// Runs of spaces give no empty words, and an empty text gives an empty list, which is how a row
// without states ends up with no state elements.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    std::string word;
    // The added space ends the last word, so it is stored by the same branch as the others.
    for (char c : text + " ") {
        if (c != ' ') {
            word += c;
        } else if (!word.empty()) {
            out.push_back(word);
            word.clear();
        }
    }
    return out;
}

std::vector<std::string> labelsOf(const ItemRow& row) {
    std::vector<std::string> labels;
    // For a bare label find() returns npos, and substr(0, npos) then keeps the whole word.
    for (const std::string& state : split(row.states)) labels.push_back(state.substr(0, state.find(':')));
    return labels;
}

// Builds the <item> element for a room file. The states keep their order, since nextState numbers
// and activateNextState(n) refer to positions.
std::string itemXml(const ItemRow& row) {
    std::string out = "<item name=\"" + row.name + "\" class=\"" + row.cls + "\">";
    for (const std::string& state : split(row.states)) {
        std::string label = state.substr(0, state.find(':'));
        std::string attrs;
        // Walks from colon to colon, so one state may carry several parts:
        // "initial:needs=waxedKey:to=2" gives nextStateActivator="waxedKey" and nextState="2".
        for (std::size_t at = state.find(':'); at != std::string::npos; at = state.find(':', at + 1)) {
            // For the last part the inner find() gives npos; the count is then far larger than the
            // rest of the text, and substr() cuts it off at the end.
            const std::string part = state.substr(at + 1, state.find(':', at + 1) - at - 1);
            // "waits" and "needs=" write the same attribute, so a state may have one of them but
            // not both. A part that matches no branch is dropped silently, so a misspelt one shows
            // up only as a failing test.
            if (part == "waits") attrs += " nextStateActivator=\"unknown\"";
            else if (part == "plays") attrs += " executeAutomatical=\"true\"";
            else if (part.rfind("needs=", 0) == 0) attrs += " nextStateActivator=\"" + part.substr(6) + "\"";
            else if (part.rfind("to=", 0) == 0) attrs += " nextState=\"" + part.substr(3) + "\"";
        }
        out += "<state label=\"" + label + "\"" + attrs + "/>";
    }
    if (!row.found.empty()) out += "<onFound>" + row.found + "</onFound>";
    return out + "</item>";
}

// The state is a label such as "final", or "-1" for one step on from the current state. The target
// may name another room, as "islandBW.box" does.
std::string activate(const std::string& target, const std::string& state) {
    return "<action type=\"activateItem\" target=\"" + target + "\" state=\"" + state + "\"/>";
}
std::string enable(const std::string& target) { return "<action type=\"enable\" target=\"" + target + "\"/>"; }

// Class for things the player picks up. Rows with this class have no states of their own.
const char* kTake = "puzzleAdventure.items.MovedToInventoryItem";

// The close-ups' items as the sample has them, without remarks and sounds.
const std::map<std::string, std::vector<ItemRow>>& closeUps() {
    // The keys are room ids and must also be present in classes(). A waiting row that no action
    // here targets, such as containerUnlockerAll, glassCutterContainer or hatchHit, is moved by
    // the code of its puzzle frame class, and that is what the tests exercise.
    static const std::map<std::string, std::vector<ItemRow>> table = {
        {"pfBasement",
         {{"containerUnlocker1", "initial:needs=unlocker1 act_1:plays act_2:waits final",
           activate("locckersHint", "-1")},
          {"containerUnlocker2", "initial:needs=unlocker2 act_1:plays act_2:waits final",
           activate("locckersHint", "-1")},
          {"containerUnlockerAll", "initial:waits act_1:plays final", activate("unlockersContainer", "act_2")},
          {"unlockersContainer", "initial:waits act_1:waits act_2:plays final",
           enable("cards2") + activate("chestKeyContainer", "act_1") + activate("islandBW.box", "final")},
          {"chestKeyContainer", "initial:waits act_1:needs=chestKey act_2:plays final", enable("flags2")},
          {"locckersHint", "initial:waits act_1:waits final", ""}}},
        {"pfStupidTools",
         {{"batteryContainer", "initial:needs=battery act_1:waits final", ""},
          {"sawBladeStupidContainer", "initial:needs=sawBlade act_1:waits final", ""},
          {"glassCutterContainer", "initial:waits act_1:waits final",
           activate("batteryContainer", "final") + enable("cutter")}}},
        {"pfPicnick",
         {{"picnickContainer1", "initial:needs=magnifier act_1:plays final",
           activate("cache", "-1") + activate("fireSound", "act_1")},
          {"picnickContainer2", "initial:needs=waxedKey:to=2 act_1:needs=waxedKey:to=3 act_2:waits act_3:plays final",
           activate("cache", "-1")},
          {"cache", "initial:waits act_1:waits final", ""},
          {"fireSound", "initial:waits act_1:waits final", ""}}},
        {"pfHouse",
         {{"houseContainer1", "initial:needs=wheel act_1:needs=nippers act_2:needs=code act_3 act_4:plays final",
           enable("dagger")},
          {"hatchHit", "initial:waits final", ""}}},
        {"pfWardrobe",
         {{"goldPartCont", "initial:needs=goldPart act_1:plays final", activate("collarContainer", "-1")},
          {"silverPartCont", "initial:needs=silverPart act_1:plays final", activate("collarContainer", "-1")},
          {"collarContainer", "initial:waits act_1:waits final", ""}}},
        {"pfLevers", {{"containerPlug", "initial:needs=insulationTape:to=2 act_1:plays:to=0 act_2:plays final", ""}}},
        {"pfBench",
         {{"benchContainer", "initial:waits act_1:waits act_2:waits act_3 act_4 act_5:plays final", enable("steven")},
          {"steven", "", "", kTake}}},
        {"pfOpenedWindow",
         {{"movie", "initial act_1:plays final", activate("openedWindowContainer", "act_1")},
          {"openedWindowContainer", "initial:waits act_1:needs=hand act_2:plays final", ""}}},
    };
    return table;
}

// Maps each room id to the class that runs it. The fixture looks ids up with at(), so a close-up
// added to closeUps() without an entry here throws std::out_of_range during set-up.
const std::map<std::string, std::string>& classes() {
    static const std::map<std::string, std::string> table = {{"pfBasement", bw::BasementPF::CLASS_NAME},
                                                             {"pfStupidTools", bw::StupidToolsPF::CLASS_NAME},
                                                             {"pfPicnick", Picnick::CLASS_NAME},
                                                             {"pfHouse", HousePF::CLASS_NAME},
                                                             {"pfWardrobe", bw::WardrobePF::CLASS_NAME},
                                                             {"pfLevers", LeversPF::CLASS_NAME},
                                                             {"pfBench", Bench::CLASS_NAME},
                                                             {"pfOpenedWindow", OpenedWindow::CLASS_NAME}};
    return table;
}

// A package whose stated items have a labelled segment of two frames per state, so that
// states play and end as in the game.
std::string labelledPackage(const std::string& name, const std::vector<ItemRow>& items) {
    std::string out =
        "<package name=\"" + name + "\" root=\"" + name + "Scene\">\n" +
        "<shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#ff0000\"/></shape>\n";
    // Filled in the same pass as the item clips but appended after them: out collects the symbol
    // definitions, room collects their placements.
    std::string room = "<clip class=\"Room\" frames=\"1\">";
    for (const ItemRow& row : items) {
        std::vector<std::string> labels = labelsOf(row);
        // An item without states still needs a clip with frames; without this fallback it would be
        // written with frames="0".
        if (labels.empty()) labels = {"initial"};
        out += "<clip class=\"C_" + row.name + "\" frames=\"" + std::to_string(2 * labels.size()) + "\">";
        // Frames count from 1 and each state takes two, so the four states of containerUnlocker1
        // start at frames 1, 3, 5 and 7 of 8.
        for (std::size_t i = 0; i < labels.size(); ++i)
            out += "<label name=\"" + labels[i] + "\" frame=\"" + std::to_string(2 * i + 1) + "\"/>";
        out += "<child symbol=\"Box\"/></clip>\n";
        room += "<child symbol=\"C_" + row.name + "\" name=\"" + row.name + "\"/>";
    }
    return out + room + "</clip>\n<clip class=\"" + name +
           "Scene\" frames=\"1\"><child symbol=\"Room\" name=\"room\"/></clip>\n</package>\n";
}

// Each test gets a newly built game, because GoogleTest constructs the fixture anew for each one.
// Helpers such as room(), item(), label(), close() and restart() are inherited.
class LinkedItemsCloseUpsTest : public ::testing::Test, public test::RoomsGame {
protected:
    // The order matters: classes are registered and all files are written before start(), since
    // the room files refer to classes by name and gameConfig refers to the packages.
    LinkedItemsCloseUpsTest() {
        std::filesystem::copy_file(std::string(HOPA_SAMPLE_CONTENT) + "/gameEffects.zip", dir / "gameEffects.zip");
        sdk::managers::LibraryMgr::GetInstance().Load(platform::record({{"name", "game"}, {"url", "gameEffects.zip"}}));
        puzzleAdventure::minigames::registerMinigameClasses();
        puzzleAdventure::puzzleframes::registerPuzzleFrameClasses();
        Brimwald::script::registerBrimwaldClasses();
        dir.write("hall/package.xml", test::scenePackage("hall", {}));
        std::string rooms =
            R"(<rooms default="hall"><room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>)";
        // islandBW borrows the hall's package. It exists so that the basement's action on
        // "islandBW.box" has a real item in another room to act on.
        rooms += R"(<room id="islandBW" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>)";
        put("islandBW", R"(<items><items><item name="box" class="puzzleAdventure.items.StatedItem">
            <state label="initial" nextStateActivator="unknown"/><state label="final"/></item></items></items>)");
        for (const auto& [id, items] : closeUps()) {
            // A copy, because the table is const and the pick-up items added below need clips in
            // the package too.
            std::vector<ItemRow> drawn = items;
            std::string body;
            for (const ItemRow& row : items) body += itemXml(row);
            // All four go into each close-up, whether or not its actions use them, which keeps the
            // set-up uniform. The figure "steven" is not among them because pfBench has its own
            // row for it.
            for (const char* take : {"cards2", "flags2", "cutter", "dagger"}) {
                body += std::string("<item name=\"") + take + "\" class=\"" + kTake + "\"/>";
                drawn.push_back({take, "", "", kTake});
            }
            dir.write(id + "/package.xml", labelledPackage(id, drawn));
            put(id,
                R"(<items><buttons><item name="back" class="puzzleAdventure.items.CloseLocationButton"/></buttons><items>)" +
                    body + "</items></items>");
            // The close-ups are registered as minigames in the same list as the rooms; the list is
            // closed only when gameConfig is written.
            rooms += "<minigame id=\"" + id + "\" swfPath=\"" + id + "\" class=\"" + classes().at(id) + "\"/>";
        }
        put("hall", "<items><items/></items>");
        put("inventory", R"(<inventory><i><item name="steven"/><item name="cards2"/></i></inventory>)");
        put("gameConfig", rooms + "</rooms>");
        withPanel();
        start();
    }

    // Runs long enough for the room to report itself open. Segments play during this time as well,
    // so a replay started by opening can be over on return. A failed ASSERT here leaves only this
    // helper, not the calling test.
    void open(const std::string& id) {
        GameFlowMgr::getInstance().setActiveRoom(id);
        fw.run(1000);
        ASSERT_TRUE(room(id)->isOpen()) << id;
    }
    /// As the right tool or a tap does: the item's next state, without waiting for its segment.
    static void use(const std::string& roomId, const std::string& name) { item(roomId, name)->activateNextState(); }
    // Long enough for a whole chain, not just one segment: in the basement it covers the second
    // unlocker, the common lock and unlockersContainer up to its <onFound> actions.
    void played() { fw.run(1500); }
};

// Each unlocker goes from initial to act_1, plays on to act_2 and waits there. Once both have got
// that far, the common lock runs and all three end at final.
TEST_F(LinkedItemsCloseUpsTest, theBasementsCommonLockOpensOnlyOnceBothUnlockersAreTurnedHoweverItIsLeft) {
    struct Case {
        const char* what;
        bool closeDuringFirst;   // left while the first unlocker turns
        bool closeDuringSecond;  // left while the second unlocker turns
    };
    for (const Case& c : {Case{"played through", false, false}, Case{"left during the first", true, false},
                          Case{"left during the second", false, true}}) {
        SCOPED_TRACE(c.what);
        // Without this the restart would bring back the states saved by the previous case, and the
        // unlockers would not begin at initial.
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
        open("pfBasement");
        use("pfBasement", "containerUnlocker1");
        if (c.closeDuringFirst) {
            close("pfBasement");
            // Closing carries the unlocker on to act_2, the state it would have reached by
            // playing, so the second one can still complete the pair after reopening.
            EXPECT_EQ(label("pfBasement", "containerUnlocker1"), "act_2") << "not left half-way";
            EXPECT_EQ(label("pfBasement", "containerUnlockerAll"), "initial") << "the second is still to come";
            open("pfBasement");
        } else {
            played();
            EXPECT_EQ(label("pfBasement", "containerUnlocker1"), "act_2");
            EXPECT_EQ(label("pfBasement", "containerUnlockerAll"), "initial");
        }
        use("pfBasement", "containerUnlocker2");
        if (c.closeDuringSecond) close("pfBasement");
        else played();
        for (const char* unlocker : {"containerUnlocker1", "containerUnlocker2", "containerUnlockerAll"})
            EXPECT_EQ(label("pfBasement", unlocker), "final") << unlocker;
        // The finished lock sends unlockersContainer to act_2. With the room open that state plays
        // on to final; with the room closed no segment runs, so it stays at act_2.
        EXPECT_EQ(label("pfBasement", "unlockersContainer"), c.closeDuringSecond ? "act_2" : "final")
            << "the chain behind the common lock goes on";
        // These three results come from the <onFound> actions of unlockersContainer, which run at
        // final and so have not run yet if the room was closed. chestKeyContainer stops at act_1
        // because it needs chestKey.
        if (!c.closeDuringSecond) {
            EXPECT_EQ(label("pfBasement", "chestKeyContainer"), "act_1");
            EXPECT_TRUE(room("pfBasement")->getItem("cards2")->getEnabled());
            EXPECT_EQ(label("islandBW", "box"), "final");
        }
        if (c.closeDuringSecond) {
            // The labels are read after a restart without opening the room, so they can come only
            // from the save.
            restart();
            EXPECT_EQ(label("pfBasement", "containerUnlockerAll"), "final") << "kept by the closing's save";
            EXPECT_EQ(label("pfBasement", "containerUnlocker2"), "final");
        }
        GameFlowMgr::getInstance().destroy();
    }
}

// Each tool's container stops at act_1 and waits for the other. The close and reopen in between
// checks that a single fitted tool survives leaving the room.
TEST_F(LinkedItemsCloseUpsTest, theGlassCutterComesFreeOnlyWithBothTheBatteryAndTheSawBladeInPlace) {
    open("pfStupidTools");
    use("pfStupidTools", "batteryContainer");
    played();
    close("pfStupidTools");
    EXPECT_EQ(label("pfStupidTools", "batteryContainer"), "act_1") << "one tool alone changes nothing";
    EXPECT_EQ(label("pfStupidTools", "glassCutterContainer"), "initial");

    open("pfStupidTools");
    use("pfStupidTools", "sawBladeStupidContainer");
    played();
    // batteryContainer is sent to final by an action of glassCutterContainer, but no action in the
    // table does this for sawBladeStupidContainer, so its label checks the frame class itself.
    for (const char* name : {"glassCutterContainer", "batteryContainer", "sawBladeStupidContainer"})
        EXPECT_EQ(label("pfStupidTools", name), "final") << name;
    EXPECT_TRUE(room("pfStupidTools")->getItem("cutter")->getEnabled());
}

// No frames run between the two uses and the close, so the containers' segments have not ended and
// the closing has to settle the whole link.
TEST_F(LinkedItemsCloseUpsTest, theGlassCutterIsFreedOnLeavingWhenBothToolsWentInAtOnce) {
    open("pfStupidTools");
    use("pfStupidTools", "batteryContainer");
    use("pfStupidTools", "sawBladeStupidContainer");
    close("pfStupidTools");
    for (const char* name : {"glassCutterContainer", "batteryContainer", "sawBladeStupidContainer"})
        EXPECT_EQ(label("pfStupidTools", name), "final") << name;
}

// Covers both orders of the two tools. With the magnifier first, the basket moves to act_1, from
// where the key leads by "to=3" to act_3. With the key first, "to=2" leads to act_2, where it
// waits until picnickContainer1 has played.
TEST_F(LinkedItemsCloseUpsTest, thePicnicBasketWaitsForTheFireOrPlaysThroughAfterIt) {
    struct Case {
        const char* what;
        bool keyFirst;
        bool leaveWaiting;  // key first, then left before the fire was lit
    };
    for (const Case& c : {Case{"magnifier first", false, false}, Case{"key first", true, false},
                          Case{"key first, fire lit, left at once", true, true}}) {
        SCOPED_TRACE(c.what);
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
        open("pfPicnick");
        if (c.keyFirst) {
            use("pfPicnick", "picnickContainer2");
            played();
            EXPECT_EQ(label("pfPicnick", "picnickContainer2"), "act_2") << "the basket waits for the fire";
        }
        use("pfPicnick", "picnickContainer1");
        // Read before any frame runs: from initial the basket moves to act_1 within the same call,
        // while from act_2 it goes on only later.
        EXPECT_EQ(label("pfPicnick", "picnickContainer2"), c.keyFirst ? "act_2" : "act_1");
        // At this point picnickContainer1 has been used but its segment has not played. Closing
        // moves the basket from act_2 to act_3, and that state plays on to final at the next
        // opening.
        if (c.leaveWaiting) {
            close("pfPicnick");
            EXPECT_EQ(label("pfPicnick", "picnickContainer2"), "act_3") << "opened on the way out";
            restart();
            open("pfPicnick");
            played();
            EXPECT_EQ(label("pfPicnick", "picnickContainer2"), "final") << "and open on the next visit";
            // The continue skips the destroy() at the end of the loop, so it is called here as
            // well.
            GameFlowMgr::getInstance().destroy();
            continue;
        }
        played();
        if (!c.keyFirst) {
            EXPECT_EQ(label("pfPicnick", "picnickContainer2"), "act_1");
            use("pfPicnick", "picnickContainer2");
            EXPECT_EQ(label("pfPicnick", "picnickContainer2"), "act_3") << "straight through";
            played();
        }
        EXPECT_EQ(label("pfPicnick", "picnickContainer1"), "final");
        EXPECT_EQ(label("pfPicnick", "picnickContainer2"), "final");
        // Both picnic containers send the cache "-1" when found: the first takes it from initial
        // to act_1, the second from act_1 to final.
        EXPECT_EQ(label("pfPicnick", "cache"), "final");
        GameFlowMgr::getInstance().destroy();
    }
}

// No frames run before the first check, so hatchHit has to change within the call that moves
// houseContainer1 from initial to act_1. No action in the table links the two.
TEST_F(LinkedItemsCloseUpsTest, theHouseDoorsFirstToolSilencesTheHatchOnceAndForAll) {
    open("pfHouse");
    use("pfHouse", "houseContainer1");
    EXPECT_EQ(label("pfHouse", "hatchHit"), "final");
    use("pfHouse", "houseContainer1");
    EXPECT_EQ(label("pfHouse", "hatchHit"), "final") << "a further step changes nothing";
    close("pfHouse");
    EXPECT_EQ(label("pfHouse", "hatchHit"), "final");
}

TEST_F(LinkedItemsCloseUpsTest, theHatchIsSilencedOnLeavingWhenTheWheelWentInUnheard) {
    open("pfHouse");
    // The wheel's state set while nothing heard it (as a restored record would have it).
    item("pfHouse", "houseContainer1")->activateNextState(1);
    // Puts the hatch back to state 0 whatever the line before did to it. The assertion below
    // confirms this, so that only the closing can account for final at the end.
    item("pfHouse", "hatchHit")->activateNextState(0);
    ASSERT_EQ(label("pfHouse", "hatchHit"), "initial");
    close("pfHouse");
    EXPECT_EQ(label("pfHouse", "hatchHit"), "final");
}

// Each part sends collarContainer one step on, so after gold and silver it has gone from initial
// through act_1 to final, and only then are both part clips hidden.
TEST_F(LinkedItemsCloseUpsTest, theWardrobesPartClipsGoOnceBothAreFittedAndStayHiddenOnReopening) {
    open("pfWardrobe");
    use("pfWardrobe", "goldPartCont");
    played();
    EXPECT_TRUE(item("pfWardrobe", "goldPartCont")->content()->visible()) << "one part alone stays";
    use("pfWardrobe", "silverPartCont");
    played();
    EXPECT_EQ(label("pfWardrobe", "collarContainer"), "final");
    for (const char* part : {"goldPartCont", "silverPartCont"})
        EXPECT_FALSE(item("pfWardrobe", part)->content()->visible()) << part;
    close("pfWardrobe");
    // The restart loads the states afresh, so this checks that the clips are hidden again for a
    // finished collar and not just at the moment it is completed.
    restart();
    open("pfWardrobe");
    for (const char* part : {"goldPartCont", "silverPartCont"})
        EXPECT_FALSE(item("pfWardrobe", part)->content()->visible()) << part << " after a reload";
}

// The plug has two ways out of initial: an empty tap goes to state 1, act_1, which plays and
// returns by "to=0"; the tape goes by "to=2" to act_2, which plays on to final.
TEST_F(LinkedItemsCloseUpsTest, thePlugSparkingWithoutTapeIsBackAtOnceWhenTheLeversAreLeft) {
    open("pfLevers");
    item("pfLevers", "containerPlug")->activateNextState(1);  // the empty tap
    ASSERT_EQ(label("pfLevers", "containerPlug"), "act_1");
    // No frames have run since the tap, so act_1 has not ended by itself. Closing must reset it,
    // or the save would keep the plug in mid-spark.
    close("pfLevers");
    EXPECT_EQ(label("pfLevers", "containerPlug"), "initial");
    restart();
    EXPECT_EQ(label("pfLevers", "containerPlug"), "initial") << "on the next opening too";
    open("pfLevers");
    // activateNextState() without a number follows the state's own "to=2", so this is the tape's
    // way and not the empty tap.
    use("pfLevers", "containerPlug");
    played();
    close("pfLevers");
    EXPECT_EQ(label("pfLevers", "containerPlug"), "final") << "with the tape it is done for good";
}

// Runs once with the figure left on the bench and once with it taken, because replaying the
// segment must not bring a taken figure back.
TEST_F(LinkedItemsCloseUpsTest, theOpenBenchReplaysItsLastSegmentAndDisablesTheFigureOnlyUntilItHasPlayed) {
    for (bool stevenTaken : {false, true}) {
        SCOPED_TRACE(stevenTaken);
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
        open("pfBench");
        auto casket = item("pfBench", "benchContainer");
        // Jumps straight to final, skipping the five states in between; the <onFound> action there
        // enables steven, as asserted below.
        casket->activateNextState(casket->getStateNumByName("final"));
        played();
        auto steven = room("pfBench")->getItem("steven");
        ASSERT_TRUE(steven->getEnabled());
        if (stevenTaken) steven->onMouseAction();
        played();
        ASSERT_EQ(steven->isFound(), stevenTaken);
        close("pfBench");

        // Both lists grow by one entry per event, so the position of a label in seen also finds
        // the enabled flag noted at that moment.
        std::vector<std::string> seen;
        std::vector<bool> stevenEnabled;
        // Heard as each segment ends, before the next state follows.
        auto heard = casket->listen(StatedItem::LABEL_CHANGED_EVENT, *casket, [&](platform::Event&) {
            seen.push_back(casket->getCurrentLabelName());
            stevenEnabled.push_back(room("pfBench")->getItem("steven")->getEnabled());
        });
        open("pfBench");
        const auto replay = std::find(seen.begin(), seen.end(), "act_5");
        ASSERT_NE(replay, seen.end()) << "replayed";
        EXPECT_EQ(label("pfBench", "benchContainer"), "final");
        if (stevenTaken) {
            EXPECT_TRUE(room("pfBench")->getItem("steven")->isFound()) << "stays taken";
        } else {
            // The flag noted when act_5 ended, found by its position in seen. Reading the item now
            // would give the later value, since the replayed final has enabled it again.
            EXPECT_FALSE(stevenEnabled[replay - seen.begin()]) << "disabled while the segment plays";
            EXPECT_TRUE(room("pfBench")->getItem("steven")->getEnabled()) << "the replayed final enables it again";
        }
        GameFlowMgr::getInstance().destroy();
    }
}

// The movie's initial state has no activator and no action targets it, so opening the room is what
// moves it. Reaching final, it sends openedWindowContainer to act_1, which then waits for the
// hand.
TEST_F(LinkedItemsCloseUpsTest, theOpenWindowsCurtainMovesByItselfOnTheFirstOpeningOnly) {
    open("pfOpenedWindow");
    played();
    EXPECT_EQ(label("pfOpenedWindow", "movie"), "final");
    EXPECT_EQ(label("pfOpenedWindow", "openedWindowContainer"), "act_1");
    close("pfOpenedWindow");
    // Back to its first state by hand: a second opening must not move it again.
    item("pfOpenedWindow", "movie")->activateNextState(0);
    open("pfOpenedWindow");
    played();
    // The movie stood at initial before both openings but moved only at the first, so its own
    // state cannot be what decides whether it plays.
    EXPECT_EQ(label("pfOpenedWindow", "movie"), "initial");
}

}  // namespace
