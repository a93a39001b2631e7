#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/gamePanel/Inventory.h"
#include "puzzleAdventure/gamePanel/ItemFromInventory.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/gamePanel/hiddenObject/InventoryForReverseHO.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "puzzleAdventure/items/StatedHOItem.h"
#include "puzzleAdventure/locations/HiddenObjLocationLogic2.h"
#include "puzzleAdventure/locations/HiddenObjLocationSecondLogic.h"
#include "puzzleAdventure/locations/HiddenObjLocationSecondView.h"
#include "puzzleAdventure/locations/HiddenObjSceneControls.h"
#include "puzzleAdventure/locations/LocationWork.h"
#include "puzzleAdventure/locations/hint/HiddenObjLocationSecondHintLogic.h"
#include "puzzleAdventure/locations/support/HiddenObjectGame.h"
#include "puzzleAdventure/locations/unique/StoryClasses.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/XmlMgr.h"
#include "sdk/ui/controls/ButtonBase.h"

using puzzleAdventure::gamePanel::hiddenObject::InventoryForReverseHO;
using puzzleAdventure::items::ItemDrag;
using puzzleAdventure::locations::HiddenObjLocationLogic2;

namespace {

// A reverse scene in the test package's clips: the first visit's three spots (the lamp takes a
// shade, then a bulb), a fountain that plays at its end and the key it gives; from story state 5
// a second visit with the bird, whose weeds are hidden, and the lamp it gives. A carried object
// is let go by its picture's box, so the items stand far apart, fillers between them.
std::vector<std::string> clips() {
    std::vector<std::string> out(45);
    for (size_t i = 0; i < out.size(); ++i) out[i] = "filler" + std::to_string(i);
    const std::vector<std::pair<int, std::string>> placed = {
        {0, "PUZZLE=ARROW"}, {1, "PUZZLE=STICK"}, {7, "PUZZLE=BELL~1"}, {14, "PUZZLE=LAMP"}, {15, "PUZZLE=BIRD"},
        {22, "FOUNTAIN"},    {29, "RESULT_0"},    {30, "RESULT_1"},     {37, "WEEDS"},       {44, "back"}};
    for (const auto& [at, name] : placed) out[at] = name;
    return out;
}

std::string spot(const std::string& name, const std::vector<std::string>& objects) {
    std::string out = "<item name=\"" + name + "\" class=\"puzzleAdventure.items.StatedHOItem\">";
    out += "<state label=\"initial\" nextStateActivator=\"" + objects[0] + "\"/>";
    if (objects.size() > 1) out += "<state label=\"act_1\" nextStateActivator=\"" + objects[1] + "\"/>";
    return out + "<state label=\"final\"/></item>";
}

std::string roomFile(const std::string& rootAttributes = R"(numberOfCalls="2")", const std::string& extra = "") {
    return R"(<items inventoryItemsXML="hoAttic" itemsXML="hoAttic" )" + rootAttributes + R"(>
      <buttons><item name="BACK" class="puzzleAdventure.items.LocationButton"><target>hall</target></item></buttons>
      <logic0>)" +
           spot("PUZZLE=ARROW", {"arrow"}) + spot("PUZZLE=BELL~1", {"bell"}) +
           spot("PUZZLE=LAMP", {"lampshade", "bulb"}) + R"(</logic0>
      <logic1>)" +
           spot("PUZZLE=BIRD", {"bird"}) + R"(</logic1>
      <finalAnim0><item name="FOUNTAIN" class="puzzleAdventure.items.StatedItem">
        <state label="initial"/><state label="act_1" executeAutomatical="true"/><state label="final"/></item></finalAnim0>
      <state_0><item name="RESULT_0" class="puzzleAdventure.items.MovedToInventoryItem">
        <addedItemName>key</addedItemName></item></state_0>
      <state_5><item name="RESULT_1" class="puzzleAdventure.items.MovedToInventoryItem">
        <addedItemName>lamp</addedItemName></item></state_5>
      <decor><item name="WEEDS" class="puzzleAdventure.items.InteractiveItem"/></decor>
      <itemsToHide1>WEEDS</itemsToHide1>
      <simple_items/>)" +
           extra + "</items>";
}

