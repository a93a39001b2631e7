/*
 * Builds the numbered geysers from the scene's clips and owns them together with one bubble
 * emitter. Each geyser receives this controller and can reach the room, the two pushed bodies and
 * the emitter through it, so all of these are set before the first geyser is made.
 */
#include "puzzleAdventure/minigames/aquarium/GeyzerController.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "puzzleAdventure/minigames/aquarium/particles/GeyzerParticleEffect.h"

namespace puzzleAdventure::minigames::aquarium {

GeyzerController::GeyzerController(unsigned geysers) : count_(geysers) {}

GeyzerController::~GeyzerController() { destroy(); }

void GeyzerController::init(std::shared_ptr<platform::DisplayObjectContainer> room, PushedBody* coin,
                            PushedBody* magnet, MinigameServices* services) {
    destroy();
    room_ = std::move(room);
    coin_ = coin;
    magnet_ = magnet;
    if (!room_) return;
    auto assets = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(room_->getChildByName(NAME_ASSETS_CONT));
    if (!assets) LogError("The aquarium's scene has no \"assetsCont\"; the jets show no bubbles.");
    geyzerEmitter_ = std::make_unique<particles::GeyzerParticleEffect>(assets, services);
    // A missing geyser clip is skipped without shifting the others, so the list may be shorter
    // than count() and an index need not match the clip's number. A missing shell is passed on as
    // null.
    for (unsigned k = 1; k <= count_; ++k) {
        auto geyser = room_->getChildByName(NAME_GEYZER + std::to_string(k));
        auto shell =
            std::dynamic_pointer_cast<platform::MovieClip>(room_->getChildByName(NAME_SHELL + std::to_string(k)));
        if (!geyser) {
            LogError("The aquarium's scene has no \"" + std::string(NAME_GEYZER) + std::to_string(k) +
                     "\"; that geyser is left out.");
            continue;
        }
        auto g = std::make_unique<Geyzer>();
        // The delay follows the clip's number: 0 for the first, 600 ms for the third, 3000 ms for
        // the eleventh.
        g->init(*this, geyser, shell, START_STEP * k - START_STEP);
        geysers_.push_back(std::move(g));
    }
}

void GeyzerController::destroy() {
    // The geysers hold a reference to this controller, so they stop before the emitter and the
    // body pointers go away.
    for (auto& g : geysers_) g->destroy();
    geysers_.clear();
    if (geyzerEmitter_) geyzerEmitter_->destroy();
    geyzerEmitter_.reset();
    room_.reset();
    coin_ = nullptr;
    magnet_ = nullptr;
}

}  // namespace puzzleAdventure::minigames::aquarium
