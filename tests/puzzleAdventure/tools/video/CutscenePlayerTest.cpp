/*
 * Plays cutscenes against a scripted native player and watches what the game gets to see. One
 * clock drives it: fw.run moves the time, the native player turns it into a playback position, and
 * CutscenePlayer compares that with the cue times and answers with subtitles, buttons, music calls
 * and events. The hooks given to the player read flags and fill lists of the fixture, so a test
 * sets a flag, runs some frames and reads the lists. Videos, cues and subtitle texts come from
 * DataMgr and have to be stored before the attach. However a video ends, playback_finished must
 * not go out twice.
 */
#include "puzzleAdventure/tools/video/CutscenePlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/display/Shape.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/data/KeyCode.h"
#include "sdk/data/Xml.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/support/Framework.h"

using puzzleAdventure::tools::video::CutscenePlayer;
using puzzleAdventure::tools::video::ExternalVideoPlayer;
using puzzleAdventure::tools::video::VideoMgr;
using puzzleAdventure::tools::video::VideoPlaybackEvent;

namespace {

// The native library's own player on the test's clock: the playback time is what the cues
// follow, and a seek moves it.
class ScriptedNativePlayer : public ExternalVideoPlayer {
public:
    explicit ScriptedNativePlayer(test::FakeTime& time) : time_(time) {}
    bool hasExternalVideoPlayer() override { return true; }
    void setExternalVideoViewport(double, double, double, double) override {}
    // Starts from 0 even after a pause, so going on from an earlier point takes a seek after this
    // call.
    void playExternalVideo(const std::string&) override { position_ = 0, playing_ = true, since_ = time_.now(); }
    // The position has to be read before playing_ goes false: afterwards the getter would answer
    // the old position_ and lose the time since the last play or seek.
    void pauseExternalVideo() override { position_ = getExternalVideoTime(), playing_ = false; }
    void stopExternalVideo() override { playing_ = false, position_ = 0; }
    void seekExternalVideo(double s) override {
        seeks.push_back(s);
        position_ = s, since_ = time_.now();
    }
    // position_ is in seconds and holds for the moment since_, which is in clock milliseconds.
    // Played at 1000 and asked at 3500, it answers 0 + 2500 / 1000 = 2.5. The cap keeps it from
    // running past the file's length.
    double getExternalVideoTime() override {
        return std::min(playing_ ? position_ + (time_.now() - since_) / 1000 : position_, length);
    }
    bool isExternalVideoCompleted() override { return playing_ && getExternalVideoTime() >= length; }
    double getVideoVolume() override { return 1; }
    void setVideoVolume(double) override {}
    void logConsoleMessage(const std::string&) override {}

    double length = 10;
    std::vector<double> seeks;

private:
    test::FakeTime& time_;
    double position_ = 0, since_ = 0;
    bool playing_ = false;
};

// The player finds its documents by name: the cues of a video are stored under the video's own id,
// so a test can replace them before the attach.
void store(const std::string& name, const std::string& text) {
    sdk::managers::DataMgr::GetInstance().SetData(name, platform::Value(sdk::data::Xml::parse(text)));
}

// Scenes: 0 starts at 0.5 s, ends at 2.5 s; 2 starts at 2 s (before the end of the one
// before it) and ends at 4 s.
constexpr const char* kCues = R"(<CuePoints>
    <CuePoint id="0"><Time>0.5</Time><Type>SceneStart</Type></CuePoint>
    <CuePoint id="1"><Time>2.5</Time><Type>SceneEnd</Type></CuePoint>
    <CuePoint id="2"><Time>2</Time><Type>SceneStart</Type></CuePoint>
    <CuePoint id="3"><Time>4</Time><Type>SceneEnd</Type></CuePoint>
</CuePoints>)";