const char* kLists = R"(<stringsSE>
  <HOItems><hoAttic>
    <item proof_id="PUZZLE=BELL~1" proof_display_name="Silver bell"/>
    <item proof_id="NOTE=RECIPE" proof_display_name="A recipe"/>
  </hoAttic></HOItems>
  <HO2Inventory><hoAttic>
    <item proof_id="arrow" proof_display_name="Arrow" remove_after_interaction_with="PUZZLE=ARROW"/>
    <item proof_id="bird" proof_display_name="Bird" remove_after_interaction_with="PUZZLE=BIRD"/>
    <item proof_id="bell" proof_display_name="Bell" remove_after_interaction_with="PUZZLE=BELL~1"/>
    <item proof_id="lampshade" proof_display_name="Shade" remove_after_interaction_with="PUZZLE=LAMP"/>
    <item proof_id="bulb" proof_display_name="Bulb" remove_after_interaction_with="PUZZLE=LAMP"/>
  </hoAttic></HO2Inventory></stringsSE>)";

class HiddenObjLocationLogic2Test : public ::testing::Test, public test::HiddenObjectGame {
protected:
    HiddenObjLocationLogic2Test() : HiddenObjectGame(clips()) {
        std::filesystem::copy_file(HOPA_SAMPLE_CONTENT "/inventoryItems.zip", dir / "inventoryItems.zip");
        sdk::managers::LibraryMgr::GetInstance().Load(
            platform::record({{"name", "inventoryItems"}, {"url", "inventoryItems.zip"}}));
        fw.run(50);
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="hoAttic" swfPath="hoAttic" class="puzzleAdventure.locations.HiddenObjLocationLogic2"
                viewClass="puzzleAdventure.locations.HiddenObjLocationSecondView"/></rooms>)");
        put("stringsSE", kLists);
        // Every clip a 40 × 40 box whose segments last some frames: "initial", "act_1", "final".
        std::string room = "<clip class=\"Room\">";
        const auto names = clips();
        for (size_t i = 0; i < names.size(); ++i)
            room += "<child symbol=\"Spot\" name=\"" + names[i] + "\" x=\"" + std::to_string(20 + 60 * (i % 15)) +
                    "\" y=\"" + std::to_string(60 + 80 * (i / 15)) + "\"/>";
        dir.write(
            "hoAttic/package.xml",
            "<package name=\"hoAttic\" root=\"Scene\">"
            "<shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#ff0000\"/></shape>"
            "<clip class=\"Spot\" frames=\"9\"><label name=\"initial\" frame=\"1\"/><label name=\"act_1\" frame=\"2\"/>"
            "<label name=\"final\" frame=\"5\"/><action frame=\"1\" do=\"stop\"/><action frame=\"4\" do=\"stop\"/>"
            "<action frame=\"9\" do=\"stop\"/><child symbol=\"Box\"/></clip>" +
                room + "</clip><clip class=\"Scene\"><child symbol=\"Room\" name=\"room\"/></clip></package>");
    }
    ~HiddenObjLocationLogic2Test() override { ItemDrag::getInstance().stop(); }

    std::shared_ptr<HiddenObjLocationLogic2> reverse() const {
        return std::dynamic_pointer_cast<HiddenObjLocationLogic2>(room("hoAttic"));
    }
    InventoryForReverseHO* objects() const {
        return panel ? dynamic_cast<InventoryForReverseHO*>(panel->getPanelContent()) : nullptr;
    }
    std::vector<std::string> listed() const {
        return objects() ? objects()->getInventoryHOItems() : std::vector<std::string>{};
    }
    std::string activeRoom() const {
        auto top = puzzleAdventure::locations::GameFlowMgr::getInstance().getActiveRoom();
        return top ? top->getId() : "";
    }
    /// The object onto the cursor from its slot, then let go over the spot's clip.
    std::string drop(const std::string& object, const std::string& clip) {
        if (!objects() || !objects()->pickUpByName(object)) return "not listed " + object;
        auto room = this->room("hoAttic")->getView()->getLocationMov();
        auto target = room ? room->getChildByName(clip) : nullptr;
        if (!target) return "no clip " + clip;
        const platform::Point at = target->localToGlobal({20, 20});
        return tap(at.x, at.y, "hoAttic");
    }
    /// Places every object of the first visit, letting each spot's segment end.
    void placeFirstVisit() {
        for (auto [object, clip] : std::vector<std::pair<std::string, std::string>>{{"arrow", "PUZZLE=ARROW"},
                                                                                    {"bell", "PUZZLE=BELL~1"},
                                                                                    {"lampshade", "PUZZLE=LAMP"},
                                                                                    {"bulb", "PUZZLE=LAMP"}}) {
            EXPECT_EQ(drop(object, clip), clip);
            fw.run(300);
        }
    }
    void enterReverse() {
        puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("hoAttic");
        fw.run(1000);
    }
    void leaveReverse() {
        puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("hall");
        if (room("hoAttic")->isOpen()) room("hoAttic")->closeView();
        fw.run(1000);
    }
};

}  // namespace

