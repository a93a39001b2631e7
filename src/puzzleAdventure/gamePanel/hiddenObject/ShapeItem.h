#pragma once
// One object of a silhouette scene's set as the panel holds it: the scene item and its
// silhouette clip. A tap on the item fades the silhouette out over two seconds (the fade
// stops while the game is paused); "item_clicked" comes at the tap, "shape_removed" when the
// fade has ended. `destroy` cancels a running fade, so that no fade outlives its silhouette.
//
//   auto shape = std::make_shared<ShapeItem>(item, silhouette);   // always shared: the fade holds it weakly

#include <memory>

#include "platform/display/MovieClip.h"
#include "platform/events/ListenerHandle.h"
#include "sdk/core/BaseObject.h"

namespace puzzleAdventure::items {
class ItemBase;
}

namespace puzzleAdventure::gamePanel::hiddenObject {

class ShapeItem : public sdk::core::BaseObject {
public:
    using Item = std::shared_ptr<items::ItemBase>;

    static constexpr const char* EVENT_SHAPE_REMOVED = "shape_removed";
    static constexpr const char* EVENT_ITEM_CLICKED = "item_clicked";
    static constexpr double REMOVE_ANIM_TIME = 2000;

    ShapeItem(Item locationItem, std::shared_ptr<platform::MovieClip> shape);
    ~ShapeItem() override;

    /// Stops hearing the item and cancels the fade; the silhouette stays where it is.
    void destroy();

    const Item& locationItem() const { return locationItem_; }
    const std::shared_ptr<platform::MovieClip>& shape() const { return shape_; }
    bool isFading() const { return fading_; }

private:
    void onItemClicked();
    void cancelFade();

    Item locationItem_;
    std::shared_ptr<platform::MovieClip> shape_;
    platform::ListenerHandle click_;
    bool fading_ = false;
};

}  // namespace puzzleAdventure::gamePanel::hiddenObject
