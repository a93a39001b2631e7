/*
 * Checks random play in three steps: finding what can be tapped on the stage, choosing events from
 * a seed, and performing them through a `ScenarioRunner`. The fixture puts one named layer on a
 * runtime with a fake clock, and handlers write to `events` what reached them. The tests of
 * choosing pass hand-made targets to a `RandomPlayer`, so they do not depend on the stage.
 */
#include "platform/scenario/RandomPlay.h"

#include <gtest/gtest.h>

#include "platform/app/Runtime.h"
#include "platform/core/LogSink.h"
#include "platform/display/Shape.h"
#include "platform/events/InputEvents.h"
#include "platform/input/KeyCodes.h"
#include "platform/scenario/ScenarioRunner.h"

using namespace platform;

namespace {

std::vector<std::string> names(const std::vector<TapTarget>& targets) {
    std::vector<std::string> out;
    for (const auto& t : targets) out.push_back(t.name);
    return out;
}

bool inside(const Rectangle& r, Point p) { return r.contains(p.x, p.y); }

}  // namespace

// Console echo is shared by the whole process, so the constructor turns it off and the destructor
// turns it on again for later tests. The layer has to be on the stage, because a loose one yields
// no targets; its name becomes the prefix in "layer.button".
class RandomPlayTest : public ::testing::Test {
protected:
    RandomPlayTest() {
        LogSink::setConsoleEcho(false);
        layer->setName("layer");
        runtime.stage().addChild(layer);
    }
    ~RandomPlayTest() override { LogSink::setConsoleEcho(true); }

    static RuntimeOptions options() {
        RuntimeOptions o;
        o.fakeClock = true;
        o.width = 640, o.height = 480;
        return o;
    }
    // A filled box in `parent`, answering presses when `listens`.
    std::shared_ptr<Sprite> box(DisplayObjectContainer& parent, const std::string& name, Rectangle r, bool listens) {
        auto s = std::make_shared<Sprite>();
        s->setName(name);
        s->graphics().beginFill(0x808080);
        s->graphics().drawRect(0, 0, r.width, r.height);
        s->graphics().endFill();
        s->setPosition(r.x, r.y);
        // The listener is what makes a box a target; without one it is only a picture. The handler
        // copies `name` but reaches `events` through the fixture, which must outlive the press.
        if (listens)
            s->addEventListener(MouseEvent::MOUSE_DOWN,
                                Handler::fn([this, name](Event&) { events.push_back("down " + name); }));
        parent.addChild(s);
        return s;
    }
    std::vector<TapTarget> targets() { return tapTargets(runtime.stage(), runtime.input(), {layer.get()}); }

    Runtime runtime{options(), nullptr};
    std::shared_ptr<Sprite> layer = std::make_shared<Sprite>();
    std::vector<std::string> events;
};

TEST_F(RandomPlayTest, tapTargetsAreTheShownEnabledNodesThatAnswerThePointer) {
    box(*layer, "button", {10, 10, 100, 40}, true);
    box(*layer, "picture", {10, 100, 100, 40}, false);  // answers nothing
    box(*layer, "hidden", {10, 200, 100, 40}, true)->setVisible(false);
    box(*layer, "disabled", {200, 10, 100, 40}, true)->setMouseEnabled(false);
    // Its centre is (250, 120), inside the cover, which spans x 150 to 350 and y 80 to 160, so a
    // press there would miss this box.
    box(*layer, "covered", {200, 100, 100, 40}, true);
    box(*layer, "cover", {150, 80, 200, 80}, true);  // on top: the covered box's centre reaches it
    box(*layer, "outside", {700, 10, 100, 40}, true);
    box(*layer, "edge", {600, 400, 100, 100}, true);  // partly in the window
    // A part of a listening group reaches it through its parent; the unnamed one is found by its part.
    auto group = std::make_shared<Sprite>();
    layer->addChild(group);
    group->addEventListener(MouseEvent::CLICK, Handler::fn([](Event&) {}));
    box(*group, "part", {400, 200, 50, 50}, false);

    auto found = targets();
    EXPECT_EQ(names(found), (std::vector<std::string>{"layer.button", "layer.cover", "layer.edge", "layer.part"}));
    ASSERT_EQ(found.size(), 4u);
    // The box runs from (600, 400) to (700, 500) and is cut at 640 by 480, leaving 40 by 80. The
    // centre is that of the part left, 600 + 20 and 400 + 40, not of the full box.
    EXPECT_EQ(found[2].area, (Rectangle{600, 400, 40, 80}));
    EXPECT_DOUBLE_EQ(found[2].centre.x, 620);
    EXPECT_DOUBLE_EQ(found[2].centre.y, 440);

    // A layer that is hidden, or off the stage, offers nothing.
    layer->setVisible(false);
    EXPECT_TRUE(targets().empty());
    layer->setVisible(true);
    auto loose = std::make_shared<Sprite>();
    box(*loose, "x", {10, 10, 10, 10}, true);
    EXPECT_TRUE(tapTargets(runtime.stage(), runtime.input(), {loose.get()}).empty());
}

