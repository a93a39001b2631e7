/*
 * Owns the physics world and runs the frame's work in updateWorld, converting between scene pixels
 * and metres at 30 px to the metre. The factory methods turn clips or numbers into bodies, and the
 * coin body registered in chinaCoin is the one a mouse joint drags. Pictures are looked up by name
 * and may be missing; each use checks for that. init sets up the contact listener before the
 * world's own frame handler, and destroy releases things in an order that leaves no callback
 * pointing at a deleted object.
 */
#include "puzzleAdventure/minigames/aquarium/PhysicalWorld.h"

#include <algorithm>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/minigames/aquarium/AquariumLayout.h"
#include "puzzleAdventure/minigames/aquarium/AquariumMG.h"
#include "puzzleAdventure/minigames/aquarium/ContactListener.h"
#include "puzzleAdventure/minigames/aquarium/GeyzerController.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::minigames::aquarium {

using platform::physics::Material;
using platform::physics::Vec2;

// The result is in metres, not scene pixels. With no body bound it is the zero point, and
// applyForce does nothing.
platform::Point PushedWorldBody::position() const {
    if (!body_) return {};
    const Vec2 at = body_->position();
    return {at.x, at.y};
}

void PushedWorldBody::applyForce(double fx, double fy) {
    if (body_) body_->applyForce({fx, fy}, body_->position());
}

namespace {

// A null or childless parent gives null, so lookups can be chained, as the rope is found through
// the coin's picture.
std::shared_ptr<platform::DisplayObject> childOf(const std::shared_ptr<platform::DisplayObject>& parent,
                                                 const std::string& name) {
    auto* container = dynamic_cast<platform::DisplayObjectContainer*>(parent.get());
    return container ? container->getChildByName(name) : nullptr;
}

// The comparisons are strict: ranges 0 to 10 and 10 to 20 only touch and do not count.
bool overlap(const platform::Rectangle& a, const platform::Rectangle& b) {
    return !a.isEmpty() && !b.isEmpty() && a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

}  // namespace

PhysicalWorld::PhysicalWorld() = default;
PhysicalWorld::~PhysicalWorld() { destroy(); }

// Starting again first tears down the earlier world, so every body pointer taken from it becomes
// invalid.
void PhysicalWorld::init(std::shared_ptr<platform::DisplayObjectContainer> room, AquariumMG& game) {
    destroy();
    initialized_ = true;
    room_ = std::move(room);
    game_ = &game;
    world_ = std::make_unique<platform::physics::World>(Vec2{0, GRAVITY}, true);
    contactListener_ = std::make_unique<ContactListener>();
    // Its frame handler is registered before the world's own in addListeners, so the pull is
    // applied ahead of the step.
    contactListener_->init(room_, *this);
    ContactListener* contacts = contactListener_.get();
    // The handler holds a bare pointer to the contact listener; destroy removes the handler before
    // deleting the listener.
    world_->setContactHandler([contacts](const platform::physics::ContactPoint& p) { contacts->onContact(p); });
    addListeners();
    if (room_) {
        auto assets = room_->getChildByName(GeyzerController::NAME_ASSETS_CONT);
        skinMagnet_ = childOf(assets, AquariumMG::SKIN_MAGNET);
        skinCoin_ = childOf(assets, AquariumMG::SKIN_COIN);
        rope_ = childOf(skinCoin_, AquariumMG::ROPE);
        lightAnim_ = room_->getChildByName(AquariumMG::LIGHT_ANIM);
        winArea_ = room_->getChildByName(AquariumMG::WIN_AREA);
        if (!skinMagnet_ || !skinCoin_ || !winArea_)
            LogError("The aquarium's scene lacks the magnet's or the coin's picture or the win zone.");
        if (auto* light = dynamic_cast<platform::DisplayObjectContainer*>(lightAnim_.get())) {
            light->setMouseEnabled(false);
            light->setMouseChildren(false);
        }
        // The pointer is followed on the stage, which sees it over every part of the screen.
        platform::EventDispatcher* source = room_->stage();
        // A room that is not on a stage still reports the pointer, though only for events that
        // reach the room.
        if (!source) source = room_.get();
        auto note = [this](platform::Event& e) {
            if (auto* mouse = dynamic_cast<platform::MouseEvent*>(&e)) pointer_ = {mouse->stageX, mouse->stageY};
        };
        pointerMove_ = source->listen(platform::MouseEvent::MOUSE_MOVE, *this, note);
        // A press is noted as well as a move, so the position is right even if the pointer has not
        // moved since the opening.
        pointerDown_ = source->listen(platform::MouseEvent::MOUSE_DOWN, *this, note);
    }
    if (auto back = game.getItem(tools::Constants::BACK); back && back->content()) {
        back_ = back->content();
        back_->setX(BACK_X);
    }
    backX_ = BACK_X;
    // A game already won opens with neither picture showing.
    if (game.isWin) {
        if (skinCoin_) skinCoin_->setVisible(false);
        if (skinMagnet_) skinMagnet_->setVisible(false);
    }
}

void PhysicalWorld::destroy() {
    if (!initialized_) return;
    frame_.reset();
    pointerMove_.reset();
    pointerDown_.reset();
    // The joint belongs to the world, so it is destroyed while the world still exists.
    destroyMouseJoint();
    if (world_) world_->setContactHandler(nullptr);
    if (contactListener_) contactListener_->destroy();
    contactListener_.reset();
    // The world's own teardown destroys its joints and bodies.
    world_.reset();
    // These bodies died with the world. Pointers kept by the coin, the magnet or a PushedWorldBody
    // must not be used after this.
    terrainBody = groundBody = chinaCoin = nullptr;
    skinMagnet_.reset();
    skinCoin_.reset();
    rope_.reset();
    lightAnim_.reset();
    winArea_.reset();
    back_.reset();
    room_.reset();
    game_ = nullptr;
    initialized_ = false;
}

void PhysicalWorld::addListeners() {
    if (frame_.connected() || !room_) return;
    frame_ = room_->listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { updateWorld(); });
}

