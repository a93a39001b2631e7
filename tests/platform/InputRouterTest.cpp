/*
 * Feeds pointer and key input to a router over a 200 by 200 stage and checks which node becomes
 * the target and which events its listeners hear. Nodes go on the stage before the input is sent,
 * since the target is looked up among what the stage holds at that moment. Listeners write
 * "name:type" lines into one log, so a single comparison covers both who was told and in what
 * order.
 */
#include "platform/input/InputRouter.h"

#include <gtest/gtest.h>

#include "platform/display/Shape.h"
#include "platform/events/InputEvents.h"

using namespace platform;

namespace {
// The rectangle is drawn from the node's own origin and the position then shifts it, so x 10 with
// width 50 takes the pointer from 10 to 60 in the parent's coordinates.
std::shared_ptr<Sprite> box(const std::string& name, double x, double y, double w, double h) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setPosition(x, y);
    return s;
}

struct Log {
    std::vector<std::string> lines;
    // The handler keeps a pointer to this log, so the log must outlive any dispatch to the nodes
    // it listens on.
    Handler record(const std::string& who) {
        return Handler::fn([this, who](Event& e) { lines.push_back(who + ":" + e.type()); });
    }
};
}  // namespace

class InputRouterTest : public ::testing::Test {
protected:
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 200);
    // Built from *stage, so the stage must stay declared above it: members are initialised in
    // declaration order.
    InputRouter input{*stage};
};

TEST_F(InputRouterTest, pressAndReleaseOnOneNodeIsAClick) {
    auto button = box("button", 10, 10, 50, 50);
    stage->addChild(button);
    Log log;
    for (auto type :
         {MouseEvent::ROLL_OVER, MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK, MouseEvent::ROLL_OUT})
        button->addEventListener(type, log.record("button"));
    input.pointerMove(20, 20);
    input.pointerDown(20, 20);
    input.pointerUp(20, 20);
    input.pointerMove(150, 150);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"button:rollOver", "button:mouseDown", "button:mouseUp",
                                                   "button:click", "button:rollOut"}));
}

TEST_F(InputRouterTest, releaseElsewhereIsNoClick) {
    auto button = box("button", 10, 10, 50, 50);
    stage->addChild(button);
    int clicks = 0;
    button->addEventListener(MouseEvent::CLICK, Handler::fn([&](Event&) { ++clicks; }));
    input.pointerDown(20, 20);
    // The press at 20 is inside the button's 10 to 60 and the release at 150 is outside, so the
    // two ends of the gesture have different targets.
    input.pointerUp(150, 150);
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputRouterTest, mouseChildrenOffMakesTheContainerTheTarget) {
    auto panel = std::make_shared<Sprite>();
    panel->setName("panel");
    auto inner = box("inner", 0, 0, 40, 40);
    panel->addChild(inner);
    stage->addChild(panel);
    EXPECT_EQ(input.targetAt(5, 5), inner.get());
    panel->setMouseChildren(false);
    EXPECT_EQ(input.targetAt(5, 5), panel.get());
}

TEST_F(InputRouterTest, topMostAndMouseEnabledDecideTheTarget) {
    auto below = box("below", 0, 0, 100, 100);
    auto above = box("above", 0, 0, 100, 100);
    stage->addChild(below);
    stage->addChild(above);
    EXPECT_EQ(input.targetAt(5, 5), above.get());
    above->setMouseEnabled(false);
    EXPECT_EQ(input.targetAt(5, 5), below.get());
    above->setVisible(false);
    // Mouse input is switched back on so that invisibility alone has to keep this node from being
    // the target.
    above->setMouseEnabled(true);
    EXPECT_EQ(input.targetAt(5, 5), below.get());
    // 150 is past both 100 wide boxes, and the stage itself answers where no child is hit.
    EXPECT_EQ(input.targetAt(150, 150), stage.get());
}

TEST_F(InputRouterTest, crossingBetweenSiblingsGivesOutThenOver) {
    auto a = box("a", 0, 0, 50, 50);
    auto b = box("b", 50, 0, 50, 50);
    stage->addChild(a);
    stage->addChild(b);
    Log log;
    a->addEventListener(MouseEvent::MOUSE_OUT, log.record("a"));
    b->addEventListener(MouseEvent::MOUSE_OVER, log.record("b"));
    input.pointerMove(10, 10);
    // The x of 60 lies in b, which spans 50 to 100, so this one move leaves a and enters b.
    input.pointerMove(60, 10);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a:mouseOut", "b:mouseOver"}));
}

TEST_F(InputRouterTest, keysGoToTheFocusedNodeAndBubble) {
    auto field = box("field", 0, 0, 10, 10);
    stage->addChild(field);
    Log log;
    stage->addEventListener(KeyboardEvent::KEY_DOWN, log.record("stage"));
    field->addEventListener(KeyboardEvent::KEY_DOWN, log.record("field"));
    input.keyDown(65, 'a');
    stage->setFocus(field.get());
    // The first key, sent without focus, gave one stage line; this one gives a field line and then
    // a stage line as it bubbles.
    input.keyDown(65, 'a');
    EXPECT_EQ(log.lines, (std::vector<std::string>{"stage:keyDown", "field:keyDown", "stage:keyDown"}));
}

TEST_F(InputRouterTest, aShapeFilledWithoutColourStillTakesThePointer) {
    // Hit areas laid over a picture are drawn at alpha 0: unseen, yet pressable.
    auto area = std::make_shared<Sprite>();
    area->setName("area");
    area->graphics().beginFill(0x000000, 0);
    area->graphics().drawRect(0, 0, 40, 30);
    area->graphics().endFill();
    area->setPosition(20, 20);
    stage->addChild(area);
    EXPECT_EQ(input.targetAt(30, 30), area.get());
    EXPECT_NE(input.targetAt(70, 30), area.get());
    Log log;
    area->addEventListener(MouseEvent::CLICK, log.record("area"));
    // The area spans 20 to 60 across and 20 to 50 down, so (59, 49) is its last whole point.
    input.pointerDown(59, 49);
    input.pointerUp(59, 49);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"area:click"}));
}