// The visit follows the story: visit 0 from the start; once its key is taken the scene is
// unavailable until story state 5, when visit 1 shows only its own object and hides the weeds.
TEST_F(HiddenObjLocationLogic2Test, visitsFollowTheStoryAndTheSceneRestsBetweenThem) {
    put("hoAttic", roomFile());
    startWithPanel();
    EXPECT_TRUE(reverse()->isAvailable(0));
    enterReverse();
    EXPECT_EQ(reverse()->getLogicType(), 0);
    EXPECT_EQ(listed(), (std::vector<std::string>{"arrow", "bell", "lampshade", "bulb"}))
        << "list order; the bird belongs to the second visit";
    EXPECT_TRUE(reverse()->getItem("WEEDS")->content()->visible());
    placeFirstVisit();
    fw.run(3000);
    EXPECT_TRUE(reverse()->getItem("RESULT_0")->isFound());
    EXPECT_EQ(activeRoom(), "hall") << "the scene returns whence it was entered";
    fw.run(500);
    EXPECT_FALSE(reverse()->isAvailable(0));
    record->setState(4);
    EXPECT_FALSE(reverse()->isAvailable(4));
    record->setState(5);
    EXPECT_TRUE(reverse()->isAvailable(5));
    enterReverse();
    EXPECT_EQ(reverse()->getLogicType(), 1);
    EXPECT_EQ(listed(), std::vector<std::string>{"bird"});
    EXPECT_FALSE(reverse()->getItem("WEEDS")->content()->visible());
}

// The river's scene: as the end of a visit begins, its stick leaves the picture; until then
// it shows.
TEST_F(HiddenObjLocationLogic2Test, theRiversSceneHidesItsStickAsItsEndBegins) {
    puzzleAdventure::locations::unique::registerStoryClasses();
    put("gameConfig", R"(<rooms default="hall">
        <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
        <room id="hoAttic" swfPath="hoAttic" class="puzzleAdventure.locations.unique.RiverHO"
            viewClass="puzzleAdventure.locations.HiddenObjLocationSecondView"/></rooms>)");
    put("hoAttic", roomFile());
    startWithPanel();
    enterReverse();
    auto stick = reverse()->getView()->getLocationMov()->getChildByName("PUZZLE=STICK");
    ASSERT_TRUE(stick);
    EXPECT_EQ(stick->alpha(), 1);
    for (auto [object, clip] : std::vector<std::pair<std::string, std::string>>{
             {"arrow", "PUZZLE=ARROW"}, {"bell", "PUZZLE=BELL~1"}, {"lampshade", "PUZZLE=LAMP"}}) {
        EXPECT_EQ(drop(object, clip), clip);
        fw.run(300);
    }
    EXPECT_EQ(stick->alpha(), 1) << "the visit goes on";
    EXPECT_EQ(drop("bulb", "PUZZLE=LAMP"), "PUZZLE=LAMP");
    fw.run(300);
    EXPECT_EQ(stick->alpha(), 0);
}

