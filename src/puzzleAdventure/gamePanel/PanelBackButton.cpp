/*
 * Shows, places and answers one button that forwards its click to either a close item or a
 * way-back item, the close item coming first. update() runs on each frame and derives everything
 * from the two items and the open rooms, so the setters need not touch the clip. onClick()
 * switches the mouse off, and the next update() switches it on again if the button should still
 * show.
 */
#include "puzzleAdventure/gamePanel/PanelBackButton.h"

#include "platform/events/InputEvents.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/PanelLocation.h"
#include "puzzleAdventure/gamePanel/PanelRooms.h"
#include "puzzleAdventure/items/ItemBase.h"

namespace puzzleAdventure::gamePanel {

namespace {
/// An ordinary clip used as a plain button: seen and clickable together.
void setClickable(platform::DisplayObjectContainer& clip, bool on) {
    clip.setMouseEnabled(on);
    clip.setMouseChildren(on);
}
}  // namespace

// The clip is used at once and must not be null. It starts hidden and off, and the first update()
// decides whether it appears.
PanelBackButton::PanelBackButton(std::shared_ptr<platform::DisplayObjectContainer> clip, const GamePanelLogic& panel)
    : clip_(std::move(clip)), panel_(panel) {
    clip_->setVisible(false);
    setClickable(*clip_, false);
    frame_ = clip_->listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { update(); });
    click_ = clip_->listen(platform::MouseEvent::CLICK, *this, [this](platform::Event&) { onClick(); });
}

PanelBackButton::~PanelBackButton() { release(); }

void PanelBackButton::release() {
    frame_.reset();
    click_.reset();
    backItem_.reset();
    closeItem_.reset();
}

void PanelBackButton::update() {
    PanelRooms* rooms = panel_.rooms();
    PanelLocation* closeOwner = closeItem_ && rooms ? rooms->locationOf(*closeItem_) : nullptr;
    double y = GamePanelLogic::BACK_Y;
    if (panel_.isShownTemporary() && closeItem_) {
        const bool windvaneKeepsInventory =
            closeOwner && closeOwner->getId() == GamePanelLogic::WINDVANE_ID && !closeOwner->needHideInventory();
        y = windvaneKeepsInventory ? GamePanelLogic::BACK_Y : GamePanelLogic::BACK_Y_SHOWN;
    }
    clip_->setY(y);
    // With no rooms or at most one open, either item is enough to show the button. With two open,
    // a way-back item alone does not show it; a close item does, unless the journal is open or its
    // minigame is completed. The tests on single also keep a null rooms from being used.
    const bool single = !rooms || rooms->openCount() <= 1;
    const bool journalOpen = !single && rooms->isOpen(GamePanelLogic::BOOK_ID);
    const bool completed = !single && closeOwner && closeOwner->isMinigame() && closeOwner->isGameCompleted();
    const bool show = (single || closeItem_) && (backItem_ || closeItem_) && !journalOpen && !completed;
    // Visible with the mouse off, as onClick() leaves it, does not count as shown, so the branch
    // below restores the mouse.
    const bool shown = clip_->visible() && clip_->mouseEnabled();
    if (show && !shown) {
        clip_->setVisible(true);
        setClickable(*clip_, true);
    } else if (!show && (clip_->visible() || clip_->mouseEnabled())) {
        clip_->setVisible(false);
        setClickable(*clip_, false);
    }
}

void PanelBackButton::onClick() {
    if (!closeItem_ && !backItem_) return;
    // A second click before the next frame's check finds the button off.
    if (!clip_->mouseEnabled()) return;
    setClickable(*clip_, false);
    // This copy keeps the item alive during its action, even if the action replaces or clears
    // closeItem_.
    std::shared_ptr<items::IDynamicItem> target = closeItem_;
    if (!target) {
        const bool single = !panel_.rooms() || panel_.rooms()->openCount() <= 1;
        if (!single) return;
        target = backItem_;
    }
    if (auto* item = dynamic_cast<items::ItemBase*>(target.get())) item->onMouseAction();
}

}  // namespace puzzleAdventure::gamePanel