class CutscenePlayerTest : public ::testing::Test {
protected:
    // native keeps a reference to fw.time, which is why fw is declared, and so built, before it.
    CutscenePlayerTest() : native(fw.time), content(std::make_shared<platform::Sprite>()) {
        fw.root->addChild(content);
        puzzleAdventure::tools::PropertyChanger::getInstance().registerEvents(*fw.stage);
        puzzleAdventure::tools::OnFrameFuncCaller::getInstance().registerEvents(*fw.stage);
        // Three cases: vScenes has cues, vPlain has none, and vAway has a path that climbs out of
        // its folder and gets refused. An id missing from this list is refused as well.
        store("videosConfig", R"(<root><video id="vScenes" flvPath="v/scenes.flv"/>
            <video id="vPlain" flvPath="v/plain.flv"/><video id="vAway" flvPath="../away.flv"/></root>)");
        store("vScenes", kCues);
        // Texts are tied to scenes by the id of the cue that starts them, 0 and 2; the %20 is
        // there to test the decoding.
        store("videoStrings", R"(<videoStrings><vScenes><s id="0"><str>First%20line</str></s>
            <s id="2"><str>Second line</str></s></vScenes></videoStrings>)");
        CutscenePlayer::Hooks h;
        h.content = [this] { return content; };
        // Answers nullptr for other names, so the buttons the tests press do not come from this
        // hook.
        h.symbol = [this](const std::string& name) -> std::shared_ptr<platform::DisplayObject> {
            if (name != "videoSubtitles") return nullptr;
            // As the sample's art builds it: the band below, then the line's field.
            auto box = std::make_shared<platform::Sprite>();
            auto band = std::make_shared<platform::Shape>();
            band->setName("band");
            band->graphics().beginFill(0, 1);
            band->graphics().drawRect(0, 0, 1280, 75);
            box->addChild(band);
            // The field is a later child of the box, so code that took the first child for it
            // would find the band.
            if (!boxWithoutField) {
                auto field = std::make_shared<platform::TextField>();
                field->setName("txt");
                field->setHeight(30);
                box->addChild(field);
            }
            return box;
        };
        h.getString = [](const std::string&, const std::string& key) { return key; };
        h.hasFocus = [] { return true; };
        h.gameRunning = [this] { return gameRunning; };
        h.gamePaused = [this] { return gamePaused; };
        h.musicVolume = [] { return 0.8; };
        h.setMusicVolume = [this](double v) { musicVolumes.push_back(v); };
        h.musicPlaying = [this] { return musicPlaying; };
        h.stopMusic = [this](double ms) { musicCalls.push_back("stop " + std::to_string(int(ms))); };
        h.restartMusic = [this] {
            musicCalls.push_back("restart");
            return musicRestarts;
        };
        h.enableRoomItems = [this](bool on) { itemsOn.push_back(on); };
        h.restartGoal = [this] { ++goalRestarts; };
        h.log = [this](const std::string& line) { log.push_back(line); };
        h.cheatMode = [this] { return cheat; };
        h.keys = [this]() -> platform::EventDispatcher* { return fw.stage.get(); };
        // The player gets raw pointers to native and the stage through this function, so both must
        // outlive it.
        player = std::make_unique<CutscenePlayer>(std::move(h), [this] {
            VideoMgr::Services s;
            s.native = &native;
            s.stage = fw.stage.get();
            s.content = [this] { return content; };
            s.hasFocus = [] { return true; };
            return s;
        });
        for (const char* type : {CutscenePlayer::PLAYBACK_STARTED, CutscenePlayer::PLAYBACK_FINISHED})
            player->addEventListener(type, platform::Handler::fn([this](platform::Event& e) {
                                         auto* video = e.as<VideoPlaybackEvent>();
                                         // One text per event: the clock in whole ms, the type and
                                         // the video's id, or ? when the event is of another
                                         // class.
                                         events.push_back(std::to_string(int(fw.time.now())) + " " + e.type() + " " +
                                                          (video ? video->id : "?"));
                                     }));
    }
    ~CutscenePlayerTest() override {
        // The player goes first, by hand: the lists its hooks write to are declared after it and
        // would otherwise be destroyed before it. DataMgr is shared between tests, so the
        // documents are cleared as well.
        player.reset();
        for (const char* name : {"videosConfig", "vScenes", "videoStrings"})
            sdk::managers::DataMgr::GetInstance().SetData(name, platform::Value());
    }