// The reverse scene zooms and pans like the others once its view has shown, counts no misses,
// and a hint's "reset_ho_zoom" puts the picture back.
TEST_F(HiddenObjLocationLogic2Test, theSceneZoomsOnceShownAndAHintResetsIt) {
    put("hoAttic", roomFile());
    startWithPanel();
    enterReverse();
    auto content = reverse()->getView()->content();
    platform::MouseEvent wheel(platform::MouseEvent::MOUSE_WHEEL);
    wheel.stageX = 500, wheel.stageY = 300, wheel.delta = 3;
    content->dispatchEvent(wheel);
    EXPECT_NEAR(content->scaleX(), 1.1, 1e-9);
    EXPECT_FALSE(reverse()->sceneControls().options().penalty);
    platform::Event reset(puzzleAdventure::locations::LocationBase::RESET_HO_ZOOM);
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(reset);
    EXPECT_EQ(content->scaleX(), 1);
    EXPECT_EQ(content->x(), 0);
}

// The right spot advances and the view says "itemNeedRemove" with the object, then
// "item_clicked" with the spot; a wrong spot keeps the object in the inventory and ends the carry.
TEST_F(HiddenObjLocationLogic2Test, theRightSpotTakesTheObjectAndAWrongOneSendsItBack) {
    put("hoAttic", roomFile());
    startWithPanel();
    enterReverse();
    std::vector<std::string> said;
    auto view = reverse()->getView();
    auto note = [&](const char* type) {
        return view->listen(type, *view, [&, type](platform::Event& e) {
            auto* trans = dynamic_cast<sdk::events::EventTrans*>(&e);
            std::string value;
            if (trans && trans->data().isString()) value = trans->data().asString();
            else if (auto item = trans ? trans->data().objectAs<puzzleAdventure::items::ItemBase>() : nullptr)
                value = item->getName();
            said.push_back(std::string(type) + ":" + value);
        });
    };
    auto needRemove = note(puzzleAdventure::locations::HiddenObjLocationSecondView::ITEM_NEED_REMOVE);
    auto clicked = note(puzzleAdventure::locations::LocationViewBase::ITEM_CLICKED);

    EXPECT_EQ(drop("bell", "PUZZLE=ARROW"), "PUZZLE=ARROW");
    EXPECT_EQ(said, std::vector<std::string>{"item_clicked:PUZZLE=ARROW"});
    EXPECT_FALSE(ItemDrag::getInstance().getMouseItem()) << "the object went back to its slot";
    EXPECT_EQ(listed().size(), 4u);

    said.clear();
    EXPECT_EQ(drop("arrow", "PUZZLE=ARROW"), "PUZZLE=ARROW");
    EXPECT_EQ(said, (std::vector<std::string>{"itemNeedRemove:arrow", "item_clicked:PUZZLE=ARROW"}));
    EXPECT_EQ(listed(), (std::vector<std::string>{"bell", "lampshade", "bulb"}));
    fw.run(300);
    EXPECT_TRUE(reverse()->getItem("PUZZLE=ARROW")->isFound());
    EXPECT_EQ(reverse()->getFoundItemCount(), 1);

    // The lamp takes its shade first; the bulb stays listed until then.
    said.clear();
    EXPECT_EQ(drop("bulb", "PUZZLE=LAMP"), "PUZZLE=LAMP");
    EXPECT_EQ(said, std::vector<std::string>{"item_clicked:PUZZLE=LAMP"});
    EXPECT_EQ(drop("lampshade", "PUZZLE=LAMP"), "PUZZLE=LAMP");
    fw.run(300);
    EXPECT_FALSE(reverse()->getItem("PUZZLE=LAMP")->isFound()) << "half filled";
    EXPECT_EQ(listed(), (std::vector<std::string>{"bell", "bulb"}));

    // Left and entered again: a placed spot's object does not come back.
    leaveReverse();
    enterReverse();
    EXPECT_EQ(listed(), (std::vector<std::string>{"bell", "bulb"}));
}

