#include "platform/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <vector>

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"

using namespace platform;

namespace {
struct Recorder : Trackable {
    std::vector<std::string> calls;
    void onEvent(Event& e) { calls.push_back(e.type()); }
};
}  // namespace

TEST(EventDispatcherTest, captureTargetBubbleOrder) {
    auto root = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    root->addChild(child);
    std::vector<std::string> order;
    root->addEventListener("ping", Handler::fn([&](Event& e) { order.push_back("root-capture"); }), true);
    root->addEventListener("ping", Handler::fn([&](Event& e) { order.push_back("root-bubble"); }));
    child->addEventListener("ping", Handler::fn([&](Event& e) { order.push_back("child-target"); }));
    child->addEventListener("ping", Handler::fn([&](Event& e) { order.push_back("child-capture-unused"); }), true);
    Event e("ping", true);
    child->dispatchEvent(e);
    EXPECT_EQ(order, (std::vector<std::string>{"root-capture", "child-target", "root-bubble"}));
}

TEST(EventDispatcherTest, capturingListenerAtTopPriorityCanSilenceChildClick) {
    auto root = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    root->addChild(child);
    bool childHeard = false, lowHeard = false;
    root->addEventListener(MouseEvent::CLICK, Handler::fn([&](Event& e) { lowHeard = true; }), true, 0);
    root->addEventListener(MouseEvent::CLICK, Handler::fn([&](Event& e) { e.stopImmediatePropagation(); }), true, 1000);
    child->addEventListener(MouseEvent::CLICK, Handler::fn([&](Event&) { childHeard = true; }));
    MouseEvent click(MouseEvent::CLICK);
    child->dispatchEvent(click);
    EXPECT_FALSE(childHeard);
    EXPECT_FALSE(lowHeard);
}

TEST(EventDispatcherTest, removingDuringDispatchIsSafeAndTakesEffect) {
    EventDispatcher source;
    Recorder later;
    Handler laterHandler = Handler::of(&later, &Recorder::onEvent);
    int firstCalls = 0;
    Handler first = Handler::fn([&](Event&) {
        ++firstCalls;
        source.removeEventListener("x", laterHandler);
    });
    source.addEventListener("x", first);
    source.addEventListener("x", laterHandler);
    source.dispatchEvent(Event("x"));
    EXPECT_EQ(firstCalls, 1);
    EXPECT_TRUE(later.calls.empty());
}

TEST(EventDispatcherTest, addingDuringDispatchWaitsForNextDispatch) {
    EventDispatcher source;
    int added = 0;
    Handler late = Handler::fn([&](Event&) { ++added; });
    source.addEventListener("x", Handler::fn([&](Event&) { source.addEventListener("x", late); }));
    source.dispatchEvent(Event("x"));
    EXPECT_EQ(added, 0);
    source.dispatchEvent(Event("x"));
    EXPECT_EQ(added, 1);
}

TEST(EventDispatcherTest, destroyedOwnersHandlerNeverRuns) {
    EventDispatcher source;
    auto owner = std::make_unique<Recorder>();
    source.addEventListener("x", Handler::of(owner.get(), &Recorder::onEvent));
    owner.reset();
    source.dispatchEvent(Event("x"));  // would touch freed memory under the sanitizer
    EXPECT_FALSE(source.hasEventListener("x"));
}

TEST(EventDispatcherTest, sameHandlerTwiceIsOneListenerAndRemovesByIdentity) {
    EventDispatcher source;
    Recorder r;
    source.addEventListener("x", Handler::of(&r, &Recorder::onEvent));
    source.addEventListener("x", Handler::of(&r, &Recorder::onEvent));
    source.dispatchEvent(Event("x"));
    EXPECT_EQ(r.calls.size(), 1u);
    source.removeEventListener("x", Handler::of(&r, &Recorder::onEvent));
    EXPECT_FALSE(source.hasEventListener("x"));
}

TEST(EventDispatcherTest, priorityOrdersListeners) {
    EventDispatcher source;
    std::vector<int> order;
    source.addEventListener("x", Handler::fn([&](Event&) { order.push_back(0); }), false, 0);
    source.addEventListener("x", Handler::fn([&](Event&) { order.push_back(5); }), false, 5);
    source.addEventListener("x", Handler::fn([&](Event&) { order.push_back(-1); }), false, -1);
    source.dispatchEvent(Event("x"));
    EXPECT_EQ(order, (std::vector<int>{5, 0, -1}));
}

TEST(EventDispatcherTest, handlerThatDestroysItsSourceStopsCleanly) {
    auto source = std::make_shared<EventDispatcher>();
    std::weak_ptr<EventDispatcher> weak = source;
    int second = 0;
    EventDispatcher* raw = source.get();
    raw->addEventListener("x", Handler::fn([&](Event&) { source.reset(); }));
    raw->addEventListener("x", Handler::fn([&](Event&) { ++second; }));
    Event e("x");
    raw->dispatchEvent(e);  // the dispatch holds the source alive until it ends
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(second, 1);
}

// An object on the path that is not shared can't be kept alive through the dispatch: once a
// listener has destroyed it, the later phases pass it over.
TEST(EventDispatcherTest, aPathObjectThatAListenerDestroysIsPassedOverInTheLaterPhases) {
    auto root = std::make_unique<Sprite>();
    auto child = std::make_shared<Sprite>();
    root->addChild(child);
    std::vector<std::string> order;
    root->addEventListener("ping", Handler::fn([&](Event&) {
                               order.push_back("root-capture");
                               root.reset();
                           }),
                           true);
    root->addEventListener("ping", Handler::fn([&](Event&) { order.push_back("root-bubble"); }));
    child->addEventListener("ping", Handler::fn([&](Event&) { order.push_back("child-target"); }));
    Event e("ping", true);
    child->dispatchEvent(e);
    EXPECT_EQ(order, (std::vector<std::string>{"root-capture", "child-target"}));
    EXPECT_EQ(child->parent(), nullptr);
}

TEST(EventDispatcherTest, aListenerOfANewOwnerAtADeadOwnersAddressIsAdded) {
    EventDispatcher source;
    alignas(Recorder) unsigned char storage[sizeof(Recorder)];
    Recorder* owner = new (storage) Recorder;
    source.addEventListener("ping", Handler::of(owner, &Recorder::onEvent));
    owner->~Recorder();
    owner = new (storage) Recorder;  // same storage, so the same handler identity
    source.addEventListener("ping", Handler::of(owner, &Recorder::onEvent));
    source.dispatchEvent(Event("ping"));
    EXPECT_EQ(owner->calls, std::vector<std::string>{"ping"});
    owner->~Recorder();
}
