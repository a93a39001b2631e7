/*
 * Looks up the six face parts once, at construction, and keeps them until clean.
 */
#include "Brimwald/script/minigames/faces/Screen.h"

#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"

namespace Brimwald::script::minigames::faces {

Screen::Screen(std::shared_ptr<platform::DisplayObjectContainer> screen) : screen_(std::move(screen)) {
    for (const char* name : PART_NAMES) {
        // A missing part is still pushed, as null, so each index keeps matching its name in
        // PART_NAMES.
        auto part = std::dynamic_pointer_cast<platform::MovieClip>(screen_ ? screen_->getChildByName(name) : nullptr);
        if (!part) LogError("The faces' screen has no part \"" + std::string(name) + "\".");
        parts_.push_back(std::move(part));
    }
}

void Screen::clean() { parts_.clear(); }

}  // namespace Brimwald::script::minigames::faces
