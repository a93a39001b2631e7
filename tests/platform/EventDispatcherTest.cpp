/*
 * Pins down the order and lifetime rules of EventDispatcher, with Sprites where a parent and child
 * path matters and bare dispatchers elsewhere. A dispatch goes down through capturing listeners,
 * reaches the target and climbs back if the event bubbles; on one object, higher priority runs
 * first and equal priority runs in order of registration. Other tests change the listener list, or
 * destroy owners and dispatchers, before or during a dispatch. The last one compares a long run of
 * adds and removals with a simple model.
 */
#include "platform/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"

using namespace platform;

namespace {
// Deriving from Trackable is what lets a handler made with Handler::of notice that its owner is
// gone.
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
    // A capturing listener on the target itself is not run: capture concerns the objects above the
    // target, so this entry must be missing from the result.
    child->addEventListener("ping", Handler::fn([&](Event& e) { order.push_back("child-capture-unused"); }), true);
    // The second argument makes the event bubble; without it "root-bubble" would not be expected.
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
    // Added after the listener of priority 0 but runs before it because of its 1000. Stopping here
    // silences both the remaining listener on the root and the child, which the event has not
    // reached yet.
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
        // `laterHandler` is due next in the dispatch that is already running, so the removal has
        // to be honoured at once and not from the next dispatch on.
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
    // This listener adds `late` again in the second dispatch. As the same handler counts once,
    // `added` still ends at 1.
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
    // Destroys the owner without removing its listener, so the dispatcher itself has to recognise
    // the dead entry.
    owner.reset();
    source.dispatchEvent(Event("x"));  // would touch freed memory under the sanitizer
    EXPECT_FALSE(source.hasEventListener("x"));
}

TEST(EventDispatcherTest, sameHandlerTwiceIsOneListenerAndRemovesByIdentity) {
    EventDispatcher source;
    Recorder r;
    // The two handlers are separate objects but have the same owner and method, and that pair is
    // their identity. So the second add changes nothing, and a third handler built the same way
    // removes the listener.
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
    // Negative priorities are allowed and run after the default 0.
    source.addEventListener("x", Handler::fn([&](Event&) { order.push_back(-1); }), false, -1);
    source.dispatchEvent(Event("x"));
    EXPECT_EQ(order, (std::vector<int>{5, 0, -1}));
}

TEST(EventDispatcherTest, handlerThatDestroysItsSourceStopsCleanly) {
    auto source = std::make_shared<EventDispatcher>();
    std::weak_ptr<EventDispatcher> weak = source;
    int second = 0;
    // The listener empties `source`, so the test works through a plain pointer. The lambda
    // captures `source` by reference, so it holds no share that would keep the dispatcher alive.
    EventDispatcher* raw = source.get();
    raw->addEventListener("x", Handler::fn([&](Event&) { source.reset(); }));
    raw->addEventListener("x", Handler::fn([&](Event&) { ++second; }));
    Event e("x");
    raw->dispatchEvent(e);  // the dispatch holds the source alive until it ends
    EXPECT_TRUE(weak.expired());
    // The listener after the destroying one still runs, because the dispatcher is released when
    // the dispatch ends and not in the middle of it.
    EXPECT_EQ(second, 1);
}

// An object on the path that is not shared can't be kept alive through the dispatch: once a
// listener has destroyed it, the later phases pass it over.
TEST(EventDispatcherTest, aPathObjectThatAListenerDestroysIsPassedOverInTheLaterPhases) {
    // Held by a unique_ptr, so the dispatch can't take a share in it as it could with a shared
    // object.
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
    // The child outlives its parent through the test's own share, and its parent link must be
    // cleared and not left dangling.
    EXPECT_EQ(child->parent(), nullptr);
}

TEST(EventDispatcherTest, aListenerOfANewOwnerAtADeadOwnersAddressIsAdded) {
    EventDispatcher source;
    // Raw storage makes the address certain to be reused; two ordinary allocations might not land
    // in the same place.
    alignas(Recorder) unsigned char storage[sizeof(Recorder)];
    Recorder* owner = new (storage) Recorder;
    source.addEventListener("ping", Handler::of(owner, &Recorder::onEvent));
    owner->~Recorder();
    owner = new (storage) Recorder;  // same storage, so the same handler identity
    // Must not be taken for a repeat of the dead owner's listener, or the new owner would never be
    // called. The single "ping" below also shows that the old entry does not run.
    source.addEventListener("ping", Handler::of(owner, &Recorder::onEvent));
    source.dispatchEvent(Event("ping"));
    EXPECT_EQ(owner->calls, std::vector<std::string>{"ping"});
    // Objects made by placement new need their destructor called by hand.
    owner->~Recorder();
}

