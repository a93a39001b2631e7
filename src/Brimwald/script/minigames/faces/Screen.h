#pragma once
// The identikit's screen: the clip "screen" and its six part clips in face-part order, one frame
// a part's option.

#include <array>
#include <memory>
#include <vector>

#include "sdk/core/BaseObject.h"

namespace platform {
class DisplayObjectContainer;
class MovieClip;
}  // namespace platform

namespace Brimwald::script::minigames::faces {

class Screen : public sdk::core::BaseObject {
public:
    /// Face-part order; the panels are paired with the parts by these names.
    static constexpr std::array<const char*, 6> PART_NAMES = {"beard", "nose", "ears", "eyes", "hair", "head"};

    /// Finds the parts by name; a missing part is left out with a log line.
    explicit Screen(std::shared_ptr<platform::DisplayObjectContainer> screen);

    const std::shared_ptr<platform::DisplayObjectContainer>& getScreen() const { return screen_; }
    /// The parts in face-part order; an entry is empty where the art has no such part.
    const std::vector<std::shared_ptr<platform::MovieClip>>& getScreens() const { return parts_; }
    void clean();

private:
    std::shared_ptr<platform::DisplayObjectContainer> screen_;
    std::vector<std::shared_ptr<platform::MovieClip>> parts_;
};

}  // namespace Brimwald::script::minigames::faces
