// Added/removed events and stage membership as subtrees move on and off the stage.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/events/Handler.h"

using namespace platform;

namespace {
// A chain of top, inner and leaf that writes down each stage event its nodes hear. The listeners
// capture this, so a Tree must stay where it was built and must not be copied or moved.
struct Tree {
    std::shared_ptr<Sprite> top = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> inner = std::make_shared<Sprite>();
    std::shared_ptr<Shape> leaf = std::make_shared<Shape>();
    std::vector<std::string> heard;
    Tree() {
        top->setName("top");
        inner->setName("inner");
        leaf->setName("leaf");
        // The chain is joined before any listener exists, so building it leaves heard empty.
        inner->addChild(leaf);
        top->addChild(inner);
        for (DisplayObject* n : {static_cast<DisplayObject*>(top.get()), static_cast<DisplayObject*>(inner.get()),
                                 static_cast<DisplayObject*>(leaf.get())}) {
            for (const char* type : {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE}) {
                // The listener holds the node as a plain pointer; a shared one would make the node
                // own itself through its listener and never be freed.
                n->addEventListener(
                    type, Handler::fn([this, n, type](Event&) {
                        // The stage is still reachable while the removal is announced.
                        heard.push_back(std::string(type) + " " + n->name() + (n->stage() ? " on" : " off"));
                    }));
            }
        }
    }
};
}  // namespace

TEST(StageEventsTest, subtreeJoiningAndLeavingTheStageTellsEveryNodeOnce) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto holder = std::make_shared<Sprite>();
    Tree t;
    int addedAtHolder = 0;
    holder->addEventListener(Event::ADDED, Handler::fn([&](Event&) { ++addedAtHolder; }));

    holder->addChild(t.top);  // the holder is not on the stage yet
    EXPECT_TRUE(t.heard.empty());
    EXPECT_EQ(addedAtHolder, 1);  // "added" bubbles to the new parent

    // Only the holder is added, yet the nodes below it hear of it, parents before children.
    stage->addChild(holder);
    EXPECT_EQ(t.heard,
              (std::vector<std::string>{"addedToStage top on", "addedToStage inner on", "addedToStage leaf on"}));
    EXPECT_EQ(t.leaf->stage(), stage.get());

    t.heard.clear();
    t.inner->addChild(t.leaf);  // already a child there: only its order may change
    EXPECT_TRUE(t.heard.empty());

    holder->removeChild(t.top.get());
    EXPECT_EQ(t.heard, (std::vector<std::string>{"removedFromStage top on", "removedFromStage inner on",
                                                 "removedFromStage leaf on"}));
    // During the removal stage() still answered, as the " on" entries show; once removeChild has
    // returned it is null.
    EXPECT_EQ(t.leaf->stage(), nullptr);

    t.heard.clear();
    t.inner->removeChild(t.leaf.get());  // off the stage: nothing to announce
    EXPECT_TRUE(t.heard.empty());
}

// addChild on a new parent takes the node from the old one by itself; no removeChild is called
// here.
TEST(StageEventsTest, movingBetweenParentsOnTheStageLeavesAndJoinsAgain) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    a->setName("a");
    b->setName("b");
    stage->addChild(a);
    stage->addChild(b);
    Tree t;
    a->addChild(t.top);
    t.heard.clear();
    b->addChild(t.top);
    EXPECT_EQ(t.top->parent(), b.get());
    EXPECT_EQ(a->numChildren(), 0);
    // Three removals, then three additions: the subtree leaves completely before it joins again.
    // The size is asserted first because front() and back() of an empty vector are undefined.
    ASSERT_EQ(t.heard.size(), 6u);
    EXPECT_EQ(t.heard.front(), "removedFromStage top on");
    EXPECT_EQ(t.heard.back(), "addedToStage leaf on");
    // A path starts at the stage's children and does not name the stage itself. The old path must
    // give null, because top now hangs under b.
    EXPECT_EQ(stage->findByPath("b.top.inner.leaf"), t.leaf);
    EXPECT_EQ(stage->findByPath("a.top"), nullptr);
}
