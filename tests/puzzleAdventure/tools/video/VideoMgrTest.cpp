/*
 * Drives VideoMgr through its three ways of showing a clip: a software picture inside the game
 * content, a video plane, and the external native player. The fixture builds a manager over fakes,
 * and a test then calls prepare and connect, lets frame ticks pass on a fake clock and ends with
 * tearDown where the clean-up matters. What happened is read back from two recorders: the fake
 * native player keeps the calls it gets and the console lines the manager writes, and the cutscene
 * keeps the callbacks with their times.
 */
#include "puzzleAdventure/tools/video/VideoMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/render/Renderer.h"
#include "puzzleAdventure/tools/video/VideoList.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/support/Framework.h"

using platform::video::VideoStatus;
using puzzleAdventure::tools::video::Cutscene;
using puzzleAdventure::tools::video::ExternalVideoPlayer;
using puzzleAdventure::tools::video::VideoList;
using puzzleAdventure::tools::video::VideoMgr;

namespace {

constexpr const char* kIntro = "basegame/res/videos/intro.flv";  // 6 s, made by the build
constexpr double kIntroSeconds = 6;

// The native library's player, scripted, on the test's fake clock.
class FakeNativePlayer : public ExternalVideoPlayer {
public:
    explicit FakeNativePlayer(test::FakeTime& time) : time_(time) {}

    bool hasExternalVideoPlayer() override { return external; }
    void setExternalVideoViewport(double l, double t, double w, double h) override {
        viewport = {l, t, w, h};
        calls.push_back("viewport");
    }
    void playExternalVideo(const std::string& path) override {
        calls.push_back("play " + path);
        // Nothing advances the position tick by tick. It is the base in position_ plus the clock
        // time since since_, so each new base needs a new since_ while playing.
        position_ = 0, playing_ = true, since_ = time_.now();
    }
    void pauseExternalVideo() override {
        calls.push_back("pause");
        // The time has to be read before playing_ is cleared. The other way round
        // getExternalVideoTime would return the old base: 0 instead of 2 after two seconds from
        // the start.
        position_ = getExternalVideoTime(), playing_ = false;
    }
    void stopExternalVideo() override {
        calls.push_back("stop");
        playing_ = false, position_ = 0;
    }
    void seekExternalVideo(double s) override {
        // Logged as whole tenths of a second, so a seek to 2.04 s still reads "seek 20" and the
        // tests can compare strings.
        calls.push_back("seek " + std::to_string(int(std::lround(s * 10))));
        position_ = s, since_ = time_.now();
    }
    double getExternalVideoTime() override {
        // The clock counts milliseconds and the player seconds: a base of 2 and 500 ms of play
        // give 2.5. The result stops at length, which is what the completed check compares with.
        double t = playing_ ? position_ + (time_.now() - since_) / 1000 : position_;
        return std::min(t, length);
    }
    // A paused or stopped player never reports completion, even when its position is at the end.
    bool isExternalVideoCompleted() override { return playing_ && getExternalVideoTime() >= length; }
    double getVideoVolume() override { return nativeVolume; }
    void setVideoVolume(double v) override {
        nativeVolume = v;
        // Whole percent, rounded and not cut off, so 0.7 reads "volume 70" whatever the last bits
        // of the product are.
        calls.push_back("volume " + std::to_string(int(std::lround(v * 100))));
    }
    void logConsoleMessage(const std::string& text) override { console.push_back(text); }

    bool has(const std::string& line) const { return std::count(console.begin(), console.end(), line) > 0; }
    /// Where `line` stands in the console, or -1.
    int at(const std::string& line) const {
        auto it = std::find(console.begin(), console.end(), line);
        return it == console.end() ? -1 : int(it - console.begin());
    }
    bool hasStarting(const std::string& prefix) const {
        return std::any_of(console.begin(), console.end(), [&](const auto& l) { return l.rfind(prefix, 0) == 0; });
    }

    // Tests that want the external player set this before make(), as the manager can be asked
    // which player it uses right after it is built.
    bool external = false;
    // Seconds. This differs from the 6 s of the real clip, so the external test measures its end
    // against this field.
    double length = 5;
    double nativeVolume = 1;
    platform::Rectangle viewport;
    std::vector<std::string> calls, console;

private:
    test::FakeTime& time_;
    double position_ = 0, since_ = 0;
    bool playing_ = false;
};

// Records what the manager reports, and answers its questions from flags. fileEnded sets done,
// which finished() returns and playUntilEnd waits for; a test sets lastCue by hand to say whether
// cues are still to come.
class RecordingCutscene : public Cutscene {
public:
    void playbackStarted(bool first) override {
        ++starts;
        // A restart after a pause comes with first false and leaves the stamp alone, so endMs -
        // firstStartMs spans the whole showing, pauses included.
        if (first) firstStartMs = time->now();
    }
    void fileEnded() override {
        ++ends;
        endMs = time->now();
        done = true;
    }
    bool lastCueHandled() const override { return lastCue; }
    bool finished() const override { return done; }
    void streamNotFound(const std::string& error) override { notFound = error; }
    void startFailed(const std::string& error) override { failed = error; }