// Adding and removing find their entry without walking the list: after any mix of adds (by
// handler and by handle, over several priorities), removals and repeated adds, the listeners
// left run by priority, then in the order they were added.
TEST(EventDispatcherTest, aLongMixOfAddsAndRemovalsKeepsPriorityThenRegistrationOrder) {
    struct Owner : Trackable {
        std::vector<int>* calls = nullptr;
        int id = 0;
        void onEvent(Event&) { calls->push_back(id); }
    };
    constexpr int kOwners = 300;
    EventDispatcher source;
    std::vector<int> calls;
    // Sized once and never grown: handlers know an owner by its address, so a reallocation would
    // break their identity.
    std::vector<Owner> owners(kOwners);
    std::vector<ListenerHandle> handles(kOwners);
    // The expected list: (priority, registration, id) of each listener still there.
    struct Expected {
        int priority;
        int registration;
        int id;
    };
    // A plain list that mirrors what the dispatcher should hold; every add and removal below is
    // applied to both.
    std::vector<Expected> model;
    int registrations = 0;
    auto present = [&](int id) {
        return std::any_of(model.begin(), model.end(), [id](const Expected& e) { return e.id == id; });
    };
    auto drop = [&](int id) {
        model.erase(std::remove_if(model.begin(), model.end(), [id](const Expected& e) { return e.id == id; }),
                    model.end());
    };
    unsigned seed = 7;
    auto next = [&seed](unsigned bound) {
        // A fixed seed and unsigned wraparound give the same steps on every run. The upper bits
        // are used because the low bits of such a generator repeat quickly. With 32-bit unsigned,
        // seed 7 becomes 3429651764, the shift gives 52332, and modulo 300 the first owner is 132.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % bound;
    };
    // Picked by id modulo 5, so an owner keeps its priority through repeated adds. Three of the
    // five are 0, which makes many listeners depend on registration order alone.
    const int priorities[] = {0, 0, 0, 5, -1};
    for (int i = 0; i < kOwners; ++i) owners[i].calls = &calls, owners[i].id = i;
    for (int step = 0; step < 3000; ++step) {
        const int i = static_cast<int>(next(kOwners));
        const int priority = priorities[i % 5];
        const bool byHandle = i % 2 == 1;  // odd owners listen through a handle, even ones by handler
        switch (next(3)) {
            case 0:  // add, or add again (which keeps the first registration)
                if (byHandle) {
                    drop(i);  // a new handle replaces the old listener
                    handles[i] = source.listen(
                        "x", owners[i], [&calls, i](Event&) { calls.push_back(i); }, false, priority);
                    // Unlike a repeated add by handler, a new handle gets a new registration
                    // number, so the listener moves behind others of its priority.
                    model.push_back({priority, registrations++, i});
                } else {
                    source.addEventListener("x", Handler::of(&owners[i], &Owner::onEvent), false, priority);
                    // The number is used up only when the owner was not listening; a repeated add
                    // keeps its old place.
                    if (!present(i)) model.push_back({priority, registrations++, i});
                }
                break;
            case 1:  // remove
                // The owner may not be listening at this step. Removing it must then change
                // nothing, and the model's drop does nothing either.
                if (byHandle) handles[i].reset();
                else source.removeEventListener("x", Handler::of(&owners[i], &Owner::onEvent));
                drop(i);
                break;
            default: break;
        }
    }
    // Higher priority first, then the lower registration number. For example, (5, 40) comes before
    // (0, 2), which comes before (0, 9).
    std::stable_sort(model.begin(), model.end(), [](const Expected& a, const Expected& b) {
        return a.priority != b.priority ? a.priority > b.priority : a.registration < b.registration;
    });
    std::vector<int> expected;
    for (const auto& e : model) expected.push_back(e.id);
    // Guards against a run that leaves no listeners, where comparing two empty lists would prove
    // nothing.
    ASSERT_FALSE(expected.empty());
    source.dispatchEvent(Event("x"));
    EXPECT_EQ(calls, expected);

    // Clears both kinds of listener. The second loop also asks for the odd owners, which were
    // never added by handler, so those removals find no entry.
    for (auto& handle : handles) handle.reset();
    for (auto& owner : owners) source.removeEventListener("x", Handler::of(&owner, &Owner::onEvent));
    EXPECT_FALSE(source.hasEventListener("x"));
}
