#pragma once
// The item information dialog as a findable item opens it: a window over the panel that
// shows what the player takes and announces "window_removing" when the player closes it.

#include <memory>
#include <string>

namespace platform {
class DisplayObjectContainer;
}
namespace sdk::ui {
class WindowBase;
}

namespace puzzleAdventure::items {

class ItemInfoDialogs {
public:
    /// Where, in the layout space, the opener keeps the item's small picture while the dialog shows.
    static constexpr double ITEM_X = 510;
    static constexpr double ITEM_Y = 360;

    virtual ~ItemInfoDialogs() = default;

    /// The dialog of `itemName` in `parent`; none when it can't be made, so the caller goes on without it.
    virtual std::shared_ptr<sdk::ui::WindowBase> open(const std::shared_ptr<platform::DisplayObjectContainer>& parent,
                                                      const std::string& itemName) = 0;
};

}  // namespace puzzleAdventure::items
