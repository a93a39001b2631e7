#pragma once
// The panel's back button ("btnIngameBacktrack"): it stands for the way-back item of the
// location the player stands in, or for the close item of the close-up or minigame on top,
// and a click on it is a click on that item. It checks each frame whether it shows.
//
//   back = std::make_unique<PanelBackButton>(clip, panel);
//   back->setCloseLocationItem(closeButton);   // the top location, as it opens

#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/ListenerHandle.h"

namespace puzzleAdventure::items {
class IDynamicItem;
}

namespace puzzleAdventure::gamePanel {

class GamePanelLogic;

class PanelBackButton : public platform::Trackable {
public:
    /// Hides the clip until an item is set; `panel` outlives the button.
    PanelBackButton(std::shared_ptr<platform::DisplayObjectContainer> clip, const GamePanelLogic& panel);
    ~PanelBackButton();

    void setBacktrackItem(const std::shared_ptr<items::IDynamicItem>& item) { backItem_ = item; }
    void setCloseLocationItem(const std::shared_ptr<items::IDynamicItem>& item) { closeItem_ = item; }
    const std::shared_ptr<platform::DisplayObjectContainer>& clip() const { return clip_; }
    /// Each frame: where it stands and whether it shows.
    void update();
    void onClick();
    /// Forgets the items and stops listening; the clip stays.
    void release();

private:
    std::shared_ptr<platform::DisplayObjectContainer> clip_;
    const GamePanelLogic& panel_;
    std::shared_ptr<items::IDynamicItem> backItem_;
    std::shared_ptr<items::IDynamicItem> closeItem_;
    platform::ListenerHandle frame_, click_;
};

}  // namespace puzzleAdventure::gamePanel