    // Must point at the fixture's clock before any playback. Assigning a fresh RecordingCutscene
    // resets it to null, so the tests that do this set it again.
    test::FakeTime* time = nullptr;
    int starts = 0, ends = 0;
    double firstStartMs = -1, endMs = -1;
    bool done = false, lastCue = true;
    std::string notFound, failed;
};

class VideoMgrTest : public ::testing::Test {
protected:
    VideoMgrTest() : native(fw.time), content(std::make_shared<platform::Sprite>()) {
        cutscene.time = &fw.time;
        fw.root->addChild(content);
    }

    // The lambdas read the fixture's fields whenever they are called, so a test can change the
    // volume, the focus or the game state without rebuilding the services. The manager refers to
    // the fixture's objects and must be gone before them, which holds for a local of the test
    // body.
    std::unique_ptr<VideoMgr> make() {
        VideoMgr::Services s;
        s.native = &native;
        s.planes = &planes;
        s.stage = fw.stage.get();
        s.content = [this] { return content; };
        s.soundVolume = [this] { return soundVolume; };
        s.hasFocus = [this] { return focus; };
        s.gameRunning = [this] { return gameRunning; };
        // With a null mapper the file comes from the sample folder: basegame/res/videos/intro.flv
        // is opened as intro.mp4 below it.
        s.fileToPlay = [](const std::string& p) { return VideoList::fileToPlay(p, nullptr, HOPA_SAMPLE_CONTENT); };
        return std::make_unique<VideoMgr>(std::move(s), cutscene);
    }
    /// Frame ticks at 25 a second for `ms`.
    void play(double ms) { fw.run(ms, 40); }
    void playUntilEnd(double limitMs = 10000) {
        // One tick at a time, so it stops on the tick that ends the video. The limit of 10000 ms
        // is 250 ticks and keeps a video that never ends from hanging the test.
        for (double t = 0; t < limitMs && !cutscene.done; t += 40) play(40);
    }

    // Declared first because native keeps a reference to its clock: members are built in this
    // order and destroyed in reverse.
    test::Framework fw;
    FakeNativePlayer native;
    RecordingCutscene cutscene;
    platform::video::VideoPlanes planes;
    std::shared_ptr<platform::Sprite> content;
    double soundVolume = 0.7;
    bool focus = true, gameRunning = false;
};

// The mask drops the alpha byte, so the opaque background 0xFF000000 counts as black.
bool blackAt(const platform::BitmapData& frame, int x, int y) { return (frame.getPixel32(x, y) & 0xFFFFFF) == 0; }

}  // namespace

TEST_F(VideoMgrTest, aClipPlaysOnTheSoftwarePathInTheVideoBandAndEndsWithTheFile) {
    auto player = make();
    EXPECT_FALSE(player->usesExternalPlayer());
    player->prepare("vIntro", kIntro);
    ASSERT_TRUE(player->softwareVideo());
    EXPECT_EQ(content->getChildAt(content->numChildren() - 1).get(), player->softwareVideo()) << "on top";
    player->connect();
    EXPECT_FALSE(native.has("VideoMgr: connection ready")) << "statuses come between ticks, not inside a call";
    play(2000);
    EXPECT_EQ(cutscene.starts, 1);
    EXPECT_EQ(player->softwareVideo()->y(), 75);
    EXPECT_EQ(player->softwareVideo()->height(), 600);
    EXPECT_NEAR(player->time(), 2, 0.1);
    // 2000 ms are 50 ticks of 40 ms, so more than 40 pictures leaves a little room for the start.
    EXPECT_GT(player->softwareVideo()->picturesShown(), 40u);

    // The frame starts out black, so a lit pixel can only come from the rendering.
    platform::BitmapData frame(1024, 768, false, 0xFF000000u);
    platform::Renderer::renderFrame(*fw.stage, frame);
    // Both points lie 5 pixels outside the band, which runs from 75 to 75 + 600 = 675.
    EXPECT_TRUE(blackAt(frame, 512, 70) && blackAt(frame, 512, 680)) << "nothing outside the band";
    int lit = 0;
    // Samples y 80, 110 and so on up to 650, 20 points in all. More than 15 must be lit, so up to
    // four dark spots in the picture are tolerated.
    for (int y = 80; y < 670; y += 30) lit += blackAt(frame, 300, y) ? 0 : 1;
    EXPECT_GT(lit, 15) << "the picture fills the band from y 75 to 675";

    playUntilEnd();
    EXPECT_EQ(cutscene.ends, 1);
    EXPECT_NEAR((cutscene.endMs - cutscene.firstStartMs) / 1000, kIntroSeconds, 0.2);
    for (const char* line :
         {"Hardware video plane mode", "Play vIntro using software video", "VideoMgr: connection ready",
          "VideoMgr: playback started", "VideoMgr: playback stopped", "VideoMgr: buffer empty"})
        EXPECT_TRUE(native.has(line)) << line;
    // The loop above checks that both lines are there, so neither index should be the -1 of an
    // absent line.
    EXPECT_LT(native.at("VideoMgr: playback started"), native.at("VideoMgr: playback stopped"));
    player->tearDown();
    EXPECT_TRUE(native.has("Destroy softare video"));
    EXPECT_EQ(content->numChildren(), 0);
}

