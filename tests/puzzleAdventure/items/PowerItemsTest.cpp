/*
 * Plays through the power device and the patients it treats: finding the device grants the powers,
 * a held power lets a patient's treatment start, and the panel button remarks on where the device
 * can be used. The fixture writes the rooms as XML, replaces the patient and the minigame with
 * observable classes, and gathers the hints sent over the global event manager as "loc:msgID"
 * strings. Data, classes and game mode have to be in place before start() builds the rooms. After
 * that, fw.run() moves time on, and the checks read clips, labels, hints and the saved record. The
 * last tests repeat the setup over a silent audio device to count the device's sound loop across
 * rooms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/AudioDevice.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/GetPowerItem.h"
#include "puzzleAdventure/items/UsePowerItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationPresentation.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "puzzleAdventure/tools/LabeledMovieLogic.h"
#include "sdk/core/ClassRegistry.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/support/Packages.h"
#include "sdk/ui/controls/ButtonBase.h"

using puzzleAdventure::data::HintData;
using puzzleAdventure::gamePanel::TutorialMgr;
using puzzleAdventure::items::GetPowerItem;
using puzzleAdventure::items::ItemBase;
using puzzleAdventure::locations::GameFlowMgr;

namespace {

// A patient that keeps what it would sound and which labels it starts. Automatic states pass
// quickly, so the list of played labels shows a state that is no longer the current one by the
// time a test looks.
class Patient : public puzzleAdventure::items::UsePowerItem {
public:
    std::vector<std::string> sounds;
    /// The labels started, in order.
    std::vector<std::string> played;

protected:
    void playGameSound(const std::string& soundId) override { sounds.push_back(soundId); }
    void onLabelActivated(platform::Event& event) override {
        // Noted before the base class acts, so the list stays in order even if that call starts a
        // further label.
        played.push_back(getCurrentLabelName());
        UsePowerItem::onLabelActivated(event);
    }
};

// A treatment minigame whose result a test decides.
class Treatment : public puzzleAdventure::locations::LocationBase {
public:
    // Static because the registry makes the room itself, and a test must be able to set the result
    // before any instance exists. The value outlives a test, so the fixture's constructor sets it
    // back to false.
    static inline bool solved = false;
    bool isGameCompleted() const override { return solved; }
};

// Drawn for 1280 x 800: the device shows at (100, 100) of the stage, the patients at (300, 100)
// and (500, 100). A patient's states: "initial" 1, "act_1" 2-3, "act_2" 4-5, "act_3" 6-7, "final" 8.
constexpr const char* kWard = R"(<package name="ward" root="wardScene">
    <shape class="Box"><rect x="0" y="0" width="40" height="40" fill="#ff0000"/></shape>
    <clip class="Plain"><child symbol="Box"/></clip>
    <clip class="Body" frames="8">
      <label name="initial" frame="1"/><label name="act_1" frame="2"/><label name="act_2" frame="4"/>
      <label name="act_3" frame="6"/><label name="final" frame="8"/>
      <child symbol="Box"/><child symbol="Plain" name="powerEffect"/>
      <action frame="1" do="stop"/><action frame="3" do="stop"/><action frame="5" do="stop"/>
      <action frame="7" do="stop"/><action frame="8" do="stop"/>
    </clip>
    <clip class="Room">
      <child symbol="Plain" name="brain" x="228" y="132"/>
      <child symbol="Body" name="tycoon" x="428" y="132"/>
      <child symbol="Body" name="actress" x="628" y="132"/>
    </clip>
    <clip class="wardScene"><child symbol="Room" name="room"/></clip>
  </package>)";

// The states by index: 0 waits for power1, then 1, 2 and 3 run on by themselves, and nextState="0"
// on act_3 leads back to "initial" instead of on to "final". The messages give state "initial" the
// remarks e1 for an empty hand and w1 for a wrong tool.
const std::string kStates = R"(<state label="initial" nextStateActivator="power1"/>
    <state label="act_1" executeAutomatical="true"/><state label="act_2" executeAutomatical="true"/>
    <state label="act_3" executeAutomatical="true" nextState="0"/><state label="final"/>
    <messages><state name="initial"><emptyClick messages="e1"/><wrongItem messages="w1"/></state></messages>)";

// Base for the tests of the device and the patients. The constructor leaves the game ready but not
// started, so a test can still change the mode, the tutorial or the room list before it calls
// start().
class PowerItemsTest : public ::testing::Test, public test::RoomsGame {
protected:
    PowerItemsTest() {
        auto& classes = sdk::core::ClassRegistry::instance();
        classes.add("test.Patient", [] { return std::make_shared<Patient>(); });
        classes.add("test.Treatment", [] { return std::make_shared<Treatment>(); });
        Treatment::solved = false;
        // The mode lives in a singleton, so it is set for each test; otherwise the hardcore test
        // would leave its mode to the tests that run after it.
        puzzleAdventure::tools::GameModeMgr::instance().setMode(puzzleAdventure::tools::GameModeMgr::GAME_MODE_CASUAL);
        dir.write("ward/package.xml", kWard);
        dir.write("mgTreat/package.xml", test::scenePackage("mgTreat", {}));
        put("inventory", R"(<inventory><tools><item name="key"/></tools></inventory>)");
        put("gameConfig", R"(<rooms default="ward">
            <room id="ward" swfPath="ward" class="puzzleAdventure.locations.LocationBase"/>
            <room id="tycoonsWard" swfPath="mgTreat" class="puzzleAdventure.locations.LocationBase"/>
            <room id="tycoonsMind" swfPath="mgTreat" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgTreat" swfPath="mgTreat" class="test.Treatment"/>
          </rooms>)");
        // The two patients share their states and differ in the treatment. The tycoon has approach
        // coordinates, the room position the zoom must end on, and plays in place; the actress has
        // a target and sends the player to the minigame mgTreat.
        put("ward", R"(<items><i><item name="brain" class="puzzleAdventure.items.GetPowerItem"/>
            <item name="tycoon" class="test.Patient"><approx coords="-600;-300"/>)" +
                        kStates + R"(</item>
            <item name="actress" class="test.Patient"><target>mgTreat</target>)" +
                        kStates + "</item></i></items>");
        put("mgTreat", "<items/>");
        put("tycoonsWard", "<items/>");
        put("tycoonsMind", "<items/>");
        hints_ = sdk::managers::GlobalEventMgr::GetInstance().listen(
            HintData::SHOW_HINT, owner_, [this](platform::Event& e) {
                // Events without an EventTrans, or whose data does not make a HintData, are passed
                // over, so the list holds remarks alone.
                if (auto* t = e.as<sdk::events::EventTrans>())
                    if (auto h = HintData::from(t->data())) heard.push_back(h->loc + ":" + h->msgID);
            });
        // The panel comes first, since the power button belongs to it.
        withPanel();
        withPowerButton();
    }
    // The source is static and would outlast the test. Clearing it here also covers a test that
    // stops at a failed assertion before its own reset.
    ~PowerItemsTest() override { ItemBase::setMouseItemSource(nullptr); }

    template <class T>
    static std::shared_ptr<T> item(const std::string& name) {
        return std::dynamic_pointer_cast<T>(room("ward")->getItem(name));
    }
    std::vector<std::string> powers() const {
        std::vector<std::string> out;
        // Held in a named local because the loop walks a list reached through it; a temporary in
        // the range expression could be gone before the first pass.
        const platform::Value held = record->getPowers();
        for (const auto& p : held.list()->items()) out.push_back(p.asString());
        return out;
    }
    // The panel's own picture of the device, which sits inside "hidingContent" and is not a direct
    // child of the panel. It is a different clip from the one found in the ward.
    std::shared_ptr<platform::DisplayObject> powerClip() const {
        auto hiding = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            panel->content()->getChildByName("hidingContent"));
        return hiding->getChildByName("power");
    }

    /// The tutorial's bubbles: manual events that any click ends ("anyClick"), that ask for the
    /// device button ("onPower") or for a door ("onDoor"), and the found device's "showMap".
    void withTutorial() {
        // The archive is copied beside the test's other data, where the relative url of the load
        // below finds it. The frames run afterwards give the load time to finish before a bubble
        // is asked for.
        std::filesystem::copy_file(HOPA_SAMPLE_CONTENT "/tutorial.zip", dir / "tutorial.zip");
        sdk::managers::LibraryMgr::GetInstance().Load(
            platform::record({{"name", "tutorial"}, {"url", "tutorial.zip"}}));
        fw.run(50);
        // messageItemName decides what ends a bubble: "power" waits for the device button, "door"
        // for something this panel test never presses, and "notNecessaryItem" lets any click do.
        // The tests pick a bubble by its eventItemName.
        put(TutorialMgr::EVENTS_DATA, R"(<events><manualEvent>
            <item eventId="1" eventItemName="anyClick" bubbleMovieName="mc_tutorial_07"
                  messageItemName="notNecessaryItem" messageStringId="anyClick"/>
            <item eventId="2" eventItemName="onPower" bubbleMovieName="mc_tutorial_07" messageItemName="power"
                  messageStringId="onPower"/>
            <item eventId="3" eventItemName="onDoor" bubbleMovieName="mc_tutorial_07" messageItemName="door"
                  messageStringId="onDoor"/>
            <item eventId="4" eventItemName="showMap" bubbleMovieName="mc_tutorial_07"
                  messageItemName="notNecessaryItem" messageStringId="map"/>
          </manualEvent></events>)");
        put(TutorialMgr::STRINGS_DATA, "<tutorialString/>");
    }

    // Declared ahead of the listener handle. Members are destroyed in reverse order, so the
    // listening ends while this list, which the callback writes to, still exists.
    std::vector<std::string> heard;
    platform::EventDispatcher owner_;
    platform::ListenerHandle hints_;
};

using V = std::vector<std::string>;

}  // namespace

// The device leaves the scene for the panel and flies to its place in 20 steps, growing by the
// table, then grants its own name and the five powers once each, without an inventory item.
TEST_F(PowerItemsTest, theDeviceFliesToItsPlaceGrowingAndGivesEachPowerOnce) {
    start();
    EXPECT_FALSE(powerClip()->visible()) << "a new profile has no device";
    auto brain = item<GetPowerItem>("brain");
    // Drops the remarks sent while the room opened, so that the comparison at the end sees those
    // of the device alone.
    heard.clear();
    // The package places the device at (228, 132), which the stage shows at (100, 100), an offset
    // of (128, 32). A tap at (120, 120) therefore meets the middle of its 40 by 40 box.
    EXPECT_EQ(tap(120, 120, "ward"), "brain");
    auto clip = brain->content();
    EXPECT_EQ(clip->parent(), panel->content().get()) << "flies in the panel's coordinates";
    // Read after the clip has moved to the panel and before a frame has run, so it is the flight's
    // starting point in the panel's coordinates.
    const double startX = clip->x();
    std::vector<double> scales;
    platform::Point last{};
    // Advances in small slices and notes a scale only when the clip has moved, which gives one
    // entry for each flight step however many slices a step takes. The limit of 30 lies above the
    // expected 20, so a flight with too many steps shows up as a longer list instead of being cut
    // to fit.
    for (int i = 0; i < 200 && scales.size() < 30; ++i) {
        fw.run(10);
        if (scales.empty() || clip->x() != last.x || clip->y() != last.y) {
            scales.push_back(clip->scaleX());
            last = {clip->x(), clip->y()};
            EXPECT_DOUBLE_EQ(clip->scaleY(), clip->scaleX());
        }
    }
    // The scale grows by 0.1 on every second step up to 1.8 and then holds. The comparison is
    // exact: a scale summed up in doubles would fail, as 1.1 + 0.1 gives 1.2000000000000002 and
    // not 1.2.
    EXPECT_EQ(scales, (std::vector<double>{1,   1,   1.1, 1.1, 1.2, 1.2, 1.3, 1.3, 1.4, 1.4,
                                           1.5, 1.5, 1.6, 1.6, 1.7, 1.7, 1.8, 1.8, 1.8, 1.8}));
    // The device's place in the panel is (1161, 473); the parabola's 20 points stop one step
    // short of it.
    const double step = (1161 - startX) / 20;
    // The start counts as point 0, so the last of the 20 is point 19. From a start of 161 the step
    // would be (1161 - 161) / 20 = 50 and the last point 161 + 19 * 50 = 1111, which is 1161 - 50.
    EXPECT_NEAR(last.x, 1161 - step, 0.01);
    EXPECT_LT(last.y, 473);
    // The finding is completed after the flight, so the record is read only once more time has
    // passed.
    fw.run(500);
    EXPECT_TRUE(brain->isFound());
    EXPECT_EQ(powers(), (V{"brain", "power1", "power2", "power3", "power4", "power5"}));
    EXPECT_TRUE(powerClip()->visible());
    EXPECT_EQ(heard, (V{"power:brain"}));
    EXPECT_TRUE(panel->getMapButton()->visible());
    EXPECT_EQ(record->getInventoryData()->getItems().size(), 0u) << "no inventory item";
}

// The found device offers the tutorial its "showMap" event, unless the tutorial is off.
TEST_F(PowerItemsTest, theFoundDeviceOffersTheTutorialItsMapEvent) {
    withTutorial();
    // The enabled round shows that the event does arrive, which gives the silent round its
    // meaning.
    for (const bool enabled : {true, false}) {
        // Each round from a new profile, with the device still to find.
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        start();
        // Fetched after start() in each round, because destroy() at the end of the round takes the
        // game down and the next start() sets it up again.
        auto& tutorial = TutorialMgr::getInstance();
        ASSERT_TRUE(tutorial.enabled);
        tutorial.enabled = enabled;
        tap(120, 120, "ward");
        fw.run(1500);
        ASSERT_TRUE(item<GetPowerItem>("brain")->isFound());
        // The bubble must be up and must also be the map one; some other bubble would not count as
        // the device's event.
        EXPECT_EQ(tutorial.messageShown() && tutorial.messageID("map"), enabled) << enabled;
        tutorial.hideMessage();
        // Ends the round's game so that the next start() reads the profile afresh, after its
        // stored data has been removed.
        GameFlowMgr::getInstance().destroy();
    }
}

TEST_F(PowerItemsTest, withoutThePowerAPatientClicksLockedAndSaysNoPower) {
    start();
    auto tycoon = item<Patient>("tycoon");
    heard.clear();
    // The tycoon shows at (300, 100), so this point is the middle of his box. The hand is empty,
    // which with the power would start the treatment.
    tap(320, 120, "ward");
    EXPECT_EQ(tycoon->sounds, (V{"click_on_locked_object"}));
    // The data does hold an empty-click remark, e1, for this state. The list must contain only
    // noPower, so the missing power is answered in its place and not in addition.
    EXPECT_EQ(heard, (V{"power:noPower"})) << "no empty-click remark";
    EXPECT_EQ(tycoon->getCurrentLabelName(), "initial");
}

// With the power a wrong tool gives its remark without the locked sound; an empty hand starts
// the treatment, which zooms the room on the patient and goes back to the start.
TEST_F(PowerItemsTest, withThePowerTheTreatmentPlaysAndTheSceneZoomsOnThePatient) {
    start();
    record->addPower("power1");
    auto tycoon = item<Patient>("tycoon");
    auto carried = std::make_shared<ItemBase>();
    carried->setName("key");
    // The lambda holds its own share of the item, so the raw pointer it returns stays valid for as
    // long as the source is set.
    ItemBase::setMouseItemSource([carried] { return carried.get(); });
    heard.clear();
    // The argument true stands for a real tap; without it the question is asked quietly and brings
    // no remark.
    tycoon->isCorrectMouseItem(true);
    EXPECT_TRUE(tycoon->sounds.empty());
    // Stops the test when there is no remark, since the next line reads the first entry.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NE(heard[0].find("w1"), std::string::npos);
    // The hand must be empty again before the tap below, or the key would be judged as a wrong
    // tool once more.
    ItemBase::setMouseItemSource(nullptr);

    // The zoom scales and moves the patient's parent, the room clip, so that is the clip to watch;
    // the patient's own scale would not show it.
    auto holder = tycoon->content()->parent();
    tap(320, 120, "ward");
    EXPECT_EQ(tycoon->getCurrentLabelName(), "act_1");
    // Checked right after the tap: the map is closed to the player while the treatment plays.
    EXPECT_FALSE(panel->getMapButton()->enabled());
    double midScale = 0;
    // Follows the automatic states up to act_3 and keeps the first scale above 1 seen during
    // act_2. A zoom that jumped straight to 3 would be caught by the check for a value below 3.
    for (int i = 0; i < 100 && tycoon->getCurrentLabelName() != "act_3"; ++i) {
        fw.run(10);
        if (tycoon->getCurrentLabelName() == "act_2" && midScale == 0 && holder->scaleX() > 1)
            midScale = holder->scaleX();
    }
    fw.run(600);
    EXPECT_GT(midScale, 1);
    EXPECT_LT(midScale, 3) << "a tween, not a jump";
    EXPECT_DOUBLE_EQ(holder->scaleX(), 3);
    EXPECT_DOUBLE_EQ(holder->scaleY(), 3);
    // The end position equals the approach coordinates "-600;-300" in the ward's data.
    EXPECT_DOUBLE_EQ(holder->x(), -600);
    EXPECT_DOUBLE_EQ(holder->y(), -300);
    // Leaves act_3 time to finish; its nextState of 0 then brings the patient back to "initial",
    // where power1 is the activator again.
    fw.run(500);
    EXPECT_EQ(tycoon->getCurrentLabelName(), "initial") << "back at the start for the room's script";
    EXPECT_EQ(tycoon->getCurrentPowerActivator(), "power1");
}

// A patient with a treatment minigame opens it once, and moves on when it closes solved.
TEST_F(PowerItemsTest, aTargetMinigameOpensOnceAndItsSolutionMovesThePatientOn) {
    start();
    record->addPower("power1");
    auto actress = item<Patient>("actress");
    // The middle of the actress's box, which shows at (500, 100).
    tap(520, 120, "ward");
    fw.run(500);
    EXPECT_EQ(GameFlowMgr::getInstance().getActiveRoom()->getId(), "mgTreat");
    // Asks for the treatment again while its minigame is already open. The list of open locations
    // must stay at the ward and the minigame.
    actress->onNoItemUsed();
    EXPECT_EQ(GameFlowMgr::getInstance().getOpenLocations().size(), 2u) << "not opened twice";
    // Set before closing, because the patient looks at the result when the minigame closes.
    Treatment::solved = true;
    room("mgTreat")->closeView();
    // No frames are run in between, so the patient moves on within the closing itself.
    EXPECT_EQ(actress->getCurrentLabelName(), "act_1");
}

// A treatment solved while the ward was closed moves its patient on as the ward opens.
TEST_F(PowerItemsTest, aTreatmentSolvedWhileClosedMovesThePatientOnAtTheOpening) {
    // Set before start(), since the patient checks the result while the ward opens.
    Treatment::solved = true;
    start();
    // Refers into the patient, which the open room keeps alive after the temporary pointer is
    // gone. The played labels are searched because act_1 runs on by itself and need not be the
    // current label any more.
    const auto& treated = item<Patient>("actress")->played;
    EXPECT_NE(std::find(treated.begin(), treated.end(), "act_1"), treated.end());
    // The tycoon has no target minigame, so a solved treatment elsewhere must leave him waiting.
    const auto& waiting = item<Patient>("tycoon")->played;
    EXPECT_EQ(std::find(waiting.begin(), waiting.end(), "act_1"), waiting.end()) << "no treatment of its own";
}

// The device button's remark: none while a patient waits here; in a mind "inMind"; elsewhere
// "wrongPlace" once the tycoon's ward was visited, "beforePlace" until then.
TEST_F(PowerItemsTest, theDeviceButtonsRemarkSaysWhereItCanBeUsed) {
    start();
    record->addPower("power1");
    auto* button = panel->getBtnPower();
    ASSERT_TRUE(button);
    auto tip = std::dynamic_pointer_cast<platform::TextField>(button->button().content()->getChildByName("text"));
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->text(), "GamePanel.powerHint");
    EXPECT_FALSE(tip->visible()) << "until the pointer is over the button";
    // Enters a room, lets the change finish and drops the remarks of the entry, so that the result
    // is what the click alone brought. The click goes straight to the button's hit zone, without a
    // pointer position.
    auto pressed = [&](const std::string& roomId) {
        GameFlowMgr::getInstance().setActiveRoom(roomId);
        fw.run(1000);
        heard.clear();
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        button->button().hitZone()->dispatchEvent(click);
        return heard;
    };
    EXPECT_EQ(pressed("ward"), V{}) << "two patients wait here";
    EXPECT_EQ(pressed("tycoonsMind"), (V{"power:inMind"}));
    // Entering the ward already counts as the visit, so the answer is "wrongPlace" and not
    // "beforePlace".
    EXPECT_EQ(pressed("tycoonsWard"), (V{"power:wrongPlace"})) << "visited now";
}

// A bubble up when the device button is pressed: one that any click ends goes and takes the
// click; one that asks for the button goes and lets it through; any other swallows it.
TEST_F(PowerItemsTest, theDeviceButtonAsksTheTutorialsBubbleFirst) {
    withTutorial();
    start();
    record->addPower("power1");
    // In a mind room with a power held, a click that gets through answers "power:inMind". That
    // remark is the sign by which the rows below tell a passed click from a swallowed one.
    GameFlowMgr::getInstance().setActiveRoom("tycoonsMind");
    fw.run(1000);
    auto& tutorial = TutorialMgr::getInstance();
    // Each row gives the bubble to raise, or null for none, then whether the button's remark is
    // expected and whether the bubble is still up afterwards.
    const struct {
        const char* bubble;
        bool remark;
        bool bubbleStays;
    } cases[] = {{nullptr, true, false}, {"anyClick", false, false}, {"onPower", true, false}, {"onDoor", false, true}};
    for (const auto& c : cases) {
        const std::string what = c.bubble ? c.bubble : "no bubble";
        if (c.bubble) {
            // A bubble that failed to appear would make its row behave like the one without a
            // bubble, so the test stops here.
            ASSERT_TRUE(tutorial.showMessage(TutorialMgr::EVENT_MANUAL_EVENT, c.bubble)) << what;
        }
        heard.clear();
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        panel->getBtnPower()->button().hitZone()->dispatchEvent(click);
        EXPECT_EQ(heard, c.remark ? V{"power:inMind"} : V{}) << what;
        EXPECT_EQ(tutorial.messageShown(), c.bubbleStays) << what;
        // Takes down a bubble that outlived its click, as the onDoor one does, so that it does not
        // carry over.
        tutorial.hideMessage();
    }
}

// The mode is changed before start(), because the glow is already gone once the patients have
// shown their first label at the opening. No tap or frame is needed for it.
TEST_F(PowerItemsTest, inHardcoreThePatientsGlowGoesAfterItsFirstLabel) {
    puzzleAdventure::tools::GameModeMgr::instance().setMode(puzzleAdventure::tools::GameModeMgr::GAME_MODE_HARDCORE);
    start();
    for (const char* patient : {"tycoon", "actress"}) {
        auto effect = item<Patient>(patient)->content()->getChildByName("powerEffect");
        ASSERT_TRUE(effect) << patient;
        EXPECT_FALSE(effect->visible()) << patient;
    }
}

namespace {
// A sound device nobody hears, open before the framework starts, so that sounds are held.
struct SilentDevice {
    // Opens a device that makes no sound, so the sound manager finds a sound card and keeps its
    // playing sounds in a list that can be counted.
    SilentDevice() {
        platform::AudioOptions o;
        o.silentDevice = true;
        platform::AudioDevice::open(o);
    }
    ~SilentDevice() { platform::AudioDevice::close(); }
};

// The order of the bases matters: SilentDevice is built first and destroyed last, so the device is
// open before the game framework starts and closes after it has ended. Swapped, the framework
// would start without a device.
class MindSoundTest : public SilentDevice, public PowerItemsTest {
protected:
    // Counts the held sounds by name, so ambient sounds and clicks do not disturb the number, and
    // a doubled loop shows as 2.
    int deviceLoops() const {
        int n = 0;
        for (const auto& held : sdk::managers::SoundMgr::GetInstance().heldSounds())
            if (held->soundName() == "device_effect") ++n;
        return n;
    }
};
}  // namespace

// From one mind room to the next: the room left behind closes after the new one has started
// its loop, and leaves that loop alone; a room outside the minds ends it.
TEST_F(MindSoundTest, oneDeviceLoopFromMindToMindAndNoneOutside) {
    auto& sounds = sdk::managers::SoundMgr::GetInstance();
    ASSERT_TRUE(sounds.soundCardAvailable());
    sounds.setSoundRoot(HOPA_SAMPLE_CONTENT);
    // Any sound file serves here; what counts is that it is loaded under the name the device loop
    // asks for.
    sounds.Load(platform::record({{"name", "device_effect"}, {"url", "sounds/ambient.ogg"}}));
    fw.run(100);
    // Replaces the fixture's room list before start(), so that the game opens directly in a mind
    // room.
    put("gameConfig", R"(<rooms default="tycoonsMind">
        <room id="tycoonsMind" swfPath="mgTreat" class="puzzleAdventure.locations.LocationBase"/>
        <room id="boysMind" swfPath="mgTreat" class="puzzleAdventure.locations.LocationBase"/>
        <room id="tycoonsWard" swfPath="mgTreat" class="puzzleAdventure.locations.LocationBase"/>
      </rooms>)");
    put("boysMind", "<items/>");
    start();
    // The room is a mind, yet without a power there is no device to hear.
    EXPECT_EQ(deviceLoops(), 0) << "no power yet";
    record->addPower("power1");
    // Opens the new room before closing the old one, the order in which the closing room could
    // wrongly end a loop that now belongs to its successor. Each step gets time to finish before
    // the loops are counted.
    auto leave = [&](const std::string& from, const std::string& to) {
        GameFlowMgr::getInstance().setActiveRoom(to);
        fw.run(1000);
        room(from)->closeView();
        fw.run(1000);
    };
    leave("tycoonsMind", "boysMind");
    EXPECT_EQ(deviceLoops(), 1);
    leave("boysMind", "tycoonsMind");
    EXPECT_EQ(deviceLoops(), 1);
    // Here the room entered is no mind, so the loop has no successor to carry it on and must be
    // gone.
    leave("tycoonsMind", "tycoonsWard");
    EXPECT_EQ(deviceLoops(), 0);
}

// A mind room's first-entry film stops the ambient sound and the device loop with it; the
// film's end gives both back.
TEST_F(MindSoundTest, theDeviceLoopComesBackWithTheAmbientSoundAfterAFilm) {
    auto& sounds = sdk::managers::SoundMgr::GetInstance();
    ASSERT_TRUE(sounds.soundCardAvailable());
    sounds.setSoundRoot(HOPA_SAMPLE_CONTENT);
    sounds.Load(platform::record({{"name", "device_effect"}, {"url", "sounds/ambient.ogg"}}));
    fw.run(100);
    put("gameConfig", R"(<rooms default="tycoonsWard">
        <room id="tycoonsMind" swfPath="mgTreat" class="puzzleAdventure.locations.LocationBase"/>
        <room id="tycoonsWard" swfPath="mgTreat" class="puzzleAdventure.locations.LocationBase"/>
      </rooms>)");
    // Starts outside the minds, so the power is held before the mind room is first entered and the
    // loop begins with that entry.
    start();
    record->addPower("power1");
    GameFlowMgr::getInstance().setActiveRoom("tycoonsMind");
    fw.run(1000);
    // Makes sure a loop is running, as its absence further down would otherwise prove nothing.
    ASSERT_EQ(deviceLoops(), 1);
    auto mind = room("tycoonsMind");
    mind->presentation().stopAmbientSound();  // the film starts
    fw.run(1000);
    EXPECT_EQ(deviceLoops(), 0);
    mind->presentation().playAmbientSound();  // the film has ended
    fw.run(100);
    EXPECT_EQ(deviceLoops(), 1) << "the device sounds again";
    // A repeated call while the loop already sounds must not add a second one.
    mind->presentation().playAmbientSound();
    fw.run(100);
    EXPECT_EQ(deviceLoops(), 1) << "once";
}