// The last drop: the panel's controls off at once, then the end sequence, the key to the
// inventory bar, the award of a visit without hints, and the way back; not yet solved.
TEST_F(HiddenObjLocationLogic2Test, theLastDropEndsTheVisit) {
    test::FakeGameProbe probe;
    test::InstalledProbe installed(probe);
    put("hoAttic", roomFile());
    startWithPanel();
    enterReverse();
    for (auto [object, clip] : std::vector<std::pair<std::string, std::string>>{
             {"arrow", "PUZZLE=ARROW"}, {"bell", "PUZZLE=BELL~1"}, {"lampshade", "PUZZLE=LAMP"}}) {
        EXPECT_EQ(drop(object, clip), clip);
        fw.run(300);
    }
    ASSERT_TRUE(panel->getBookButton());
    EXPECT_TRUE(panel->getBookButton()->enabled());
    EXPECT_EQ(drop("bulb", "PUZZLE=LAMP"), "PUZZLE=LAMP");
    EXPECT_TRUE(listed().empty());
    EXPECT_FALSE(panel->getBookButton()->enabled()) << "controls off with the last object";
    EXPECT_FALSE(reverse()->isEnding()) << "the end waits for the spot's segment";
    fw.run(300);
    EXPECT_TRUE(reverse()->isEnding());
    EXPECT_TRUE(dynamic_cast<puzzleAdventure::gamePanel::Inventory*>(panel->getPanelContent()));
    EXPECT_FALSE(reverse()->getItem("BACK")->getEnabled());
    EXPECT_EQ(probe.achievements, std::vector<int>{9});
    fw.run(3000);
    EXPECT_TRUE(reverse()->getItem("FOUNTAIN")->isFound());
    EXPECT_TRUE(reverse()->getItem("RESULT_0")->isFound());
    EXPECT_EQ(activeRoom(), "hall");
    EXPECT_FALSE(reverse()->hiddenObjSave()->isSolved()) << "one visit of two";
    EXPECT_EQ(record->getEntry(), 0);
}

// Left in the middle of the end sequence of the last visit: entering again resumes it, and the
// visit is counted once.
TEST_F(HiddenObjLocationLogic2Test, quittingDuringTheEndSequenceResumesItAndCountsTheVisitOnce) {
    put("hoAttic", roomFile(R"(numberOfCalls="1")"));
    startWithPanel();
    enterReverse();
    for (auto [object, clip] : std::vector<std::pair<std::string, std::string>>{
             {"arrow", "PUZZLE=ARROW"}, {"bell", "PUZZLE=BELL~1"}, {"lampshade", "PUZZLE=LAMP"}}) {
        EXPECT_EQ(drop(object, clip), clip);
        fw.run(300);
    }
    EXPECT_EQ(drop("bulb", "PUZZLE=LAMP"), "PUZZLE=LAMP");
    for (int step = 0; step < 50 && !reverse()->isEnding(); ++step) fw.run(10);
    ASSERT_TRUE(reverse()->isEnding());
    ASSERT_FALSE(reverse()->getItem("FOUNTAIN")->isFound()) << "the fountain plays";
    EXPECT_EQ(record->getEntry(), 1);
    EXPECT_TRUE(reverse()->hiddenObjSave()->isSolved());
    ASSERT_FALSE(reverse()->getItem("RESULT_0")->isFound());
    leaveReverse();
    EXPECT_FALSE(reverse()->getItem("RESULT_0")->isFound()) << "the closing hands out nothing";
    EXPECT_TRUE(reverse()->isAvailable(0));
    enterReverse();
    fw.run(3000);
    EXPECT_TRUE(reverse()->getItem("RESULT_0")->isFound());
    EXPECT_EQ(activeRoom(), "hall");
    EXPECT_EQ(record->getEntry(), 1) << "the re-entry does not count the visit again";
}