PhysicalWorld::Body* PhysicalWorld::bodyFromChildren(platform::DisplayObjectContainer& clip, const Material& material,
                                                     double linearDamping, double angularDamping, bool hideChildren) {
    if (!world_) return nullptr;
    platform::physics::BodyDef def;
    def.position = {px2M(clip.x()), px2M(clip.y())};
    def.angle = clip.rotation() * RADIANS;
    def.linearDamping = linearDamping;
    def.angularDamping = angularDamping;
    def.shapes = platform::physics::shapesFromChildren(clip, material);
    if (hideChildren)
        for (int i = 0; i < clip.numChildren(); ++i) clip.getChildAt(i)->setVisible(false);
    return world_->createBody(def);
}

PhysicalWorld::Body* PhysicalWorld::createMultiShapesBody(platform::DisplayObjectContainer& clip, double density,
                                                          int categoryBits, int maskBits, int groupIndex, bool sensor) {
    Material m;
    m.density = density;
    m.friction = 0.2;
    m.restitution = 0;
    m.sensor = sensor;
    m.filter = {static_cast<std::uint16_t>(categoryBits), static_cast<std::uint16_t>(maskBits),
                static_cast<std::int16_t>(groupIndex)};
    return bodyFromChildren(clip, m, 0, 0, true);
}

PhysicalWorld::Body* PhysicalWorld::createMagnetBody(platform::DisplayObjectContainer& clip, double density) {
    Material m;
    m.density = density;
    m.friction = 0.2;
    m.restitution = 0;
    return bodyFromChildren(clip, m, 0.25, 1, false);
}

