#pragma once
// A close-up whose class keeps some of its own items in step: at opening it takes them by name,
// hears their state events and makes an adjustment; at closing it stops hearing first, then
// settles the states a closing would leave half-way, then closes as every close-up does.
// Nothing is kept across openings but the items' own records.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"

namespace puzzleAdventure::items {
class StatedItem;
}

namespace puzzleAdventure::puzzleframes::unique {

class LinkedItemsCloseUp : public PuzzleFrameBase {
public:
    void initGraphics() final;
    void closeView() final;

protected:
    using Stated = std::shared_ptr<items::StatedItem>;

    /// Takes the items and hears them; the base's opening is done by then.
    virtual void linkItems() {}
    /// The adjustment made once the items are taken.
    virtual void onOpened() {}
    /// Settles the states; nothing is heard any more.
    virtual void settle() {}

    /// The close-up's stated item of that name, held until the closing; none (logged) without one.
    Stated link(const std::string& name);
    /// Calls `then` on each `event` of the item until the closing.
    void hear(const Stated& item, const char* event, std::function<void()> then);

private:
    std::vector<Stated> linked_;
    std::vector<platform::ListenerHandle> heard_;
};

}  // namespace puzzleAdventure::puzzleframes::unique
