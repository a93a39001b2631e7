// The lock's physics side: the world, the chain of 43 links from the anchor at the right edge to
// the heavy head, the pull that draws the head towards the pointer, the frame step and the
// pictures placed after their bodies.

#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/Timer.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/lock/LockMG.h"
#include "puzzleAdventure/minigames/lock/WallPolygon.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "sdk/managers/LibraryMgr.h"

namespace puzzleAdventure::minigames::lock {

using platform::physics::Body;
using platform::physics::BodyDef;
using platform::physics::Material;
using platform::physics::Shape;
using platform::physics::Vec2;
using tools::CursorController;

namespace {
// Positive pulls down the screen, since the world's y grows downwards like the room clip's.
constexpr double GRAVITY = 10;
constexpr double PULL_FORCE = 10000;
constexpr double PULL_FREQUENCY = 3;
constexpr double PULL_DAMPING = 0.9;
/// Every shape sits 1 m above its body's origin.
constexpr Vec2 SHAPE_OFFSET{0, -1};

// The filter numbers decide who meets whom: links carry category 2 with mask 4 and the head
// category 4 with mask 2, so links and head accept each other while links ignore one another.
Material material(double density, double friction, double restitution, std::uint16_t category, std::uint16_t mask) {
    Material m;
    m.density = density;
    m.friction = friction;
    m.restitution = restitution;
    m.filter.category = category;
    m.filter.mask = mask;
    return m;
}
}  // namespace

// A missing or wrongly typed symbol is logged and comes back null, so callers must test the
// picture; the body works without one.
std::shared_ptr<platform::MovieClip> LockMG::symbol(const char* name) const {
    auto made = std::dynamic_pointer_cast<platform::MovieClip>(
        sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(name).create());
    if (!made) LogError(std::string("The lock's library has no \"") + name + "\"; that body is not drawn.");
    return made;
}

// Must run before the chain or a wall is built: createArrow returns without a world, and walls
// find theirs through PhysVal.
void LockMG::createWorld() {
    m_world = std::make_unique<platform::physics::World>(Vec2{0, GRAVITY}, true);
    // The world's contacts need no handling: its default handler does nothing.
    PhysVal::setWorld(m_world.get());
}

// Builds the chain in a straight level row, joins it, then moves the bodies to their stored poses.
// The pivots are world points that fit only the straight row, so each joint has to exist before
// its bodies are moved.
void LockMG::createArrow() {
    if (!m_world) return;
    auto room = view ? view->getLocationMov() : nullptr;
    platform::physics::World& world = *m_world;
    // The anchor: static, colliding with nothing that moves (the links and the head mask it out).
    BodyDef anchor;
    // The extra metre cancels SHAPE_OFFSET: the origin lies at y 7.8, the circle at 6.8, level
    // with the pivots.
    anchor.position = {FIXED_ARROW_X, FIXED_ARROW_Y + 1};
    anchor.shapes.push_back(Shape::circle(0.3, material(0, 0.5, 0, 1, 0xFFFF), SHAPE_OFFSET));
    fixedArrow = world.createBody(anchor);
    auto anchorPicture = symbol("fixedArrow");
    fixedArrow->setClip(anchorPicture);

    bodyNexus.clear();
    Body* previous = fixedArrow;
    std::vector<std::shared_ptr<platform::MovieClip>> odd;
    for (int i = 1; i <= NEXUS_NUMBER; ++i) {
        BodyDef link;
        link.position = {FIXED_ARROW_X - NEXUS_STEP * i, FIXED_ARROW_Y + 1};
        link.linearDamping = 0.9;
        link.angularDamping = 0.9;
        link.shapes.push_back(Shape::box(0.5, 0.1, material(0.01, 0.2, 0.01, 2, 4), SHAPE_OFFSET));
        Body* body = world.createBody(link);
        // An odd link carries its pivots near the ends of its box, an even one near its middle.
        const double pivotX = i == 1 ? FIXED_ARROW_X : FIXED_ARROW_X - NEXUS_STEP * i + (i % 2 ? 0.5 : 0.1) + 0.1;
        // Link 2 stands at x 34.3 and is joined to link 1 at 35.5 - 1.2 + 0.1 + 0.1 = 34.4; link 3
        // is joined to it at 35.5 - 1.8 + 0.5 + 0.1 = 34.3.
        world.createRevoluteJointAt(previous, body, {pivotX, FIXED_ARROW_Y});
        auto picture = symbol(i % 2 ? "nexus2" : "nexus1");
        body->setClip(picture);
        if (i % 2) odd.push_back(picture);
        else if (picture && room) room->addChild(picture);
        bodyNexus.push_back(body);
        previous = body;
    }
    // Every "nexus2" picture lies above every "nexus1" picture.
    for (auto it = odd.rbegin(); it != odd.rend(); ++it)
        if (*it && room) room->addChild(*it);

    // The head's picture is also what the mouse listeners hang on, so armHead has an effect only
    // after this.
    arrow = symbol("arrow");
    if (arrow) arrow->setName("arrow");
    BodyDef head;
    // 279 / 30 = 9.3 and (204 + 30) / 30 = 7.8, which puts the circle at (9.3, 6.8), right on the
    // last pivot.
    head.position = {ARROW_SATRT_X / double(PhysVal::RATIO), (ARROW_SATRT_Y + PhysVal::RATIO) / double(PhysVal::RATIO)};
    head.angularDamping = 2;
    head.bullet = true;
    head.shapes.push_back(Shape::circle(0.23, material(100, 1, 0, 4, 2), SHAPE_OFFSET));
    bodyArrow = world.createBody(head);
    world.createRevoluteJointAt(previous, bodyArrow,
                                {ARROW_SATRT_X / double(PhysVal::RATIO), ARROW_SATRT_Y / double(PhysVal::RATIO)});
    // The stored head pose is used as it stands, in metres and radians, and must be set
    // beforehand; unlike the links, it has no fallback to a start pose here.
    bodyArrow->setTransform({arrowPositionX, arrowPositionY}, arrowPositionAngle);
    bodyArrow->setClip(arrow);
    // Added last, so the anchor and then the head lie above the links.
    if (room) {
        if (anchorPicture) room->addChild(anchorPicture);
        if (arrow) room->addChild(arrow);
    }
    if (coordNexus.empty())
        coordNexus.assign(PhysVal::START_POSITION_NEXUS.begin(), PhysVal::START_POSITION_NEXUS.end());
    // Stops at the shorter list; a link without a stored pose would keep its place in the straight
    // row.
    for (size_t i = 0; i < bodyNexus.size() && i < coordNexus.size(); ++i)
        bodyNexus[i]->setTransform({coordNexus[i].x, coordNexus[i].y}, coordNexus[i].angle);
    updateHeadPoint();
    world.syncClips();
}

// Turns the body's origin into the centre of the head's circle, in room pixels. The offset (0, -1)
// turned by the angle is (sin a, -cos a): origin (9.3, 7.8) at angle 0 gives (9.3, 6.8), so the
// point (279, 204).
void LockMG::updateHeadPoint() {
    if (!bodyArrow) return;
    const Vec2 at = bodyArrow->position();
    const double a = bodyArrow->angle();
    arrowRatioX = at.x + std::sin(a);
    arrowRatioY = at.y - std::cos(a);
    arrowX = arrowRatioX * PhysVal::RATIO;
    arrowY = arrowRatioY * PhysVal::RATIO;
}

void LockMG::Update() {
    if (!m_world) return;
    // A fixed 0.05 s for each call, whatever time has really passed, so the chain's speed follows
    // the frame rate.
    m_world->step(m_timeStep, m_iterations);
    if (mouseJoint) {
        auto room = view ? view->getLocationMov() : nullptr;
        if (room) {
            const platform::Point at = room->globalToLocal(CursorController::pointerPosition());
            // The pull aims above the pointer, never farther than its radius from the head.
            double tx = at.x, ty = at.y - MOUSE_RADIUS;
            // Measured from the head point of the previous frame, as updateHeadPoint runs below.
            // With the head at (279, 204) and the pointer at (400, 300), the aim (400, 240) is
            // 126.2 px away and is cut to about (336.5, 221.1). Dividing by d is sound because d
            // exceeds 60 there.
            const double dx = tx - arrowX, dy = ty - arrowY, d = std::hypot(dx, dy);
            if (d > MOUSE_RADIUS) {
                tx = arrowX + dx / d * MOUSE_RADIUS;
                ty = arrowY + dy / d * MOUSE_RADIUS;
            }
            mouseJoint->setTarget({tx / PhysVal::RATIO, ty / PhysVal::RATIO});
        }
    }
    updateHeadPoint();
    // The rules need the fresh head point. The world is tested again afterwards in case a rule has
    // torn it down.
    checkArrowPosition();
    if (m_world) m_world->syncClips();
    if (dragSoundCheck_) onEnterFrame();
}

// Leaves out the pull's target, the position rules and the drag sound.
void LockMG::stepWorld() {
    if (!m_world) return;
    m_world->step(m_timeStep, m_iterations);
    updateHeadPoint();
    m_world->syncClips();
}

// --- press and release ---

void LockMG::armHead(bool on) {
    // Set before the listeners change, because destroyMouse later reads it to decide whether the
    // hover cursor comes back.
    headArmed_ = on && arrow;
    arrowDown_.reset();
    roomUp_.reset();
    updateArrowlisteners(on);
    if (!on || !arrow) return;
    // The press is heard on the head but the release on the whole room, since the pointer may have
    // left the head by then.
    arrowDown_ = arrow->listen(platform::MouseEvent::MOUSE_DOWN, *this, [this](platform::Event&) { on_mouse_down(); });
    if (auto room = view ? view->getLocationMov() : nullptr)
        roomUp_ = room->listen(platform::MouseEvent::MOUSE_UP, *this, [this](platform::Event&) { on_mouse_up(); });
}

void LockMG::updateArrowlisteners(bool on) {
    arrowOver_.reset();
    arrowOut_.reset();
    if (!on || !arrow) return;
    arrowOver_ = arrow->listen(platform::MouseEvent::ROLL_OVER, *this,
                               [](platform::Event&) { CursorController::setCursorByType("handTouch"); });
    arrowOut_ = arrow->listen(platform::MouseEvent::ROLL_OUT, *this,
                              [](platform::Event&) { CursorController::setCursorByType("default"); });
}

void LockMG::on_mouse_down() {
    if (!timer) return;
    // Clears the count, so that a count of 0 at release means no tick has passed since this press.
    // While the head is carried, the press leaves the pull alone and its release drops the head.
    timer->reset();
    timer->start();
    if (!isDragAndDrop) clickAndDown();
}

void LockMG::on_mouse_up() {
    if (!timer) return;
    timer->stop();
    if (!isDragAndDrop) {
        // A tap picks the head up; a hold lets it go.
        if (timer->currentCount() == 0 && mouseJoint) isDragAndDrop = true;
        else clickAndUp();
    } else {
        isDragAndDrop = false;
        clickAndUp();
    }
    // Only after the count has been read, as this clears it.
    timer->reset();
}

bool LockMG::isPulling() const { return mouseJoint != nullptr; }

void LockMG::clickAndDown() {
    if (!m_world || !bodyArrow) return;
    isChangeCoord = true;
    auto room = view ? view->getLocationMov() : nullptr;
    platform::Point at{arrowX, arrowY};
    if (room) at = room->globalToLocal(CursorController::pointerPosition());
    // Keeps to one pull at a time; mouseJoint could not reach a second one to end it.
    if (mouseJoint) m_world->destroyJoint(mouseJoint);
    mouseJoint = m_world->createMouseJoint(bodyArrow, {at.x / PhysVal::RATIO, at.y / PhysVal::RATIO}, PULL_FORCE,
                                           PULL_FREQUENCY, PULL_DAMPING);
    // Without the hover listeners the hand cursor stays while the head is pulled, even if the
    // pointer slips off it. destroyMouse restores them.
    arrowOver_.reset();
    arrowOut_.reset();
    CursorController::setCursorByType("handTouch");
    dragSoundCheck_ = true;
}

void LockMG::clickAndUp() {
    if (!mouseJoint) return;
    destroyMouse();
    dragSoundCheck_ = false;
    soundMoving.stop();
}

void LockMG::destroyMouse() {
    if (!mouseJoint) return;
    if (m_world) m_world->destroyJoint(mouseJoint);
    mouseJoint = nullptr;
    CursorController::setCursorByType("default");
    updateArrowlisteners(headArmed_);
}

void LockMG::onEnterFrame() {
    // Update calls this in each frame of a drag, so the sound starts again whenever it has run
    // out.
    if (!soundMoving.playing()) soundMoving.play(services(), "SND185");
}

// --- what it holds ---

NexusPose LockMG::headPose() const {
    // Without a head body this is the stored start pose, zeros only as long as nothing has set it.
    if (!bodyArrow) return {arrowPositionX, arrowPositionY, arrowPositionAngle};
    return {bodyArrow->position().x, bodyArrow->position().y, bodyArrow->angle()};
}

// Runs from the anchor to the head and gives body origins, the same order and units createArrow
// reads from coordNexus.
std::vector<NexusPose> LockMG::linkPoses() const {
    std::vector<NexusPose> out;
    for (const Body* link : bodyNexus) out.push_back({link->position().x, link->position().y, link->angle()});
    return out;
}

// Counts the walls' bodies as well as the chain's.
size_t LockMG::bodyCount() const { return m_world ? static_cast<size_t>(m_world->bodyCount()) : 0; }

// The chain's bodies and their pictures go; the walls stay with their sets.
void LockMG::destroyBodies() {
    // The joint goes before the head it holds, while its pointer is still good.
    if (mouseJoint && m_world) m_world->destroyJoint(mouseJoint);
    mouseJoint = nullptr;
    std::vector<Body*> chain = bodyNexus;
    chain.push_back(fixedArrow);
    chain.push_back(bodyArrow);
    for (Body* body : chain) {
        if (!body) continue;
        if (const auto& picture = body->clip(); picture && picture->parent())
            picture->parent()->removeChild(picture.get());
        body->setClip(nullptr);
        if (m_world) m_world->destroyBody(body);
    }
    bodyNexus.clear();
    fixedArrow = nullptr;
    bodyArrow = nullptr;
    arrow.reset();
}

// Walls are cleared while PhysVal still names this world, because clearBody compares against it.
// The name is dropped before the world is freed, so nobody can pick up a dead pointer.
void LockMG::destroyWorld() {
    destroyBodies();
    for (auto& set : aWall) {
        for (auto& wall : set) wall->clearBody();
        set.clear();
    }
    PhysVal::setWorld(nullptr);
    m_world.reset();
}

}  // namespace puzzleAdventure::minigames::lock
