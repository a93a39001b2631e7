#pragma once
// Plain clips of a close-up's picture that answer the pointer like buttons (the safe's dials,
// the keypad's keys): a click calls back with the clip's index, the pointer over a clip shows
// the hand cursor and leaving it the default one. Disabling drops all three.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/events/ListenerHandle.h"

namespace platform {
class MovieClip;
}
namespace sdk::core {
class BaseObject;
}

namespace puzzleAdventure::puzzleframes::unique {

class ClipPresses {
public:
    using Clips = std::vector<std::shared_ptr<platform::MovieClip>>;

    /// Listens to the clips anew (missing ones are skipped); indices follow the list.
    void enable(const sdk::core::BaseObject& owner, const Clips& clips, std::function<void(size_t)> onClick);
    void disable();
    bool enabled() const { return !listeners_.empty(); }

private:
    std::vector<platform::ListenerHandle> listeners_;
};

}  // namespace puzzleAdventure::puzzleframes::unique
