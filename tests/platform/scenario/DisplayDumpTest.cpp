/*
 * Builds a small tree by hand and compares its whole text dump, so a change to indentation, field
 * order or rounding shows up here.
 */
#include "platform/scenario/DisplayDump.h"

#include <gtest/gtest.h>

#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/support/FakeTime.h"

using namespace platform;

TEST(DisplayDumpTest, oneLinePerNodeIndentedWithClipStateAndRoundedStageBounds) {
    test::FakeTime time;
    auto stage = std::make_shared<Stage>(320, 240);
    auto panel = std::make_shared<Sprite>();
    panel->setName("panel");
    // Stage bounds are rounded, not cut: 10.4 gives 10 and 20.6 gives 21, while the scale of 2
    // turns the 10 by 5 rectangle into 20 by 10.
    panel->setPosition(10.4, 20.6);
    panel->setScale(2);
    auto shape = std::make_shared<Shape>();  // unnamed: shows its class
    shape->graphics().beginFill(0xFF0000);
    shape->graphics().drawRect(0, 0, 10, 5);
    panel->addChild(shape);
    auto t = std::make_shared<TimelineData>();
    t->totalFrames = 3;
    t->labels = {{"idle", 1}, {"over", 2}};
    t->normalise();
    auto clip = std::make_shared<MovieClip>(t);
    clip->setName("btn");
    // The label sits on frame 2 of 3, hence `frame=2/3`; without children the clip's bounds are
    // all zero.
    clip->gotoAndStop("over");
    clip->setVisible(false);
    stage->addChild(panel);
    stage->addChild(clip);
    EXPECT_EQ(dumpTree(*stage),
              "stage Stage visible bounds=10,21,20,10\n"
              "  panel Sprite visible bounds=10,21,20,10\n"
              "    Shape Shape visible bounds=10,21,20,10\n"
              "  btn MovieClip hidden frame=2/3 label=over bounds=0,0,0,0\n");
}
