/*
 * Puts callables into the shared queue and checks in which order stage ticks run them. One request
 * runs per tick, and work queued by a running request goes ahead of what was already waiting. The
 * remaining tests cover the processed event, the pause counter, a request that throws and a queue
 * taken off the stage.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "sdk/support/Framework.h"

using puzzleAdventure::tools::OnFrameFuncCaller;

namespace {

class OnFrameFuncCallerTest : public ::testing::Test {
protected:
    // The queue runs from the stage's ticks, so it has to be registered before a test calls
    // frames().
    OnFrameFuncCallerTest() { queue().registerEvents(*fw.stage); }
    OnFrameFuncCaller& queue() { return OnFrameFuncCaller::getInstance(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            fw.time.advance(40);
            fw.stage->tickFrame();
        }
    }
    OnFrameFuncCaller::Request note(std::string name) {
        // The name is captured by value because the request runs in a later tick, when the
        // parameter no longer exists.
        return [this, name] { calls.push_back(name); };
    }
    void countProcessed() {
        queue().addEventListener(OnFrameFuncCaller::ELEMENT_PROCESSED,
                                 platform::Handler::fn([this](platform::Event&) { ++processed; }));
    }
    test::Framework fw;
    std::vector<std::string> calls;
    int processed = 0;
};

}  // namespace

TEST_F(OnFrameFuncCallerTest, workQueuedByARunningRequestRunsFirstDepthFirst) {
    // While A runs, C and D go in front of B; while C runs, E goes in front of D. The waiting list
    // is thus C D B, then E D B.
    queue().addRequest([this] {
        calls.push_back("A");
        queue().addRequest([this] {
            calls.push_back("C");
            queue().addRequest(note("E"));
        });
        queue().addRequest(note("D"));
    });
    queue().addRequest(note("B"));
    frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"A"}) << "one request per frame tick";
    frames(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "C", "E", "D", "B"}));
}

TEST_F(OnFrameFuncCallerTest, placeMinusOneCountsTheRunningRequest) {
    // With A running the list is A B Z. N goes right behind A, giving A N B Z. Place -1 counts
    // from the end and puts X before Z. Place 0 moves Y behind the running request and behind N,
    // which gives A N Y B X Z.
    queue().addRequest([this] {
        calls.push_back("A");
        queue().addRequest(note("N"));
        queue().addRequestToPlace(-1, note("X"));
        queue().addRequestToPlace(0, note("Y"));  // cannot go before the running request
    });
    queue().addRequest(note("B"));
    queue().addRequest(note("Z"));
    frames(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "N", "Y", "B", "X", "Z"}));
}

TEST_F(OnFrameFuncCallerTest, addsFromTheProcessedEventAppendAtTheEnd) {
    bool added = false;
    // The event is sent when the request is no longer running, so the new one is an ordinary
    // addition behind B. Without the flag, each processed request would add another and the queue
    // would never run dry.
    queue().addEventListener(OnFrameFuncCaller::ELEMENT_PROCESSED, platform::Handler::fn([&](platform::Event&) {
                                 if (!added) queue().addRequest(note("late")), added = true;
                             }));
    queue().addRequest(note("A"));
    queue().addRequest(note("B"));
    frames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "late"}));
}

TEST_F(OnFrameFuncCallerTest, pauseCounterAndEmptyQueueSendNothing) {
    countProcessed();
    frames(2);
    EXPECT_EQ(processed, 0) << "an empty queue sends no event";
    queue().addRequest(note("A"));
    // Pauses are counted: two on and one off still leave one, and the queue goes on after the
    // second off.
    queue().setPause(true);
    queue().setPause(true);
    queue().setPause(false);
    frames(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(processed, 0);
    queue().setPause(false);
    frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"A"});
    EXPECT_EQ(processed, 1);
}

TEST_F(OnFrameFuncCallerTest, aFailingRequestIsLoggedAndDroppedOnce) {
    countProcessed();
    int failures = 0;
    queue().addRequest([&] {
        ++failures;
        // This was queued before the exception and is kept, still ahead of B. The failed request
        // sends its processed event too, so the count comes to 3.
        queue().addRequest(note("queued before the failure"));
        throw std::runtime_error("room list is damaged");
    });
    queue().addRequest(note("B"));
    frames(5);
    EXPECT_EQ(failures, 1) << "not retried";
    EXPECT_EQ(calls, (std::vector<std::string>{"queued before the failure", "B"}));
    EXPECT_TRUE(fw.log.contains("room list is damaged"));
    EXPECT_EQ(processed, 3);
    EXPECT_EQ(queue().size(), 0u);
}

TEST_F(OnFrameFuncCallerTest, unregisteredTickRunsNothing) {
    queue().unregisterEvents(*fw.stage);
    queue().addRequest(note("A"));
    frames(2);
    EXPECT_TRUE(calls.empty());
}