// Events are compared by their `describe` text. Each run builds its own player, so nothing carries
// over from one seed to the next, and the fixed seeds make the outcome repeatable.
TEST_F(RandomPlayTest, aSeedChoosesTheSameEventsAndEveryPointStaysInTheWindow) {
    std::vector<TapTarget> taps = {{{10, 10, 100, 40}, {60, 30}, "a"}, {{600, 400, 40, 80}, {620, 440}, "b"}};
    // Drags start from this second list, while taps take from the first.
    std::vector<TapTarget> bar = {{{300, 430, 30, 30}, {315, 445}, "slot"}};
    auto run = [&](std::uint64_t seed) {
        RandomPlayer player(seed, {}, {KeyCodes::ESCAPE, KeyCodes::ENTER});
        std::vector<std::string> out;
        for (int i = 0; i < 400; ++i) {
            RandomPlayEvent e = player.next(taps, bar, 640, 480);
            out.push_back(e.describe());
            using Kind = RandomPlayEvent::Kind;
            Rectangle window{0, 0, 640, 480};
            if (e.kind == Kind::Tap) {
                const TapTarget& t = e.name == "a" ? taps[0] : taps[1];
                EXPECT_TRUE(inside(t.area, e.at)) << e.describe();
            }
            if (e.kind == Kind::Anywhere) {
                EXPECT_TRUE(inside(window, e.at)) << e.describe();
            }
            if (e.kind == Kind::Drag) {
                EXPECT_EQ(e.name, "slot");
                EXPECT_TRUE(inside(bar[0].area, e.at)) << e.describe();
                // Only the start of a drag is tied to a target; it may end at any point of the
                // window.
                EXPECT_TRUE(inside(window, e.to)) << e.describe();
            }
            if (e.kind == Kind::Key) {
                EXPECT_TRUE(e.key == KeyCodes::ESCAPE || e.key == KeyCodes::ENTER);
            }
            EXPECT_GE(e.ms, 0);
            EXPECT_LE(e.ms, 5000);
        }
        // Every kind comes up in a run this long.
        for (int k = 0; k < 5; ++k) EXPECT_GT(player.count(RandomPlayEvent::Kind(k)), 0) << "kind " << k;
        return out;
    };
    auto first = run(7);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

// With both lists empty the player must not choose a tap or a drag, as there would be no target to
// take a point from. The window is smaller here, so points have to follow the size passed to
// `next`.
TEST_F(RandomPlayTest, withoutTargetsTapsAndDragsGoAnywhere) {
    RandomPlayer player(3);
    for (int i = 0; i < 200; ++i) {
        RandomPlayEvent e = player.next({}, {}, 320, 200);
        EXPECT_NE(e.kind, RandomPlayEvent::Kind::Tap);
        EXPECT_NE(e.kind, RandomPlayEvent::Kind::Drag);
        if (e.kind == RandomPlayEvent::Kind::Anywhere) {
            EXPECT_TRUE(inside({0, 0, 320, 200}, e.at));
        }
    }
    EXPECT_EQ(player.count(RandomPlayEvent::Kind::Tap), 0);
    EXPECT_GT(player.count(RandomPlayEvent::Kind::Anywhere), 0);
    EXPECT_NE(player.summary().find("200 events: 0 taps, "), std::string::npos) << player.summary();
}

TEST_F(RandomPlayTest, performedEventsReachTheNodesAsAPlayersInput) {
    ScenarioRunner runner{runtime};
    auto slot = box(*layer, "slot", {10, 10, 40, 40}, true);
    auto scene = box(*layer, "scene", {100, 100, 200, 200}, false);
    // Only the release is recorded for the scene and only the press for the slot, so the two
    // entries together show that the drag began on one and ended on the other.
    scene->addEventListener(MouseEvent::MOUSE_UP, Handler::fn([this](Event&) { events.push_back("up scene"); }));
    runtime.stage().addEventListener(
        KeyboardEvent::KEY_UP, Handler::fn([this](Event& e) {
            events.push_back("key " + std::to_string(static_cast<KeyboardEvent&>(e).keyCode));
        }));
    double before = runtime.clock().nowMs();

    RandomPlayEvent drag;
    drag.kind = RandomPlayEvent::Kind::Drag;
    // (30, 30) lies in the slot, which spans 10 to 50, and (200, 200) in the scene, which spans
    // 100 to 300.
    drag.at = {30, 30}, drag.to = {200, 200}, drag.ms = 100;
    RandomPlayer::perform(runner, drag);
    RandomPlayEvent key;
    key.kind = RandomPlayEvent::Kind::Key;
    key.key = KeyCodes::ESCAPE;
    RandomPlayer::perform(runner, key);
    // Only the time is set: the default kind has to be one that sends no input, or `events` would
    // gain an entry.
    RandomPlayEvent wait;
    wait.ms = 500;
    RandomPlayer::perform(runner, wait);

    EXPECT_EQ(events, (std::vector<std::string>{"down slot", "up scene", "key 27"}));
    EXPECT_DOUBLE_EQ(runtime.input().mouseX(), 200);
    // The drag's 100 ms and the wait's 500 ms add up to 600 on the fake clock; the check is a
    // lower bound, so extra time spent on the key is allowed.
    EXPECT_GE(runtime.clock().nowMs() - before, 600);
}
