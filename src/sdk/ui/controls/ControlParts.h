#pragma once
// Finding a control's named parts in its clip.

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "sdk/core/ArgumentError.h"

namespace sdk::ui::controls {

/// The child of that name, or an ArgumentError "Child "name" was not found.".
inline std::shared_ptr<platform::DisplayObject> requireChild(const platform::DisplayObjectContainer& clip,
                                                             const std::string& name) {
    auto child = clip.getChildByName(name);
    if (!child) throw core::ArgumentError("Child \"" + name + "\" was not found.");
    return child;
}

/// The child of that name as a container (what a window is built on), or an ArgumentError.
inline std::shared_ptr<platform::DisplayObjectContainer> requireContainer(const platform::DisplayObjectContainer& clip,
                                                                          const std::string& name) {
    auto child = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(requireChild(clip, name));
    if (!child) throw core::ArgumentError("Child \"" + name + "\" is not a display container.");
    return child;
}

}  // namespace sdk::ui::controls
