/*
 * Runs a small game built from text fixtures and checks how close-ups open over a room, mask and
 * frame their picture, sound, close, and answer whether work is left in them. The main fixture
 * writes scenes, item files and a room table into a test directory, then starts the game. Tests go
 * in through GameFlowMgr, let time pass with fw.run(), and read the display tree and the saved
 * records. The managers are singletons and progress is saved, so tests that need several starting
 * states restart the game between them. The Teleport effect is also driven alone on a plain
 * sprite, where its states can be stepped one by one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/sound/SoundFixtures.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/data/SerializeableData.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameClasses.h"
#include "puzzleAdventure/puzzleframes/unique/HintRuleCloseUps.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/GameTimer.h"
#include "puzzleAdventure/tools/effects/Teleport/Teleport.h"
#include "sdk/core/ClassRegistry.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/managers/data/SoundType.h"
#include "sdk/support/Packages.h"
#include "sdk/ui/controls/ButtonBase.h"
#include "sdk/ui/controls/ButtonEvent.h"

using puzzleAdventure::gamePanel::TutorialMgr;
using puzzleAdventure::items::ItemBase;
using puzzleAdventure::items::StatedItem;
using puzzleAdventure::locations::GameFlowMgr;
using puzzleAdventure::puzzleframes::PuzzleFrameBase;
using puzzleAdventure::tools::effects::Teleport;

namespace {

// The hall opens two close-ups of the same items: the framed box (its picture has no back clip
// of its own) and the teleported beam (whose picture has one). Beside them, the six close-ups
// with hint rules and the rooms their rules read.
constexpr const char* kBox = R"(<items%s>
    <buttons><item name="back" class="puzzleAdventure.items.CloseLocationButton"/></buttons>
    <items>
      <item name="lid" class="puzzleAdventure.items.StatedItem"><state label="initial"/><state label="final"/></item>
      <item name="gem" class="puzzleAdventure.items.MovedToInventoryItem"/>
    </items>
    <itemToFind name="gem"/>
  </items>)";

// Fills the single placeholder in kBox, which sits directly after the root tag's name. An
// attribute must therefore bring its own leading space: R"( teleported="true")" gives <items
// teleported="true">, while the empty default gives plain <items>.
std::string box(const std::string& rootAttributes = "") {
    std::string text = kBox;
    text.replace(text.find("%s"), 2, rootAttributes);
    return text;
}

// Gives -1 for a clip without a parent. Two indices can be compared only between children of one
// parent, so the tests check the parents before they compare positions.
int indexIn(const platform::DisplayObject& child) {
    return child.parent() ? child.parent()->getChildIndex(&child) : -1;
}

// Goes through the global event manager, as any listener to the pause would hear it. The pause
// lasts until a second call with false, so a test that pauses has to lift it again.
void pauseGame(bool paused) {
    sdk::events::EventTrans pause(puzzleAdventure::tools::GameTimer::PAUSE_EVENT, platform::Value(paused));
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(pause);
}

// The room fixture for the close-up tests. Its helpers open a room, click its close button and
// restart the game; what a test reads afterwards depends on how long fw.run() let the transitions
// play.
class PuzzleFrameTest : public ::testing::Test, public test::RoomsGame {
protected:
    PuzzleFrameTest() {
        // The two archives are loaded below by bare file name, so they are first copied into the
        // test's own directory.
        for (const char* package : {"gameEffects", "effects"})
            std::filesystem::copy_file(std::string(HOPA_SAMPLE_CONTENT) + "/" + package + ".zip",
                                       dir / (std::string(package) + ".zip"));
        auto& libraries = sdk::managers::LibraryMgr::GetInstance();
        libraries.Load(platform::record({{"name", "game"}, {"url", "gameEffects.zip"}}));
        libraries.Load(platform::record({{"name", "effects"}, {"url", "effects.zip"}}));
        puzzleAdventure::minigames::registerMinigameClasses();
        puzzleAdventure::puzzleframes::registerPuzzleFrameClasses();
        // Several rows of the room table name the base class itself instead of a derived one, so
        // it needs a factory under its own name. Each call makes a new object, which keeps the
        // rooms' state apart.
        sdk::core::ClassRegistry::instance().add(PuzzleFrameBase::CLASS_NAME,
                                                 [] { return std::make_shared<PuzzleFrameBase>(); });
        dir.write("hall/package.xml", test::scenePackage("hall", {"toBox"}));
        dir.write("porch/package.xml", test::scenePackage("porch", {"toCableCarDoorPF"}));
        dir.write("pfBox/package.xml", test::scenePackage("pfBox", {"lid", "gem"}));
        dir.write("pfBeam/package.xml", test::scenePackage("pfBeam", {"back", "lid", "gem"}));
        put("hall", R"(<items><i>
            <item name="toBox" class="puzzleAdventure.items.MinigameButton"><target>pfBox</target></item>
          </i></items>)");
        put("porch", R"(<items><i>
            <item name="toCableCarDoorPF" class="puzzleAdventure.items.MinigameButton"><target>pfCableCarDoor</target></item>
          </i></items>)");
        put("pfBox", box());
        put("pfBeam", box(R"( teleported="true")"));
        // An items file with nothing in it. The room table gives it to CableCarDoorPF, whose code
        // looks up items by name, so it shows what happens when those are absent.
        put("pfBare", "<items><items/></items>");
        // The container's first state waits for "unknown", which the inventory does not offer. The
        // items alone thus find nothing to do here, and a YES from the close-up's own rule can be
        // told from their answer.
        put("pfCarDoor",
            R"(<items><buttons><item name="back" class="puzzleAdventure.items.CloseLocationButton"/></buttons>
            <items>
              <item name="smallWrenchContainer" class="puzzleAdventure.items.StatedItem"><state label="initial" nextStateActivator="unknown"/>
                <state label="act_1_1" nextStateActivator="smallWrench"/><state label="final"/></item>
              <item name="up" class="puzzleAdventure.items.StatedItem" showHint="false"><state label="initial"/><state label="final"/></item>
            </items><itemToFind name="smallWrenchContainer"/></items>)");
        // The chest's first state needs no activator, so the items alone keep reporting work even
        // after the form is taken. That is what makes the rule's NO visible.
        put("pfOldChest",
            R"(<items><buttons><item name="back" class="puzzleAdventure.items.CloseLocationButton"/></buttons>
            <items>
              <item name="oldChestContainer" class="puzzleAdventure.items.StatedItem"><state label="initial"/><state label="final"/></item>
              <item name="nexusForm" class="puzzleAdventure.items.MovedToInventoryItem"/>
            </items></items>)");
        // Three states are needed: with the string at "act_1" the rule already says NO while the
        // items, which can still go on to "final", say yes.
        put("pfGems", R"(<items><buttons><item name="back" class="puzzleAdventure.items.CloseLocationButton"/></buttons>
            <items>
              <item name="stringContainer" class="puzzleAdventure.items.StatedItem"><state label="initial"/><state label="act_1"/><state label="final"/></item>
              <item name="crownPart" class="puzzleAdventure.items.MovedToInventoryItem"/>
            </items></items>)");
        // Both items can be taken, which leaves the close-up nothing of its own; the YES then has
        // to come from the shelf.
        put("pfPaintingStuff",
            R"(<items><buttons><item name="back" class="puzzleAdventure.items.CloseLocationButton"/></buttons>
            <items>
              <item name="blackPaint" class="puzzleAdventure.items.MovedToInventoryItem"/>
              <item name="clip" class="puzzleAdventure.items.MovedToInventoryItem"/>
            </items><itemToFind name="blackPaint" eventsType="1"/><itemToFind name="clip" eventsType="1"/></items>)");
        put("pfShelf",
            R"(<items><buttons><item name="back" class="puzzleAdventure.items.CloseLocationButton"/></buttons></items>)");
        // The container stays in its first state in the trench cases, so the items alone go on
        // reporting work when bullets and tweezers are gone.
        put("pfTrench",
            R"(<items><buttons><item name="back" class="puzzleAdventure.items.CloseLocationButton"/></buttons>
            <items>
              <item name="bullets" class="puzzleAdventure.items.MovedToInventoryItem"/>
              <item name="tweezers" class="puzzleAdventure.items.MovedToInventoryItem"/>
              <item name="trenchContainer1" class="puzzleAdventure.items.StatedItem"><state label="initial"/><state label="final"/></item>
            </items></items>)");
        // Reaching "final" has an action that enables toPorchHO. A case that wants the way
        // disabled must therefore switch it off after moving the door, not before.
        put("pfCableCarDoor", R"(<items><buttons><item name="back" class="puzzleAdventure.items.CloseLocationButton"/>
              <item name="toPorchHO" class="puzzleAdventure.items.LocationButton"><target>hoPorch</target></item></buttons>
            <items>
              <item name="cableCarDoorContainer" class="puzzleAdventure.items.StatedItem">
                <state label="initial" nextStateActivator="carHandle"/><state label="final"/>
                <onFound><action type="enable" target="toPorchHO"/></onFound></item>
              <item name="cache" class="puzzleAdventure.items.StatedItem" showHint="false">
                <state label="initial" nextStateActivator="unknown"/><state label="final"/></item>
            </items><itemToFind name="cache"/></items>)");
        // Both scenes share this text, so each holds final items 0 and 1. The marks are kept per
        // room: the car door's case sets item 1 in hoCablewayCar, the cable-car door's sets item 0
        // in hoPorch.
        const char* scene =
            R"(<items><i><item name="ITEM=FINAL_ITEM_0" class="puzzleAdventure.items.MovedToInventoryItem"/>
            <item name="ITEM=FINAL_ITEM_1" class="puzzleAdventure.items.MovedToInventoryItem"/></i></items>)";
        put("hoCablewayCar", scene);
        put("hoPorch", scene);
        put("inventory", R"(<inventory><i><item name="gem"/><item name="carHandle"/></i></inventory>)");
        // The root element stays open here and is closed after the loop has added its rows. Rooms
        // whose look does not matter borrow the picture of "hall" or "pfBox"; pfShelf is there for
        // its solved mark, which the painting things read.
        std::string rooms = R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="hoCablewayCar" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="hoPorch" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="porch" swfPath="porch" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="pfBox" swfPath="pfBox" class="puzzleAdventure.puzzleframes.PuzzleFrameBase"/>
            <minigame id="pfBeam" swfPath="pfBeam" class="puzzleAdventure.puzzleframes.PuzzleFrameBase"/>
            <minigame id="pfShelf" swfPath="pfBox" class="puzzleAdventure.puzzleframes.PuzzleFrameBase"/>
            <minigame id="pfBare" swfPath="pfBox" class="puzzleAdventure.puzzleframes.unique.CableCarDoorPF"/>)";
        // Each row is an id and a class name split at the first space: "pfGems GemsPF" gives the
        // id "pfGems" and the class ending in "unique.GemsPF". None of these six declares an item
        // named like a clip of the borrowed picture, which does not matter because their rules
        // read states and found marks.
        for (const char* row :
             {"pfCarDoor CarDoor", "pfOldChest OldChest", "pfGems GemsPF", "pfPaintingStuff PaintingStuffPF",
              "pfTrench Trench", "pfCableCarDoor CableCarDoorPF"}) {
            const std::string text = row;
            const std::string id = text.substr(0, text.find(' ')), cls = text.substr(text.find(' ') + 1);
            rooms += "<minigame id=\"" + id + "\" swfPath=\"pfBox\" class=\"puzzleAdventure.puzzleframes.unique." +
                     cls + "\"/>";
        }
        put("gameConfig", rooms + "</rooms>");
        withPanel();
        // Comes last, as the libraries, classes and files above have to be in place when the game
        // starts. restart() calls it again on the same files.
        start();
    }

    // Opens a room the way the game does and lets 1000 ms pass for the transition. The result is
    // null when the room is no PuzzleFrameBase, so callers test it first. A later opening of the
    // same id shows the same room object again.
    std::shared_ptr<PuzzleFrameBase> open(const std::string& id) {
        GameFlowMgr::getInstance().setActiveRoom(id);
        fw.run(1000);
        return std::dynamic_pointer_cast<PuzzleFrameBase>(room(id));
    }
    // Ends the running game, then builds a new one. The panel may already have been destroyed by
    // then, hence the question before Destroy(). Stored progress is not removed here; a caller
    // that wants a fresh profile deletes it before calling.
    void restart() {
        GameFlowMgr::getInstance().destroy();
        if (panel && !panel->destroyed()) panel->Destroy();
        panel.reset();
        start();
    }
    // Sends the click straight to the button, without a pointer. The close-up must be open: its
    // close button is gone after closing, and the call would then go through a null pointer.
    static void clickClose(const PuzzleFrameBase& closeUp) {
        sdk::ui::controls::ButtonEvent press(sdk::ui::controls::ButtonEvent::CLICK);
        closeUp.getBtnClose()->dispatchEvent(press);
    }
    // Compares ids in the list of open locations and skips empty entries. A closing room stays in
    // the list for a while, so tests let its transition run out before they expect false.
    static bool isOpen(const std::string& id) {
        for (const auto& open : GameFlowMgr::getInstance().getOpenLocations())
            if (open && open->getId() == id) return true;
        return false;
    }
};

TEST_F(PuzzleFrameTest, aFramedCloseUpIsMaskedToItsWindowWithItsBackAboveTheFrameAndUndoesItAllAtClosing) {
    auto closeUp = open("pfBox");
    ASSERT_TRUE(closeUp && closeUp->isOpen());
    auto picture = closeUp->getView()->getLocationMov();
    auto* scene = picture->parent();
    ASSERT_TRUE(scene);

    auto mask = closeUp->getMask();
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->parent(), scene);
    EXPECT_EQ(indexIn(*mask) + 1, indexIn(*picture)) << "directly below the picture";
    EXPECT_EQ(picture->mask(), mask);
    EXPECT_DOUBLE_EQ(mask->x(), 341);
    EXPECT_DOUBLE_EQ(mask->y(), 146);
    ASSERT_EQ(mask->numChildren(), 1);
    auto snapshot = std::dynamic_pointer_cast<platform::Bitmap>(mask->getChildAt(0));
    ASSERT_TRUE(snapshot && snapshot->bitmapData());
    EXPECT_EQ(snapshot->bitmapData()->width(), 600) << "the window symbol rasterised at its own size";

    auto frame = closeUp->getFrame();
    ASSERT_TRUE(frame && closeUp->getBtnClose());
    EXPECT_EQ(frame->parent(), scene);
    EXPECT_DOUBLE_EQ(frame->x(), 644);
    EXPECT_DOUBLE_EQ(frame->y(), 370);

    // The picture had no back clip: the close-up made one, and moved it above the frame.
    auto back = closeUp->getItem("back");
    ASSERT_TRUE(back && back->content());
    // The back item's clip now lies in the scene and no longer in the picture. Inside the picture
    // it would be cut by the mask and covered by the frame, which both work at scene level.
    EXPECT_EQ(back->content()->parent(), scene);
    EXPECT_GT(indexIn(*back->content()), indexIn(*frame));
    // getBtnBack2() is set when the back clip was moved out of the picture. It stays empty for
    // pfBeam, whose back remains inside, and for pfBare, which has no back item.
    EXPECT_EQ(closeUp->getBtnBack2(), back);
    EXPECT_FALSE(closeUp->getTeleport());
    // Mask, frame and back clip are held in locals from before the click. After closing the
    // getters are empty, and without these pointers nobody could see that the clips really left
    // the scene.
    std::shared_ptr<platform::DisplayObject> backClip = back->content();

    clickClose(*closeUp);
    fw.run(1500);
    EXPECT_FALSE(isOpen("pfBox"));
    EXPECT_FALSE(closeUp->getMask() || closeUp->getFrame() || closeUp->getBtnClose() || closeUp->getBtnBack2());
    EXPECT_FALSE(mask->parent());
    EXPECT_FALSE(frame->parent());
    EXPECT_FALSE(backClip->parent()) << "the moved back clip leaves with the frame";
    EXPECT_TRUE(isOpen("hall"));

    // Each opening builds its window afresh, and the picture shows again.
    open("pfBox");
    // closeUp still points at the room opened first; rooms outlive their closing, while the mask
    // and frame are made anew.
    ASSERT_TRUE(closeUp->isOpen());
    auto again = closeUp->getView()->getLocationMov();
    EXPECT_DOUBLE_EQ(again->alpha(), 1);
    EXPECT_TRUE(closeUp->getMask() && again->mask() == closeUp->getMask());
    EXPECT_TRUE(closeUp->getFrame() && closeUp->getFrame()->parent());
}

// The mixer's device is opened before the framework, as the game opens it.
TEST_F(PuzzleFrameTest, theRoomBeneathIsCoveredByOneBlurredPictureThatFadesOutWhenTheCloseUpCloses) {
    auto hall = room("hall");
    ASSERT_TRUE(hall && hall->getView());
    auto hallPicture = hall->getView()->getLocationMov();
    auto closeUp = open("pfBox");
    ASSERT_TRUE(closeUp && closeUp->isOpen());
    auto overlay = hall->blurOverlay();
    ASSERT_TRUE(overlay) << "a close-up blurs the room it covers";
    ASSERT_EQ(overlay->parent(), hallPicture->parent());
    EXPECT_EQ(indexIn(*overlay), indexIn(*hallPicture) + 1) << "directly above the room, in its scene";
    EXPECT_DOUBLE_EQ(overlay->alpha(), 1) << "faded in by now";
    EXPECT_FALSE(closeUp->blurOverlay()) << "nothing covers the close-up";

    clickClose(*closeUp);
    fw.run(1500);
    EXPECT_FALSE(hall->blurOverlay());
    EXPECT_FALSE(overlay->parent()) << "faded out and taken away";

    // The next covering takes a fresh picture.
    open("pfBox");
    auto again = hall->blurOverlay();
    ASSERT_TRUE(again);
    // The old overlay is still held by the local pointer, so its address cannot be reused and the
    // comparison really proves a new object.
    EXPECT_NE(again, overlay);
    EXPECT_TRUE(again->parent());
}

// Holds the device as a base class instead of a member. Bases are constructed in the order they
// are listed and before any member, so the device exists before PuzzleFrameTest's constructor
// starts the game, and it is destroyed after it.
struct HeardDevice {
    test::SilentDevice device{true};
};

// HeardDevice must stay first in the list of bases; listed second, it would open the device after
// the game had already started.
class PuzzleFrameSoundTest : public HeardDevice, public PuzzleFrameTest {
protected:
    PuzzleFrameSoundTest() {
        auto& mixer = sdk::managers::SoundMgr::GetInstance();
        mixer.SetSoundType(puzzleAdventure::sound::PlayersMgr::GAME_SOUND_TYPE,
                           std::make_shared<sdk::managers::data::SoundType>());
        // Stands in for the sound library: each requested name is noted and answered with silence.
        // The silence is long enough that a sound begun at opening is still held when open()
        // returns.
        mixer.setLibrarySoundSource([this](const std::string& name) -> std::shared_ptr<const platform::SoundData> {
            asked.push_back(name);
            return test::silence(5000);
        });
    }
    // Looks through everything requested since the source was set, so it is the right test that a
    // sound was not played: a short one that had already ended would escape held().
    bool asks(const std::string& name) const { return std::find(asked.begin(), asked.end(), name) != asked.end(); }
    // Tells what the mixer holds at this moment, and so can prove that a sound is still playing,
    // which the list of requested names cannot.
    static bool held(const std::string& name) {
        for (const auto& sound : sdk::managers::SoundMgr::GetInstance().heldSounds())
            if (sound && sound->soundName() == name) return true;
        return false;
    }
    std::vector<std::string> asked;
};

TEST_F(PuzzleFrameSoundTest, theFrameOpensWithItsSoundAndItsCloseButtonClicksWithoutAClosingSound) {
    auto closeUp = open("pfBox");
    ASSERT_TRUE(closeUp && closeUp->isOpen());
    EXPECT_TRUE(held("frame_open")) << "playing while the close-up shows";
    EXPECT_FALSE(asks("button_mouse_click"));

    clickClose(*closeUp);
    EXPECT_TRUE(held("button_mouse_click"));
    fw.run(1500);
    EXPECT_FALSE(isOpen("pfBox"));
    EXPECT_FALSE(asks("frame_close")) << "closing itself plays nothing";
}

TEST_F(PuzzleFrameTest, aTeleportedCloseUpHasNoMaskKeepsItsBackInThePictureAndDropsTheEffectAtClosing) {
    auto closeUp = open("pfBeam");
    ASSERT_TRUE(closeUp && closeUp->isOpen());
    EXPECT_TRUE(closeUp->showsTeleportAnimation());
    EXPECT_FALSE(closeUp->getMask());
    EXPECT_TRUE(closeUp->getFrame() && closeUp->getBtnClose());
    auto picture = closeUp->getView()->getLocationMov();
    EXPECT_EQ(closeUp->getItem("back")->content()->parent(), picture.get());
    EXPECT_FALSE(closeUp->getBtnBack2());
    auto teleport = closeUp->getTeleport();
    ASSERT_TRUE(teleport);
    // The local pointer keeps the effect alive, so its state can still be read after the close-up
    // has let go of it.
    EXPECT_EQ(teleport->getState(), Teleport::STATE_ANIMATED) << "started once the view has shown";
    fw.run(100);
    EXPECT_FALSE(picture->filters().empty()) << "the ripple runs";

    clickClose(*closeUp);
    // No time runs between the click and these checks: the effect must end at the click itself,
    // not when the closing transition is over.
    EXPECT_EQ(teleport->getState(), Teleport::STATE_DESTROYED);
    EXPECT_FALSE(closeUp->getTeleport());
    EXPECT_TRUE(picture->filters().empty());
    fw.run(1500);
    EXPECT_FALSE(isOpen("pfBeam"));
}

TEST_F(PuzzleFrameTest, disablingAllItemsTakesBackAndCloseAlongAndEnablingRestoresExactlyThose) {
    auto closeUp = open("pfBox");
    ASSERT_TRUE(closeUp);
    auto lid = closeUp->getItem("lid"), gem = closeUp->getItem("gem"), back = closeUp->getItem("back");
    // Disabled beforehand so that the later enabling has something to leave alone. Enabling must
    // bring back just what the disabling took: gem, back and the close button were on and return,
    // lid was off and stays off.
    lid->setEnabled(false);

    closeUp->enableAllItems(false);
    EXPECT_FALSE(back->getEnabled());
    EXPECT_FALSE(closeUp->getBtnClose()->enabled());
    EXPECT_FALSE(gem->getEnabled());

    closeUp->enableAllItems(true);
    EXPECT_TRUE(back->getEnabled());
    EXPECT_TRUE(closeUp->getBtnClose()->enabled());
    EXPECT_TRUE(gem->getEnabled());
    EXPECT_FALSE(lid->getEnabled()) << "it was disabled before, and stays so";
}

TEST_F(PuzzleFrameTest, aNotNecessaryItemBubbleGoesWithTheFirstCloseClickAndOtherBubblesHoldTheCloseUp) {
    // The two events differ in messageItemName, which decides how a close click is treated;
    // eventItemName is the key that showMessage() is given below. The ids play no part in the
    // calls.
    sdk::managers::DataMgr::GetInstance().SetData(TutorialMgr::EVENTS_DATA, sdk::data::Xml::parse(R"(<events>
        <manualEvent><item eventId="1" eventItemName="onLid" messageItemName="lid"/></manualEvent>
        <manualEvent><item eventId="2" eventItemName="any" messageItemName="notNecessaryItem"/></manualEvent>
      </events>)"));
    TutorialMgr::Services services;
    services.save = [this] { return record; };
    services.gameContent = layer;
    auto& tutorial = TutorialMgr::create(services);
    tutorial.setBaseMovie(layer);
    auto closeUp = open("pfBox");
    ASSERT_TRUE(closeUp);

    ASSERT_TRUE(tutorial.showMessage(TutorialMgr::EVENT_MANUAL_EVENT, "onLid"));
    clickClose(*closeUp);
    fw.run(500);
    EXPECT_TRUE(isOpen("pfBox"));
    EXPECT_TRUE(tutorial.messageShown()) << "the bubble swallows the click";
    // The click left this bubble standing, so the test takes it down itself before showing the
    // other one.
    tutorial.hideMessage();

    ASSERT_TRUE(tutorial.showMessage(TutorialMgr::EVENT_MANUAL_EVENT, "any"));
    clickClose(*closeUp);
    fw.run(500);
    EXPECT_FALSE(tutorial.messageShown());
    EXPECT_TRUE(isOpen("pfBox")) << "the first click only ends the bubble";
    clickClose(*closeUp);
    fw.run(1500);
    EXPECT_FALSE(isOpen("pfBox"));
    // The manager was given the fixture's layer and a function that captures the fixture, so it
    // has to end before they do.
    tutorial.destroy();
}

// --- the hint rules ---

void found(const std::string& roomId, const std::string& item) {
    // Sets the found mark in the saved record directly, without a click or a flight to the
    // inventory. A failed ASSERT leaves just this helper, not the calling test, so the test goes
    // on with the mark unset and reports further failures.
    auto location = GameFlowMgr::getInstance().getRoom(roomId);
    auto* taken = dynamic_cast<ItemBase*>(location->getItem(item).get());
    ASSERT_TRUE(taken && taken->getSaveData()) << roomId << "." << item;
    taken->getSaveData()->setFound(true);
}
// Moves an item to a state by its label, past whatever activator the state waits for: the
// cable-car door reaches "final" without the handle being used. The check at the end catches a
// misspelt label or a refused move, which would otherwise let a case test the wrong state.
void putInto(const std::string& roomId, const std::string& item, const std::string& to) {
    auto stated = std::dynamic_pointer_cast<StatedItem>(GameFlowMgr::getInstance().getRoom(roomId)->getItem(item));
    ASSERT_TRUE(stated) << roomId << "." << item;
    stated->activateNextState(stated->getStateNumByName(to));
    ASSERT_EQ(stated->getCurrentLabelName(), to);
}

TEST_F(PuzzleFrameTest, eachHintRuleDecidesInItsOwnStatesAndLeavesTheRestToTheItemsOfTheCloseUp) {
    // YES and NO mean that the close-up's own rule decides. BASE means that it passes the question
    // on, and then the answer is whatever the items give.
    enum Answer { YES, NO, BASE };
    struct Case {
        const char* what;
        const char* id;
        // Run after the restart, not while the table is built, because the rooms it changes do not
        // exist in their final form before then.
        std::function<void()> set;
        Answer answer;
    };
    // For each of the six classes there is a case in which its rule decides and one in which it
    // does not. Neighbouring cases mostly differ by a single fact, so a failure points at the
    // condition that was lost.
    const std::vector<Case> cases = {
        {"the car door, lever down and the scene's final item 1 found", "pfCarDoor",
         [] { found("hoCablewayCar", "ITEM=FINAL_ITEM_1"); }, YES},
        {"the car door before the scene's final item 1", "pfCarDoor", [] {}, BASE},
        {"the car door with the lever through", "pfCarDoor",
         [] {
             found("hoCablewayCar", "ITEM=FINAL_ITEM_1");
             putInto("pfCarDoor", "up", "final");
         },
         BASE},
        {"the old chest once the form is taken, although the chest is still shut", "pfOldChest",
         [] { found("pfOldChest", "nexusForm"); }, NO},
        {"the old chest before", "pfOldChest", [] {}, BASE},
        {"the gems: crown part taken, string pulled", "pfGems",
         [] {
             found("pfGems", "crownPart");
             putInto("pfGems", "stringContainer", "act_1");
         },
         NO},
        {"the gems: crown part taken, string still in place", "pfGems", [] { found("pfGems", "crownPart"); }, BASE},
        {"the painting things once the shelf is solved, with nothing of their own left", "pfPaintingStuff",
         [] {
             // With both items taken the close-up has nothing left, so a plain answer would be no.
             // The case after the next repeats this state without the shelf and expects that plain
             // answer.
             found("pfPaintingStuff", "blackPaint");
             found("pfPaintingStuff", "clip");
             auto* shelf = dynamic_cast<puzzleAdventure::data::MinigameData*>(
                 GameFlowMgr::getInstance().getRoom("pfShelf")->getSaveData());
             ASSERT_TRUE(shelf);
             shelf->setSolved(true);
         },
         YES},
        {"the painting things before the shelf", "pfPaintingStuff",
         [] {
             found("pfPaintingStuff", "blackPaint");
             found("pfPaintingStuff", "clip");
         },
         BASE},
        {"the trench with bullets and tweezers taken", "pfTrench",
         [] {
             found("pfTrench", "bullets");
             found("pfTrench", "tweezers");
         },
         NO},
        {"the trench with only the bullets", "pfTrench", [] { found("pfTrench", "bullets"); }, BASE},
        {"the cable-car door open, its way enabled, the porch's final item 0 not found", "pfCableCarDoor",
         [] {
             putInto("pfCableCarDoor", "cableCarDoorContainer", "final");
             GameFlowMgr::getInstance().getRoom("pfCableCarDoor")->getItem("toPorchHO")->setEnabled(true);
         },
         YES},
        {"the cable-car door open but its way disabled", "pfCableCarDoor",
         [] {
             // Disabling follows the move to "final", since that state's action enables the same
             // button and could undo an earlier call.
             putInto("pfCableCarDoor", "cableCarDoorContainer", "final");
             GameFlowMgr::getInstance().getRoom("pfCableCarDoor")->getItem("toPorchHO")->setEnabled(false);
         },
         BASE},
        {"the cable-car door once the porch's final item 0 is found", "pfCableCarDoor",
         [] {
             putInto("pfCableCarDoor", "cableCarDoorContainer", "final");
             GameFlowMgr::getInstance().getRoom("pfCableCarDoor")->getItem("toPorchHO")->setEnabled(true);
             // Everything before this line equals the YES case; the found item alone takes the
             // decision away from the rule.
             found("hoPorch", "ITEM=FINAL_ITEM_0");
         },
         BASE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case from a fresh profile: what one case changes is saved as its game ends.
        if (GameFlowMgr::exists()) GameFlowMgr::getInstance().destroy();
        // Removed after destroy(), because the ending game writes its profile. In the other order
        // the last case's found marks and states would come back.
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
        c.set();
        // The room is fetched, not opened: the rules must answer for a close-up that is closed.
        auto closeUp = std::dynamic_pointer_cast<PuzzleFrameBase>(room(c.id));
        ASSERT_TRUE(closeUp);
        // The qualified name skips the override and asks the base class about the same state. For
        // YES and NO the two answers must differ, as with the car door: true from the rule, false
        // from the base. A BASE case only demands equality, so it does not say which answer that
        // is.
        const bool base = closeUp->PuzzleFrameBase::canDoAnything();
        if (c.answer == BASE) {
            EXPECT_EQ(closeUp->canDoAnything(), base);
        } else {
            EXPECT_EQ(closeUp->canDoAnything(), c.answer == YES);
            EXPECT_NE(base, c.answer == YES) << "a case the items alone would answer otherwise";
        }
    }
}

TEST_F(PuzzleFrameTest, thePorchFinishesTheCableCarDoorWhileItIsClosed) {
    auto door =
        std::dynamic_pointer_cast<puzzleAdventure::puzzleframes::unique::CableCarDoorPF>(room("pfCableCarDoor"));
    ASSERT_TRUE(door && !door->isOpen());
    int changes = 0;
    auto heard =
        door->listen(PuzzleFrameBase::AVAILABILITY_CHANGED, *door, [&changes](platform::Event&) { ++changes; });
    // Called without opening the close-up first. One call has to record the win, move the cache to
    // "final" and announce the change; the second finds it solved and announces nothing.
    door->closePF();
    EXPECT_TRUE(door->isSolved());
    EXPECT_EQ(std::dynamic_pointer_cast<StatedItem>(door->getItem("cache"))->getCurrentLabelName(), "final");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(door->isAvailable(100)) << "its button no longer leads to work";
    door->closePF();
    EXPECT_EQ(changes, 1) << "the win is recorded once";
    EXPECT_FALSE(isOpen("pfCableCarDoor"));
}

TEST_F(PuzzleFrameTest, aCloseUpFileWithoutTheItemsItsCodeNamesIsLoggedAndStillOpensAnswersAndCloses) {
    auto bare = std::dynamic_pointer_cast<puzzleAdventure::puzzleframes::unique::CableCarDoorPF>(room("pfBare"));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->canDoAnything(), bare->PuzzleFrameBase::canDoAnything()) << "no item to read: the base answers";
    // The call finds no cache to move, logs that and still records the win, so progress does not
    // hang on the items file being complete.
    bare->closePF();
    EXPECT_TRUE(fw.log.contains("has no stated item \"cache\""));
    EXPECT_TRUE(bare->isSolved()) << "the win is kept without the item";

    open("pfBare");
    EXPECT_TRUE(isOpen("pfBare"));
    EXPECT_TRUE(fw.log.contains("its file has no item \"back\""));
    EXPECT_TRUE(bare->getMask() && bare->getFrame());
    EXPECT_FALSE(bare->getBtnBack2());
    clickClose(*bare);
    fw.run(1500);
    EXPECT_FALSE(isOpen("pfBare"));
}

TEST_F(PuzzleFrameTest, aSavedStateOutsideTheItemsStatesIsClampedBeforeARuleReadsIt) {
    struct Case {
        double saved;
        bool answer;  // the gems' rule, with the crown part taken
    };
    // With the crown part taken, 99 reads as "final", the string is pulled and the rule says NO.
    // Both -7 and 1e12 read as "initial", where the question goes to the items, which still have
    // work. 1e12 lies beyond a 32-bit integer, so it also covers values that cannot simply be
    // converted.
    for (const Case& c : {Case{99, false}, Case{-7, true}, Case{1e12, true}}) {
        SCOPED_TRACE(c.saved);
        restart();
        found("pfGems", "crownPart");
        auto gems = room("pfGems");
        auto* record = dynamic_cast<puzzleAdventure::data::StatedItemData*>(
            dynamic_cast<ItemBase&>(*gems->getItem("stringContainer")).getSaveData());
        ASSERT_TRUE(record);
        // Writes the raw number into the record, as a loaded save could hold it, without going
        // through the item's own state change.
        record->setState(c.saved);
        // Past the last state reads as the last; below the first, or beyond reason, as the first.
        EXPECT_EQ(gems->canDoAnything(), c.answer);
    }
}

// --- the teleport effect on its own ---

class TeleportTest : public ::testing::Test, public test::RoomsGame {
protected:
    // No rooms are started here. The effect gets its library and a sprite of 200 by 100 pixels on
    // the layer, which is all it works on.
    TeleportTest() {
        std::filesystem::copy_file(std::string(HOPA_SAMPLE_CONTENT) + "/effects.zip", dir / "effects.zip");
        sdk::managers::LibraryMgr::GetInstance().Load(platform::record({{"name", "effects"}, {"url", "effects.zip"}}));
        fw.run(50);
        auto shape = std::make_shared<platform::Shape>();
        shape->graphics().beginFill(0x336699, 1);
        shape->graphics().drawRect(0, 0, 200, 100);
        shape->graphics().endFill();
        picture->addChild(shape);
        layer->addChild(picture);
    }
    std::shared_ptr<platform::Sprite> picture = std::make_shared<platform::Sprite>();
};

TEST_F(TeleportTest, theCopyIsGoneAfterItsFadeEvenWhilePausedAndTheRippleFollowsEveryTick) {
    auto teleport = std::make_shared<Teleport>(picture);
    teleport->start();
    EXPECT_EQ(teleport->getState(), Teleport::STATE_NON_INITIALIZED) << "nothing before init";
    // The area lies inside the picture, so its numbers can be traced: its x of 20 places the frame
    // shape and the map, its width of 120 becomes the map's width.
    teleport->init(platform::Rectangle{20, 10, 120, 60});
    ASSERT_EQ(teleport->getState(), Teleport::STATE_INITIALIZED);
    auto copy = teleport->getCopy();
    ASSERT_TRUE(copy && teleport->getFrameShape());
    EXPECT_EQ(copy->parent(), picture.get());
    EXPECT_EQ(indexIn(*copy), picture->numChildren() - 1) << "on top of the picture";
    EXPECT_DOUBLE_EQ(teleport->getFrameShape()->x(), 20);
    ASSERT_TRUE(teleport->getFilter());
    EXPECT_EQ(teleport->getMapBitmap()->width(), 120);
    EXPECT_DOUBLE_EQ(teleport->getFilter()->mapPoint.x, 20);
    EXPECT_DOUBLE_EQ(teleport->getFilter()->scaleX, 35);
    EXPECT_EQ(teleport->getFilter()->componentY, platform::DisplacementMapFilter::Channel::Blue);

    teleport->start();
    // The fade has to run in paused time. The copy is still there after 300 ms and gone after 550
    // ms, and no time passes once the pause is lifted, so the paused ticks must have finished it.
    pauseGame(true);
    fw.run(300);
    EXPECT_TRUE(teleport->getCopy()) << "still fading";
    EXPECT_EQ(picture->filters().size(), 1u);
    fw.run(250);
    pauseGame(false);
    EXPECT_FALSE(teleport->getCopy());
    EXPECT_FALSE(copy->parent());

    teleport->destroy();
    EXPECT_TRUE(picture->filters().empty());
    EXPECT_FALSE(teleport->getFrameShape());
    // A second destroy() must be harmless: the effect stays in its final state.
    teleport->destroy();
    EXPECT_EQ(teleport->getState(), Teleport::STATE_DESTROYED);
}

TEST_F(TeleportTest, destroyDuringTheFadeRemovesTheCopyAtOnceAndWithoutAnAreaTheMapCoversThePicture) {
    auto teleport = std::make_shared<Teleport>(picture);
    // Measured before init(), since the effect adds clips of its own to the picture and these
    // could widen it. Rounded up because a bitmap has whole pixels; here the width is 200.
    const int width = static_cast<int>(std::ceil(picture->width()));
    teleport->init(platform::Value());
    ASSERT_TRUE(teleport->getFilter());
    EXPECT_DOUBLE_EQ(teleport->getFilter()->mapPoint.x, 0);
    EXPECT_EQ(teleport->getMapBitmap()->width(), width) << "the picture as it was before the effect's own clips";
    teleport->start();
    // 100 ms lies within the fade, so the copy still exists when destroy() comes.
    fw.run(100);
    auto copy = teleport->getCopy();
    ASSERT_TRUE(copy);
    teleport->destroy();
    EXPECT_FALSE(copy->parent());
    EXPECT_FALSE(teleport->getCopy());
    // Runs well past the end of the fade: a tick handler left behind would set the filter again in
    // this time.
    fw.run(500);
    EXPECT_TRUE(picture->filters().empty()) << "no tick puts the ripple back";
}

}  // namespace
