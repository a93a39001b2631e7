#pragma once
// The findable item whose find ends in the inventory: its clip leaves the scene at
// once, the item dialog shows what the player gets, and when the player closes it
// the inventory picture flies from the dialog's picture to the slot the item will
// take, on a 20-point parabola; the found bookkeeping follows the landing.

#include <memory>

#include "puzzleAdventure/items/FindableItem.h"

namespace sdk::ui {
class WindowBase;
}

namespace puzzleAdventure::items {

class FindableItem2 : public FindableItem {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.FindableItem2";
    static constexpr unsigned FLIGHT_POINTS = 20;
    static constexpr double FLIGHT_RISE = -10;
    /// The name of the picture that flies to the bar.
    static constexpr const char* FLIGHT_NAME = "flyingItem";

    FindableItem2();
    ~FindableItem2() override;

    /// The 20 points from the start toward the end (the end itself left out), scale 1 at each;
    /// no glow and no toolbar steps on the way.
    static tools::TrajectoryData buildParabolaPoints2(double startX, double startY, double endX, double endY);
    /// The flight from the picture's place to the next free slot of the inventory bar, both in
    /// the coordinates of the picture's parent.
    tools::TrajectoryData calculatePathToInventory2(const std::shared_ptr<platform::DisplayObjectContainer>& clip);
    /// The dialog while it is open; none otherwise.
    sdk::ui::WindowBase* getItemInfoDialog() const { return dialog_.get(); }

protected:
    void setObjectToInventoryMove(const std::shared_ptr<platform::DisplayObjectContainer>& clip) override;

private:
    void onDialogClosed();
    void fly();
    void releaseDialog();

    std::shared_ptr<sdk::ui::WindowBase> dialog_;
    platform::ListenerHandle dialogClosed_;
};

}  // namespace puzzleAdventure::items