    /// Attaches and runs until the playback has started; answers the start's time.
    double start(const std::string& id, int kind = CutscenePlayer::NO_FADE_EFFECTS,
                 std::function<void()> callback = nullptr) {
        player->attachVideo(content, id, true, 1, 1, kind, std::move(callback));
        // Gives up after 200 steps, 2 s, so a video that does not start fails in the test's own
        // checks and not in an endless loop. Steps of 10 ms keep the returned start time close to
        // the real one.
        for (int i = 0; i < 200 && !player->isVideoStarted(); ++i) fw.run(10, 10);
        return fw.time.now();
    }
    /// Runs whole frames (25 a second) until `ms` of video have passed from `from`.
    void runTo(double from, double ms) { fw.run(std::max(0.0, from + ms - fw.time.now()), 40); }
    void pause(bool on) {
        // Set before the event, so that a listener that asks the gamePaused hook hears the same
        // answer.
        gamePaused = on;
        sdk::events::EventTrans e("game_pause", platform::Value(on));
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(e);
    }
    int finishedCount() const {
        return int(std::count_if(events.begin(), events.end(), [](const std::string& e) {
            return e.find("playback_finished") != std::string::npos;
        }));
    }

    test::Framework fw;
    ScriptedNativePlayer native;
    std::shared_ptr<platform::Sprite> content;
    std::unique_ptr<CutscenePlayer> player;
    // Read through the hooks at the moment of the call, so a test can change them after the player
    // was made.
    bool gameRunning = true, gamePaused = false, musicPlaying = true, cheat = false, boxWithoutField = false,
         musicRestarts = true;
    std::vector<double> musicVolumes;
    std::vector<std::string> musicCalls, events, log;
    std::vector<bool> itemsOn;
    int goalRestarts = 0;
};

TEST_F(CutscenePlayerTest, cuesFireOneATickInDocumentOrderAndTheSubtitleBoxStandsBelowTheBand) {
    const double s = start("vScenes");
    runTo(s, 600);
    ASSERT_EQ(player->lastCuePoint(), 0);
    auto* box = player->subtitles();
    ASSERT_TRUE(box);
    auto* field = dynamic_cast<platform::TextField*>(box->getChildByName("txt").get());
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "First line") << "URL escapes decoded, in the field behind the band";
    EXPECT_TRUE(box->visible());
    EXPECT_DOUBLE_EQ(box->y(), CutscenePlayer::TEXT_POSITION + box->height() / 2);
    EXPECT_LT(box->alpha(), 1) << "still fading in";
    fw.run(400, 40);
    EXPECT_DOUBLE_EQ(box->alpha(), 1);

    // At 2.5 s both the scene end (2.5) and the next start (2, earlier) are due: one a tick.
    runTo(s, 2520);
    EXPECT_EQ(player->lastCuePoint(), 1);
    fw.run(40, 40);
    EXPECT_EQ(player->lastCuePoint(), 2) << "the earlier cue fires on the next tick";
    EXPECT_EQ(field->text(), "Second line");
    fw.run(400, 40);
    runTo(s, 4100);
    EXPECT_EQ(player->lastCuePoint(), 3);
    fw.run(600, 40);
    EXPECT_TRUE(box->visible()) << "faded out, not hidden";
    EXPECT_DOUBLE_EQ(box->alpha(), 0);
    EXPECT_EQ(musicCalls, (std::vector<std::string>{"stop 3000", "restart"}))
        << "the music stops over 3 s at the attach and restarts at the last scene's end";
}

TEST_F(CutscenePlayerTest, aSubtitleBoxWithoutATextFieldIsLoggedAndTheVideoPlaysOn) {
    boxWithoutField = true;
    const double s = start("vScenes");
    EXPECT_TRUE(fw.log.contains("has no text field: \"vScenes\" plays without subtitles"));
    runTo(s, 600);
    EXPECT_EQ(player->lastCuePoint(), 0);
    EXPECT_TRUE(player->subtitles()->visible());
    runTo(s, 4600);
    EXPECT_EQ(player->lastCuePoint(), 3) << "every cue still fires";
}

TEST_F(CutscenePlayerTest, noMusicToGiveBackAfterTheVideoIsANoteNotAnError) {
    musicRestarts = false;  // a room without a playlist
    const double s = start("vScenes");
    runTo(s, 4600);
    ASSERT_EQ(player->lastCuePoint(), 3);
    EXPECT_TRUE(fw.log.contains("The music did not start again after \"vScenes\"."));
    // The same text with the ERROR mark must be absent, which is what tells the note from an
    // error.
    EXPECT_FALSE(fw.log.contains("ERROR: The music did not start again"));
}

