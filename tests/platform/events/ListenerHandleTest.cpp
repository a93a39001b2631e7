#include "platform/events/ListenerHandle.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"

using namespace platform;

namespace {

struct Owner : Trackable {
    std::vector<std::string> heard;
    /// A listener that records `name` when it hears "ping".
    [[nodiscard]] ListenerHandle ear(EventDispatcher& source, const std::string& name) {
        return source.listen("ping", *this, [this, name](Event&) { heard.push_back(name); });
    }
    void endLifetime() { lifetime_.end(); }
};

void ping(EventDispatcher& source) { source.dispatchEvent(Event("ping")); }

}  // namespace

TEST(ListenerHandleTest, theListenerLastsAsLongAsItsHandle) {
    EventDispatcher source;
    Owner owner;
    {
        ListenerHandle handle = owner.ear(source, "a");
        EXPECT_TRUE(handle.connected());
        ping(source);
    }
    EXPECT_FALSE(source.hasEventListener("ping"));
    ping(source);
    ListenerHandle early = owner.ear(source, "b");
    early.reset();
    early.reset();  // a second reset has nothing left to remove
    EXPECT_FALSE(early.connected());
    ping(source);
    EXPECT_EQ(owner.heard, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(source.hasEventListener("ping"));
}

// One owner, one source, one type: every listener is its own, however many there are.
TEST(ListenerHandleTest, severalListenersOfOneOwnerAreEachRegisteredAndRemovedAlone) {
    EventDispatcher source;
    Owner owner;
    ListenerHandle a = owner.ear(source, "a");
    ListenerHandle b = owner.ear(source, "b");
    std::vector<ListenerHandle> more;
    more.push_back(owner.ear(source, "c"));
    more.push_back(owner.ear(source, "d"));
    ping(source);
    EXPECT_EQ(owner.heard, (std::vector<std::string>{"a", "b", "c", "d"}));
    owner.heard.clear();
    b.reset();
    more.erase(more.begin());
    ping(source);
    EXPECT_EQ(owner.heard, (std::vector<std::string>{"a", "d"}));
}

TEST(ListenerHandleTest, movingKeepsTheListenerAndAssigningReplacesIt) {
    EventDispatcher source;
    Owner owner;
    ListenerHandle first = owner.ear(source, "a");
    ListenerHandle moved = std::move(first);
    first.reset();  // the moved-from handle owns nothing
    EXPECT_FALSE(first.connected());
    ping(source);
    EXPECT_EQ(owner.heard, (std::vector<std::string>{"a"}));

    owner.heard.clear();
    moved = owner.ear(source, "b");  // "a" goes
    ping(source);
    EXPECT_EQ(owner.heard, (std::vector<std::string>{"b"}));

    owner.heard.clear();
    std::optional<ListenerHandle> kept(std::move(moved));
    moved = ListenerHandle();
    ping(source);
    kept.reset();
    ping(source);
    EXPECT_EQ(owner.heard, (std::vector<std::string>{"b"}));
    EXPECT_FALSE(source.hasEventListener("ping"));
}

TEST(ListenerHandleTest, aListenerRemovedDuringADispatchIsNotCalledLaterInIt) {
    EventDispatcher source;
    Owner owner;
    ListenerHandle second;
    ListenerHandle first = source.listen("ping", owner, [&](Event&) {
        owner.heard.push_back("first");
        second.reset();
        first.reset();  // its own handle too: the running call finishes
        owner.heard.push_back("first done");
    });
    second = owner.ear(source, "second");
    ping(source);
    ping(source);
    EXPECT_EQ(owner.heard, (std::vector<std::string>{"first", "first done"}));
    EXPECT_FALSE(source.hasEventListener("ping"));
}

TEST(ListenerHandleTest, aHandleOutlivingItsSourceOrItsOwnersLifetimeIsHarmless) {
    Owner owner;
    ListenerHandle handle;
    {
        auto source = std::make_shared<EventDispatcher>();
        handle = owner.ear(*source, "a");
    }
    handle.reset();  // the source is gone: nothing to remove, nothing touched

    EventDispatcher source;
    handle = owner.ear(source, "b");
    owner.endLifetime();  // an owner's teardown silences its listeners before its handles go
    ping(source);
    EXPECT_TRUE(owner.heard.empty());
}

// The owner's teardown finds a listener by its owner, as it finds its member handlers.
TEST(ListenerHandleTest, theOwnersTeardownFindsItsListeners) {
    EventDispatcher source;
    Owner owner, other;
    ListenerHandle mine = owner.ear(source, "mine");
    ListenerHandle theirs = other.ear(source, "theirs");
    source.removeListenersOf(static_cast<const Trackable*>(&owner));
    ping(source);
    EXPECT_TRUE(owner.heard.empty());
    EXPECT_EQ(other.heard, (std::vector<std::string>{"theirs"}));
}

// A room's close takes its listeners down first to last while others stay, are added, or are
// removed by their handler; those left are still called once each, in their order.
TEST(ListenerHandleTest, manyListenersRemovedFirstToLastLeaveTheRestInOrder) {
    EventDispatcher source;
    Owner owner;
    std::vector<ListenerHandle> handles;
    for (int i = 0; i < 300; ++i) handles.push_back(owner.ear(source, std::to_string(i)));
    std::vector<std::string> byHandler;
    Handler keyed = Handler::fn([&byHandler](Event&) { byHandler.push_back("keyed"); });
    source.addEventListener("ping", keyed);
    for (int i = 0; i < 300; ++i)
        if (i % 3 != 0) handles[i].reset();
    handles[3].reset();
    handles[3].reset();  // twice: nothing more
    ListenerHandle late = owner.ear(source, "late");
    ping(source);
    std::vector<std::string> want;
    for (int i = 0; i < 300; i += 3)
        if (i != 3) want.push_back(std::to_string(i));
    want.push_back("late");
    EXPECT_EQ(owner.heard, want);
    EXPECT_EQ(byHandler.size(), 1u);

    source.removeEventListener("ping", keyed);
    for (auto& handle : handles) handle.reset();
    owner.heard.clear();
    ping(source);
    EXPECT_EQ(owner.heard, std::vector<std::string>{"late"});
    late.reset();
    EXPECT_FALSE(source.hasEventListener("ping")) << "marked entries do not count as listeners";
}
