#pragma once
// The developer's location frame-rate audit: samples the open location's frame rate, and
// while it is slow samples it again with each of its animated clips hidden in turn (the
// location reloaded between runs, the counters kept by the game window), then with the clips
// found heavy hidden together, then with each long stated item playing; it writes what it
// measured and walks on to the next location. Nothing in the game starts it; the game
// window's `initPerformanceTest` does, for the scenario command "performance-test".

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/core/BaseObject.h"

namespace platform {
class MovieClip;
}
namespace puzzleAdventure::tools {
class FPSTest;
}
namespace puzzleAdventure::items {
class StatedItem;
}
namespace puzzleAdventure::locations {
class LocationViewBase;
}

namespace basegame::script {

class PerformanceTest : public sdk::core::BaseObject {
public:
    static constexpr int GAME_FPS = 25;
    static constexpr int SLOW_FPS = 19;
    static constexpr int STATED_ITEM_FRAMES = 10;
    static constexpr int MIN_FPS_DELTA = 2;

    /// What the game window keeps across reloads of a location.
    struct Counters {
        int countTest = 0;
        bool heavyTest = false;
        std::vector<int> rates;
        std::vector<std::string> dataHeavyAnim;
    };
    /// The game window's part: reopen the location after 2000 ms, open the next one, write a line group.
    struct Host {
        std::function<void(const std::string& id)> reloadLocation;
        std::function<void()> nextLocation;
        std::function<void(const std::string& lines)> write;
    };

    PerformanceTest(const std::shared_ptr<puzzleAdventure::locations::LocationViewBase>& view, Counters& counters,
                    Host host);
    ~PerformanceTest() override;

    /// Stops the sampler and drops the lists.
    void clean();

private:
    void run();
    void sample(int seconds, std::function<void(unsigned)> result);
    void afterClipSample(unsigned rate);
    void statedPhase(std::size_t index);
    void finish();
    void hideHeavy();
    static std::string quoted(const std::string& name) { return "'" + name + "'"; }

    std::string id_;
    std::shared_ptr<platform::MovieClip> locationMov_;
    std::vector<std::shared_ptr<platform::MovieClip>> candidates_;
    std::vector<std::shared_ptr<platform::MovieClip>> statedClips_;
    std::vector<int> statedRates_;
    Counters& counters_;
    Host host_;
    std::shared_ptr<puzzleAdventure::tools::FPSTest> sampler_, retired_;
};

}  // namespace basegame::script
