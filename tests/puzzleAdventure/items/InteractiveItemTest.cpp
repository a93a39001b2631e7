/*
 * Drives interactive items in rooms built from short XML texts and checks when they take clicks,
 * which sounds, remarks and cursors they give, and what they do to other items once found. A test
 * that needs other room data replaces it with put() before start() builds the game. To finish an
 * item, tests first mark its saved record as found and then call finish(), because targets follow
 * that record. Remarks arrive as global SHOW_HINT events, which the fixture collects as HintData
 * in one list. The carried item comes from a static source in ItemBase that the fixture sets and
 * clears.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "basegame/script/managers/GameUsersMgr.h"
#include "platform/display/MovieClip.h"
#include "platform/input/InputRouter.h"
#include "platform/support/TempDir.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/data/SerializeableData.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/InteractiveItem.h"
#include "puzzleAdventure/items/ItemClasses.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/support/CursorsPackage.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"
#include "sdk/core/ClassRegistry.h"
#include "sdk/data/Xml.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/support/Framework.h"

using puzzleAdventure::data::FullSave;
using puzzleAdventure::items::InteractiveItem;
using puzzleAdventure::items::ItemBase;
using puzzleAdventure::items::StatedItem;
using puzzleAdventure::locations::GameFlowMgr;
using puzzleAdventure::locations::LocationBase;

namespace {

// Takes the place of the plain probe "door2" in the cellar's file when a test needs a target with
// states to move through, indexes 0 to 3 in the order written.
constexpr const char* kStatedDoor2 = R"(<item name="door2" class="puzzleAdventure.items.StatedItem">
      <state label="initial"/><state label="act_1"/><state label="act_2"/><state label="final"/></item>)";

// Opens the kinds' entry points to the tests.
class ProbeItem : public InteractiveItem {
public:
    void finish() { onFinish(); }
    void wrongItemUsed() { onWrongItemUsed(); }
    // Moves the clip first and calls the handler after, because getCurrentLabelName below reads
    // the label from the clip. While the item has no movie clip, only the handler runs.
    void label(const std::string& name) {
        if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(content_)) clip->gotoAndStop(name);
        platform::Event e("labelChanged");
        onLabelChanged(e);
    }
    // Stated items answer their state's label; this stands in for that.
    std::string getCurrentLabelName() const override {
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(content_);
        // Without a clip, as when the room's view is closed, the base class answers.
        return clip ? clip->currentLabel() : InteractiveItem::getCurrentLabelName();
    }
    std::vector<std::string> sounds;

protected:
    void playGameSound(const std::string& soundId) override { sounds.push_back(soundId); }
};

// Writes a package whose room holds one two-frame thing per name. The children get no x or y, so
// they all lie on the same spot; that is enough for tests that speak to an item directly, and the
// test that moves the pointer writes a package with positions.
std::string scenePackage(const std::string& name, const std::vector<std::string>& clips) {
    std::string manifest =
        "<package name=\"" + name + "\" root=\"" + name + "Scene\">\n" +
        "<shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#ff0000\"/></shape>\n" +
        "<clip class=\"Thing\" frames=\"2\"><label name=\"notFound\" frame=\"1\"/><label name=\"act_1\" frame=\"2\"/>"
        "<child symbol=\"Box\"/></clip>\n<clip class=\"Room\" frames=\"1\">";
    for (const auto& clip : clips) manifest += "<child symbol=\"Thing\" name=\"" + clip + "\"/>";
    manifest +=
        "</clip>\n<clip class=\"" + name + "Scene\" frames=\"1\"><child symbol=\"Room\" name=\"room\"/></clip>\n";
    return manifest + "</package>\n";
}

class InteractiveItemTest : public ::testing::Test, public test::RoomsGame {
protected:
    InteractiveItemTest() {
        sdk::core::ClassRegistry::instance().add("test.Probe", [] { return std::make_shared<ProbeItem>(); });
        // The chest's clip is called "chest_mc", unlike the item, so a test can tell which of the
        // two names is used. "btnHO" has a clip here but no item in the standard hall file; a test
        // that needs it brings its own file.
        dir.write("hall/package.xml", scenePackage("hall", {"gate", "chest_mc", "key", "lever", "box", "btnHO"}));
        dir.write("cellar/package.xml", scenePackage("cellar", {"door2"}));
        put("inventory", R"(<inventory><tools><item name="headPhoto"/><item name="rope"/></tools></inventory>)");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="cellar" swfPath="cellar" class="puzzleAdventure.locations.LocationBase"/>
          </rooms>)");
        // The chest carries most of the cases: it enables the key, moves a door in another room,
        // and has remarks for an empty click, for one named wrong item and for any other. Lever
        // and box differ only in whether clickSound names an entry that their sound element has.
        put("hall", R"(<items><items>
            <item name="gate" class="test.Probe"><availableFromState>3</availableFromState>
              <sound><click>gate_click</click></sound></item>
            <item name="chest" movName="chest_mc" class="test.Probe">
              <onFound><action type="enable" target="key"/>
                       <action type="activateItem" target="cellar.door2" state="act_1" act="act_1"/></onFound>
              <messages><state>
                <emptyClick messages="empty1,empty2"/>
                <wrongItem itemID="headPhoto" messages="photo1,photo2"/>
                <wrongItem messages="other1,other2"/>
              </state></messages>
              <sound><click>button_mouse_click</click><open>chest_open</open></sound>
            </item>
            <item name="key" class="test.Probe"/>
            <item name="lever" class="test.Probe"><clickSound>open</clickSound>
              <sound><open>lever_squeak</open></sound></item>
            <item name="box" class="test.Probe"><clickSound>missing</clickSound>
              <sound><open>box_open</open></sound></item>
          </items></items>)");
        put("cellar", R"(<items><items><item name="door2" class="test.Probe"/></items></items>)");
        // Only events that carry an EventTrans are collected, since the hint is read from its
        // data.
        hints_ = sdk::managers::GlobalEventMgr::GetInstance().listen(
            InteractiveItem::SHOW_HINT, listener_, [this](platform::Event& e) {
                if (auto* t = e.as<sdk::events::EventTrans>())
                    shown.push_back(puzzleAdventure::data::HintData::from(t->data()));
            });
    }
    // The source set by carry() captures this fixture and is kept in a static place, so it must be
    // cleared before the fixture is gone.
    ~InteractiveItemTest() override { ItemBase::setMouseItemSource(nullptr); }

    // Gives null when the item is not a ProbeItem, as for a StatedItem; tests that use those do
    // their own cast.
    static std::shared_ptr<ProbeItem> item(const std::string& room, const std::string& name) {
        return std::dynamic_pointer_cast<ProbeItem>(GameFlowMgr::getInstance().getRoom(room)->getItem(name));
    }
    // Changes the record only. The item and its targets do not react until something such as
    // finish(), setEnabled() or a reopening makes them look at it.
    static void setFound(const std::shared_ptr<ProbeItem>& it, bool found) { it->getSaveData()->setFound(found); }
    void carry(const std::string& name) {
        carried = std::make_shared<ItemBase>();
        carried->setName(name);
        // The source reads the member each time it is asked, so a later carry() is seen at once.
        // The raw pointer it returns stays valid because carried keeps the item alive.
        ItemBase::setMouseItemSource([this] { return carried.get(); });
    }

    std::shared_ptr<ItemBase> carried;
    std::vector<std::shared_ptr<puzzleAdventure::data::HintData>> shown;
    sdk::core::BaseObject listener_;
    platform::ListenerHandle hints_;
};

}  // namespace

TEST_F(InteractiveItemTest, anItemIsAvailableOnlyFromItsStoryStateAndAlwaysWithoutOne) {
    start();
    auto gate = item("hall", "gate");
    auto key = item("hall", "key");
    ASSERT_TRUE(gate && key && gate->content());
    // The gate opens at state 3, so 2 and 3 test the two sides of the limit and 10 a state far
    // past it. The last case returns to 2, where only the free mode can make the gate available.
    const struct {
        double state;
        bool freeMode;
        bool gateAvailable;
    } cases[] = {{0, false, false}, {2, false, false}, {3, false, true}, {10, false, true}, {2, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << (c.freeMode ? " free" : ""));
        test::FakeGameProbe probe;
        probe.free = c.freeMode;
        // Declared after the probe and so destroyed before it: at the end of a case the probe is
        // uninstalled while it still exists.
        test::InstalledProbe installed(probe);
        record->setState(c.state, true);
        // The same gate serves all cases, so clicks heard in earlier ones are dropped before the
        // count is taken.
        gate->sounds.clear();
        EXPECT_EQ(gate->isAvailable(), c.gateAvailable);
        EXPECT_EQ(gate->onMouseUpEvent(), c.gateAvailable);
        EXPECT_EQ(gate->sounds.size(), c.gateAvailable ? 1u : 0u) << "a click in an earlier state does nothing";
    }
    auto lever = item("hall", "lever");
    record->setState(0, true);
    EXPECT_TRUE(lever->isAvailable()) << "without availableFromState";
}

TEST_F(InteractiveItemTest, anEnableTargetIsEnabledExactlyWhileItsSourceIsFoundAlsoAfterReopening) {
    start();
    auto chest = item("hall", "chest");
    auto key = item("hall", "key");
    ASSERT_TRUE(chest && key);
    EXPECT_EQ(chest->getEnabledItemNames(), std::vector<std::string>{"key"});
    EXPECT_TRUE(key->willBeDisabledOnEnter());
    EXPECT_FALSE(key->getEnabled()) << "the chest is not found yet";

    setFound(chest, true);
    // finish() comes after the record was set, as the key is enabled according to whether the
    // chest's record says found.
    chest->finish();
    EXPECT_TRUE(key->getEnabled());
    EXPECT_FALSE(chest->getEnabled());

    auto& flow = GameFlowMgr::getInstance();
    flow.setActiveRoom("cellar");
    flow.getRoom("hall")->closeView();
    fw.run(1000);
    // Closing the view takes the clip away while the item object lives on, which is why the same
    // key pointer can be used after the reopening.
    ASSERT_FALSE(key->content());
    flow.setActiveRoom("hall");
    fw.run(1000);
    ASSERT_TRUE(key->content());
    EXPECT_TRUE(key->getEnabled()) << "still found after the room opened again";

    setFound(chest, false);
    // Enabling the chest makes it go over its targets again. The key ends up disabled although its
    // source has just been enabled, because the record no longer says found.
    chest->setEnabled(true);
    EXPECT_FALSE(key->getEnabled()) << "follows the source's record";
}

TEST_F(InteractiveItemTest, aWrongItemSendsShowHintUnderTheClipNameAndAskingDoesNotAdvance) {
    start();
    auto chest = item("hall", "chest");
    ASSERT_TRUE(chest && chest->content());
    EXPECT_FALSE(chest->hasWrongClickMessage()) << "nothing carried";

    // The photo has a list under its own itemID, and the rope falls to the entry without one.
    // Three uses of a two-entry list show that it starts again: photo1, photo2, photo1.
    const struct {
        const char* carried;
        std::vector<std::string> ids;
    } cases[] = {{"headPhoto", {"photo1", "photo2", "photo1"}}, {"rope", {"other1", "other2", "other1"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.carried);
        carry(c.carried);
        shown.clear();
        for (std::size_t i = 0; i < c.ids.size(); ++i) {
            // Asked for every candidate of every tap: the answer must not move the list on.
            for (int ask = 0; ask < 3; ++ask) EXPECT_TRUE(chest->hasWrongClickMessage());
            // This is the call that moves the list on, once per use, whatever the three questions
            // before it answered.
            chest->wrongItemUsed();
        }
        // Ends the test on a wrong count, because the loop below reads both lists by the same
        // index.
        ASSERT_EQ(shown.size(), c.ids.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i]->msgID, c.ids[i]);
            EXPECT_EQ(shown[i]->type, InteractiveItem::ON_WRONG_ITEM_USED);
            EXPECT_EQ(shown[i]->item, "chest_mc") << "the clip's instance name, not the item's";
            EXPECT_EQ(shown[i]->getLocation()->getId(), "hall");
            EXPECT_TRUE(shown[i]->skipCurrent);
        }
    }

    // With no source nothing is carried, so what follows are empty clicks, which step through the
    // emptyClick list.
    ItemBase::setMouseItemSource(nullptr);
    shown.clear();
    chest->onNoItemUsed();
    chest->onNoItemUsed();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->msgID, "empty1");
    EXPECT_EQ(shown[1]->msgID, "empty2");
    EXPECT_EQ(shown[1]->type, InteractiveItem::ON_NO_ITEM_USED);

    auto key = item("hall", "key");
    carry("rope");
    EXPECT_FALSE(key->hasWrongClickMessage()) << "an item without remarks";
}

TEST_F(InteractiveItemTest, aClickPlaysTheNamedSoundOfItsClickSoundOrOfClick) {
    start();
    record->setState(10, true);
    const struct {
        const char* item;
        std::vector<std::string> sounds;
    } cases[] = {
        {"chest", {"button_mouse_click"}},  // no clickSound: the entry "click"
        {"lever", {"lever_squeak"}},        // the entry named by clickSound
        {"box", {""}},                      // a name the element lacks goes on empty, for the mixer to refuse
        {"key", {}},                        // no sound element
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        auto it = item("hall", c.item);
        // The key starts disabled because the chest that enables it is not found, so it has to be
        // enabled by hand before it can take a click.
        it->setEnabled(true);
        ASSERT_TRUE(it->onMouseUpEvent());
        // One empty id and no id at all are different results: the box still asks for a sound,
        // whereas the key never does.
        EXPECT_EQ(it->sounds, c.sounds);
    }
}

TEST_F(InteractiveItemTest, aLabelFiredActivationKeepsAFoundTargetQueuesItsLocationAndIsSpent) {
    // Has to come before start(), which creates the door from this text; with the standard file it
    // would be a plain probe and the cast to StatedItem would give null.
    put("cellar", std::string("<items><items>") + kStatedDoor2 + "</items></items>");
    start();
    auto chest = item("hall", "chest");
    auto door2 = std::dynamic_pointer_cast<StatedItem>(GameFlowMgr::getInstance().getRoom("cellar")->getItem("door2"));
    ASSERT_TRUE(chest && door2);
    auto& flow = GameFlowMgr::getInstance();
    // Empties the queue, so that later only locations added by the activation are in it.
    flow.clearLocationsToSave();

    // The door's record says found, so the label must neither move the door nor queue its room.
    // This refused attempt does not use the activation up: the same label works once the flag is
    // taken back.
    door2->getSaveData()->setFound(true);
    chest->label("act_1");
    EXPECT_EQ(door2->getStateIndex(), 0) << "a found target keeps its state";
    EXPECT_TRUE(flow.getLocationsToSave().empty());

    door2->getSaveData()->setFound(false);
    chest->label("act_1");
    EXPECT_EQ(door2->getCurrentLabelName(), "act_1");
    // Ends the test if the queue is empty, since its first entry is read next.
    ASSERT_EQ(flow.getLocationsToSave().size(), 1u);
    EXPECT_EQ(flow.getLocationsToSave()[0]->getId(), "cellar");

    chest->label("act_1");
    setFound(chest, true);
    chest->finish();
    EXPECT_EQ(door2->getCurrentLabelName(), "act_1") << "spent: neither again by label nor at finish";
}

TEST_F(InteractiveItemTest, atFinishAnActivationMovesAStatedTargetUnlessFoundAndQueuesAnotherLocation) {
    // Both targets start at "act_1" (index 1) of "initial", "act_1", "act_2", "final".
    const struct {
        // How the state attribute is read, starting from "act_1" at index 1: a known label or an
        // index from 0 goes straight to that state, while -1 and an unknown label step one on, 1
        // to 2, to "act_2". Without the attribute nothing moves.
        const char* action;
        bool targetFound;
        const char* box;
        const char* door2;
        // True only when a target in another room was moved. A box that moves in the lever's own
        // room does not queue that room, and an unknown room name queues nothing.
        bool queued;
    } cases[] = {
        {R"(<action type="activateItem" target="box" state="final"/>)", false, "final", "act_1", false},
        {R"(<action type="activateItem" target="box" state="-1"/>)", false, "act_2", "act_1", false},
        {R"(<action type="activateItem" target="box" state="0"/>)", false, "initial", "act_1", false},
        {R"(<action type="activateItem" target="box" state="2"/>)", false, "act_2", "act_1", false},
        {R"(<action type="activateItem" target="box" state="noSuchLabel"/>)", false, "act_2", "act_1", false},
        {R"(<action type="activateItem" target="box"/>)", false, "act_1", "act_1", false},
        {R"(<action type="activateItem" target="box" state="final"/>)", true, "act_1", "act_1", false},
        {R"(<action type="activateItem" target="cellar.door2" state="final"/>)", false, "act_1", "final", true},
        {R"(<action type="activateItem" target="nowhere.door2" state="act_1"/>)", false, "act_1", "act_1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // The file is written anew for each case with that case's single action, so a result
        // cannot come from any other.
        put("hall", std::string(R"(<items><items><item name="lever" class="test.Probe"><onFound>)") + c.action +
                        R"(</onFound></item><item name="box" class="puzzleAdventure.items.StatedItem">
                          <state label="initial"/><state label="act_1"/><state label="act_2"/><state label="final"/>
                        </item></items></items>)");
        put("cellar", std::string("<items><items>") + kStatedDoor2 + "</items></items>");
        // Each case starts from a new profile: the last one's close stored its records.
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        // Follows the removal of the stored data, so the new game reads neither the found flags
        // nor the states of the case before.
        start();
        auto& flow = GameFlowMgr::getInstance();
        flow.clearLocationsToSave();
        auto lever = item("hall", "lever");
        auto box = std::dynamic_pointer_cast<StatedItem>(flow.getRoom("hall")->getItem("box"));
        auto door2 = std::dynamic_pointer_cast<StatedItem>(flow.getRoom("cellar")->getItem("door2"));
        ASSERT_TRUE(box && door2);
        // Written by index into the records, so both targets stand at "act_1" and a step forward,
        // a step back and no step give three different labels.
        for (const auto& target : {box, door2})
            dynamic_cast<puzzleAdventure::data::StatedItemData*>(target->getSaveData())->setState(1);
        // Set after the state and before finish(): a found box must keep "act_1" even though the
        // action names a valid state.
        if (c.targetFound) box->getSaveData()->setFound(true);
        setFound(lever, true);
        lever->finish();
        // The clips here have only the labels "notFound" and "act_1", so an answer such as "final"
        // is the item's own state and not read off the clip.
        EXPECT_EQ(box->getCurrentLabelName(), c.box);
        EXPECT_EQ(door2->getCurrentLabelName(), c.door2);
        EXPECT_EQ(flow.getLocationsToSave().size(), c.queued ? 1u : 0u);
        // Takes the game down, so that the next start() builds its rooms from the next case's
        // files.
        flow.destroy();
    }
}

TEST_F(InteractiveItemTest, disableShowAndAFadingHiddenObjectButtonFollowTheSourceAtFinish) {
    // One source with four actions: a disable, a show, and two enables, of which one names the
    // hidden-object button and one an item in another room with a dotted name.
    put("hall", R"(<items><items>
        <item name="lever" class="test.Probe"><onFound>
          <action type="disable" target="key"/><action type="show" target="box"/>
          <action type="enable" target="btnHO"/><action type="enable" target="cellar.door2"/>
        </onFound></item>
        <item name="key" class="test.Probe"/><item name="box" class="test.Probe"/><item name="btnHO" class="test.Probe"/>
      </items></items>)");
    start();
    auto lever = item("hall", "lever");
    auto key = item("hall", "key");
    auto box = item("hall", "box");
    auto button = item("hall", "btnHO");
    auto door2 = item("cellar", "door2");
    // Disabled by hand, so that a wrongly applied enable action could be seen at the end.
    door2->setEnabled(false);
    ASSERT_TRUE(key->content() && box->content() && button->content());
    EXPECT_TRUE(key->getEnabled()) << "enabled while the source is";
    // A show target is both hidden and disabled until its source is found; an enable target such
    // as the button is only required to be disabled here.
    EXPECT_FALSE(box->getEnabled());
    EXPECT_FALSE(box->content()->visible());
    EXPECT_FALSE(button->getEnabled());

    setFound(lever, true);
    lever->finish();
    EXPECT_FALSE(lever->getEnabled());
    EXPECT_FALSE(key->getEnabled());
    EXPECT_TRUE(box->getEnabled());
    EXPECT_TRUE(box->content()->visible());
    EXPECT_TRUE(button->getEnabled());
    // The button is already enabled while its alpha is still 0, so being enabled does not wait for
    // the fade; 1200 later the fade is over.
    EXPECT_EQ(button->content()->alpha(), 0) << "the button fades in";
    fw.run(1200);
    EXPECT_EQ(button->content()->alpha(), 1);
    EXPECT_FALSE(door2->getEnabled()) << "a dotted enable target without act names no item here";
}

// A shown target follows its source's record at every opening, whichever of the two binds first.
TEST_F(InteractiveItemTest, aShownTargetFollowsItsSourceWhicheverOfTheTwoBindsFirst) {
    // Source and target are kept as separate texts so that the loop can swap their order in the
    // room file, and with it the order in which they bind.
    const std::string source =
        R"(<item name="lever" class="test.Probe"><onFound><action type="show" target="box"/></onFound></item>)";
    const std::string target = R"(<item name="box" class="test.Probe"/>)";
    for (bool sourceFirst : {true, false}) {
        SCOPED_TRACE(sourceFirst ? "source first" : "target first");
        put("hall", "<items><items>" + (sourceFirst ? source + target : target + source) + "</items></items>");
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");  // the last case's records
        start();
        auto lever = item("hall", "lever");
        auto box = item("hall", "box");
        ASSERT_TRUE(box->content());
        EXPECT_FALSE(box->content()->visible());
        EXPECT_FALSE(box->getEnabled());

        // Only the record is changed and finish() is not called, so the box can learn of the find
        // only when the room opens again.
        setFound(lever, true);
        auto& flow = GameFlowMgr::getInstance();
        // The cellar becomes active before the hall closes, and the run after it lets the hall's
        // view go, so that the return to the hall binds both items afresh.
        flow.setActiveRoom("cellar");
        flow.getRoom("hall")->closeView();
        fw.run(1000);
        flow.setActiveRoom("hall");
        fw.run(1000);
        ASSERT_TRUE(box->content());
        EXPECT_TRUE(box->content()->visible());
        EXPECT_TRUE(box->getEnabled());
        flow.destroy();
    }
}

TEST_F(InteractiveItemTest, oneUnnamedStateServesEveryLabelAndNamedStatesOnlyTheirOwn) {
    put("hall", R"(<items><items>
        <item name="chest" movName="chest_mc" class="test.Probe"><messages>
          <state name="act_1"><emptyClick messages="late"/></state>
        </messages></item>
        <item name="lever" class="test.Probe"><messages><state><emptyClick messages="any"/></state></messages></item>
      </items></items>)");
    start();
    auto chest = item("hall", "chest");
    auto lever = item("hall", "lever");
    const struct {
        const char* label;
        std::vector<std::string> ids;
    } cases[] = {{"notFound", {"any"}}, {"act_1", {"late", "any"}}};
    // At "notFound" the chest has no state to answer with and only the lever speaks. At "act_1"
    // both do, the chest first because it is asked first, which gives "late" and then "any".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        chest->label(c.label);
        lever->label(c.label);
        shown.clear();
        chest->onNoItemUsed();
        lever->onNoItemUsed();
        std::vector<std::string> ids;
        for (const auto& v : shown) ids.push_back(v->msgID);
        EXPECT_EQ(ids, c.ids);
    }
    // The chest's miss at "notFound" ends in a log line and not in an error. The key in it joins
    // the current label and the kind of remark with a dot.
    EXPECT_TRUE(fw.log.contains("Key \"notFound.no_item_used\" was not found in messages dictionary"));
}

TEST_F(InteractiveItemTest, thePointerStateFollowsRollOverAndOutAndIsOutAfterTheViewCloses) {
    put("hall", R"(<items><items><item name="lever" class="test.Probe"/></items></items>)");
    start();
    auto lever = item("hall", "lever");
    ASSERT_TRUE(lever && lever->content());
    EXPECT_EQ(lever->getCursorState(), InteractiveItem::CURSOR_OUT);
    EXPECT_EQ(lever->customCursorType(), "");
    const platform::Point inside = lever->content()->localToGlobal({20, 20});
    // Sends the event straight to the item's active clip with the stage position filled in, so the
    // state change is tested without the input code having to find the item.
    auto over = [&](const char* type, platform::Point at) {
        platform::MouseEvent e(type, false);
        e.stageX = at.x;
        e.stageY = at.y;
        lever->getActiveMovie()->dispatchEvent(e);
    };
    over(platform::MouseEvent::ROLL_OVER, inside);
    EXPECT_EQ(lever->getCursorState(), InteractiveItem::CURSOR_OVER);
    over(platform::MouseEvent::ROLL_OUT, inside);
    EXPECT_EQ(lever->getCursorState(), InteractiveItem::CURSOR_OUT);

    // Left in the over state with no roll-out sent, so only the closing of the view can bring it
    // back to out.
    over(platform::MouseEvent::ROLL_OVER, inside);
    GameFlowMgr::getInstance().setActiveRoom("cellar");
    GameFlowMgr::getInstance().getRoom("hall")->closeView();
    fw.run(1000);
    EXPECT_EQ(lever->getCursorState(), InteractiveItem::CURSOR_OUT);
}

TEST_F(InteractiveItemTest, aTutorialBubbleNamingOtherItemsKeepsThePointerStateAsItIs) {
    using puzzleAdventure::gamePanel::TutorialMgr;
    put("hall", R"(<items><items><item name="lever" class="test.Probe"/></items></items>)");
    // Events are found by eventItemName, and messageItemName is the item the bubble speaks of. The
    // first bubble names a door and the second the lever itself.
    put(TutorialMgr::EVENTS_DATA, R"(<events>
        <manualEvent><item eventId="1" eventItemName="other" messageItemName="door"/></manualEvent>
        <manualEvent><item eventId="2" eventItemName="lever" messageItemName="lever"/></manualEvent></events>)");
    start();
    auto lever = item("hall", "lever");
    ASSERT_TRUE(lever && lever->content());
    auto saved =
        std::make_shared<puzzleAdventure::data::FullSave>(puzzleAdventure::data::FullSave::MODE_FULL, 0, false);
    TutorialMgr::Services services;
    services.save = [saved] { return saved; };
    services.gameContent = fw.root;
    // The manager is a single shared object, so it is destroyed at the end of the test to keep it
    // out of the following ones.
    auto& tutorial = TutorialMgr::create(services);
    tutorial.setBaseMovie(fw.root);
    const platform::Point inside = lever->content()->localToGlobal({20, 20});
    ASSERT_TRUE(tutorial.showMessage(TutorialMgr::EVENT_MANUAL_EVENT, "other"));
    // Called with the same point as after the second bubble, so the item named by the bubble is
    // the only thing that can make the two results differ.
    lever->setProperCursor(inside);
    EXPECT_EQ(lever->getCursorState(), InteractiveItem::CURSOR_OUT);
    ASSERT_TRUE(tutorial.showMessage(TutorialMgr::EVENT_MANUAL_EVENT, "lever"));
    lever->setProperCursor(inside);
    EXPECT_EQ(lever->getCursorState(), InteractiveItem::CURSOR_OVER);
    tutorial.destroy();
}

// The pointer moved over the hall through the stage's input, as the player moves it: the
// cursor shown is the one the room file gives the item the pointer entered, the default one
// over nothing, over an item without a cursor of its own and over one not available yet.
TEST_F(InteractiveItemTest, theCursorShowsTheRollOverTypeOfTheItemUnderThePointer) {
    dir.write("cursors/package.xml", test::cursorsPackage());
    sdk::managers::LibraryMgr::GetInstance().Load(platform::record({{"name", "cursors"}, {"url", "cursors"}}));
    // Time for the package to load, as initCursors() on the next line needs its cursors.
    fw.run(20);
    puzzleAdventure::tools::CursorController::initCursors();
    // lamp and globe overlap, the globe on top; plain lies just below the lamp.
    dir.write("hall/package.xml", R"(<package name="hall" root="hallScene">
        <shape class="Box"><rect x="0" y="0" width="40" height="40" fill="#ff0000"/></shape>
        <clip class="Thing"><child symbol="Box"/></clip>
        <clip class="Room">
          <child symbol="Thing" name="lamp" x="100" y="100"/>
          <child symbol="Thing" name="plain" x="100" y="150"/>
          <child symbol="Thing" name="globe" x="120" y="120"/>
          <child symbol="Thing" name="portrait" x="300" y="100"/>
        </clip>
        <clip class="hallScene"><child symbol="Room" name="room"/></clip>
      </package>)");
    put("hall", R"(<items><items>
        <item name="lamp" class="test.Probe"><customCursorType>handTouch</customCursorType></item>
        <item name="plain" class="test.Probe"/>
        <item name="globe" class="test.Probe"><customCursorType>foundItem</customCursorType></item>
        <item name="portrait" class="test.Probe"><customCursorType>handTouch</customCursorType>
          <availableFromState>3</availableFromState></item>
      </items></items>)");
    start();
    platform::InputRouter input(*fw.stage);
    auto room = GameFlowMgr::getInstance().getRoom("hall")->getView()->getLocationMov();
    ASSERT_TRUE(room);
    // Takes room coordinates, turns them into global ones and moves the pointer there; the result
    // is the cursor after that move, so a call also leaves the pointer behind for the next.
    auto cursorAt = [&](double x, double y) {
        const platform::Point at = room->localToGlobal({x, y});
        input.pointerMove(at.x, at.y);
        return puzzleAdventure::tools::CursorController::currentCursorType();
    };
    using puzzleAdventure::tools::CursorType;
    // The order matters, as each step starts where the last one ended. The lamp covers 100 to 140
    // both ways and the globe 120 to 160, so (130, 130) lies in both and the globe on top wins,
    // while (105, 130) is left of the globe and hits the lamp alone.
    const struct {
        const char* where;
        double x, y;
        const char* cursor;
    } walk[] = {
        {"the lamp", 110, 110, CursorType::HAND_TOUCH},
        {"the globe over the lamp", 130, 130, CursorType::FOUND_ITEM},
        {"nothing", 250, 250, CursorType::DEFAULT},
        {"the lamp again", 105, 105, CursorType::HAND_TOUCH},
        {"the item without a cursor", 105, 160, CursorType::DEFAULT},
        {"the lamp from below", 105, 130, CursorType::HAND_TOUCH},
        {"the portrait before its state", 310, 110, CursorType::DEFAULT},
        {"nothing again", 250, 250, CursorType::DEFAULT},
    };
    for (const auto& step : walk) EXPECT_EQ(cursorAt(step.x, step.y), step.cursor) << step.where;

    // The walk ended over nothing, so the next move enters the portrait anew and meets the changed
    // state.
    record->setState(3, true);
    EXPECT_EQ(cursorAt(310, 110), CursorType::HAND_TOUCH) << "the portrait from its state on";
    // Leaves the item before the next check, so that the move after it is a fresh entry and not a
    // move within the same item.
    cursorAt(250, 250);
    puzzleAdventure::tools::CursorController::setItemCarriedQuery([] { return true; });
    EXPECT_EQ(cursorAt(110, 110), CursorType::DEFAULT) << "a carried item keeps the cursor";
    // The query is static too and would go on reporting a carried item in later checks and tests.
    puzzleAdventure::tools::CursorController::setItemCarriedQuery(nullptr);

    cursorAt(250, 250);
    EXPECT_EQ(cursorAt(110, 110), CursorType::HAND_TOUCH);
    // The pointer still rests on the lamp and no roll-out was sent, so the cursor has to be put
    // back by the closing itself, at once and without a run in between.
    GameFlowMgr::getInstance().getRoom("hall")->closeView();
    EXPECT_EQ(puzzleAdventure::tools::CursorController::currentCursorType(), CursorType::DEFAULT)
        << "closing the location restores the default cursor";
}
