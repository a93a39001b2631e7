/*
 * Drives a location view through its whole life, from creation through opening and normal use to
 * closing, and checks what the scene, the snapshot and the listeners see at each stage. Time moves
 * only when a test calls run(), so checks placed between two calls catch an animation midway.
 * One-frame scenes fade a snapshot, while longer ones play labelled segments of their own
 * timeline. The fixture keeps the clips of the latest scene and counts events, so loops over
 * several cases reset the counters they check. The last test needs no stage and checks the tap
 * order of clips.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/support/Framework.h"

using platform::MovieClip;
using puzzleAdventure::locations::LocationBase;
using puzzleAdventure::locations::LocationViewBase;
using puzzleAdventure::tools::PropertyChanger;

namespace {

// Stands in for a configured location: the constructor fills the inherited fields directly,
// without calling setParams(), and the minigame answer is fixed by an argument, independent of the
// path.
class TestLocation : public LocationBase {
public:
    TestLocation(const std::string& name, const std::string& path, bool free = false, bool mg = false) : minigame(mg) {
        id = name;
        swfPath = path;
        freeMode = free;
    }
    bool isMinigame() const override { return minigame; }
    unsigned getAnimationFlags() const override { return PropertyChanger::FLAG_IN_GAME; }
    // The location shares ownership of its view, while the view is given a plain pointer to the
    // location. The location must therefore stay alive as long as the view may still use it.
    void setView(std::shared_ptr<LocationViewBase> v) { view = std::move(v); }
    bool minigame;
};

// The registry's stack stands in as one location handed to the view.
class TestView : public LocationViewBase {
public:
    using LocationViewBase::LocationViewBase;
    // Left null unless a test sets it, in which case it must be set before show(), since that is
    // when the scene beneath is hidden.
    std::shared_ptr<LocationBase> bottom;

protected:
    std::shared_ptr<LocationBase> bottomMostLocation() const override { return bottom; }
};

// Builds a clip from bare timeline data, so it has a frame count and labels but draws nothing
// until a child is added.
std::shared_ptr<MovieClip> clipOf(int frames, std::vector<platform::FrameLabel> labels = {}) {
    auto t = std::make_shared<platform::TimelineData>();
    t->totalFrames = frames;
    t->labels = std::move(labels);
    return std::make_shared<MovieClip>(t);
}

// Hands back the same node, so that a clip can be made, named and stored in one expression.
template <class T>
std::shared_ptr<T> named(std::shared_ptr<T> node, const std::string& name) {
    node->setName(name);
    return node;
}

// The animation helpers are process-wide singletons, so every test registers them again on the
// stage of its own framework; without that, run() would not advance the fades. The layer is put on
// the stage as the parent that views place their scene and snapshot in.
class LocationViewTest : public ::testing::Test {
protected:
    LocationViewTest() {
        PropertyChanger::getInstance().registerEvents(*fw.stage);
        puzzleAdventure::tools::OnFrameFuncCaller::getInstance().registerEvents(*fw.stage);
        fw.stage->addChild(layer);
    }

    /// A scene of `frames` frames whose room holds a red square (unless empty), decorative clips and a door.
    std::shared_ptr<MovieClip> makeScene(int frames = 1, bool empty = false) {
        // With 20 frames the labels split the timeline in half: "show" covers frames 1 to 10 and
        // "hide" covers 11 to 20. A one-frame scene gets no labels and has to be faded instead.
        auto scene = frames > 1 ? clipOf(frames, {{"show", 1}, {"hide", 11}}) : clipOf(1);
        room = named(clipOf(1), "room");
        if (!empty) {
            auto square = std::make_shared<platform::Shape>();
            square->graphics().beginFill(0xFF0000);
            square->graphics().drawRect(100, 100, 200, 200);
            room->addChild(square);
        }
        // The names matter: the suffix _D or _d marks a clip as decorative. The leaf is an
        // unmarked clip inside a marked one, and the flag a marked clip inside an unmarked one, so
        // both kinds of nesting are covered.
        tree = named(clipOf(5), "tree_D");
        leaf = named(clipOf(5), "leaf");
        tree->addChild(leaf);
        bush = named(clipOf(5), "bush_d");
        door = named(clipOf(5), "door");
        flag = named(clipOf(5), "flag_D");
        door->addChild(flag);
        for (auto& c : {tree, bush, door}) room->addChild(c);
        // All start playing from frame 3, so a clip that was reset to frame 1 can be told from one
        // that was merely stopped or left alone.
        for (auto& c : {tree, leaf, bush, door, flag}) c->gotoAndPlay(3);
        scene->addChild(room);
        return scene;
    }

    // Wires view and location to each other without showing anything; the caller decides when to
    // call show(). The handlers capture the fixture and add to its shared counters, so events of
    // every view opened in a test are summed.
    std::shared_ptr<TestView> open(TestLocation& location, std::shared_ptr<MovieClip> scene) {
        auto view = std::make_shared<TestView>(scene, platform::record({{"parentContent", layer}}));
        view->setParams(&location);
        location.setView(view);
        view->addEventListener(LocationViewBase::VIEW_SHOWED,
                               platform::Handler::fn([this](platform::Event&) { ++showed; }));
        view->addEventListener(sdk::events::WindowEvent::REMOVE,
                               platform::Handler::fn([this](platform::Event&) { ++removing; }));
        return view;
    }

    // Advances time in steps of 40 ms, so run(160) amounts to four frames.
    void run(double ms) { fw.run(ms, 40); }
    // Counts log lines that name the library. The quotes are part of the search text, so an id
    // that is merely the beginning of a longer one does not match.
    int unloadsOf(const std::string& id) const {
        int n = 0;
        for (const auto& line : fw.log.lines)
            if (line.find("library with the name \"" + id + "\"") != std::string::npos) ++n;
        return n;
    }

    // Declared before the layer and the clips, so it is destroyed after the fixture has let go of
    // them.
    test::Framework fw;
    std::shared_ptr<platform::Sprite> layer = std::make_shared<platform::Sprite>();
    std::shared_ptr<MovieClip> room, tree, leaf, bush, door, flag;
    int showed = 0;
    int removing = 0;
};

}  // namespace

TEST_F(LocationViewTest, opensByFadingASnapshotOverTheHiddenScene) {
    TestLocation hallway("hallway", "rooms/hallway.zip");
    auto scene = makeScene();
    auto view = open(hallway, scene);
    EXPECT_EQ(view->getState(), LocationViewBase::STATE_CREATED);
    EXPECT_FALSE(view->enabled());

    view->show();
    EXPECT_EQ(view->getState(), LocationViewBase::STATE_OPEN_PLAY);
    auto snapshot = view->getSnapshot();
    ASSERT_TRUE(snapshot);
    EXPECT_DOUBLE_EQ(snapshot->alpha(), 0);
    // The picture is drawn on the next frame, before the fade shows any of it.
    run(40);
    auto pixels = snapshot->bitmapData();
    ASSERT_TRUE(pixels);
    // Cut to what the scene paints, and placed where the scene lies.
    EXPECT_LT(pixels->width(), 1280);
    // The bitmap is cropped, so a scene point has to be shifted by the snapshot's offset to find
    // its pixel. If the crop starts at 100, the scene point 150,150 is pixel 50,50. The square
    // begins at 100,100, so an offset above 100 would have cut part of it off.
    const int dx = int(snapshot->x() - scene->x()), dy = int(snapshot->y() - scene->y());
    EXPECT_LE(dx, 100);
    EXPECT_LE(dy, 100);
    EXPECT_EQ(pixels->getPixel32(150 - dx, 150 - dy), 0xFFFF0000u) << "the scene is drawn although it is hidden";
    EXPECT_EQ(pixels->getPixel32(0, 0) >> 24, 0u) << "transparent where the scene draws nothing";
    // The snapshot has to lie directly above its own scene, so that it covers neither more nor
    // less of the layer than the scene did.
    EXPECT_EQ(layer->getChildIndex(snapshot.get()), layer->getChildIndex(scene.get()) + 1);
    EXPECT_FALSE(scene->visible());
    EXPECT_TRUE(snapshot->visible());
    EXPECT_LE(snapshot->alpha(), 0.1) << "one frame of the fade";

    // Now 200 ms into the fade, which should be about half done; the wide bounds leave room for a
    // frame more or less.
    run(160);
    EXPECT_GT(snapshot->alpha(), 0.3);
    EXPECT_LT(snapshot->alpha(), 0.7);
    EXPECT_EQ(view->getState(), LocationViewBase::STATE_OPEN_PLAY);
    EXPECT_FALSE(view->enabled());
    EXPECT_EQ(showed, 0);

    // This brings the total to 440 ms, by which the fade has ended and the scene itself takes the
    // snapshot's place.
    run(240);
    EXPECT_EQ(view->getState(), LocationViewBase::STATE_NORMAL);
    EXPECT_TRUE(view->enabled());
    EXPECT_TRUE(scene->visible());
    EXPECT_FALSE(snapshot->visible());
    EXPECT_TRUE(pixels->disposed()) << "the pixels go as soon as the fade ends";
    EXPECT_TRUE(layer->contains(snapshot.get())) << "the empty snapshot waits for the closing";
    run(400);
    EXPECT_EQ(showed, 1);
}

TEST_F(LocationViewTest, opensAtOnceWithoutAFade) {
    struct Case {
        const char* what;
        bool free, animate, stretched;
    };
    const Case cases[] = {
        {"free mode", true, true, false},
        {"animate false", false, false, false},
        {"stretched full screen", false, true, true},
    };
    // Each case has its own reason to skip the fade, and show() must then finish before it
    // returns: the checks follow without any run() between.
    for (const auto& c : cases) {
        showed = 0;
        TestLocation hallway("hallway", "rooms/hallway.zip", c.free);
        auto scene = makeScene();
        auto view = open(hallway, scene);
        {
            // The probe lives just for this block, so it is in place while show() decides whether
            // to animate and gone before the checks.
            test::FakeGameProbe probe;
            probe.running = true;
            probe.stretched = c.stretched;
            test::InstalledProbe installed(probe);
            view->show(c.animate);
        }
        EXPECT_EQ(view->getState(), LocationViewBase::STATE_NORMAL) << c.what;
        EXPECT_EQ(showed, 1) << c.what;
        EXPECT_TRUE(view->enabled()) << c.what;
        EXPECT_TRUE(scene->visible()) << c.what;
        EXPECT_FALSE(view->getSnapshot()->visible()) << c.what;
        EXPECT_FALSE(view->getSnapshot()->bitmapData()) << c.what;
        // Finishes the view directly, without a closing animation, so that its scene does not stay
        // on the layer the next case uses.
        view->onCloseAnimFinished();
    }
}

TEST_F(LocationViewTest, aManyFrameSceneplaysItsOwnShowAndHideSegments) {
    TestLocation hallway("hallway", "rooms/hallway.zip");
    auto scene = makeScene(20);
    auto view = open(hallway, scene);
    view->show();
    EXPECT_EQ(view->getState(), LocationViewBase::STATE_OPEN_PLAY);
    EXPECT_TRUE(scene->visible()) << "the scene animates itself";
    EXPECT_FALSE(view->getSnapshot()->visible());
    EXPECT_EQ(scene->currentFrame(), 1);
    // Eight steps from frame 1 reach frame 9 at most, still inside the show segment. The two steps
    // that follow carry it past the end of the segment, and the view becomes normal.
    run(40 * 8);
    EXPECT_EQ(view->getState(), LocationViewBase::STATE_OPEN_PLAY);
    run(40 * 2);
    EXPECT_EQ(view->getState(), LocationViewBase::STATE_NORMAL);
    EXPECT_EQ(showed, 1);
    EXPECT_TRUE(view->enabled());

    view->close();
    EXPECT_EQ(view->getState(), LocationViewBase::STATE_CLOSE_PLAY);
    // Closing jumps straight to the hide label. Four steps on, the timeline is near frame 15, so
    // nothing may be removed yet; ten more go well past frame 20.
    EXPECT_EQ(scene->currentFrame(), 11);
    EXPECT_TRUE(scene->visible());
    run(40 * 4);
    EXPECT_EQ(removing, 0);
    run(40 * 10);
    EXPECT_EQ(view->getState(), LocationViewBase::STATE_CLOSED);
    EXPECT_EQ(removing, 1);
    EXPECT_EQ(unloadsOf("hallway"), 1);
}

TEST_F(LocationViewTest, closesByFadingAFreshSnapshotThenRemovesAndUnloads) {
    TestLocation hallway("hallway", "rooms/hallway.zip");
    auto scene = makeScene();
    auto view = open(hallway, scene);
    // Opening without a fade puts the view in its normal state at once, so the snapshot checked
    // below can only come from the closing.
    view->show(false);
    view->close();
    view->show();
    EXPECT_EQ(view->getState(), LocationViewBase::STATE_CLOSE_PLAY) << "a closing view is not reopened";
    EXPECT_FALSE(view->enabled());
    EXPECT_FALSE(door->isPlaying()) << "every clip of the scene stops";
    EXPECT_FALSE(scene->visible());
    auto snapshot = view->getSnapshot();
    auto pixels = snapshot->bitmapData();
    ASSERT_TRUE(pixels);
    // No offset is applied here. Should the crop start anywhere from 0 to 100, pixel 150 stands
    // for scene position 150 to 250, which is within the square's 100 to 300.
    EXPECT_EQ(pixels->getPixel32(150, 150), 0xFFFF0000u);
    EXPECT_TRUE(snapshot->visible());
    EXPECT_DOUBLE_EQ(snapshot->alpha(), 1);

    // The closing fade mirrors the opening: about half gone after 200 ms and finished by 440 ms.
    run(200);
    EXPECT_GT(snapshot->alpha(), 0.3);
    EXPECT_LT(snapshot->alpha(), 0.7);
    EXPECT_EQ(removing, 0);
    run(240);
    EXPECT_EQ(view->getState(), LocationViewBase::STATE_CLOSED);
    EXPECT_EQ(removing, 1);
    EXPECT_TRUE(pixels->disposed());
    EXPECT_FALSE(layer->contains(snapshot.get()));
    EXPECT_FALSE(layer->contains(scene.get()));
    EXPECT_EQ(unloadsOf("hallway"), 1);
    // Once closed, the view drops its pointer to the location, so code that still holds the view
    // must expect null here.
    EXPECT_EQ(view->getParams(), nullptr);

    // Both calls reach an already closed view. Neither may send REMOVE or unload the library
    // again, and the extra 400 ms would reveal a fade that had been started by mistake.
    view->onCloseAnimFinished();
    view->close();
    run(400);
    EXPECT_EQ(removing, 1) << "a second finish does nothing";
    EXPECT_EQ(unloadsOf("hallway"), 1);
}

// In each case close() must reach the closed state before it returns. An empty scene has clips but
// no drawing, so its size is zero and there is no picture to fade; a view that was never shown has
// nothing on screen to take away.
TEST_F(LocationViewTest, closesAtOnceWithNothingToFade) {
    struct Case {
        const char* what;
        bool empty, free, shown;
    };
    const Case cases[] = {
        {"zero-size scene", true, false, true},
        {"free mode", false, true, true},
        {"never shown", false, false, false},
    };
    for (const auto& c : cases) {
        removing = 0;
        TestLocation hallway("hallway", "rooms/hallway.zip", c.free);
        auto view = open(hallway, makeScene(1, c.empty));
        if (c.shown) view->show(false);
        view->close();
        EXPECT_EQ(view->getState(), LocationViewBase::STATE_CLOSED) << c.what;
        EXPECT_EQ(removing, 1) << c.what;
    }
}

// Closing may interrupt either kind of opening. The state must go on to closed, with one REMOVE
// and without a late VIEW_SHOWED from the opening that was cut short.
TEST_F(LocationViewTest, aCloseDuringTheOpeningStillEndsClosedOnce) {
    for (int frames : {1, 20}) {
        showed = 0;
        removing = 0;
        TestLocation hallway("hallway", "rooms/hallway.zip");
        auto scene = makeScene(frames);
        auto view = open(hallway, scene);
        view->show();
        // Three frames in, both openings are still under way: the fade needs about 400 ms, and the
        // 20-frame scene is near frame 4 of its show segment.
        run(120);
        view->close();
        EXPECT_EQ(view->getState(), LocationViewBase::STATE_CLOSE_PLAY) << frames;
        if (frames == 1) {
            // The one change left is the closing fade. Were the opening fade still running, the
            // count would be 2 and both would pull the snapshot's alpha in opposite directions. A
            // scene that plays its own timeline is not asked this.
            EXPECT_EQ(PropertyChanger::getInstance().count(), 1u) << "the opening fade is stopped";
        }
        // Far longer than either closing takes, so an event left over from the opening would have
        // had time to arrive.
        run(1200);
        EXPECT_EQ(view->getState(), LocationViewBase::STATE_CLOSED) << frames;
        EXPECT_EQ(removing, 1) << frames;
        EXPECT_EQ(showed, 0) << "the opening was cancelled; " << frames;
        EXPECT_FALSE(view->enabled()) << frames;
    }
}

TEST_F(LocationViewTest, decorativeClipsTakeNoInputAndRestOnTheirFirstFrame) {
    TestLocation hallway("hallway", "rooms/hallway.zip");
    auto view = open(hallway, makeScene());
    // One name ends in _D and the other in _d, so the suffix counts in either case.
    for (auto& decoration : {tree, bush}) {
        EXPECT_FALSE(decoration->mouseEnabled()) << decoration->name();
        EXPECT_FALSE(decoration->mouseChildren()) << decoration->name();
        EXPECT_FALSE(decoration->isPlaying()) << decoration->name();
        EXPECT_EQ(decoration->currentFrame(), 1) << decoration->name();
    }
    EXPECT_FALSE(leaf->isPlaying()) << "nested clips are stopped too";
    EXPECT_EQ(flag->currentFrame(), 1) << "a decorative grandchild is reset";
    EXPECT_TRUE(door->mouseEnabled()) << "other clips keep their input";
    EXPECT_TRUE(door->isPlaying());

    view->show(false);
    // The leaf has no suffix of its own, so it runs again once the view is open, whereas the
    // marked clip around it stays at rest.
    EXPECT_TRUE(leaf->isPlaying()) << "resumed when the opening ends";
    EXPECT_FALSE(tree->isPlaying()) << "its own timeline rests";
    EXPECT_EQ(tree->currentFrame(), 1);

    view->addBlurEffect();
    EXPECT_FALSE(leaf->isPlaying());
    // The tree is set going on purpose while the blur is on. Removing the blur resumes clips such
    // as the leaf, and must put decorative ones back to frame 1 instead of letting them run.
    tree->gotoAndPlay(3);
    view->removeBlurEffect();
    EXPECT_TRUE(leaf->isPlaying());
    EXPECT_FALSE(tree->isPlaying());
    EXPECT_EQ(tree->currentFrame(), 1);

    // Both are parked on frame 4, one directly in the room and one inside the door, to show that
    // the reset reaches nested clips as well.
    tree->gotoAndStop(4);
    flag->gotoAndStop(4);
    view->checkPerformance(false);
    EXPECT_EQ(tree->currentFrame(), 1);
    EXPECT_EQ(flag->currentFrame(), 1);
}

// Hiding takes two things together: a path under minigames/ and a location that says it is a
// minigame. The second and third cases each lack one of them, and the scene beneath stays visible.
TEST_F(LocationViewTest, aFullScreenMinigameHidesTheBottomMostSceneUntilItCloses) {
    struct Case {
        const char* path;
        bool minigame, hides;
    };
    const Case cases[] = {
        {"minigames/clock.zip", true, true},
        {"rooms/clock.zip", true, false},
        {"minigames/clock.zip", false, false},
    };
    for (const auto& c : cases) {
        auto hallway = std::make_shared<TestLocation>("hallway", "rooms/hallway.zip");
        auto hallScene = makeScene();
        auto hallView = open(*hallway, hallScene);
        hallView->show(false);
        TestLocation clock("mgClock", c.path, false, c.minigame);
        auto view = open(clock, makeScene());
        // Set before show(), which looks up the scene to hide. Here the hallway plays the part of
        // the lowest open location.
        view->bottom = hallway;
        view->show(false);
        EXPECT_EQ(hallScene->visible(), !c.hides) << c.path << " " << c.minigame;
        view->close();
        // Lets the closing fade run out, since the scene beneath is checked after the view has
        // reached its closed state.
        run(440);
        EXPECT_EQ(view->getState(), LocationViewBase::STATE_CLOSED);
        EXPECT_TRUE(hallScene->visible()) << c.path << " " << c.minigame;
        hallView->onCloseAnimFinished();
    }
}

// Covers two rooms, told apart by location id, in which particular clips are stopped on opening.
// Clips beside them that do not match must keep playing, so each half also checks one of those.
TEST_F(LocationViewTest, twoScenesHaveClipsStoppedWhenTheyOpen) {
    {
        TestLocation backyard("backyard", "rooms/backyard.zip");
        auto scene = makeScene();
        auto weigher = named(clipOf(1), "weigher");
        auto bird = named(clipOf(5), "bird_D");
        // The flock has no name, so the birds sit one level below the named chain of room, weigher
        // and bird_D.
        auto flock = clipOf(5);
        auto bird10 = named(clipOf(5), "bird10"), bird8 = named(clipOf(5), "bird8"), bird9 = named(clipOf(5), "bird9");
        for (auto& b : {bird10, bird8, bird9}) {
            flock->addChild(b);
            b->play();
        }
        bird->addChild(flock);
        weigher->addChild(bird);
        room->addChild(weigher);
        auto view = open(backyard, scene);
        view->show(false);
        EXPECT_FALSE(bird10->isPlaying());
        EXPECT_FALSE(bird8->isPlaying());
        EXPECT_TRUE(bird9->isPlaying());
        view->onCloseAnimFinished();
    }
    // The child count decides the outcome. With 7 parts the last one, index 6, is stopped on frame
    // 1; with 6 the last is index 5, which keeps playing from frame 3 and so is not on frame 1.
    for (int children : {7, 6}) {
        TestLocation ward("tycoonsWard", "rooms/tycoonsWard.zip");
        auto scene = makeScene();
        auto tycoon = named(clipOf(1), "tycoon");
        std::vector<std::shared_ptr<MovieClip>> parts;
        for (int i = 0; i < children; ++i) {
            parts.push_back(clipOf(5));
            tycoon->addChild(parts.back());
            parts.back()->gotoAndPlay(3);
        }
        room->addChild(tycoon);
        auto view = open(ward, scene);
        view->show(false);
        auto& last = parts.back();
        EXPECT_EQ(last->isPlaying(), children < 7) << children;
        EXPECT_EQ(last->currentFrame() == 1, children == 7) << children;
        view->onCloseAnimFinished();
    }
}

// Which of two item clips a tap reaches first: the one drawn on top at the first place their
// chains part, an enclosing clip before one nested in it, and nothing ordered outside the room.
TEST(LocationViewDepthTest, theTopMostClipAndTheEnclosingOneComeFirst) {
    using puzzleAdventure::locations::LocationViewBase;
    // From bottom to top the room holds low, chest and high, and the lid lies inside the chest.
    // The lid is therefore ranked by the chest's place when compared with low or high: above the
    // first and below the second.
    auto room = std::make_shared<platform::Sprite>();
    auto low = std::make_shared<platform::Sprite>(), high = std::make_shared<platform::Sprite>();
    auto chest = std::make_shared<platform::Sprite>(), lid = std::make_shared<platform::Sprite>();
    auto outside = std::make_shared<platform::Sprite>();
    room->addChild(low);
    room->addChild(chest);
    room->addChild(high);
    chest->addChild(lid);
    // A negative order means that a is reached first, a positive one that b is. Zero stands both
    // for the same clip and for pairs that cannot be ordered, such as a null clip or one outside
    // the room.
    struct Case {
        const char* what;
        const platform::DisplayObject* a;
        const platform::DisplayObject* b;
        int order;
    } cases[] = {
        {"drawn above", high.get(), low.get(), -1},
        {"drawn below", low.get(), high.get(), 1},
        {"nested under a later sibling", lid.get(), low.get(), -1},
        {"nested under an earlier sibling", lid.get(), high.get(), 1},
        {"the enclosing clip first", chest.get(), lid.get(), -1},
        {"the nested one after", lid.get(), chest.get(), 1},
        {"itself", low.get(), low.get(), 0},
        {"outside the room", outside.get(), low.get(), 0},
        {"no clip", nullptr, low.get(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocationViewBase::compareDisplayDepth(room.get(), c.a, c.b), c.order) << c.what;
}
