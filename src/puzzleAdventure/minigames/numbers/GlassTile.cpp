/*
 * Couples one numbered tile's clips with its physics body and turns clicks on the glass into
 * selection events. A click flips the selection, shows it on the light and then sends the event;
 * setSelected called from outside changes the light alone, so the minigame can clear a tile
 * without hearing back. The click and rollover listeners are held just while the tile is enabled.
 * destroy has to run while the physics body still exists, because it unbinds the clip through a
 * raw pointer.
 */
#include "puzzleAdventure/minigames/numbers/GlassTile.h"

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"

namespace puzzleAdventure::minigames::numbers {

using tools::CursorController;
using tools::CursorType;

GlassTile::GlassTile() = default;
GlassTile::~GlassTile() = default;

void GlassTile::init(std::shared_ptr<platform::MovieClip> tileClip, std::shared_ptr<platform::DisplayObject> linkClip,
                     platform::physics::Body* glassBody, int number, int state) {
    skin_ = std::move(tileClip);
    skinChain_ = std::move(linkClip);
    body_ = glassBody;
    glass_ = skin_ ? std::dynamic_pointer_cast<platform::MovieClip>(skin_->getChildByName(NAME_GLASS)) : nullptr;
    light_ = skin_ ? std::dynamic_pointer_cast<platform::MovieClip>(skin_->getChildByName(NAME_LIGHT)) : nullptr;
    if (skin_ && (!glass_ || !light_))
        LogError("The tile \"" + skin_->name() + "\" lacks its \"glass\" or \"light\"; it shows no number.");
    // The glass alone takes the tile's clicks.
    if (glass_) glass_->setMouseChildren(false);
    if (light_) {
        light_->setMouseEnabled(false);
        light_->setMouseChildren(false);
        light_->gotoAndStop(1);
    }
    // The setters ignore values out of range, so a bad number stays 0 and a bad state stays -1;
    // such a tile cannot match the winning layout.
    number_ = 0;
    setNumber(number);
    state_ = -1;
    setState(state);
    if (body_) body_->setClip(skin_);
    setEnabled(true);
}

void GlassTile::destroy() {
    setEnabled(false);
    if (body_) body_->setClip(nullptr);
    body_ = nullptr;
    skin_.reset();
    skinChain_.reset();
    glass_.reset();
    light_.reset();
}

void GlassTile::setNumber(int n) {
    if (n < 1 || n > NUMBER_IN_FLIGHT) return;
    number_ = n;
    if (glass_) glass_->gotoAndStop(n);
}

void GlassTile::setState(int s) {
    if (s != STATE_DEFAULT && s != STATE_INVERTED) return;
    state_ = s;
    if (glass_) glass_->setRotation(s == STATE_INVERTED ? 180 : 0);
}

void GlassTile::setEnabled(bool on) {
    // A repeated call ends here: listeners are not doubled, and disabling an idle tile leaves the
    // cursor alone.
    if (on == enabled_) return;
    enabled_ = on;
    if (!on) {
        over_.reset(), out_.reset(), click_.reset();
        // With the roll-out listener gone, nothing else here would take the hand cursor away.
        CursorController::setCursorByType(CursorType::DEFAULT);
        return;
    }
    // Without a glass the tile counts as enabled but hears no clicks.
    if (!glass_) return;
    using platform::MouseEvent;
    over_ = glass_->listen(MouseEvent::ROLL_OVER, *this,
                           [](platform::Event&) { CursorController::setCursorByType(CursorType::HAND_TOUCH); });
    out_ = glass_->listen(MouseEvent::ROLL_OUT, *this,
                          [](platform::Event&) { CursorController::setCursorByType(CursorType::DEFAULT); });
    click_ = glass_->listen(MouseEvent::CLICK, *this, [this](platform::Event&) { onClick(); });
}

void GlassTile::setSelected(bool on) {
    if (on == selected_) return;
    selected_ = on;
    if (light_) light_->gotoAndStop(on ? 2 : 1);
}

void GlassTile::onClick() {
    const bool select = !selected_;
    setSelected(select);
    platform::Event e(select ? TILE_SELECT : TILE_DESELECT);
    dispatchEvent(e);
}

}  // namespace puzzleAdventure::minigames::numbers
