/*
 * Moves a set of leaves that are reused rather than recreated. The base class has them made
 * through getParticleContent, newParticle and initParticle, then calls update on each tick while
 * no pause is set. A leaf is either falling or waiting, and hideDelay tells which: above zero it
 * only counts down. When a falling leaf leaves the area, update freezes its art, draws a new wait
 * and lets placeForReentry set it just outside an edge.
 */
#include "puzzleAdventure/tools/effects/particles/Leafs.h"

#include <algorithm>
#include <cmath>

#include "platform/display/MovieClip.h"
#include "platform/time/Random.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/GameProbe.h"

namespace puzzleAdventure::tools::effects::particles {

namespace {
// Live instances in creation order; the link it gives carries nothing for leaves.
std::vector<Leafs*>& instances() {
    static std::vector<Leafs*> list;
    return list;
}

double fallOf(const Leaf& leaf) { return Leafs::STEPS[leaf.depth] + Leafs::SPEED; }

// The lean follows the path: a fall of 10 with vX 5 gives about 63 - 90 = -27 degrees, and vX -5
// gives 27.
double rotationFor(const Leaf& leaf) { return std::atan2(fallOf(leaf), leaf.vX) * Auxx::RADIANS_TO_DEGREES - 90; }
}  // namespace

Leafs::Leafs(std::string types) : types_(std::move(types)) {
    instances().push_back(this);
    listed_ = true;
}

// The base destructor runs only its own dispose, so an effect dropped undisposed must leave the
// list here, or a dangling pointer would stay in it.
Leafs::~Leafs() {
    if (listed_) std::erase(instances(), this);
}

std::shared_ptr<platform::DisplayObject> Leafs::getParticleContent() {
    auto clip =
        createSymbol(LEAF_NAME, GameProbe::get().playingChapter() ? PARTICLES_LIBRARY_NAME_BW : PARTICLES_LIBRARY_NAME);
    showRandomFrame(*clip);
    return clip;
}

void Leafs::setLeafPlaying(Leaf& leaf, bool playing) {
    auto* clip = dynamic_cast<platform::DisplayObjectContainer*>(leaf.content().get());
    auto inner = clip ? std::dynamic_pointer_cast<platform::MovieClip>(clip->getChildByName("leaf")) : nullptr;
    if (!inner) return;  // art without the flutter child simply does not flutter
    if (playing) inner->play();
    else inner->stop();
}

void Leafs::initParticle(std::size_t index) {
    auto& leaf = static_cast<Leaf&>(*particles_[index]);
    const bool hidden = platform::Random::next() < 0.5;
    leaf.depth = std::min(3u, static_cast<unsigned>(platform::Random::next() * 4));
    leaf.setScale(SCALES[leaf.depth] * maxScale_);
    if (hidden) {
        leaf.setContentPaused(true);
        leaf.hideDelay = platform::Random::next() * 10;
        placeForReentry(leaf);
        return;
    }
    leaf.setX(area_.x + platform::Random::next() * area_.width);
    leaf.setY(area_.y + platform::Random::next() * area_.height);
    leaf.hideDelay = 0;
    const double speed = MIN_X_SPEED + platform::Random::next() * SPEED_RANGE;
    // Drifts towards the farther side, so a leaf that starts near an edge does not leave at once.
    leaf.vX = leaf.x() <= area_.x + area_.width / 2 ? speed : -speed;
    leaf.setRotation(rotationFor(leaf));
}

bool Leafs::outOfArea(const Leaf& leaf) const {
    const auto* box = container().get();
    const platform::Rectangle b = leaf.content()->getBounds(box);
    return b.x < area_.x - b.width || b.x > area_.x + area_.width || b.y > area_.y + area_.height;
}

void Leafs::placeForReentry(Leaf& leaf) {
    // One draw picks both edge and direction: below 0.2 left edge going right, below 0.4 right
    // edge going left, otherwise the top, going left below 0.7 and right from there on.
    const double r = platform::Random::next();
    const double speed = MIN_X_SPEED + platform::Random::next() * SPEED_RANGE;
    leaf.vX = r >= 0.2 && r < 0.7 ? -speed : speed;
    leaf.setRotation(rotationFor(leaf));
    // Measured after the rotation is set, since turning the leaf changes its bounding box.
    const platform::Rectangle b = leaf.content()->getBounds(container().get());
    platform::Point corner;
    if (r < 0.2) corner = {area_.x - b.width, area_.y + platform::Random::next() * area_.height * 0.5};
    else if (r < 0.4) corner = {area_.x + area_.width, area_.y + platform::Random::next() * area_.height * 0.5};
    else corner = {area_.x + platform::Random::next() * area_.width, area_.y - b.height};
    // Shifts by the gap between the wanted corner and the box: with x 100, box at 90 and corner at
    // -20, x becomes -10.
    leaf.setX(leaf.x() + corner.x - b.x);
    leaf.setY(leaf.y() + corner.y - b.y);
}

void Leafs::update() {
    for (auto& particle : particles_) {
        auto& leaf = static_cast<Leaf&>(*particle);
        // A wait of 2.5 runs 1.5, 0.5, -0.5: the third update restarts the art and the fourth
        // moves the leaf.
        if (leaf.hideDelay > 0) {
            leaf.hideDelay -= 1;
            if (leaf.hideDelay < 0) leaf.setContentPaused(false);
            continue;
        }
        leaf.setY(leaf.y() + fallOf(leaf));
        leaf.setX(leaf.x() + leaf.vX);
        if (!outOfArea(leaf)) continue;
        leaf.setContentPaused(true);
        leaf.hideDelay = MIN_WAIT_TIME + platform::Random::next() * WAIT_TIME_RANGE;
        placeForReentry(leaf);
    }
}

void Leafs::pause() {
    ParticleEffectBase::pause();
    for (auto& particle : particles_) setLeafPlaying(static_cast<Leaf&>(*particle), false);
}

void Leafs::unpause() {
    ParticleEffectBase::unpause();
    // Leaves still waiting stay stopped; update starts them when their wait ends.
    for (auto& particle : particles_)
        if (static_cast<Leaf&>(*particle).hideDelay <= 0) setLeafPlaying(static_cast<Leaf&>(*particle), true);
}

void Leafs::dispose() {
    if (listed_) std::erase(instances(), this);
    listed_ = false;
    ParticleEffectBase::dispose();
}

}  // namespace puzzleAdventure::tools::effects::particles
