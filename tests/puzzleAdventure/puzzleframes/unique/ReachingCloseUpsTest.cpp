/*
 * Plays ten close-ups of a small game and checks what each does to its own items, to other rooms
 * and to the saved record. The fixture writes labelled packages, item texts and a room list, then
 * starts the game. A test then opens a close-up, moves an item on or takes one, lets time pass
 * with fw.run and reads the labels left behind. Frame labels, item texts and class names are held
 * apart and joined by id and item name, so a change to one has to be repeated in the others. Tests
 * that restart go on with the same stored record unless they remove its settings first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Brimwald/script/BrimwaldClasses.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameClasses.h"
#include "puzzleAdventure/puzzleframes/unique/Shelf.h"
#include "puzzleAdventure/puzzleframes/unique/TreePF.h"
#include "puzzleAdventure/support/LabelledPackage.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "sdk/core/ClassRegistry.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/support/Packages.h"

using puzzleAdventure::items::StatedItem;
using puzzleAdventure::locations::GameFlowMgr;
using puzzleAdventure::puzzleframes::PuzzleFrameBase;
using test::labelledPackage;

namespace {

// Frame labels for the item pictures in the packages, also used as state names by heldItems. For a
// stated item the list has to match the states in roomFiles(): shelfContainer has initial, act_1,
// act_2 and final there, so its picture gets kFour. Take items have no states in their text and
// get the single label of kTake.
const std::vector<std::string> kTake{"initial"};
const std::vector<std::string> kTwo{"initial", "final"};
const std::vector<std::string> kThree{"initial", "act_1", "final"};
const std::vector<std::string> kFour{"initial", "act_1", "act_2", "final"};
const std::vector<std::string> kFive{"initial", "act_1", "act_2", "act_3", "final"};

constexpr const char* kBack =
    R"(<buttons><item name="back" class="puzzleAdventure.items.CloseLocationButton"/></buttons>)";
constexpr const char* kTakeClass = "puzzleAdventure.items.MovedToInventoryItem";
constexpr const char* kStatedClass = "puzzleAdventure.items.StatedItem";

// The item name doubles as the name added to the inventory, so each name passed here must also
// stand in the inventory list that the fixture writes.
std::string take(const std::string& name) {
    return "<item name=\"" + name + "\" class=\"" + kTakeClass + "\"><addedItemName>" + name +
           "</addedItemName></item>";
}
// The states come in as finished markup from act(). The attributes are pasted straight after the
// closing quote of the class, so a non-empty value has to begin with a space, as showHint does
// below. With an empty found text the onFound element is left out altogether.
std::string stated(const std::string& name, const std::string& states, const std::string& found = "",
                   const std::string& attributes = "") {
    return "<item name=\"" + name + "\" class=\"" + kStatedClass + "\"" + attributes + ">" + states +
           (found.empty() ? "" : "<onFound>" + found + "</onFound>") + "</item>";
}
// In the texts below, type 1 goes with items that are taken and type 0 with stated items that are
// brought to their end.
std::string goal(const std::string& name, int type) {
    return "<itemToFind name=\"" + name + "\" eventsType=\"" + std::to_string(type) + "\"/>";
}
// Goals belong beside the inner items element, not in it, and the back button is added to every
// close-up built here. Without goals the part is simply empty, as for pfVines and pfTree.
std::string closeUp(const std::string& items, const std::string& goals = "") {
    return std::string("<items>") + kBack + "<items>" + items + "</items>" + goals + "</items>";
}
// Describes a room that just holds stated items for others to move. Every state except the last
// gets an activator named unknown, a name that the fixture's inventory does not list. With kThree,
// initial and act_1 carry it and final does not.
std::string heldItems(const std::map<std::string, std::vector<std::string>>& items) {
    std::string out = "<items><items>";
    for (const auto& [name, labels] : items) {
        out += "<item name=\"" + name + "\" class=\"" + kStatedClass + "\">";
        for (std::size_t i = 0; i < labels.size(); ++i)
            out += "<state label=\"" + labels[i] + "\"" +
                   (i + 1 < labels.size() ? " nextStateActivator=\"unknown\"" : "") + "/>";
        out += "</item>";
    }
    return out + "</items></items>";
}

constexpr const char* kWaits = R"(nextStateActivator="unknown")";
// Joins the extra attributes with one space, and adds none when there are none. Several attributes
// go in as one string that has its own spaces between them.
std::string act(const std::string& label, const std::string& extra = "") {
    return "<state label=\"" + label + "\"" + (extra.empty() ? "" : " " + extra) + "/>";
}
// A std::string and not a character pointer, because roomFiles() appends a literal to it with +,
// which two plain literals would not allow.
const std::string kAuto = R"(executeAutomatical="true")";

// The close-ups with their files' items as the game's files give them, without remarks and sounds.
const std::map<std::string, std::string>& roomFiles() {
    // Numbers in nextState count states from 0. In folder2, act_3 names 1 and so returns to act_1,
    // which means final is not reached by playing on; in note2, act_2 names 0 and returns to
    // initial. Finding folder moves folder2 to act_1 and enables cards3, which the leaving test
    // relies on. Where a test sees a move that has no action here, such as backyard.cache1 for the
    // vines, it comes from the close-up's class.
    static const std::map<std::string, std::string> files = {
        {"pfShelf", closeUp(take("octopusPart2") +
                                stated("shelfContainer",
                                       act("initial", kWaits) + act("act_1") + act("act_2", kAuto) + act("final"),
                                       R"(<action type="activateItem" target="tycoonsMind2.cache" state="final"/>
                                          <action type="activateItem" target="porch.wildGrass" state="final"/>)"),
                            goal("octopusPart2", 1) + goal("shelfContainer", 0))},
        {"pfWagon",
         closeUp(take("ropes") +
                     stated("pickaxeContainer",
                            act("initial", R"(nextStateActivator="pickaxe")") + act("act_1", kAuto) + act("final"),
                            R"(<action type="activateItem" target="hillBW.trolleyContainer" state="act_1"/>)"),
                 goal("ropes", 1) + goal("pickaxeContainer", 0))},
        {"pfVines", closeUp(stated("vinesContainer", act("initial") + act("act_1", kAuto) + act("final")))},
        {"pfShelves", closeUp(take("hook") + stated("paperKeyContainer",
                                                    act("initial", R"(nextStateActivator="paperKey")") + act("act_1") +
                                                        act("act_2", kAuto) + act("final"),
                                                    R"(<action type="enable" target="hook"/>
                                          <action type="activateItem" target="agentsMind.openShelf" state="final"/>)"),
                              goal("hook", 1))},
        {"pfMedicineCloset",
         closeUp(take("sleepingPill") +
                     stated("medicineClosetContainer",
                            act("initial", R"(nextStateActivator="glasscutter")") + act("act_1", kAuto) + act("final"),
                            R"(<action type="activateItem" target="hallway.hole" state="final"/>
                                                  <action type="enable" target="sleepingPill"/>)"),
                 goal("sleepingPill", 1))},
        {"pfbrokenBoat", closeUp(take("smallSawBlade"), goal("smallSawBlade", 1))},
        {"pfStash",
         closeUp(take("cards3") +
                     stated("stashAnim",
                            act("initial", R"(nextStateActivator="collar")") + act("act_1", kAuto) + act("final"),
                            R"(<action type="enable" target="folder"/>)") +
                     stated("folder", act("initial") + act("act_1") + act("act_2", kAuto) + act("final"),
                            R"(<action type="activateItem" target="folder2" state="act_1"/>
                               <action type="enable" target="cards3"/>)") +
                     stated("folder2",
                            act("initial", kWaits) + act("act_1") + act("act_2") +
                                act("act_3", kAuto + R"( nextState="1")") + act("final"),
                            "", R"( showHint="false")"),
                 goal("folder2", 0))},
        {"pfTree",
         closeUp(take("glasscutter") + take("niCoin") + take("octopusPart1") +
                 stated("note2",
                        act("initial") + act("act_1") + act("act_2", kAuto + R"( nextState="0")") + act("final"), "",
                        R"( showHint="false")") +
                 stated("treeContainer", act("initial", kWaits) + act("act_1") + act("final")) +
                 stated("bkg", act("initial") + act("final")))},
        {"pfBag",
         closeUp(take("lockpick") + stated("bagContainer", act("initial") + act("act_1", kAuto) + act("final")),
                 goal("lockpick", 1))},
        {"pfBigBook", closeUp(take("scheme"), goal("scheme", 1))},
    };
    return files;
}

const std::map<std::string, std::string>& classes() {
    // The keys must equal those of roomFiles() and the package folders, letter case included: the
    // fixture uses one id as minigame id and as swfPath. A close-up that is added needs an entry
    // here, one in roomFiles() and a package.
    static const std::map<std::string, std::string> names = {
        {"pfShelf", "puzzleAdventure.puzzleframes.unique.Shelf"},
        {"pfWagon", "Brimwald.script.puzzleframes.WagonPF"},
        {"pfVines", "puzzleAdventure.puzzleframes.unique.VinesPF"},
        {"pfShelves", "puzzleAdventure.puzzleframes.unique.Shelves"},
        {"pfMedicineCloset", "puzzleAdventure.puzzleframes.unique.MedicineCloset"},
        {"pfbrokenBoat", "Brimwald.script.puzzleframes.BrokenBoatPF"},
        {"pfStash", "Brimwald.script.puzzleframes.StashPF"},
        {"pfTree", "puzzleAdventure.puzzleframes.unique.TreePF"},
        {"pfBag", "puzzleAdventure.puzzleframes.unique.Bag"},
        {"pfBigBook", "puzzleAdventure.puzzleframes.unique.BigBook"},
    };
    return names;
}

// GoogleTest builds a new fixture for each test, so every test starts with its own game. Passes of
// a loop inside one test share the fixture and have to reset the record themselves.
class ReachingCloseUpsTest : public ::testing::Test, public test::RoomsGame {
protected:
    ReachingCloseUpsTest() {
        // The sample's pictures of the lockpick and the scheme, so that they fly to the inventory.
        for (const auto& [name, file] :
             std::map<std::string, std::string>{{"game", "gameEffects"}, {"inventoryItems", "inventoryItems"}}) {
            // copy_file throws when the source is missing or the target already exists, so a wrong
            // sample path shows up here, before any test body runs.
            std::filesystem::copy_file(std::string(HOPA_SAMPLE_CONTENT) + "/" + file + ".zip", dir / (file + ".zip"));
            sdk::managers::LibraryMgr::GetInstance().Load(platform::record({{"name", name}, {"url", file + ".zip"}}));
        }
        // The room list and item texts name their classes as strings, so the registrations come
        // before start(). Both puzzle frame sets are needed, because classes() mixes names from
        // puzzleAdventure and from Brimwald.script.
        puzzleAdventure::minigames::registerMinigameClasses();
        puzzleAdventure::puzzleframes::registerPuzzleFrameClasses();
        Brimwald::script::registerBrimwaldClasses();
        // One picture without parts serves hall and the six other rooms, since all seven name hall
        // as their swfPath.
        dir.write("hall/package.xml", test::scenePackage("hall", {}));
        dir.write("pfShelf/package.xml",
                  labelledPackage("pfShelf", {{"octopusPart2", kTake}, {"shelfContainer", kFour}}));
        dir.write("pfWagon/package.xml", labelledPackage("pfWagon", {{"ropes", kTake}, {"pickaxeContainer", kThree}}));
        dir.write("pfVines/package.xml", labelledPackage("pfVines", {{"vinesContainer", kThree}}));
        dir.write("pfShelves/package.xml",
                  labelledPackage("pfShelves", {{"hook", kTake}, {"paperKeyContainer", kFour}}));
        dir.write("pfMedicineCloset/package.xml",
                  labelledPackage("pfMedicineCloset", {{"sleepingPill", kTake}, {"medicineClosetContainer", kThree}}));
        dir.write("pfbrokenBoat/package.xml", labelledPackage("pfbrokenBoat", {{"smallSawBlade", kTake}}));
        // The second map gives the two folders their text holders. textOf() looks for a field
        // called txt inside a holder of that name.
        dir.write("pfStash/package.xml",
                  labelledPackage("pfStash",
                                  {{"cards3", kTake}, {"stashAnim", kThree}, {"folder", kFour}, {"folder2", kFive}},
                                  {{"folder", {"PhotoTxt", "fieldTxt"}}, {"folder2", {"PhotoTxt", "fieldTxt"}}}));
        dir.write("pfTree/package.xml", labelledPackage("pfTree",
                                                        {{"glasscutter", kTake},
                                                         {"niCoin", kTake},
                                                         {"octopusPart1", kTake},
                                                         {"note2", kFour},
                                                         {"treeContainer", kThree},
                                                         {"bkg", kTwo}},
                                                        {{"note2", {"fieldTxt"}}}));
        dir.write("pfBag/package.xml", labelledPackage("pfBag", {{"lockpick", kTake}, {"bagContainer", kThree}}));
        dir.write("pfBigBook/package.xml", labelledPackage("pfBigBook", {{"scheme", kTake}}));
        for (const auto& [id, text] : roomFiles()) put(id, text);
        put("hall", "<items><items/></items>");
        // These rooms hold the targets of the close-ups' actions, with just enough states to show
        // them. Two states do for cache, wildGrass and hole, which go straight to final;
        // trolleyContainer and cache1 need act_1 because that is where they are sent, and
        // openShelf is seen at both act_1 and final.
        put("tycoonsMind2", heldItems({{"cache", kTwo}}));
        put("porch", heldItems({{"wildGrass", kTwo}}));
        put("hillBW", heldItems({{"trolleyContainer", kThree}}));
        put("backyard", heldItems({{"cache1", kThree}}));
        put("agentsMind", heldItems({{"openShelf", kThree}}));
        put("hallway", heldItems({{"hole", kTwo}}));
        // Holds the addedItemName of all eleven take items in roomFiles().
        std::string inventory = "<inventory><i>";
        for (const char* name : {"octopusPart2", "ropes", "hook", "sleepingPill", "smallSawBlade", "cards3",
                                 "glasscutter", "niCoin", "octopusPart1", "lockpick", "scheme"})
            inventory += std::string("<item name=\"") + name + "\"/>";
        put("inventory", inventory + "</i></inventory>");
        // The hall is the default room and no test here opens one of the other six, so what they
        // show after a close-up's action was changed while they were closed.
        std::string rooms =
            R"(<rooms default="hall"><room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>)";
        for (const char* id : {"tycoonsMind2", "porch", "hillBW", "backyard", "agentsMind", "hallway"})
            rooms += std::string("<room id=\"") + id +
                     "\" swfPath=\"hall\" class=\"puzzleAdventure.locations.LocationBase\"/>";
        for (const auto& [id, cls] : classes())
            rooms += "<minigame id=\"" + id + "\" swfPath=\"" + id + "\" class=\"" + cls + "\"/>";
        // The room list is written after the packages and texts it refers to, and start() follows
        // once everything is in place.
        put("gameConfig", rooms + "</rooms>");
        withPanel();
        start();
    }

    /// As a tap or the right tool does: the next state, without waiting for its segment.
    static void step(const std::string& roomId, const std::string& name) { item(roomId, name)->activateNextState(); }
    /// A tap on a take item: its flight to the inventory starts.
    static void takeUp(const std::string& roomId, const std::string& name) {
        // Goes through the room and not through item(), whose result is handled as a StatedItem;
        // take items are of another class.
        room(roomId)->getItem(name)->onMouseAction();
    }
    static bool isOpen(const std::string& id) { return room(id)->isOpen(); }
    // Asks the live close-up, whereas recordSolved() is what the tests read after a restart. The
    // id must name a PuzzleFrameBase: for any other room the cast gives null, and it is used
    // unchecked.
    static bool isSolved(const std::string& id) {
        return std::dynamic_pointer_cast<PuzzleFrameBase>(room(id))->isSolved();
    }
    double storyState() { return record->getState(); }
    // Walks from the item's picture to the named holder and on to its txt field. A missing holder
    // or field gives "(none)", so the comparison fails with a readable value instead of a crash;
    // the picture itself has to exist.
    static std::string textOf(const std::string& roomId, const std::string& name, const std::string& holder) {
        auto picture = room(roomId)->getItem(name)->content();
        auto clip = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(picture->getChildByName(holder));
        auto field = clip ? std::dynamic_pointer_cast<platform::TextField>(clip->getChildByName("txt")) : nullptr;
        return field ? field->text() : "(none)";
    }
};

// --- the shelf ---

TEST_F(ReachingCloseUpsTest, theShelfWaitsForThePorchFilmAndClosesItselfAfterItsLastAnimation) {
    // Without the porch film on record, opening leaves the container at initial. With it, the next
    // opening moves the container to act_1 by itself, and from there a step can play it out.
    open("pfShelf");
    EXPECT_EQ(label("pfShelf", "shelfContainer"), "initial") << "the porch's film not seen yet";
    close("pfShelf");

    record->addShownVideo(puzzleAdventure::puzzleframes::unique::Shelf::PORCH_VIDEO);
    open("pfShelf");
    EXPECT_EQ(label("pfShelf", "shelfContainer"), "act_1") << "now a tap opens it";
    step("pfShelf", "shelfContainer");
    // The step leads from act_1 to act_2, which runs on to final by itself. A run of 40 falls
    // inside that last segment and 2000 outlasts it, so the two checks pin the closing to the end
    // of the animation.
    fw.run(40);
    EXPECT_TRUE(isOpen("pfShelf")) << "its last animation is still to play";
    fw.run(2000);
    EXPECT_EQ(label("pfShelf", "shelfContainer"), "final");
    EXPECT_FALSE(isOpen("pfShelf")) << "closed by itself";
    // pfShelf has two goals, the container and the octopus part. Closing itself after the
    // container must not count as a win while the part is left.
    EXPECT_FALSE(isSolved("pfShelf")) << "the octopus part is still there";
    EXPECT_EQ(label("porch", "wildGrass"), "final");
    EXPECT_EQ(label("tycoonsMind2", "cache"), "final");

    // Reopened with the container already final: it stays open, and the octopus part wins it.
    open("pfShelf");
    // The self-closing belongs to the moment final is reached. Were it tied to the container
    // merely being at final, this opening would end at once and the part could not be taken.
    fw.run(1000);
    EXPECT_TRUE(isOpen("pfShelf"));
    takeUp("pfShelf", "octopusPart2");
    fw.run(4000);
    EXPECT_TRUE(isSolved("pfShelf"));
    EXPECT_FALSE(isOpen("pfShelf"));
    restart();
    EXPECT_TRUE(room("pfShelf")->recordSolved());
}

TEST_F(ReachingCloseUpsTest, theShelfOpenedByAScriptBeforeTheFilmTakesItsTapAndWinsWithTheOctopusTaken) {
    StatedItem& container = *item("pfShelf", "shelfContainer");
    // Moves by state number, here 1, while the close-up is shut. The later opening must see that
    // initial has been left: one more advance would carry the container into act_2 and play it out
    // without a tap.
    container.activateNextState(container.getStateNumByName("act_1"));
    record->addShownVideo(puzzleAdventure::puzzleframes::unique::Shelf::PORCH_VIDEO);
    open("pfShelf");
    EXPECT_EQ(label("pfShelf", "shelfContainer"), "act_1") << "the same whichever ran first";
    takeUp("pfShelf", "octopusPart2");
    fw.run(4000);
    // The goals are met in the opposite order to the test above, so this time the container's last
    // animation brings both the win and the closing.
    EXPECT_FALSE(isSolved("pfShelf"));
    step("pfShelf", "shelfContainer");
    fw.run(3000);
    EXPECT_TRUE(isSolved("pfShelf"));
    EXPECT_FALSE(isOpen("pfShelf"));
}

// --- the wagon, the vines and the shelves ---

TEST_F(ReachingCloseUpsTest, theWagonClosesItselfAfterThePickaxeAndItsWinIsRecordedAtThatClosing) {
    open("pfWagon");
    takeUp("pfWagon", "ropes");
    fw.run(4000);
    ASSERT_TRUE(isOpen("pfWagon"));
    // Taking the ropes leaves the pickaxe goal open, so the wagon is still there to be used. This
    // step goes to act_1, which plays on to final, and only then does the found action send the
    // trolley to act_1.
    step("pfWagon", "pickaxeContainer");
    EXPECT_TRUE(isOpen("pfWagon")) << "the blow still plays";
    fw.run(3000);
    EXPECT_FALSE(isOpen("pfWagon"));
    EXPECT_EQ(label("pfWagon", "pickaxeContainer"), "final");
    EXPECT_EQ(label("hillBW", "trolleyContainer"), "act_1");
    EXPECT_TRUE(isSolved("pfWagon"));
    // Both the win and the trolley's state must come back from the store, as hillBW itself was
    // never opened.
    restart();
    EXPECT_TRUE(room("pfWagon")->recordSolved());
    EXPECT_EQ(label("hillBW", "trolleyContainer"), "act_1");
}

TEST_F(ReachingCloseUpsTest, theVinesMoveTheBackyardsCacheAndCloseAsSoonAsTheyStartToGiveWay) {
    open("pfVines");
    // vinesContainer has no onFound in its text, so the move of backyard.cache1 is made by the
    // close-up's class, at the step itself and before any time has passed.
    step("pfVines", "vinesContainer");
    EXPECT_EQ(label("backyard", "cache1"), "act_1") << "the backyard is closed: through its record";
    // act_1 is automatic and would run on to final if the vines stayed open. Finding it still at
    // act_1 shows that the close-up went before the segment could end.
    fw.run(40);
    EXPECT_EQ(label("pfVines", "vinesContainer"), "act_1") << "its animation never played";
    EXPECT_FALSE(isOpen("pfVines"));
    fw.run(3000);
    restart();
    EXPECT_EQ(label("backyard", "cache1"), "act_1") << "kept for the backyard";
}

TEST_F(ReachingCloseUpsTest, theShelvesOpenTheMindsShelfAtOnceAndStayOpen) {
    open("pfShelves");
    // The step from initial to act_1 has no action in the text, so agentsMind.openShelf reaches
    // act_1 through the class. Its move to final is the found action's work and has to wait for
    // the second step, which plays act_2 through to final and also enables the hook.
    step("pfShelves", "paperKeyContainer");
    EXPECT_EQ(label("agentsMind", "openShelf"), "act_1");
    fw.run(1000);
    EXPECT_TRUE(isOpen("pfShelves"));
    step("pfShelves", "paperKeyContainer");
    fw.run(1500);
    EXPECT_EQ(label("agentsMind", "openShelf"), "final") << "by its found action";
    EXPECT_TRUE(room("pfShelves")->getItem("hook")->getEnabled());
    close("pfShelves");
    restart();
    EXPECT_EQ(label("agentsMind", "openShelf"), "final");
}

// --- the story state ---

TEST_F(ReachingCloseUpsTest, theMedicineClosetReachesStoryStateFourOnceTheCutterIsUsedAndNeverLowersIt) {
    // The value in before is the story state set ahead of the opening, and after is the one
    // expected once the closet is shut.
    struct Case {
        const char* name;
        double before;
        bool useCutter;
        bool leaveDuringCut;
        double after;
    };
    // Using the cutter lifts 3 to 4, whether or not the cut is seen to its end, but leaves 5 at 5.
    // Without the cutter 3 stays 3; that case sets leaveDuringCut just to take the branch that
    // closes at once, as no cut is running.
    for (const Case& c : {Case{"animation played", 3, true, false, 4}, Case{"left during the cut", 3, true, true, 4},
                          Case{"cutter not used", 3, false, true, 3}, Case{"story further on", 5, true, false, 5}}) {
        SCOPED_TRACE(c.name);
        // Each case needs a record without the last one's traces. Otherwise the closet would
        // already be past initial and the step would not stand for the cutter.
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
        record->setState(c.before, true);
        open("pfMedicineCloset");
        if (c.useCutter) step("pfMedicineCloset", "medicineClosetContainer");
        if (c.leaveDuringCut) {
            close("pfMedicineCloset");
        } else {
            fw.run(2000);
            EXPECT_EQ(label("pfMedicineCloset", "medicineClosetContainer"), "final");
            // Checked before the closing as well, so that a played cut is shown to raise the state
            // by itself. The early leaving covers the other way, where closing comes before the
            // animation ends.
            EXPECT_EQ(storyState(), c.after) << "while still open";
            close("pfMedicineCloset");
        }
        EXPECT_EQ(storyState(), c.after);
        GameFlowMgr::getInstance().destroy();
    }
}

TEST_F(ReachingCloseUpsTest, theBrokenBoatRaisesTheStoryStateOnlyOnItsFirstOpening) {
    record->setState(1, true);
    open("pfbrokenBoat");
    EXPECT_EQ(storyState(), 2);
    close("pfbrokenBoat");
    EXPECT_TRUE(room("pfbrokenBoat")->getSaveData()->isVisited());

    // Putting the state back to 1 makes the visit the only difference from the first opening,
    // which raised it to 2. If the visited mark were ignored, this opening would give 2 again.
    record->setState(1, true);
    open("pfbrokenBoat");
    EXPECT_EQ(storyState(), 1) << "a second opening leaves it alone";
    close("pfbrokenBoat");

    // With the record wiped, the next opening is a first one again, so it is the higher state
    // alone that keeps 3 from changing.
    sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
    restart();
    record->setState(3, true);
    open("pfbrokenBoat");
    EXPECT_EQ(storyState(), 3) << "a state further on stays";
}

// --- texts ---

TEST_F(ReachingCloseUpsTest, theStashFillsBothFoldersAndKeepsTheFolderOutOfTheHintsWhileShut) {
    auto stash = open("pfStash");
    for (const char* folder : {"folder", "folder2"}) {
        SCOPED_TRACE(folder);
        EXPECT_EQ(textOf("pfStash", folder, "PhotoTxt"), "Professor.professorSignature");
        EXPECT_EQ(textOf("pfStash", folder, "fieldTxt"), "BWletter.textLetter");
    }
    // Called for its effect and not for its answer: the check takes the folder out of the hints
    // while stashAnim is still shut. The second call further down makes sure that it does not do
    // so again after the stash has opened.
    stash->canDoAnything();
    EXPECT_FALSE(item("pfStash", "folder")->isHintAvailable()) << "it lies inside the shut stash";
    step("pfStash", "stashAnim");
    fw.run(2000);
    EXPECT_EQ(label("pfStash", "stashAnim"), "final");
    EXPECT_TRUE(item("pfStash", "folder")->isHintAvailable());
    stash->canDoAnything();
    EXPECT_TRUE(item("pfStash", "folder")->isHintAvailable());
}

TEST_F(ReachingCloseUpsTest, theStashSettlesAFolderLeftHalfWayOnLeaving) {
    open("pfStash");
    step("pfStash", "folder");
    fw.run(500);
    // act_1 is not automatic, so the folder waits there half open, which is the state the closing
    // has to settle.
    ASSERT_EQ(label("pfStash", "folder"), "act_1");
    close("pfStash");
    // Settling the folder has to include its found actions, not just its label: folder2 goes to
    // act_1 and cards3 is enabled, or the cards would be out of reach.
    EXPECT_EQ(label("pfStash", "folder"), "final");
    EXPECT_EQ(label("pfStash", "folder2"), "act_1");
    EXPECT_TRUE(room("pfStash")->getItem("cards3")->getEnabled()) << "its cards can be taken";

    // Closing follows the move with no time between, so folder2 cannot finish act_2 or act_3 and
    // get back to act_1 on its own.
    for (const char* left : {"act_2", "act_3"}) {
        SCOPED_TRACE(left);
        open("pfStash");
        StatedItem& second = *item("pfStash", "folder2");
        second.activateNextState(second.getStateNumByName(left));
        close("pfStash");
        open("pfStash");
        EXPECT_EQ(label("pfStash", "folder2"), "act_1");
        EXPECT_EQ(textOf("pfStash", "folder2", "fieldTxt"), "BWletter.textLetter") << "set again";
        close("pfStash");
    }
}

TEST_F(ReachingCloseUpsTest, theTreesNoteLiesAboveTheFrameAndIsClosedOnLeaving) {
    auto tree = open("pfTree");
    // Held as an owning pointer through the closing, so that its parent can still be asked for
    // after the close-up has let it go.
    auto note = room("pfTree")->getItem("note2")->content();
    ASSERT_TRUE(note && tree->getFrame());
    auto* holder = note->parent();
    // Child indexes can be compared only within one container, so the shared parent is asserted
    // first. The higher index is drawn later and therefore on top.
    ASSERT_EQ(holder, tree->getFrame()->parent()) << "moved beside the frame";
    EXPECT_GT(holder->getChildIndex(note.get()), holder->getChildIndex(tree->getFrame().get()));
    EXPECT_EQ(textOf("pfTree", "note2", "fieldTxt"), "Notes.note2");

    step("pfTree", "note2");
    fw.run(500);
    ASSERT_EQ(label("pfTree", "note2"), "act_1");
    close("pfTree");
    EXPECT_EQ(note->parent(), nullptr) << "gone with the close-up";
    open("pfTree");
    // The note was left at act_1, and its own way back through act_2 was never played, so leaving
    // must have reset it.
    EXPECT_EQ(label("pfTree", "note2"), "initial");
    EXPECT_EQ(textOf("pfTree", "note2", "fieldTxt"), "Notes.note2");
}

TEST_F(ReachingCloseUpsTest, theTreeLeavesTheHintsOnceItsFindsAreTakenAndItsCacheIsOpen) {
    auto tree = std::dynamic_pointer_cast<puzzleAdventure::puzzleframes::unique::TreePF>(open("pfTree"));
    for (const char* find : {"glasscutter", "niCoin", "octopusPart1"}) {
        takeUp("pfTree", find);
        fw.run(4000);
    }
    StatedItem& cache = *item("pfTree", "treeContainer");
    // Moves the cache by number, first to 1 and then to 2. After that note2 and bkg are still at
    // initial and could be tapped, yet canDoAnything() must be false: the three finds and the
    // cache alone decide it.
    cache.activateNextState(cache.getStateNumByName("act_1"));
    fw.run(500);
    EXPECT_TRUE(tree->canDoAnything()) << "the cache still takes the shovel";
    cache.activateNextState(cache.getStateNumByName("final"));
    fw.run(500);
    EXPECT_FALSE(tree->canDoAnything()) << "whatever else is left to tap";
}

// --- the held back button ---

TEST_F(ReachingCloseUpsTest, theBagHoldsItsWayOutDuringTheLockpicksFlightOnlyWhileTheTutorialRuns) {
    for (bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial);
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
        auto bag = open("pfBag");
        ASSERT_TRUE(bag->tutorial());
        // Sets the tutorial flag before the lockpick is taken, as the hold is expected to depend
        // on it. A run of 50 then falls inside the flight, and both the back item and the close
        // button must be disabled exactly when the flag is on.
        bag->tutorial()->enabled = tutorial;
        takeUp("pfBag", "lockpick");
        fw.run(50);
        EXPECT_EQ(bag->getItem("back")->getEnabled(), !tutorial);
        EXPECT_EQ(bag->getBtnClose()->enabled(), !tutorial);
        // The lockpick is the bag's one goal, so its arrival wins and closes the bag although
        // bagContainer was never touched.
        fw.run(4000);
        EXPECT_FALSE(bag->isOpen()) << "closed at the end of the flight";
        EXPECT_TRUE(bag->isSolved());
        bag->tutorial()->enabled = false;
        GameFlowMgr::getInstance().destroy();
    }
}

TEST_F(ReachingCloseUpsTest, theBagClosedByHandKeepsItsBackItemWorkingForTheNextOpening) {
    auto bag = open("pfBag");
    // Closed with the lockpick still in place, so no flight has held the back item. A closing by
    // hand must not leave it disabled for the next visit.
    close("pfBag");
    open("pfBag");
    EXPECT_TRUE(bag->getItem("back")->getEnabled());
    EXPECT_TRUE(bag->getBtnClose()->enabled());
}

TEST_F(ReachingCloseUpsTest, theBigBookHoldsItsWayOutDuringTheSchemesFlightAndFreesItAtTheClosing) {
    auto book = open("pfBigBook");
    takeUp("pfBigBook", "scheme");
    // Mid-flight the way out is held although this test sets no tutorial flag, unlike the bag. The
    // hold has to end with the closing, or a later visit would have no working back item.
    fw.run(50);
    EXPECT_FALSE(book->getItem("back")->getEnabled());
    EXPECT_FALSE(book->getBtnClose()->enabled());
    fw.run(4000);
    EXPECT_FALSE(book->isOpen());
    EXPECT_TRUE(book->isSolved());
    EXPECT_TRUE(book->getItem("back")->getEnabled()) << "enabled again at the closing";
}

}  // namespace
