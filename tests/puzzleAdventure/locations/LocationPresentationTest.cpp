/*
 * Runs a small two-room game, the hall and the cellar, and checks what the hall presents as it
 * opens, is covered, closes and opens again: sounds, remark, journal events, back button, particle
 * effects and splash videos. The fixture's constructor writes the packages and room files, and a
 * test that needs other data overwrites them before it calls start(). From there a test moves
 * rooms through GameFlowMgr and lets game time pass with fw.run, in milliseconds. Results come
 * back through the fixture's collectors, `sent` for bus events and `advanced` for requested state
 * changes, or are read straight from the room, the mixer and the fake video player.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/sound/SoundFixtures.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/items/InteractiveItem.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationPresentation.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/sound/PrevMusicData.h"
#include "puzzleAdventure/support/EffectsArt.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/FakeVideoPlayer.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/EffectRain.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "puzzleAdventure/tools/effects/particles/Snowfall.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/managers/data/SoundType.h"

using puzzleAdventure::items::InteractiveItem;
using puzzleAdventure::items::ItemBase;
using puzzleAdventure::locations::GameFlowMgr;
using puzzleAdventure::locations::LocationBase;
using puzzleAdventure::tools::effects::particles::ParticleEffectBase;
using sdk::managers::SoundMgr;
using testSupport::FakeVideoPlayer;

namespace {

// Notes every advance it is asked for, instead of playing it.
class RecordingStated : public puzzleAdventure::items::StatedItem {
public:
    // Static because the class registry makes these items through a factory without arguments, so
    // the fixture has no way to hand its vector to one. Null while no fixture is alive, and a
    // request is then dropped.
    static inline std::vector<std::string>* sink = nullptr;
    // The base is not called, so the item's state does not move on through this method and each
    // entry in the sink stands for one request.
    void activateNextState(int, int) override {
        if (sink) sink->push_back(getName());
    }
};

// The hall's room clip holds a lamp, the hallucination's clip and the sky, but no "back".
constexpr const char* kHallPackage = R"(<package name="hall" root="hallScene">
    <shape class="Box"><rect x="0" y="0" width="40" height="40" fill="#ff0000"/></shape>
    <clip class="Plain"><child symbol="Box"/></clip>
    <clip class="Sky"/>
    <clip class="Room">
      <child symbol="Plain" name="lamp" x="100" y="100"/>
      <child symbol="Plain" name="hallucination" x="300" y="100"/>
      <child symbol="Sky" name="sky"/>
    </clip>
    <clip class="hallScene"><child symbol="Room" name="room"/></clip>
  </package>)";

// Builds the hall's room file around the text of its alwaysShowVisitMsg element, which goes in as
// given, without XML escaping. The other tests rely on the fixed parts: 20 flakes of snow, a rain
// effect on "sky", one sparks effect on the lamp, and a "back" item for which the hall's package
// has no clip.
std::string hallRoomFile(const std::string& alwaysShow) {
    return R"(<items><ambientSound name="BG6"/><alwaysShowVisitMsg>)" + alwaysShow +
           R"(</alwaysShowVisitMsg>
        <effect type="snow"><params numOfFlakes="20" maxScale="0.5"/></effect>
        <items>
          <effect name="sky" type="CEffectRain"><framesRepeat>10</framesRepeat></effect>
          <item name="lamp" class="puzzleAdventure.items.InteractiveItem"><effect type="sparks" coords="1;2;30;4"/></item>
          <item name="hallucination" class="test.RecordingStated"><state label="initial"/><state label="final"/></item>
          <item name="back" class="puzzleAdventure.items.InteractiveItem"/>
        </items></items>)";
}

// The mixer's device is opened before the framework, as the game opens it.
struct HeardDevice {
    // Held in a base rather than as a fixture member: members are constructed after all the bases,
    // which would be too late for the framework.
    test::SilentDevice device{true};
};

// The order of the bases matters. They are constructed from left to right and destroyed in
// reverse, so the sound device is there before RoomsGame is built and outlives it.
class LocationPresentationTest : public ::testing::Test, public HeardDevice, public test::RoomsGame {
protected:
    // Prepares the data without opening a room. A later put or dir.write under the same name
    // replaces what is written here, provided it comes before the game reads it.
    LocationPresentationTest() {
        test::loadEffectsArt(dir, fw);
        dir.write("hall/package.xml", kHallPackage);
        dir.write("cellar/package.xml", R"(<package name="cellar" root="cellarScene">
            <clip class="cellarScene"><child symbol="Room" name="room"/></clip><clip class="Room"/></package>)");
        put("inventory", R"(<inventory><tools/></inventory>)");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="cellar" swfPath="cellar" class="puzzleAdventure.locations.LocationBase"/>
          </rooms>)");
        put("hall", hallRoomFile(""));
        put("cellar", R"(<items><items/></items>)");
        // Music2 stands first, so it is the track a fresh start of the hall's list gives; the
        // resume test saves a position in Music3 to tell the two apart.
        put("musicPlaylists", R"(<root><p id="hall" tracks="Music2,Music3"/></root>)");
        put("bookEvents", R"(<root><locationEntered><location id="hall" pageId="page8,vIntro"/>
            </locationEntered></root>)");
        put("goalsEvents", R"(<root><locationEntered><location id="hall" addedGoalId="g1"/>
            </locationEntered></root>)");
        // A static that outlives the fixture; without the clearing, the name left by an earlier
        // test would still be there when this one starts.
        puzzleAdventure::sound::PrevMusicData::prevMusicName.clear();
        SoundMgr& mixer = SoundMgr::GetInstance();
        for (int type : {2, 3}) mixer.SetSoundType(type, std::make_shared<sdk::managers::data::SoundType>());
        // Answers sounds by name with silence of a known length: 2000 ms for the ambient
        // "hallway", 20000 ms for a name that starts with "Music", and null for the rest. The
        // short ambient length lets a test see the loop come round within a few seconds.
        mixer.setLibrarySoundSource([](const std::string& name) -> std::shared_ptr<const platform::SoundData> {
            if (name == "hallway") return test::silence(2000);
            if (name.rfind("Music", 0) == 0) return test::silence(20000);
            return nullptr;
        });
        auto& bus = sdk::managers::GlobalEventMgr::GetInstance();
        // One listener per event type. The lambda copies the `type` pointer, since the loop
        // variable is gone by the time an event arrives.
        for (const char* type : {puzzleAdventure::locations::LocationPresentation::SHOW_HINT,
                                 puzzleAdventure::locations::LocationPresentation::ADD_BOOK_PAGE,
                                 puzzleAdventure::locations::LocationPresentation::ADD_BOOK_GOAL})
            listeners_.push_back(bus.listen(type, owner_, [this, type](platform::Event& e) {
                // An event that is not an EventTrans still adds an empty value, so the size of the
                // list stays the number of events sent.
                auto* trans = e.as<sdk::events::EventTrans>();
                sent[type].push_back(trans ? trans->data() : platform::Value());
            }));
        // Set before start(), so that requests made from the room's first frames on are recorded.
        RecordingStated::sink = &advanced;
        sdk::core::ClassRegistry::instance().add("test.RecordingStated",
                                                 [] { return std::make_shared<RecordingStated>(); });
    }
    // The sink points at a member of this fixture, and the static outlives it. Resetting it here,
    // before the members are destroyed, keeps a later item from writing into a vector that is
    // gone.
    ~LocationPresentationTest() override { RecordingStated::sink = nullptr; }

    static void gamePause(bool paused) {
        sdk::events::EventTrans e("game_pause", platform::Value(paused));
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(e);
    }
    // Looks the sound up anew on each call and gives null once the mixer no longer holds it, which
    // is how the tests see that a sound has ended. With several of one name it answers the first.
    static SoundMgr::SoundRecord held(const std::string& name) {
        for (const auto& sound : SoundMgr::GetInstance().heldSounds())
            if (sound->soundName() == name) return sound;
        return nullptr;
    }
    // Asks the room each time instead of keeping a pointer; null if the hall has no such item or
    // it is not an ItemBase.
    std::shared_ptr<ItemBase> lamp() { return std::dynamic_pointer_cast<ItemBase>(room("hall")->getItem("lamp")); }
    // The cellar is made active first and the hall closed after, because a change of the active
    // room alone leaves the old one open beneath. On return the hall has had up to 1500 ms of
    // play, which callers must add to their own timing.
    void toCellarAndBack() {
        GameFlowMgr::getInstance().setActiveRoom("cellar");
        room("hall")->closeView();
        fw.run(1000);
        room("cellar")->closeView();
        GameFlowMgr::getInstance().setActiveRoom("hall");
        fw.run(1500);
    }

    // Keyed by event type; the values are in order of arrival. Reading a type that never came
    // creates an empty list, so size checks work for it too.
    std::map<std::string, std::vector<platform::Value>> sent;
    std::vector<std::string> advanced;
    sdk::core::BaseObject owner_;
    // Kept as long as the fixture. Declared last, so the handles are destroyed before the map and
    // vector that the callbacks write into.
    std::vector<platform::ListenerHandle> listeners_;
};

}  // namespace

// Follows one ambient sound through the whole life of the room: start, looping, a repeated
// request, and the fade at the close.
TEST_F(LocationPresentationTest, theAmbientLoopPlaysFromTheOpeningAndFadesOutOverHalfASecondAtTheClose) {
    start();
    auto ambient = held("hallway");
    ASSERT_TRUE(ambient) << "BG6 names the sound \"hallway\"";
    EXPECT_EQ(ambient->loopsTotal(), 0u) << "endless";
    EXPECT_EQ(ambient->soundType(), SoundMgr::GetInstance().GetSoundType(2)) << "a game sound";
    // 5000 ms is two and a half times the 2000 ms sound, so a sound played once or twice would be
    // gone by now.
    fw.run(5000);
    EXPECT_TRUE(held("hallway")) << "still looping after two lengths of the sound";
    // Asking again while the loop runs must not add a second one; the count of held sounds would
    // then be 3.
    room("hall")->presentation().playAmbientSound();
    EXPECT_EQ(SoundMgr::GetInstance().heldSounds().size(), 2u) << "one loop, and the music";
    GameFlowMgr::getInstance().setActiveRoom("cellar");
    room("hall")->closeView();
    ASSERT_TRUE(held("hallway"));
    ASSERT_TRUE(held("hallway")->fadeData());
    EXPECT_EQ(held("hallway")->fadeData()->fadeType, -1);
    EXPECT_EQ(held("hallway")->fadeData()->fadeTime, 500u);
    // 100 ms more than the fade of 500 ms, so the mixer has had time to let the sound go.
    fw.run(600);
    EXPECT_FALSE(held("hallway"));
}

TEST_F(LocationPresentationTest, theSavedTrackResumesAtItsMillisecondWithTheFadeIn) {
    RoomsGame::start();
    auto& music = puzzleAdventure::sound::PlayersMgr::instance().musicPlayer();
    ASSERT_TRUE(music.currentSound());
    EXPECT_EQ(music.currentSound()->soundName(), "Music2") << "a first visit starts the list";
    ASSERT_TRUE(music.currentSound()->fadeData());
    EXPECT_EQ(music.currentSound()->fadeData()->fadeTime, 4500u) << "fading in";
    room("hall")->presentation().specialStopMusik();
    fw.run(2000);
    // The saved track is the second of the list on purpose: if the room started its list over,
    // Music2 would play and the name check would fail.
    room("hall")->getSaveData()->setMusikParam(puzzleAdventure::sound::MusicPosition{"Music3", 7250});
    toCellarAndBack();
    ASSERT_TRUE(music.currentSound());
    EXPECT_EQ(music.currentSound()->soundName(), "Music3");
    // The saved 7250 ms plus the 1500 ms that toCellarAndBack runs after the return gives 8750.
    // The tolerance of 100 ms covers the frames the room needs to open.
    EXPECT_NEAR(music.currentSound()->position(), 7250 + 1500, 100) << "from the saved millisecond";
    ASSERT_TRUE(music.currentSound()->fadeData());
    EXPECT_EQ(music.currentSound()->fadeData()->fadeTime, 4500u) << "with the fade-in";
}

TEST_F(LocationPresentationTest, theHallucinationComesTenSecondsIntoTheFirstVisitNotCountingThePause) {
    start();  // the room opens within its first frames and plays on for a second
    fw.run(5000);
    // About 6 s of play have passed here: one from start() and five from the run above. The 20 s
    // of pause would carry the timer far past 10 s if they counted.
    gamePause(true);
    fw.run(20000);
    EXPECT_TRUE(advanced.empty()) << "the pause does not count";
    gamePause(false);
    fw.run(3000);
    EXPECT_TRUE(advanced.empty()) << "about 9 s of play";
    // Brings the play time to about 10.5 s, just past the wait of the first visit.
    fw.run(1500);
    EXPECT_EQ(advanced, std::vector<std::string>{"hallucination"});
    fw.run(60000);
    EXPECT_EQ(advanced.size(), 1u) << "once an opening";

    // Each later visit draws its own wait of 10 to 30 s, timed here from the way back, which
    // opens the room within its first frames.
    std::set<double> waits;
    // `advanced` is cleared before the trip, so an entry can come from this visit alone. `waited`
    // starts at 1500 because toCellarAndBack has already run that long in the hall, then grows in
    // steps of 100: an advance 12340 ms after the return is noted as 12400. The limit of 40000
    // ends the loop when no advance comes, and the check after it then fails.
    for (int visit = 0; visit < 4; ++visit) {
        SCOPED_TRACE(visit);
        advanced.clear();
        toCellarAndBack();
        double waited = 1500;
        for (; advanced.empty() && waited < 40000; waited += 100) fw.run(100);
        EXPECT_EQ(advanced, std::vector<std::string>{"hallucination"});
        EXPECT_GT(waited, 10000);
        // The extra 200 ms allow for the rounding up to a step of 100 and for the frames in which
        // the room opens.
        EXPECT_LE(waited, 30000 + 200);
        waits.insert(waited);
    }
    // The set keeps equal waits once, so a size of 1 would mean that all four visits waited
    // equally long.
    EXPECT_GT(waits.size(), 1u) << "drawn anew each visit";
}

TEST_F(LocationPresentationTest, aLocationOpenedOverTheRoomHoldsItsHallucinationUntilItCloses) {
    start();
    fw.run(3000);
    // The hall is not closed here, unlike in toCellarAndBack, so the cellar lies over it and the
    // hall's timer is held rather than dropped.
    GameFlowMgr::getInstance().setActiveRoom("cellar");
    fw.run(20000);
    ASSERT_EQ(GameFlowMgr::getInstance().getOpenLocations().size(), 2u) << "the hall stays open beneath";
    EXPECT_TRUE(advanced.empty()) << "held while covered";
    room("cellar")->closeView();
    // The hall had about 4 s of play before it was covered, so this brings it to about 9.5 s, and
    // the next run to about 12 s, past the 10 s of a first visit.
    fw.run(5500);
    EXPECT_TRUE(advanced.empty()) << "the remaining time runs again from the close";
    fw.run(2500);
    EXPECT_EQ(advanced, std::vector<std::string>{"hallucination"});
}

TEST_F(LocationPresentationTest, aBackButtonAppearsAtItsPlaceWhenTheRoomClipHasNone) {
    // The cellar draws its own way back: it keeps it.
    dir.write("cellar/package.xml", R"(<package name="cellar" root="cellarScene">
        <shape class="Box"><rect x="0" y="0" width="40" height="40" fill="#ff0000"/></shape>
        <clip class="Back"><child symbol="Box"/></clip>
        <clip class="cellarScene"><child symbol="Room" name="room"/></clip>
        <clip class="Room"><child symbol="Back" name="back" x="500" y="700"/></clip></package>)");
    // Replaces the empty item list of the constructor, so that the cellar has a "back" item to go
    // with its clip. Both must be in place before start().
    put("cellar", R"(<items><items><item name="back" class="puzzleAdventure.items.InteractiveItem"/></items></items>)");
    start();
    auto roomClip = room("hall")->getView()->getLocationMov();
    auto back = roomClip->getChildByName("back");
    ASSERT_TRUE(back) << "made from \"btn_back_locations\"";
    EXPECT_EQ(back->x(), 150);
    EXPECT_EQ(back->y(), 654);
    EXPECT_EQ(room("hall")->getItem("back")->content(), back) << "the item binds to it";
    toCellarAndBack();
    EXPECT_EQ(room("hall")->getView()->getLocationMov()->getChildByName("back")->x(), 150);
    // Counts by name over all children, since getChildByName gives a single clip and would not
    // show a second one left from the first opening.
    int backs = 0;
    for (int i = 0; i < room("hall")->getView()->getLocationMov()->numChildren(); ++i)
        backs += room("hall")->getView()->getLocationMov()->getChildAt(i)->name() == "back";
    EXPECT_EQ(backs, 1) << "the close took the made one away again";
    GameFlowMgr::getInstance().setActiveRoom("cellar");
    fw.run(1500);
    auto own = room("cellar")->getView()->getLocationMov()->getChildByName("back");
    ASSERT_TRUE(own);
    EXPECT_EQ(own->x(), 500) << "a room clip with its own \"back\" gets none made";
    // The cellar's clip has one child in its package, so any button added to it would make this 2.
    EXPECT_EQ(room("cellar")->getView()->getLocationMov()->numChildren(), 1);
}

TEST_F(LocationPresentationTest, theEntryRemarkComesOnTheFirstVisitOnlyUnlessTheFlagIsExactlyTrue) {
    // Each round needs a first visit of its own: the hall's file is rewritten with the flag, a
    // living flow manager is destroyed, and the stored "settings0" is removed before the game
    // starts again. Otherwise the visit of the round before would still count.
    for (const char* flag : {"", "True", "true"}) {
        SCOPED_TRACE(flag);
        sent.clear();
        put("hall", hallRoomFile(flag));
        if (GameFlowMgr::exists()) GameFlowMgr::getInstance().destroy();
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        start();
        ASSERT_EQ(sent[puzzleAdventure::locations::LocationPresentation::SHOW_HINT].size(), 1u);
        auto remark =
            puzzleAdventure::data::HintData::from(sent[puzzleAdventure::locations::LocationPresentation::SHOW_HINT][0]);
        ASSERT_TRUE(remark);
        EXPECT_EQ(remark->type, puzzleAdventure::locations::LocationPresentation::ON_LOCATION_ENTERED);
        ASSERT_TRUE(remark->getLocation());
        EXPECT_EQ(remark->getLocation()->getId(), "hall");
        EXPECT_FALSE(remark->skipCurrent);
        toCellarAndBack();
        // The comparison is exact: "True" behaves like no flag and gives one remark over the two
        // entries, "true" gives two.
        const std::size_t expected = std::string(flag) == "true" ? 2 : 1;
        std::size_t entries = 0;
        // Counts the requests that name the hall, because the trip also enters the cellar, and a
        // request from there must not change the result. The && chain stops at a request that
        // cannot be read or has no location.
        for (const auto& hint : sent[puzzleAdventure::locations::LocationPresentation::SHOW_HINT]) {
            auto request = puzzleAdventure::data::HintData::from(hint);
            entries += request && request->getLocation() && request->getLocation()->getId() == "hall";
        }
        EXPECT_EQ(entries, expected);
    }
}

TEST_F(LocationPresentationTest, theJournalEventsOfEntryGoAsOneEventEach) {
    start();
    // The page list "page8,vIntro" travels whole, comma included, in a single event; splitting it
    // is left to the receiver.
    ASSERT_EQ(sent[puzzleAdventure::locations::LocationPresentation::ADD_BOOK_PAGE].size(), 1u);
    EXPECT_EQ(sent[puzzleAdventure::locations::LocationPresentation::ADD_BOOK_PAGE][0].asString(), "page8,vIntro");
    ASSERT_EQ(sent[puzzleAdventure::locations::LocationPresentation::ADD_BOOK_GOAL].size(), 1u);
    // The hall's entry has an addedGoalId and nothing else, so the part after the bar stays empty.
    EXPECT_EQ(sent[puzzleAdventure::locations::LocationPresentation::ADD_BOOK_GOAL][0].asString(), "g1|")
        << "only an added goal";
}

// Leaves and snow used to be held back by a flag that was always set.
TEST_F(LocationPresentationTest, snowFallsUnlessTheDeviceAsksForLowEffects) {
    start();
    ASSERT_TRUE(room("hall")->presentation().snowEffect());
    EXPECT_EQ(room("hall")->presentation().snowEffect()->pauseType(), ParticleEffectBase::NO_PAUSE)
        << "running once shown";
    // The number comes from numOfFlakes in the hall's room file.
    EXPECT_EQ(room("hall")->presentation().snowEffect()->particlesNumber(), 20u);
    EXPECT_TRUE(puzzleAdventure::tools::EffectRain::getInstance().running()) << "the group's rain";
    GameFlowMgr::getInstance().setActiveRoom("cellar");
    room("hall")->closeView();
    // Checked before any time runs, so the rain must stop within the close itself, while the snow
    // is looked at after the 1000 ms that let the view go.
    EXPECT_FALSE(puzzleAdventure::tools::EffectRain::getInstance().running());
    fw.run(1000);
    EXPECT_FALSE(room("hall")->presentation().snowEffect()) << "destroyed with the view";
    room("cellar")->closeView();

    // The probe has to be in place before the hall opens again. It is declared before `installed`,
    // which refers to it, and so is destroyed after it.
    test::FakeGameProbe probe;
    probe.low = true;
    test::InstalledProbe installed(probe);
    GameFlowMgr::getInstance().setActiveRoom("hall");
    fw.run(1500);
    EXPECT_FALSE(room("hall")->presentation().snowEffect());
}

// The room closes while an item's sparks fade out: nothing of them may run on the dropped clip.
TEST_F(LocationPresentationTest, anItemsEffectsGoWithTheRoomAndLeaveNoTimerOrTween) {
    start();
    auto item = lamp();
    // The size is read only if the list exists. One entry matches the single effect element of the
    // lamp.
    ASSERT_TRUE(item->particleEffects() && item->particleEffects()->size() == 1u);
    // This pointer keeps the effect object alive after the item lets go of it, so disposed() can
    // still be asked after the close.
    auto sparks = item->particleEffects()->front();
    EXPECT_EQ(sparks->pauseType(), ParticleEffectBase::NO_PAUSE);
    EXPECT_EQ(sparks->container()->parent(), item->content().get());
    item->removeAllEffects();
    // Lets the fade get under way but not finish, so the close falls in the middle of it.
    fw.run(100);
    GameFlowMgr::getInstance().setActiveRoom("cellar");
    room("hall")->closeView();
    EXPECT_TRUE(sparks->disposed()) << "at once with the close";
    EXPECT_FALSE(item->particleEffects());
    fw.run(1500);
    EXPECT_EQ(puzzleAdventure::tools::PropertyChanger::getInstance().count(), 0u) << "the fade went with it";
}

// The callbacks write to `ends` in the order in which they run, so the vector shows both that each
// video ends once and that the second does not end with the first.
TEST_F(LocationPresentationTest, aSplashAskedForWhileOnePlaysFollowsItWithItsOwnEnd) {
    start();
    auto& videos = FakeVideoPlayer::getInstance();
    std::vector<std::string> ends;
    room("hall")->presentation().playSplashVideo("vFirst", 0, nullptr, [&] { ends.push_back("vFirst"); });
    fw.run(100);
    EXPECT_EQ(videos.videoId(), "vFirst");
    EXPECT_FALSE(lamp()->getEnabled()) << "the items wait for the video";
    room("hall")->presentation().playSplashVideo("vSecond", 0, nullptr, [&] { ends.push_back("vSecond"); });
    // No time runs between this call and the checks: the first video's end callback and the start
    // of the second both happen within finish().
    videos.finish();
    EXPECT_EQ(ends, std::vector<std::string>{"vFirst"});
    EXPECT_EQ(videos.videoId(), "vSecond") << "the second follows the first";
    EXPECT_TRUE(room("hall")->presentation().isVideoAttached());
    videos.finish();
    EXPECT_EQ(ends, (std::vector<std::string>{"vFirst", "vSecond"}));
    EXPECT_FALSE(room("hall")->presentation().isVideoAttached());
    // With no video left the items are still off; they come back a second later, which the 1100 ms
    // below cover.
    EXPECT_FALSE(lamp()->getEnabled());
    fw.run(1100);
    EXPECT_TRUE(lamp()->getEnabled()) << "a second after the end";
    EXPECT_TRUE(record->getShownVideos().list()->size() == 2u);
}

// The player leaves within the second after a video and comes back: the old video's re-enable
// must not free the items that the room's next video holds.
TEST_F(LocationPresentationTest, theReEnableAfterASplashIsCancelledWhenTheRoomCloses) {
    start();
    auto& videos = FakeVideoPlayer::getInstance();
    room("hall")->presentation().playSplashVideo("vIntro");
    fw.run(100);
    // Starts the one-second wait for the re-enable. The room closes right after it, without a
    // frame in between.
    videos.finish();
    GameFlowMgr::getInstance().setActiveRoom("cellar");
    room("hall")->closeView();
    EXPECT_TRUE(lamp()->getEnabled()) << "the close gives the held items back at once";
    fw.run(20);
    room("cellar")->closeView();
    GameFlowMgr::getInstance().setActiveRoom("hall");
    fw.run(100);
    // Whatever holds the items now (a video, a dialog) must still hold them a second later.
    room("hall")->enableAllItems(false);
    // About 120 ms have passed since the video ended (20 and 100), so a re-enable that survived
    // the close would fall about 880 ms into this run and switch the lamp on.
    fw.run(1500);
    EXPECT_FALSE(lamp()->getEnabled()) << "no re-enable of the closed opening reached the new one";
}

TEST_F(LocationPresentationTest, anItemsSparksShowInCasualModeOnlyAndComeWithTheChangeToIt) {
    // Set before start(), so the room opens in this mode and the lamp is made without effects.
    puzzleAdventure::tools::GameModeMgr::instance().setMode(puzzleAdventure::tools::GameModeMgr::GAME_MODE_HARDCORE);
    start();
    EXPECT_FALSE(lamp()->particleEffects()) << "none made outside casual mode";
    // The mode is set first and announced after, so a listener that asks GameModeMgr on the event
    // finds the new mode.
    auto changeTo = [](unsigned mode) {
        puzzleAdventure::tools::GameModeMgr::instance().setMode(mode);
        sdk::events::EventTrans e(ItemBase::GAME_DIFFICULT_CHANGED, platform::Value(static_cast<double>(mode)));
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(e);
    };
    changeTo(puzzleAdventure::tools::GameModeMgr::GAME_MODE_CASUAL);
    ASSERT_TRUE(lamp()->particleEffects());
    // The same effect object is held through the next changes: leaving casual mode hides it, and
    // coming back shows it again.
    auto sparks = lamp()->particleEffects()->front();
    EXPECT_TRUE(sparks->visible());
    EXPECT_EQ(sparks->pauseType(), ParticleEffectBase::NO_PAUSE) << "the view is shown: it runs at once";
    changeTo(puzzleAdventure::tools::GameModeMgr::GAME_MODE_ADVANCED);
    EXPECT_FALSE(sparks->visible());
    changeTo(puzzleAdventure::tools::GameModeMgr::GAME_MODE_CASUAL);
    EXPECT_TRUE(sparks->visible());
    EXPECT_EQ(lamp()->particleEffects()->size(), 1u) << "shown again, not made twice";
}

TEST_F(LocationPresentationTest, aSplashAskedForUnderTheOpenJournalWaitsForItToClose) {
    dir.write("book/package.xml", R"(<package name="book" root="bookScene">
        <clip class="bookScene"><child symbol="Room" name="room"/></clip><clip class="Room"/></package>)");
    // This replaces the whole gameConfig, so both rooms are listed again beside the journal's
    // minigame, whose package is written above and whose item file follows.
    put("gameConfig", R"(<rooms default="hall">
        <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
        <room id="cellar" swfPath="cellar" class="puzzleAdventure.locations.LocationBase"/>
        <minigame id="mgBook" swfPath="book" class="puzzleAdventure.locations.LocationBase"/>
      </rooms>)");
    put("mgBook", R"(<items><items/></items>)");
    test::FakeGameProbe probe;
    probe.running = true;
    test::InstalledProbe installed(probe);
    start();
    // Opens the journal over the hall; the run after it gives it time to open before the splash is
    // asked for.
    GameFlowMgr::getInstance().setBookActive(true);
    fw.run(1500);
    bool ended = false;
    room("hall")->presentation().playSplashVideo("vDiary", 0, nullptr, [&] { ended = true; });
    fw.run(100);
    // Both sides are checked: the player has no video yet, and the hall does not report one
    // either, although the request was made.
    EXPECT_FALSE(FakeVideoPlayer::getInstance().isVideoAttached()) << "held while the journal is open";
    EXPECT_FALSE(room("hall")->presentation().isVideoAttached());
    GameFlowMgr::getInstance().setBookActive(false);
    fw.run(1500);
    EXPECT_EQ(FakeVideoPlayer::getInstance().videoId(), "vDiary") << "made once the journal closed";
    FakeVideoPlayer::getInstance().finish();
    EXPECT_TRUE(ended);
}

// A video the player cannot play must not leave the room stuck with its items off.
TEST_F(LocationPresentationTest, aSplashThatCannotPlayChangesNothingAndEndsAtOnce) {
    start();
    auto& videos = FakeVideoPlayer::getInstance();
    videos.setMissing("vGone");
    bool ended = false;
    // The end callback runs inside this call, as `ended` is checked without any time passing. The
    // fade kind of 3 is given here too, so the failed request differs from the next one in the
    // video alone.
    room("hall")->presentation().playSplashVideo("vGone", 3, nullptr, [&] { ended = true; });
    videos.setMissing("");
    EXPECT_TRUE(ended);
    EXPECT_FALSE(videos.isVideoAttached());
    EXPECT_FALSE(room("hall")->presentation().isVideoAttached());
    EXPECT_TRUE(lamp()->getEnabled());
    // The next one plays, with the fade kind it asks for.
    room("hall")->presentation().playSplashVideo("vNext", 3);
    // Shows that the failed request left nothing queued that would hold this one back.
    EXPECT_EQ(videos.videoId(), "vNext");
    EXPECT_EQ(videos.fadeEffects(), 3);
    videos.finish();
}