// A hint marks the spot of the inventory's first object and highlights that object, and a tap on
// the picture ends it; with an object carried, its own spot; with an object no spot takes,
// nothing and no hint is spent.
TEST_F(HiddenObjLocationLogic2Test, aHintLightsTheSpotAndItsObject) {
    put("hoAttic", roomFile());
    startWithPanel();
    enterReverse();
    auto* logic =
        dynamic_cast<puzzleAdventure::locations::hint::HiddenObjLocationSecondHintLogic*>(reverse()->getHintLogic());
    ASSERT_TRUE(logic);
    logic->setHintsCount(5);
    reverse()->work().onHintClicked();
    fw.run(400);
    ASSERT_TRUE(logic->lastTarget());
    EXPECT_EQ(logic->lastTarget()->getName(), "PUZZLE=ARROW");
    EXPECT_GT(objects()->getHintClip()->alpha(), 0.9);
    EXPECT_EQ(objects()->getHintClip()->x(), objects()->slot(0)->content()->x());
    EXPECT_EQ(logic->getHintsCount(), 4);
    // A tap on the picture ends the hint, here as in every location.
    EXPECT_EQ(tap(1000, 700, "hoAttic"), "none");
    fw.run(400);
    EXPECT_EQ(objects()->getHintClip()->alpha(), 0);

    ASSERT_TRUE(objects()->pickUpByName("lampshade"));
    reverse()->work().onHintClicked();
    fw.run(400);
    EXPECT_EQ(logic->lastTarget()->getName(), "PUZZLE=LAMP");
    EXPECT_EQ(objects()->getHintClip()->x(), objects()->slot(2)->content()->x());
    EXPECT_TRUE(reverse()->hiddenObjSave()->getHint());
    logic->hideHint();
    fw.run(400);

    ItemDrag::getInstance().stop();
    ASSERT_TRUE(objects()->pickUpByName("bulb"));
    reverse()->work().onHintClicked();
    fw.run(400);
    EXPECT_FALSE(logic->lastTarget()) << "the lamp waits for its shade first";
    EXPECT_EQ(logic->getHintsCount(), 3);
}

// The lists at build time: a "~" entry names its spot, an entry of no item is a text-only entry
// of "simple_items"; a room file without "numberOfCalls" and a spot no entry names are logged,
// and without "numberOfCalls" the first visit already solves the scene.
TEST_F(HiddenObjLocationLogic2Test, theListsAndTheRoomFileAreCheckedAtBuilding) {
    put("hoAttic", roomFile("", "<logic2>" + spot("PUZZLE=DRUM", {"drum"}) + "</logic2>"));
    startWithPanel();
    auto* bell = dynamic_cast<puzzleAdventure::items::StatedHOItem*>(reverse()->getItem("PUZZLE=BELL~1").get());
    ASSERT_TRUE(bell);
    EXPECT_EQ(bell->getBubbleDisplayText(), "Silver bell");
    auto recipe = reverse()->getItem("NOTE=RECIPE");
    ASSERT_TRUE(dynamic_cast<puzzleAdventure::items::HiddenObjItemWithText*>(recipe.get()));
    const auto& simple = reverse()->getHItemByGroups().at("simple_items");
    EXPECT_EQ(simple, std::vector<std::shared_ptr<puzzleAdventure::items::IDynamicItem>>{recipe});
    EXPECT_FALSE(reverse()->getItem("PUZZLE=BELL")) << "a \"~\" entry makes no item";
    EXPECT_TRUE(fw.log.contains("gives no numberOfCalls"));
    EXPECT_TRUE(fw.log.contains("the spot \"PUZZLE=DRUM\" of logic2 has no entry"));
    enterReverse();
    placeFirstVisit();
    fw.run(3000);
    EXPECT_TRUE(reverse()->hiddenObjSave()->isSolved());
}

// --- the simpler kind: one visit, fixed groups, lists from documents of its own ---

