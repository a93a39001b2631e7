#pragma once
// The pointer a close-up shows as its own hint: the panel's marker clip at a fixed point of the
// close-up's picture, hidden by the next click anywhere on the picture, with the "hintTry"
// remark beside it. Made at opening, removed at closing.

#include <memory>

#include "platform/events/ListenerHandle.h"

namespace platform {
class DisplayObjectContainer;
class MovieClip;
}  // namespace platform
namespace sdk::core {
class BaseObject;
}

namespace puzzleAdventure::puzzleframes::unique {

class CloseUpPointer {
public:
    static constexpr const char* SYMBOL = "mc_itemHO_hint_eff_01";
    static constexpr const char* LIBRARY = "gamePanel";
    static constexpr const char* MESSAGE = "hintTry";
    static constexpr const char* SECTION = "locationHintMessages";

    CloseUpPointer();
    ~CloseUpPointer();

    /// Adds the marker to the picture, hidden and standing on its first frame; a missing symbol
    /// is logged and the pointer shows nothing.
    void create(const sdk::core::BaseObject& owner, const std::shared_ptr<platform::DisplayObjectContainer>& picture);
    /// Shows the marker at the point of the picture until the next click on the picture, then
    /// asks the message bar for the "hintTry" remark (it replaces the message on show).
    void show(const sdk::core::BaseObject& owner, double x, double y);
    /// Ends the click listening and takes the marker off the picture.
    void remove();

    const std::shared_ptr<platform::MovieClip>& clip() const { return clip_; }
    bool showing() const { return click_.connected(); }

private:
    std::shared_ptr<platform::MovieClip> clip_;
    std::weak_ptr<platform::DisplayObjectContainer> picture_;
    platform::ListenerHandle click_;
};

}  // namespace puzzleAdventure::puzzleframes::unique
