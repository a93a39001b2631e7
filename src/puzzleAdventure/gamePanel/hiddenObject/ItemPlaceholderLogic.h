#pragma once
// One caption of a hidden-object list: it stands for a group of scene items that share one
// display name, shows the name with the number still to find ("KEY(2)"), highlights when
// one of them starts its find animation, hides once all are found and then asks for the
// next waiting group. `AdditionalItemPlaceholderLogic` is the caption of the final item:
// its text comes from the display-name templates and it never asks for a refill.
//
//   placeholder->setMovie(captionClip);     // labels "animShow", "highlight", "animHide"
//   placeholder->setTexts(names);
//   placeholder->setItemsArr({cup1, cup2}); // "Cup(2)"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/events/ListenerHandle.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class MovieClip;
class TextField;
}  // namespace platform
namespace puzzleAdventure::items {
class ItemBase;
}

namespace puzzleAdventure::tools {
class LabeledMovieLogic;
}

namespace puzzleAdventure::gamePanel {
class PanelRooms;
}

namespace puzzleAdventure::gamePanel::hiddenObject {

class ItemPlaceholderLogic : public sdk::core::BaseObject {
public:
    using Item = std::shared_ptr<items::ItemBase>;
    using Names = std::map<std::string, std::string>;

    static constexpr const char* PLACEHOLDER_EMPTY = "placeholderEmpty";
    static constexpr const char* START_ITEM_FLYING = "start_item_flying";
    static constexpr const char* CAPTION_NAME = "caption";
    static constexpr const char* CAPTION_CONTAINER = "captionContainer";
    static constexpr char NAME_DELIMITER = '#';
    static constexpr std::uint32_t COLOR_ITEM = 0x67FFB4;
    static constexpr std::uint32_t COLOR_PUZZLE = 268435455;
    static constexpr std::uint32_t COLOR_FINAL_ITEM = 0xF2EE93;
    static constexpr const char* LABEL_HIGHLIGHT = "highlight";
    static constexpr const char* LABEL_SHOW = "animShow";
    static constexpr const char* LABEL_HIDE = "animHide";
    static constexpr double CAPTION_HEIGHT = 12;

    ItemPlaceholderLogic();
    ~ItemPlaceholderLogic() override;

    /// Binds the caption clip, shown at once, with an empty caption.
    void setMovie(std::shared_ptr<platform::MovieClip> clip);
    void allowFreeEvent(bool flag) { bFreeEventAllowed = flag; }
    void setTexts(std::shared_ptr<const Names> names) { hItemNames = std::move(names); }
    /// The rooms its items' scenes are found in; none without a panel.
    void setRooms(PanelRooms* rooms) { rooms_ = rooms; }
    /// Replaces the held items; answers whether one is held now.
    bool setItemsArr(const std::vector<Item>& list);
    /// Takes an unfound item on (a found one is ignored).
    void setItem(const Item& item);
    void reset(bool rewrite = true);
    void deactivate();

    Item getItem() const { return items.empty() ? nullptr : items.front(); }
    const std::vector<Item>& getItems() const { return items; }
    bool isName(const std::string& itemName) const;
    int getAnimsCount() const { return animsCount; }
    const std::shared_ptr<platform::MovieClip>& getMovie() const { return clip_; }
    const std::shared_ptr<platform::TextField>& getCaptionField() const { return caption_; }
    /// Where the last clicked item was highlighted, in the location layer.
    std::optional<platform::Point> getItemFoundCoords() const { return itemFoundCoords; }
    /// Below the caption's middle, in its parent's coordinates, and on the stage.
    platform::Point getPlaceholderPosition() const;
    platform::Point getGlobalPlaceholderPosition() const;
    /// The caption container's centre plus the offsets of it and its ancestors.
    platform::Point getGlobalCaptionPosition() const;

protected:
    virtual void updateCaption(bool silent = false);
    virtual void onItemAnimStart(items::ItemBase* item);
    virtual void onItemFound(items::ItemBase* item);
    /// The display text of the first item, cut at the first "#".
    std::string captionText() const;
    void removeItem(items::ItemBase* item);
    /// Stops hearing the item's find animation start.
    void stopAnimListener(items::ItemBase* item);

    std::shared_ptr<platform::MovieClip> clip_;
    std::shared_ptr<platform::TextField> caption_;
    std::vector<Item> items;
    int animsCount = 0;
    std::shared_ptr<const Names> hItemNames;
    PanelRooms* rooms_ = nullptr;
    std::shared_ptr<tools::LabeledMovieLogic> labels_;
    bool bFreeEventAllowed = true;
    std::optional<platform::Point> itemFoundCoords;

private:
    void onLabelChanged();
    void listenTo(const Item& item);

    platform::ListenerHandle labelEnd_;
    struct Listeners {
        platform::ListenerHandle found, animStart, solved;
    };
    std::map<const items::ItemBase*, Listeners> listeners_;
};

class AdditionalItemPlaceholderLogic : public ItemPlaceholderLogic {
public:
    /// Switches the list's counter to its final-item look.
    std::function<void()> onFinalItemShown;

protected:
    void updateCaption(bool silent = false) override;
    void onItemAnimStart(items::ItemBase* item) override;
    void onItemFound(items::ItemBase* item) override;
};

}  // namespace puzzleAdventure::gamePanel::hiddenObject
