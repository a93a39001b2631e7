/*
 * Takes a found item to the inventory in stages: the scene clip is swapped for a hidden inventory
 * picture, the item dialog is shown, and the picture then flies to its slot.
 * setObjectToInventoryMove() either starts fly() at once or leaves it to the dialog's REMOVE
 * event, by way of onDialogClosed(). The stages share animProps.mov, which holds the picture, and
 * bAnimationPlayed, which tells the flight whether the find is still running. The landing ends in
 * finishAnimation(), as does the case where no picture can be made.
 */
#include "puzzleAdventure/items/FindableItem2.h"

#include <cmath>
#include <vector>

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/items/ItemInfoDialogs.h"
#include "puzzleAdventure/items/ItemPanel.h"
#include "puzzleAdventure/items/ItemWorld.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/MathEx.h"
#include "puzzleAdventure/tools/PropertyChangerByArray.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/ui/WindowBase.h"

namespace puzzleAdventure::items {

using platform::DisplayObject;
using platform::DisplayObjectContainer;
using platform::Point;

namespace {
// The dialog's layer is the wider picture; the layout shows its middle and its bottom.
constexpr double kLayoutWidth = 1024, kLayoutHeight = 768;
constexpr double kDialogWidth = 1280, kDialogHeight = 800;

}  // namespace

FindableItem2::FindableItem2() = default;
FindableItem2::~FindableItem2() { releaseDialog(); }

// Turns the trajectory into the columns the property animation plays, one per property. The scales
// are sized from the points actually returned, so the columns have equal length, and their
// constant 1 keeps the picture at its natural size.
tools::TrajectoryData FindableItem2::buildParabolaPoints2(double startX, double startY, double endX, double endY) {
    tools::MathEx::ParabolaParams params;
    params.dx3 = 0;  // half the width, the default
    params.dy3 = FLIGHT_RISE;
    const auto points = tools::MathEx::getTrajectory({startX, startY}, {endX, endY}, FLIGHT_POINTS,
                                                     tools::MathEx::TRAJECTORY_TYPE_PARABOLYC, params);
    std::vector<double> xs, ys;
    for (const auto& p : points) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    const std::vector<double> scales(points.size(), 1.0);
    return tools::TrajectoryData(xs, ys, scales, scales, FLIGHT_POINTS, false, false);
}

void FindableItem2::setObjectToInventoryMove(const std::shared_ptr<DisplayObjectContainer>& clip) {
    // Free mode counts as having no panel, so it takes the same fallback as a null panel or a
    // panel layer without a parent.
    auto* panel = tools::GameProbe::get().freeMode() ? nullptr : this->panel();
    const auto panelLayer = panel ? panel->panelLayer() : nullptr;
    DisplayObjectContainer* holder = panelLayer ? panelLayer->parent() : nullptr;
    // Without the panel there is no dialog and no bar: the item is found where it is.
    if (!holder) {
        FindableItem::setObjectToInventoryMove(clip);
        return;
    }
    const int panelIndex = holder->getChildIndex(panelLayer.get());
    // The item vanishes from the screen at once.
    if (clip && clip->parent() == panelLayer.get()) panelLayer->removeChild(clip.get());

    auto picture = panel->newInventoryPicture(itemToAddName);
    if (!picture) {
        LogError("No inventory picture for \"" + itemToAddName + "\"; the item is found where it is.");
        finishAnimation();
        return;
    }
    // Where the dialog shows the item, in the layout space (the panel layer's parent).
    const Point at =
        panelLayer->globalToLocal(holder->localToGlobal({ItemInfoDialogs::ITEM_X, ItemInfoDialogs::ITEM_Y}));
    picture->setName(FLIGHT_NAME);
    picture->setPosition(at.x, at.y);
    picture->setVisible(false);
    panelLayer->addChild(picture);
    // fly() takes the picture from here, perhaps much later when the dialog closes, so it must be
    // stored before either path below can reach fly().
    animProps.mov = picture;
    animContainer_ = panelLayer;

    panel->setControlsEnabled(false);
    auto holderShared = std::static_pointer_cast<DisplayObjectContainer>(holder->shared_from_this());
    auto* dialogs = world() ? world()->infoDialogs() : nullptr;
    dialog_ = dialogs ? dialogs->open(holderShared, itemToAddName) : nullptr;
    // Without a dialog no REMOVE event would ever come, so the flight has to start here.
    if (!dialog_) {
        fly();
        return;
    }
    // Escape is blocked only once a dialog really exists, because onDialogClosed() is what allows
    // it again.
    tools::GameProbe::get().enableEscape(false);
    dialogClosed_ =
        dialog_->listen(sdk::events::WindowEvent::REMOVE, *this, [this](platform::Event&) { onDialogClosed(); });
    if (const auto& content = dialog_->content()) {
        // Directly below the panel layer, where the hidden picture waits above it.
        holder->addChildAt(content, std::min(panelIndex, holder->numChildren()));
        // The wider picture is centred across and aligned at the bottom: x = (1024 - 1280) / 2 =
        // -128 and y = 768 - 800 = -32.
        content->setPosition(std::round((kLayoutWidth - kDialogWidth) / 2), std::round(kLayoutHeight - kDialogHeight));
    }
}

void FindableItem2::onDialogClosed() {
    dialogClosed_.reset();
    dialog_.reset();
    // Controls and Escape are restored before fly(), which may return early if the find was
    // completed while the dialog was open. Hidden-object scenes and minigames keep the controls
    // disabled; a missing location does not.
    if (auto* panel = this->panel()) {
        const bool keepsControls = location && (location->isHiddenObjectScene() || location->isMinigame());
        if (!keepsControls) panel->setControlsEnabled(true);
        panel->showOnItemFound();
    }
    tools::GameProbe::get().enableEscape(true);
    fly();
}

tools::TrajectoryData FindableItem2::calculatePathToInventory2(const std::shared_ptr<DisplayObjectContainer>& clip) {
    const Point start{clip->x(), clip->y()};
    // Without a bar, a parent or a free slot the end stays equal to the start. The path is still
    // built, so the animation runs and its callback completes the find.
    Point end = start;
    const DisplayObject* space = clip->parent();
    if (auto* bar = panel(); bar && space)
        // The flight runs in the picture's coordinates.
        if (auto slot = bar->nextSlotOnStage()) end = space->globalToLocal(*slot);
    return buildParabolaPoints2(start.x, start.y, end.x, end.y);
}

void FindableItem2::fly() {
    // The item was found meanwhile (its location closed or another became active): no flight.
    if (!bAnimationPlayed || !animProps.mov || !animProps.mov->parent()) return;
    const auto mov = animProps.mov;
    tools::TrajectoryData path = calculatePathToInventory2(mov);
    mov->setVisible(true);
    // The callback holds a bare `this` and may fire after the item is gone, so it checks the
    // lifetime token first.
    std::weak_ptr<const void> alive = lifetime().watch();
    tools::PropertyChangerByArray::getInstance().startAnimation(
        mov, {"x", "y", "scaleX", "scaleY"}, {path.X(), path.Y(), path.scaleX(), path.scaleY()}, 0, 0, [this, alive] {
            if (!alive.expired()) finishAnimation();
        });
}

void FindableItem2::releaseDialog() {
    // The listener goes first, so a REMOVE sent while the dialog is being released cannot start a
    // flight from a dying item.
    dialogClosed_.reset();
    dialog_.reset();
}

}  // namespace puzzleAdventure::items