TEST_F(VideoMgrTest, pauseAndResumeRebuildThePlaybackAndSeekBackSoTheWholeFilePlaysOnce) {
    auto player = make();
    player->prepare("vIntro", kIntro);
    player->connect();
    play(2000);
    player->pause();
    EXPECT_TRUE(player->paused());
    EXPECT_NEAR(player->pauseTime(), 2, 0.1);
    play(3000);
    EXPECT_NEAR(player->time(), player->pauseTime(), 0.001) << "the time holds while paused";
    player->resume();
    // One tick is enough for the rebuild to begin; the seek follows in the ticks after it.
    play(40);
    EXPECT_TRUE(native.has("Resume video"));
    EXPECT_LT(native.at("Destroy softare video"), native.at("Re-create software video"));
    play(200);
    auto seek = std::find_if(native.console.begin(), native.console.end(),
                             [](const std::string& l) { return l.rfind("seek to ", 0) == 0; });
    ASSERT_NE(seek, native.console.end()) << "the next start seeks to the paused position";
    EXPECT_NEAR(std::stod(seek->substr(8)), 2, 0.1);
    EXPECT_GT(seek - native.console.begin(), native.at("Re-create software video"));
    // The saved position is cleared once it has been used for the seek.
    EXPECT_EQ(player->pauseTime(), 0);
    EXPECT_NEAR(player->time(), 2.2, 0.15);
    playUntilEnd();
    EXPECT_EQ(cutscene.ends, 1);
    // The 3 are the seconds ticked while paused: a span of about 9 s leaves the 6 s of the clip.
    const double played = (cutscene.endMs - cutscene.firstStartMs) / 1000 - 3;
    EXPECT_NEAR(played, kIntroSeconds, 0.3) << "about the file's length, the pause left out";
}

TEST_F(VideoMgrTest, onAPlaneTheGameHidesAtTheStartAndEveryObjectIsAsItWasAtTheEnd) {
    auto shown = std::make_shared<platform::Sprite>();
    auto hidden = std::make_shared<platform::Sprite>();
    // Invisible before the video starts, so it must not be counted among the objects the manager
    // hides, or tearDown would show it.
    hidden->setVisible(false);
    content->addChild(shown);
    content->addChild(hidden);
    planes.setCount(1);
    auto player = make();
    player->prepare("vIntro", kIntro);
    EXPECT_FALSE(player->softwareVideo());
    ASSERT_TRUE(player->plane());
    EXPECT_EQ(player->plane()->viewport(), (platform::Rectangle{0, 75, 1024, 600}));
    player->connect();
    play(1000);
    EXPECT_TRUE(native.has("Hide game"));
    EXPECT_FALSE(shown->visible());
    EXPECT_EQ(player->hiddenCount(), 1u);
    EXPECT_GT(player->plane()->picturesShown(), 0u);
    EXPECT_TRUE(native.has("Video plane render state: accelerated"));

    // Twice the size in both directions, so the band doubles too: 75 becomes 150 and 600 becomes
    // 1200.
    fw.stage->setSize(2048, 1536);
    EXPECT_EQ(player->plane()->viewport(), (platform::Rectangle{0, 150, 2048, 1200}))
        << "device pixels follow the stage";
    platform::BitmapData frame(2048, 1536, false, 0xFF000000u);
    // The plane's picture is drawn by the planes and not by the stage renderer. Now y 700 lies
    // inside the band from 150 to 1350 and y 140 just above it.
    planes.drawInto(frame);
    EXPECT_FALSE(blackAt(frame, 600, 700));
    EXPECT_TRUE(blackAt(frame, 600, 140));

    player->tearDown();
    EXPECT_TRUE(native.has("Show game, display objects: 1"));
    EXPECT_TRUE(shown->visible());
    EXPECT_FALSE(hidden->visible()) << "what was invisible stays so";
    EXPECT_FALSE(planes.list().front()->showing());
}