TEST_F(CutscenePlayerTest, theButtonsShowAfterSixSecondsOfUnpausedTimeWithOrWithoutCues) {
    struct Case {
        const char* name;
        const char* id;
        double pausedMs;
    };
    for (const Case& c :
         {Case{"cues", "vScenes", 0}, Case{"no cue document", "vPlain", 0}, Case{"paused a second", "vPlain", 1000}}) {
        SCOPED_TRACE(c.name);
        // The player is used again for every case, so the count of the log line below has to start
        // from none.
        log.clear();
        const double s = start(c.id);
        fw.run(200, 40);  // the pause handling is installed after 100 ms
        if (c.pausedMs > 0) {
            pause(true);
            fw.run(c.pausedMs, 40);
            pause(false);
        }
        // Two frames before the buttons are due. With the 1000 ms pause the check falls at 6920
        // and the next at 7120 ms after the start, around the 7000 at which 6 s of unpaused time
        // have passed.
        runTo(s, CutscenePlayer::SHOW_BUTTONS_DELAY + c.pausedMs - 80);
        ASSERT_TRUE(player->skipButton());
        EXPECT_FALSE(player->skipButton()->visible());
        fw.run(200, 40);
        EXPECT_TRUE(player->skipButton()->visible());
        EXPECT_TRUE(player->continueButton()->visible());
        fw.run(CutscenePlayer::SHOW_BUTTONS_TIME + 100, 40);
        EXPECT_DOUBLE_EQ(player->skipButton()->alpha(), 1);
        // A pause and resume after the show must not start the waiting again; another full delay
        // would reveal a second log line.
        pause(true);
        pause(false);
        fw.run(CutscenePlayer::SHOW_BUTTONS_DELAY + 100, 40);
        EXPECT_EQ(std::count(log.begin(), log.end(), "Video buttons show"), 1) << "once per video";
        player->unloadVideo();
    }
}

TEST_F(CutscenePlayerTest, aVideoWithoutCuesCanBeSkippedOnceItsButtonsShow) {
    const double s = start("vPlain", CutscenePlayer::USE_BOTH_FADE_EFFECTS);
    player->pressSkip();
    EXPECT_TRUE(player->isVideoAttached()) << "a hidden button cannot be pressed";
    runTo(s, CutscenePlayer::SHOW_BUTTONS_DELAY + 100);
    player->pressSkip();
    fw.run(CutscenePlayer::VIDEO_FADE_OUT_TIME + CutscenePlayer::CONTAINER_FADE_OUT_TIME + 200, 40);
    EXPECT_FALSE(player->isVideoAttached());
    EXPECT_EQ(finishedCount(), 1);
}

TEST_F(CutscenePlayerTest, continueSeeksToTheSceneEndAndOnTheLastSceneSkips) {
    // The first scene ends at 7 s, behind the 6 s after which the buttons show, so that continue
    // can be pressed within it. The file is longer than the last cue, so its end does not get in
    // the way.
    store("vScenes", R"(<CuePoints>
        <CuePoint id="0"><Time>0.5</Time><Type>SceneStart</Type></CuePoint>
        <CuePoint id="1"><Time>7</Time><Type>SceneEnd</Type></CuePoint>
        <CuePoint id="2"><Time>8</Time><Type>SceneStart</Type></CuePoint>
        <CuePoint id="3"><Time>9.5</Time><Type>SceneEnd</Type></CuePoint>
    </CuePoints>)");
    native.length = 12;
    const double s = start("vScenes", CutscenePlayer::USE_BOTH_FADE_EFFECTS);
    runTo(s, 600);
    player->pressContinue();
    EXPECT_TRUE(native.seeks.empty()) << "hidden until the buttons show";
    runTo(s, CutscenePlayer::SHOW_BUTTONS_DELAY + 100);
    ASSERT_TRUE(player->continueButton()->visible());
    player->pressContinue();
    EXPECT_EQ(native.seeks, std::vector<double>{7}) << "to the scene's end";
    EXPECT_FALSE(player->continueButton()->visible());
    fw.run(40, 40);
    EXPECT_EQ(player->lastCuePoint(), 1);
    runTo(s, 7200);  // the seek jumped 0.9 s ahead: the video stands at 8.1 s
    ASSERT_EQ(player->lastCuePoint(), 2) << "the next scene begins at its own time";
    // Back at once with the new scene: the six seconds are waited for once per video.
    EXPECT_TRUE(player->continueButton()->visible());
    player->pressContinue();
    EXPECT_EQ(native.seeks.size(), 1u) << "the last scene: no seek but the skip";
    fw.run(CutscenePlayer::VIDEO_FADE_OUT_TIME + CutscenePlayer::CONTAINER_FADE_OUT_TIME + 200, 40);
    EXPECT_FALSE(player->isVideoAttached());
    EXPECT_EQ(finishedCount(), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Skip video \"vScenes\""), 1);
}

