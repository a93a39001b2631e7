/*
 * Raises SIGINT and SIGTERM in the test process and checks that a fake-clock Runtime takes each as
 * a request to quit with exit code 0.
 */
#include "platform/app/ProcessEnvironment.h"

#include <gtest/gtest.h>

#include <csignal>

#include "platform/app/Runtime.h"

namespace {

TEST(ProcessEnvironmentTest, aQuitSignalIsTakenByTheLoopAsACloseRequestOnce) {
    platform::installQuitSignals();
    for (int sig : {SIGINT, SIGTERM}) {
        platform::RuntimeOptions options;
        options.fakeClock = true;
        platform::Runtime runtime(options, nullptr);
        runtime.advance(100);
        ASSERT_FALSE(runtime.quitting());
        std::raise(sig);
        runtime.advance(40);
        EXPECT_TRUE(runtime.quitting()) << sig;
        EXPECT_EQ(runtime.exitCode(), 0) << sig;
        EXPECT_FALSE(platform::quitSignalled()) << "taken once";
    }
    // Handlers are process-wide, so later tests get the default ones back.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

}  // namespace