TEST_F(VideoMgrTest, aMissingFileSaysStreamNotFoundAndTearsDownCleanly) {
    auto player = make();
    player->prepare("vKitchen_01", "basegame/res/videos/kitchen_01.flv");
    player->connect();
    play(500);
    EXPECT_TRUE(native.has("VideoMgr: stream not found"));
    // The error names the path as listed, with .flv, and not the .mp4 that was to be opened.
    EXPECT_EQ(cutscene.notFound, "StreamNotFound basegame/res/videos/kitchen_01.flv");
    EXPECT_TRUE(fw.log.contains("StreamNotFound basegame/res/videos/kitchen_01.flv"));
    EXPECT_TRUE(
        fw.log.contains("Video \"vKitchen_01\" (basegame/res/videos/kitchen_01.flv): cannot open the file: "
                        "No such file or directory"))
        << "the decoder's reason beside it";
    EXPECT_EQ(cutscene.starts, 0);
    player->tearDown();
    EXPECT_EQ(content->numChildren(), 0);
    // More ticks after the teardown must not bring a late end to the cutscene.
    play(500);
    EXPECT_EQ(cutscene.ends, 0);
}

TEST_F(VideoMgrTest, theStreamFollowsTheSoundEffectsVolumeAndTheNativeVolumeIsCappedUntilThePause) {
    struct Case {
        double sound;
        double stream;
        const char* nativeCall;
    };
    for (const Case& c : {Case{0.4, 0.4, "volume 40"}, Case{0, 0, "volume 0"}}) {
        soundVolume = c.sound;
        // The pause in the previous round sets the volume back and so leaves a call behind, which
        // would spoil the comparison below.
        native.calls.clear();
        auto player = make();
        player->prepare("vIntro", kIntro);
        player->connect();
        play(200);
        ASSERT_TRUE(player->stream());
        EXPECT_DOUBLE_EQ(player->stream()->volume(), c.stream);
        // The smaller of 1 and 0.4 gives "volume 40". It is the only call, since the software path
        // asks the native player for no viewport and no playback.
        EXPECT_EQ(native.calls, (std::vector<std::string>{c.nativeCall}))
            << "the smaller of the library's and the sound's";
        player->pause();
        EXPECT_DOUBLE_EQ(native.nativeVolume, 1) << "given back at the pause";
        player->tearDown();
    }
}

TEST_F(VideoMgrTest, theClosingRampTakesTheStreamsVolumeToZeroInOneSecondOfTicks) {
    soundVolume = 0.5;
    auto player = make();
    player->prepare("vIntro", kIntro);
    player->connect();
    play(200);
    player->startVolumeRamp();
    // Each tick takes off 0.5 / 25 = 0.02, so 24 ticks leave 0.02 and the 25th reaches exactly 0.
    for (int i = 0; i < 24; ++i) fw.stage->tickFrame();
    EXPECT_NEAR(player->stream()->volume(), 0.5 / 25, 1e-9);
    fw.stage->tickFrame();
    EXPECT_EQ(player->stream()->volume(), 0);
}

TEST_F(VideoMgrTest, withoutTheFocusPlaybackWaitsForTheResumeInAGameOrTheFocusOutsideOne) {
    struct Case {
        bool inGame;
        const char* event;
        const char* ignored;
    };
    for (const Case& c : {Case{true, "resume_pause", "focus_change"}, Case{false, "focus_change", "resume_pause"}}) {
        focus = false;
        gameRunning = c.inGame;
        cutscene = RecordingCutscene();
        cutscene.time = &fw.time;
        auto player = make();
        player->prepare("vIntro", kIntro);
        player->connect();
        play(500);
        EXPECT_EQ(cutscene.starts, 0);
        // The focus field stays false throughout, so it is the event with its value true that
        // starts playback, and only the event that fits the game state.
        sdk::events::EventTrans other(c.ignored, platform::Value(true));
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(other);
        play(500);
        EXPECT_EQ(cutscene.starts, 0) << c.ignored << " does not start it";
        sdk::events::EventTrans go(c.event, platform::Value(true));
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(go);
        play(500);
        EXPECT_EQ(cutscene.starts, 1) << c.event;
        player->tearDown();
    }
}