namespace {

const char* kSecondRoom = R"(<items inventoryItemsXML="lists/inventory.xml" itemsXML="lists/names.xml">
  <buttons><item name="BACK" class="puzzleAdventure.items.LocationButton"><target>hall</target></item></buttons>
  <items>
    <item name="PUZZLE=ARROW" class="puzzleAdventure.items.StatedHOItem">
      <state label="initial" nextStateActivator="arrow"/><state label="final"/></item>
    <item name="PUZZLE=BELL~1" class="puzzleAdventure.items.StatedHOItem">
      <state label="initial" nextStateActivator="bell"/><state label="final"/></item>
  </items>
  <finalAnimation><item name="FOUNTAIN" class="puzzleAdventure.items.StatedItem">
    <state label="initial"/><state label="act_1" executeAutomatical="true"/><state label="final"/></item></finalAnimation>
  <resultItem><item name="RESULT_0" class="puzzleAdventure.items.MovedToInventoryItem">
    <addedItemName>key</addedItemName></item></resultItem>
  <simple_items/>
</items>)";

class HiddenObjLocationSecondLogicTest : public HiddenObjLocationLogic2Test {
protected:
    HiddenObjLocationSecondLogicTest() {
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="hoAttic" swfPath="hoAttic" class="puzzleAdventure.locations.HiddenObjLocationSecondLogic"
                viewClass="puzzleAdventure.locations.HiddenObjLocationSecondView"/></rooms>)");
        sdk::managers::XmlMgr::GetInstance().setDocumentRoot(dir.path().string());
        dir.write("lists/inventory.xml", R"(<items>
            <item proof_id="arrow" proof_display_name="Arrow" remove_after_interaction_with="PUZZLE=ARROW"/>
            <item proof_id="bell" proof_display_name="Bell" remove_after_interaction_with="PUZZLE=BELL~1"/></items>)");
        dir.write("lists/names.xml", R"(<items><item proof_id="PUZZLE=BELL~1" proof_display_name="Silver bell"/>
            <item proof_id="NOTE=LABEL" proof_display_name="A label"/></items>)");
    }
    std::shared_ptr<puzzleAdventure::locations::HiddenObjLocationSecondLogic> second() const {
        return std::dynamic_pointer_cast<puzzleAdventure::locations::HiddenObjLocationSecondLogic>(room("hoAttic"));
    }
};

}  // namespace

// Its lists arrive while the game is built; both objects placed, the fountain and the key follow,
// the scene is solved and leads back.
TEST_F(HiddenObjLocationSecondLogicTest, itsDocumentsFillTheInventoryAndTheLastPlacementSolvesIt) {
    put("hoAttic", kSecondRoom);
    startWithPanel();
    ASSERT_TRUE(second());
    EXPECT_EQ(second()->getInventoryIds(), (std::vector<std::string>{"arrow", "bell"}));
    auto* bell = dynamic_cast<puzzleAdventure::items::StatedHOItem*>(second()->getItem("PUZZLE=BELL~1").get());
    ASSERT_TRUE(bell);
    EXPECT_EQ(bell->getBubbleDisplayText(), "Silver bell");
    EXPECT_TRUE(dynamic_cast<puzzleAdventure::items::HiddenObjItemWithText*>(second()->getItem("NOTE=LABEL").get()));
    EXPECT_TRUE(second()->isAvailable(0));
    enterReverse();
    EXPECT_EQ(listed(), (std::vector<std::string>{"arrow", "bell"}));
    EXPECT_EQ(drop("arrow", "PUZZLE=ARROW"), "PUZZLE=ARROW");
    fw.run(300);
    EXPECT_EQ(drop("bell", "PUZZLE=BELL~1"), "PUZZLE=BELL~1");
    fw.run(3000);
    EXPECT_TRUE(second()->getItem("FOUNTAIN")->isFound());
    EXPECT_TRUE(second()->getItem("RESULT_0")->isFound());
    EXPECT_TRUE(second()->hiddenObjSave()->isSolved());
    EXPECT_EQ(activeRoom(), "hall");
    EXPECT_FALSE(second()->isAvailable(100)) << "solved, whatever the story state";
}

