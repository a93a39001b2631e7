/*
 * Binds one physics body to one picture and turns mouse events into calls on the world. init makes
 * the body and hands its pointer to the world, whose mouse joint needs it, and to the contact
 * listener, whose pull needs it. After that each frame copies the body's pose to the picture,
 * never the other way. The world must be set up before init, and its object must still exist when
 * destroy runs.
 */
#include "puzzleAdventure/minigames/aquarium/ChinaCoin.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/minigames/aquarium/AquariumLayout.h"
#include "puzzleAdventure/minigames/aquarium/AquariumMG.h"
#include "puzzleAdventure/minigames/aquarium/ContactListener.h"
#include "puzzleAdventure/minigames/aquarium/GeyzerController.h"
#include "puzzleAdventure/minigames/aquarium/PhysicalWorld.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"

namespace puzzleAdventure::minigames::aquarium {

ChinaCoin::~ChinaCoin() { destroy(); }

// Without a room no body is made and nothing is listened to. Without the picture the body still
// exists and takes part in the physics, but it cannot be pressed.
void ChinaCoin::init(const std::shared_ptr<platform::DisplayObjectContainer>& room, PhysicalWorld& world) {
    destroy();
    world_ = &world;
    room_ = room;
    if (!room_) return;
    auto assets = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        room_->getChildByName(GeyzerController::NAME_ASSETS_CONT));
    if (assets) {
        if (auto handle = assets->getChildByName(AquariumMG::SKIN_HANDLE)) handle->setVisible(false);
        skin_ = assets->getChildByName(AquariumMG::SKIN_COIN);
    }
    chinaCoinBody = world.createCircleBody2(COIN_MADE_X, COIN_MADE_Y, COIN_RADIUS, DENSITY);
    world.chinaCoin = chinaCoinBody;
    if (auto* contacts = world.contactListener()) contacts->chinaCoinBody = chinaCoinBody;
    enabled_ = true;
    using platform::MouseEvent;
    if (skin_) {
        press_ = skin_->listen(MouseEvent::MOUSE_DOWN, *this, [this](platform::Event& e) {
            if (auto* mouse = dynamic_cast<MouseEvent*>(&e)) onPress(mouse->stageX, mouse->stageY);
        });
        over_ = skin_->listen(MouseEvent::ROLL_OVER, *this, [this](platform::Event&) {
            if (enabled_) tools::CursorController::setCursorByType(tools::CursorType::HAND_TOUCH);
        });
        out_ = skin_->listen(MouseEvent::ROLL_OUT, *this, [this](platform::Event&) {
            if (enabled_) tools::CursorController::setCursorByType(tools::CursorType::DEFAULT);
        });
    }
    release_ = room_->listen(MouseEvent::MOUSE_UP, *this, [this](platform::Event&) { onRelease(); });
    frame_ = room_->listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { update(); });
    update();
}

// The listeners go first so that no handler meets a half-cleared coin. The body itself belongs to
// the world and is not destroyed here; only the pointers to it are withdrawn.
void ChinaCoin::destroy() {
    frame_.reset();
    press_.reset();
    over_.reset();
    out_.reset();
    release_.reset();
    if (world_) {
        // A different body registered since then is left in place.
        if (world_->chinaCoin == chinaCoinBody) world_->chinaCoin = nullptr;
        if (world_->contactListener()) world_->contactListener()->chinaCoinBody = nullptr;
    }
    world_ = nullptr;
    chinaCoinBody = nullptr;
    skin_.reset();
    room_.reset();
    enabled_ = false;
}

void ChinaCoin::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) tools::CursorController::setCursorByType(tools::CursorType::DEFAULT);
}

void ChinaCoin::onPress(double stageX, double stageY) {
    if (!enabled_ || !world_ || !room_ || !skin_ || !skin_->visible()) return;
    // The frame work aims the joint at the stored pointer, so it must already be the press point
    // when the joint appears.
    world_->setPointer({stageX, stageY});
    // The joint needs scene pixels: with the room scrolled by 100 and no other transform, a press
    // at stage x 400 becomes 300.
    const platform::Point at = room_->globalToLocal({stageX, stageY});
    world_->createMouseJoint(at.x, at.y);
}

void ChinaCoin::onRelease() {
    if (!enabled_ || !world_) return;
    world_->destroyMouseJoint();
}

BodyState ChinaCoin::getBodyState() const {
    if (!chinaCoinBody) return {};
    const auto at = chinaCoinBody->position();
    return {at.x, at.y, chinaCoinBody->angle()};
}

// The picture moves at once instead of waiting for the next frame: a stored x of -70 metres puts
// it at -2100 px.
void ChinaCoin::setBodyState(const BodyState& state) {
    if (!chinaCoinBody) return;
    chinaCoinBody->setTransform({state.x, state.y}, state.angle);
    update();
}

void ChinaCoin::update() {
    if (!chinaCoinBody || !skin_) return;
    const auto at = chinaCoinBody->position();
    skin_->setPosition(PhysicalWorld::m2Px(at.x), PhysicalWorld::m2Px(at.y));
    // The body is made with fixed rotation, so its angle changes only through setBodyState.
    skin_->setRotation(chinaCoinBody->angle() * PhysicalWorld::DEGREES);
}

}  // namespace puzzleAdventure::minigames::aquarium
