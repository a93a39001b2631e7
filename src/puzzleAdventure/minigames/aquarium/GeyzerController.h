#pragma once
// The aquarium's eleven geysers and the bubbles they share: geyser k uses the scene's clips
// "geyzer" + k and "shell" + k and starts 300 ms after the one before it, the first at once.

#include <memory>
#include <vector>

#include "puzzleAdventure/minigames/Geyzer.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class DisplayObjectContainer;
}

namespace puzzleAdventure::minigames {
class MinigameServices;
}

namespace puzzleAdventure::minigames::aquarium {

namespace particles {
class GeyzerParticleEffect;
}

class GeyzerController : public sdk::core::BaseObject {
public:
    static constexpr const char* NAME_ASSETS_CONT = "assetsCont";
    static constexpr const char* NAME_GEYZER = "geyzer";
    static constexpr const char* NAME_SHELL = "shell";
    static constexpr double START_STEP = 300;

    explicit GeyzerController(unsigned geysers);
    ~GeyzerController() override;

    /// The bodies are the world's; they must outlive `destroy()`. `services` plays the bubbles'
    /// sound (none: silent).
    void init(std::shared_ptr<platform::DisplayObjectContainer> room, PushedBody* coin, PushedBody* magnet,
              MinigameServices* services);
    void destroy();

    const std::shared_ptr<platform::DisplayObjectContainer>& room() const { return room_; }
    PushedBody* coin() const { return coin_; }
    PushedBody* magnet() const { return magnet_; }
    particles::GeyzerParticleEffect* geyzerEmitter() const { return geyzerEmitter_.get(); }
    const std::vector<std::unique_ptr<Geyzer>>& geysers() const { return geysers_; }
    unsigned count() const { return count_; }

private:
    unsigned count_;
    std::shared_ptr<platform::DisplayObjectContainer> room_;
    PushedBody* coin_ = nullptr;
    PushedBody* magnet_ = nullptr;
    std::vector<std::unique_ptr<Geyzer>> geysers_;
    std::unique_ptr<particles::GeyzerParticleEffect> geyzerEmitter_;
};

}  // namespace puzzleAdventure::minigames::aquarium