// Opened with every spot placed and the fountain already at its end but the key not taken: the
// key is handed out at once instead of waiting for an animation that has ended.
TEST_F(HiddenObjLocationSecondLogicTest, anEndedFinalAnimationHandsOutTheResultAtOnce) {
    put("hoAttic", kSecondRoom);
    startWithPanel();
    for (const char* spot : {"PUZZLE=ARROW", "PUZZLE=BELL~1", "FOUNTAIN"}) {
        auto* stated = dynamic_cast<puzzleAdventure::items::StatedItem*>(second()->getItem(spot).get());
        ASSERT_TRUE(stated);
        stated->activateNextState(static_cast<int>(stated->getTotalStatesNumber()) - 1);
        ASSERT_TRUE(stated->isFound()) << spot;
    }
    ASSERT_FALSE(second()->getItem("RESULT_0")->isFound());
    enterReverse();
    fw.run(3000);
    EXPECT_TRUE(second()->getItem("RESULT_0")->isFound());
    EXPECT_EQ(activeRoom(), "hall");
}

// A list document that cannot be loaded leaves the work queue running, with an empty list.
TEST_F(HiddenObjLocationSecondLogicTest, aMissingListDocumentLetsTheGameBeBuilt) {
    std::string room = kSecondRoom;
    room.replace(room.find("lists/inventory.xml"), 19, "lists/missing.xml");
    put("hoAttic", room);
    startWithPanel();
    auto& queue = puzzleAdventure::tools::OnFrameFuncCaller::getInstance();
    EXPECT_FALSE(queue.paused());
    EXPECT_EQ(queue.size(), 0u);
    EXPECT_TRUE(fw.log.contains("cannot be loaded; the scene goes on with an empty list"));
    EXPECT_TRUE(second()->getInventoryIds().empty());
    enterReverse();
    EXPECT_TRUE(listed().empty());
}

// The reverse view obeys a tutorial bubble as every location view does: one aimed at another
// item holds a tap on a spot back, sending nothing; one that any tap ends takes the tap that
// closes it, and only the next tap reaches the spot.
TEST_F(HiddenObjLocationLogic2Test, aTutorialBubbleHoldsBackOrTakesTheTapThatEndsIt) {
    using puzzleAdventure::gamePanel::TutorialMgr;
    put("hoAttic", roomFile());
    startWithPanel();
    enterReverse();
    sdk::managers::DataMgr::GetInstance().SetData(TutorialMgr::EVENTS_DATA, sdk::data::Xml::parse(R"(<events>
        <manualEvent><item eventId="1" eventItemName="elsewhere" messageItemName="somethingElse"/></manualEvent>
        <manualEvent><item eventId="2" eventItemName="any" messageItemName="notNecessaryItem"/></manualEvent>
      </events>)"));
    const bool made = !TutorialMgr::exists();
    if (made) {
        TutorialMgr::Services services;
        services.save = [this] { return record; };
        services.gameContent = layer;
        TutorialMgr::create(services).setBaseMovie(layer);
    }
    auto& tutorial = TutorialMgr::getInstance();
    int clicked = 0;
    auto view = reverse()->getView();
    auto heard = view->listen(puzzleAdventure::locations::LocationViewBase::ITEM_CLICKED, *view,
                              [&](platform::Event&) { ++clicked; });

    ASSERT_TRUE(tutorial.showMessage(TutorialMgr::EVENT_MANUAL_EVENT, "elsewhere"));
    EXPECT_EQ(drop("arrow", "PUZZLE=ARROW"), "none");
    EXPECT_EQ(clicked, 0);
    EXPECT_EQ(listed().size(), 4u) << "nothing was placed";
    tutorial.hideMessage();
    ItemDrag::getInstance().stop();

    ASSERT_TRUE(tutorial.showMessage(TutorialMgr::EVENT_MANUAL_EVENT, "any"));
    EXPECT_EQ(drop("arrow", "PUZZLE=ARROW"), "none");
    EXPECT_FALSE(tutorial.messageShown());
    EXPECT_EQ(clicked, 0) << "the tap that ends the bubble goes no further";
    EXPECT_EQ(listed().size(), 4u);
    ItemDrag::getInstance().stop();
    EXPECT_EQ(drop("arrow", "PUZZLE=ARROW"), "PUZZLE=ARROW");
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(listed().size(), 3u);
    if (made) tutorial.destroy();
}