PhysicalWorld::Body* PhysicalWorld::createCircleBody2(double x, double y, double radius, double density, bool sensor,
                                                      int categoryBits, int maskBits, int groupIndex) {
    if (!world_) return nullptr;
    Material m;
    m.density = density;
    m.friction = 1;
    m.restitution = 0;
    m.sensor = sensor;
    m.filter = {static_cast<std::uint16_t>(categoryBits), static_cast<std::uint16_t>(maskBits),
                static_cast<std::int16_t>(groupIndex)};
    platform::physics::BodyDef def;
    // The cast drops the fraction before the conversion, so 100.9 px counts as 100, about 3.33 m.
    def.position = {px2M(static_cast<int>(x)), px2M(static_cast<int>(y))};
    def.linearDamping = 0.65;
    def.angularDamping = 0.65;
    def.fixedRotation = true;
    def.shapes.push_back(platform::physics::Shape::circle(px2M(static_cast<int>(radius)), m));
    return world_->createBody(def);
}

void PhysicalWorld::createMouseJoint(double x, double y) {
    // The old joint goes even if no new one can be made, so there is never more than one.
    destroyMouseJoint();
    if (!world_ || !chinaCoin) return;
    mouseJoint_ =
        world_->createMouseJoint(chinaCoin, {px2M(x), px2M(y)}, MOUSE_MAX_FORCE, MOUSE_FREQUENCY, MOUSE_DAMPING);
}

void PhysicalWorld::destroyMouseJoint() {
    if (mouseJoint_ && world_) world_->destroyJoint(mouseJoint_);
    // Cleared in every case, so a second call cannot destroy the same joint twice.
    mouseJoint_ = nullptr;
}

// The event goes out first, and its handler may call destroy, which drops the pictures; the checks
// below are needed for that. It can fire on many frames in a row, so a listener has to bear
// repeats.
void PhysicalWorld::emitWinGame() {
    platform::Event win(WIN_GAME);
    dispatchEvent(win);
    if (skinCoin_) skinCoin_->setVisible(false);
    if (skinMagnet_) skinMagnet_->setVisible(false);
}

// Converted anew on each call because scrolling the room changes the scene point under a pointer
// that stays still.
platform::Point PhysicalWorld::pointerInScene() const { return room_ ? room_->globalToLocal(pointer_) : pointer_; }

void PhysicalWorld::updateWorld() {
    if (!world_ || !room_) return;
    // The step is fixed, so the simulation's speed follows the frame rate and not the clock.
    world_->step(TIME_STEP, ITERATIONS);
    // The room only shifts right: with the coin 50 px left of CAMERA_X it moves by 50, limited to
    // MAX_SCROLL, and with the coin at or right of CAMERA_X it stays at 0. The picture still has
    // the pose from before this step, since it follows its body later in the frame.
    if (game_ && game_->isStartGame() && skinCoin_) room_->setX(std::clamp(CAMERA_X - skinCoin_->x(), 0.0, MAX_SCROLL));
    // The light is a child of the room, so the opposite offset cancels the scroll: room at 120,
    // light at -120.
    if (lightAnim_) lightAnim_->setX(-room_->x());
    if (back_) back_->setX(-room_->x() + backX_);
    // The rope is a child of the coin's picture, so its length must grow with the depth: 305 for a
    // coin at y 300.
    if (rope_ && skinCoin_) rope_->setHeight(skinCoin_->y() + 5);
    // Both bounds are taken in the room's coordinates, so the scroll does not affect the test. It
    // compares the pictures' boxes, not the bodies' shapes.
    if (winArea_ && skinMagnet_ && overlap(winArea_->getBounds(room_.get()), skinMagnet_->getBounds(room_.get())))
        emitWinGame();
    // The win's handler may have closed the world.
    if (mouseJoint_ && room_) {
        // This comes after the camera has moved, so the target uses this frame's scroll. Otherwise
        // a held coin would be pulled towards a point one frame old.
        const platform::Point at = pointerInScene();
        mouseJoint_->setTarget({px2M(at.x), px2M(at.y)});
    }
}

}  // namespace puzzleAdventure::minigames::aquarium