TEST_F(CutscenePlayerTest, playbackFinishedGoesOutOnceHalfASecondBeforeTheUnload) {
    native.length = 3;
    start("vPlain", CutscenePlayer::USE_BOTH_FADE_EFFECTS);
    // The exact frame of the end is left open: the loop stops at the first finished event, within
    // at most 8 s.
    for (int i = 0; i < 200 && finishedCount() == 0; ++i) fw.run(40, 40);
    ASSERT_EQ(finishedCount(), 1);
    EXPECT_TRUE(player->isVideoAttached()) << "attached through the ending fade";
    EXPECT_TRUE(player->isVideoStarted());
    // The event comes at the start of the closing fade and the unload at its end, so 100 ms before
    // and 100 ms after that end give different answers.
    fw.run(CutscenePlayer::CONTAINER_FADE_OUT_TIME - 100, 40);
    EXPECT_TRUE(player->isVideoAttached());
    fw.run(200, 40);
    EXPECT_FALSE(player->isVideoAttached());
    EXPECT_EQ(finishedCount(), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Playback already finished"), 1)
        << "the fade's end tries a second time and only logs";
}

TEST_F(CutscenePlayerTest, skippingInTheLastSecondEndsOnceEvenWhenTheFileEndsDuringTheFade) {
    native.length = 6.5;
    bool called = false;
    const double s = start("vPlain", CutscenePlayer::USE_BOTH_FADE_EFFECTS, [&] { called = true; });
    // The skip comes at about 6.04 s of a 6.5 s file, so the scripted player's own end is close
    // behind it, besides the fileEnded call.
    runTo(s, CutscenePlayer::SHOW_BUTTONS_DELAY + 40);
    player->pressSkip();
    player->fileEnded();  // the file's end arrives during the closing fade
    fw.run(3000, 40);
    EXPECT_EQ(finishedCount(), 1);
    EXPECT_FALSE(player->isVideoAttached());
    EXPECT_TRUE(called);
}

TEST_F(CutscenePlayerTest, anUnloadBeforeTheEndSendsNothingAndRunsTheCallbackOnce) {
    int calls = 0;
    start("vScenes", CutscenePlayer::USE_BOTH_FADE_EFFECTS, [&] { ++calls; });
    fw.run(500, 40);
    player->unloadVideo();
    player->unloadVideo();
    EXPECT_EQ(finishedCount(), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(content->numChildren(), 0) << "every element went";
    // Attaching over a playing video unloads it the same way.
    start("vScenes", CutscenePlayer::NO_FADE_EFFECTS, [&] { ++calls; });
    // No unload in between: the attach itself ends vScenes, which brings calls to 2, as vPlain has
    // no callback.
    start("vPlain");
    EXPECT_EQ(finishedCount(), 0);
    EXPECT_EQ(calls, 2);
}

// An achievements list opened from an award notice closes when a video is attached; a video
// that is refused closes nothing.
TEST_F(CutscenePlayerTest, anAttachedVideoClosesTheAwardNoticesList) {
    test::FakeGameProbe probe;
    test::InstalledProbe installed(probe);
    // Not in videosConfig, so the attach throws before it touches the award list.
    EXPECT_THROW(player->attachVideo(content, "vNowhere"), std::runtime_error);
    EXPECT_EQ(probe.awardListCloses, 0);
    start("vPlain");
    EXPECT_EQ(probe.awardListCloses, 1);
}

TEST_F(CutscenePlayerTest, aVideoThatCannotPlayChangesNothingOrEndsAsUsual) {
    for (const char* id : {"vMissing", "vAway"}) {
        SCOPED_TRACE(id);
        EXPECT_THROW(player->attachVideo(content, id, true), std::runtime_error);
        EXPECT_FALSE(player->isVideoAttached());
        EXPECT_EQ(content->numChildren(), 0);
        EXPECT_TRUE(musicCalls.empty()) << "the music plays on";
    }
    try {
        player->attachVideo(content, "vMissing");
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Can't load video \"vMissing\".");
    }
    // A stream the path cannot find runs the end sequence: the game goes on.
    player->attachVideo(content, "vPlain", false, 1, 1, CutscenePlayer::NO_FADE_EFFECTS);
    fw.run(40, 40);
    // Called by hand in place of the stream's own report. Without fades the end sequence finishes
    // within this call, so no frame is run before the checks.
    player->streamNotFound("StreamNotFound v/plain.flv");
    EXPECT_EQ(finishedCount(), 1);
    EXPECT_FALSE(player->isVideoAttached());
    EXPECT_EQ(content->numChildren(), 0);
}

TEST_F(CutscenePlayerTest, aStartedVideoDisablesTheRoomsItemsAndPausesWithTheGame) {
    const double s = start("vScenes");
    EXPECT_EQ(itemsOn, std::vector<bool>{false});
    fw.run(200, 40);
    pause(true);
    const double at = native.getExternalVideoTime();
    fw.run(2000, 40);
    EXPECT_DOUBLE_EQ(native.getExternalVideoTime(), at) << "the video stands still";
    pause(false);
    fw.run(200, 40);
    EXPECT_GT(native.getExternalVideoTime(), at);
    (void)s;
}

}  // namespace

namespace {

TEST_F(CutscenePlayerTest, aListedVideoSendsItsGoalChangeAtEveryStartAndTheGoalShowsAgainAfterIt) {
    // Two entries for one video: the first has just a deleted goal, which the event carries after
    // the bar with nothing before it, as |GOAL3. GOAL9 must not turn up.
    store("goalsEvents", R"(<goals><videoFinished>
        <location id="vPlain" deletedGoalId="GOAL3"/>
        <location id="vPlain" addedGoalId="GOAL9"/>
    </videoFinished></goals>)");
    std::vector<std::string> goals;
    auto listener =
        sdk::managers::GlobalEventMgr::GetInstance().listen("add_book_goal", *player, [&](platform::Event& e) {
            auto* trans = dynamic_cast<sdk::events::EventTrans*>(&e);
            goals.push_back(trans ? trans->data().asString() : "?");
        });
    native.length = 1;
    for (int round = 1; round <= 2; ++round) {
        start("vPlain");
        EXPECT_EQ(goals.size(), size_t(round)) << "every start, replays included";
        // 1.5 s pass the end of the 1 s file, so the video unloads by itself and the goal is shown
        // again, once per round.
        fw.run(1500, 40);
        EXPECT_FALSE(player->isVideoAttached());
        EXPECT_EQ(goalRestarts, round);
    }
    EXPECT_EQ(goals, (std::vector<std::string>{"|GOAL3", "|GOAL3"})) << "the first entry counts";
    start("vScenes");
    EXPECT_EQ(goals.size(), 2u) << "an unlisted video sends none";
    player->unloadVideo();
    EXPECT_EQ(goalRestarts, 2);
    // Not among the names the fixture's destructor clears, so it is removed here.
    sdk::managers::DataMgr::GetInstance().SetData("goalsEvents", platform::Value());
}

}  // namespace

namespace {

TEST_F(CutscenePlayerTest, f5SkipsOnceAndOnlyWithTheDeveloperKeys) {
    auto f5 = [this] {
        platform::KeyboardEvent key(platform::KeyboardEvent::KEY_DOWN, sdk::data::KeyCode::F5);
        fw.stage->dispatchEvent(key);
    };
    // Two presses each round: with the developer keys off neither skips, with them on the first
    // does and the second finds the skip already made.
    for (bool developer : {false, true}) {
        SCOPED_TRACE(developer);
        cheat = developer;
        log.clear();
        start("vScenes");
        f5();
        f5();
        EXPECT_EQ(std::count(log.begin(), log.end(), "Skip video \"vScenes\""), developer ? 1 : 0);
        player->unloadVideo();
    }
}

}  // namespace