TEST_F(VideoMgrTest, theExternalPlayerIsGivenTheViewportPlaysAnewAfterAPauseAndSeeksBack) {
    native.external = true;
    auto shown = std::make_shared<platform::Sprite>();
    content->addChild(shown);
    auto player = make();
    EXPECT_TRUE(player->usesExternalPlayer());
    EXPECT_FALSE(native.has("Hardware video plane mode"));
    player->prepare("vIntro", kIntro);
    EXPECT_TRUE(native.has("Play vIntro using native video player"));
    EXPECT_EQ(native.viewport, (platform::Rectangle{0, 75, 1024, 600}));
    player->connect();
    const std::string file = std::string("play ") + HOPA_SAMPLE_CONTENT + "/basegame/res/videos/intro.mp4";
    EXPECT_EQ(native.calls, (std::vector<std::string>{"viewport", "volume 70", file}))
        << "ready and started at once, inside the connect";
    EXPECT_EQ(cutscene.starts, 1);
    EXPECT_FALSE(shown->visible());

    play(2000);
    player->pause();
    EXPECT_NEAR(player->pauseTime(), 2, 0.05);
    play(1000);
    player->resume();
    // Cleared after resume, so the list below holds just what the next tick does.
    native.calls.clear();
    fw.stage->tickFrame();
    EXPECT_TRUE(native.has("Will use native video player"));
    // The player is stopped and set up anew. The seek has to come last because playing starts the
    // file from 0, and 2 s reads "seek 20".
    EXPECT_EQ(native.calls, (std::vector<std::string>{"stop", "viewport", "volume 70", file, "seek 20"}));
    EXPECT_TRUE(native.has("seek native video to 2"));

    playUntilEnd();
    EXPECT_TRUE(native.has("native video is completed"));
    EXPECT_EQ(cutscene.ends, 1);
    // The 1 is the second spent paused, which leaves the fake's 5 s.
    EXPECT_NEAR((cutscene.endMs - cutscene.firstStartMs) / 1000 - 1, native.length, 0.1);
    player->tearDown();
    EXPECT_TRUE(shown->visible());
    EXPECT_TRUE(native.has("Destroy native video player"));
}

TEST_F(VideoMgrTest, aStopReportedDuringARebuildDoesNotEndTheVideoButAnEmptyBufferAfterTheLastCueDoes) {
    auto player = make();
    player->prepare("vIntro", kIntro);
    player->connect();
    play(1000);
    player->pause();
    player->resume();
    // A single tick leaves the manager in the middle of the rebuild, the state in which a reported
    // stop must not count as the end.
    fw.stage->tickFrame();
    ASSERT_TRUE(player->reCreating());
    player->onStatus(VideoStatus::PlaybackStopped);
    EXPECT_EQ(cutscene.ends, 0);
    // Ten ticks let the rebuild finish, so the statuses sent by hand from here on count as
    // ordinary ones.
    play(400);
    EXPECT_FALSE(player->reCreating());
    cutscene.lastCue = false;
    player->onStatus(VideoStatus::BufferEmpty);
    EXPECT_EQ(cutscene.ends, 0) << "cues still to come";
    cutscene.lastCue = true;
    player->onStatus(VideoStatus::BufferEmpty);
    EXPECT_EQ(cutscene.ends, 1);
    // The picture is hidden as soon as the video ends, before any tearDown.
    EXPECT_FALSE(player->softwareVideo()->visible());
}

TEST_F(VideoMgrTest, aListedPathThatLeavesTheResourceFolderNeverOpensAndFailsTheStart) {
    // One path climbs out with two dots, the other carries a scheme. Neither prepare nor connect
    // throws; the refusal arrives through startFailed, and playback never starts.
    for (const char* path : {"../../outside.flv", "http://example.org/a.flv"}) {
        cutscene = RecordingCutscene();
        cutscene.time = &fw.time;
        auto player = make();
        player->prepare("vBad", path);
        player->connect();
        play(200);
        EXPECT_EQ(cutscene.failed, "the path is refused") << path;
        EXPECT_EQ(cutscene.starts, 0);
        EXPECT_TRUE(fw.log.contains(std::string("Can't play video \"") + HOPA_SAMPLE_CONTENT))
            << "the error log names the file";
        player->tearDown();
    }
}
