// Every test starts as it would alone in its own process (as ctest runs it): the random source
// at its default seed and no sound device open. What a test draws, and whether it has a mixer,
// then never depends on the tests that ran before it in the same binary (a shuffled run, a filter).

#include <gtest/gtest.h>

#include "platform/sound/AudioDevice.h"
#include "platform/time/Random.h"

namespace {

class FreshStart : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        platform::Random::seed(platform::Random::DEFAULT_SEED);
        // The sound manager opens the silent driver for a test and leaves it open after it.
        platform::AudioDevice::close();
    }
};

// Before main: the listeners hold it for the whole run.
const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    return true;
}();

}  // namespace
