/*
 * Stretches clips between points: a Line joins two vanes, a Rod joins a vane to the fixed point
 * ROD_X, ROD_Y. Connections and Connections2 build these clips into a container that sits beside
 * the field, and keep them until clear. Nothing here follows a vane by itself, so onRedraw has to
 * be called after vanes move. Without that container no clips are built and the later calls find
 * empty lists.
 */
#include "puzzleAdventure/minigames/windvane/Connections.h"

#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "puzzleAdventure/minigames/windvane/WindvaneLayout.h"
#include "puzzleAdventure/tools/PropertyChanger.h"

namespace puzzleAdventure::minigames::windvane {

using platform::Point;

namespace {
constexpr double RADIANS_TO_DEGREES = 57.29578;
constexpr double ROD_FADE = 1000;

// Positions are used unconverted, so the lines container must share the vanes' coordinate space.
Point at(const platform::DisplayObject& clip) { return {clip.x(), clip.y()}; }
}  // namespace

// Gives the angle from p towards q in degrees, after cutting both points to whole units.
double stretchRotation(Point p, Point q, double previous) {
    const double px = std::trunc(p.x), py = std::trunc(p.y), qx = std::trunc(q.x), qy = std::trunc(q.y);
    // Two vanes on one point give 0 / 0: the line keeps its turn rather than taking none at all.
    if (px == qx && py == qy) return previous;
    if (px == qx) return qy > py ? 90 : 270;
    // atan alone covers only half a turn, so 180 is added when q lies left of p: from (0,0) to
    // (10,10) gives 45, the reverse gives 225.
    return std::atan((py - qy) / (px - qx)) * RADIANS_TO_DEGREES + (px >= qx ? 180 : 0);
}

std::shared_ptr<platform::DisplayObjectContainer> linesContainer(const platform::DisplayObjectContainer& field,
                                                                 bool second) {
    auto* parent = field.parent();
    return parent ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
                        parent->getChildByName(second ? Connections::LINES_CONTENT2 : Connections::LINES_CONTENT))
                  : nullptr;
}

// --- the stretched clips ---

Stretched::Stretched(const SymbolMaker& make, const std::string& symbol) {
    symbol_ = make ? make(symbol) : nullptr;
    if (!symbol_) return;
    if (auto* interactive = dynamic_cast<platform::InteractiveObject*>(symbol_.get()))
        interactive->setMouseEnabled(false);
    // The width is read before any scaling, since resize divides by it.
    natural_ = symbol_->width();
    addChild(symbol_);
}

void Stretched::resize(Point p, Point q) {
    if (!symbol_ || natural_ <= 0) return;
    // Only the inner symbol is scaled while place turns the wrapper; a symbol 150 wide across a
    // distance of 300 gets scale 2.
    symbol_->setScaleX(std::hypot(q.x - p.x, q.y - p.y) / natural_);
}

void Stretched::place(Point p, Point q) {
    setPosition(p.x, p.y);
    setRotation(stretchRotation(p, q, rotation()));
}

Line::Line(std::shared_ptr<platform::MovieClip> start, std::shared_ptr<platform::MovieClip> end,
           const SymbolMaker& make)
    : Stretched(make, "milkyWay"), startVane(std::move(start)), endVane(std::move(end)) {
    // Reads the members, because the parameters have already been moved from.
    if (startVane && endVane) resize(at(*startVane), at(*endVane));
}

Rod::Rod(std::shared_ptr<platform::MovieClip> v, const SymbolMaker& make, tools::PropertyChanger* tweens)
    : Stretched(make, "rod"), vane(std::move(v)), tweens_(tweens) {
    if (vane) resize(at(*vane), {ROD_X, ROD_Y});
}

void Rod::setIsAlpha(bool flag) {
    isAlpha_ = flag;
    if (symbol() && tweens_) tweens_->startEased(symbol(), {"alpha"}, {0}, ROD_FADE, tools::Ease::Linear);
}

// --- the ring's lines ---

Connections::Connections(Vanes vanes, std::shared_ptr<platform::DisplayObjectContainer> field, std::vector<int> links,
                         SymbolMaker make, bool second)
    : vanes_(std::move(vanes)), links_(std::move(links)) {
    container_ = field ? linesContainer(*field, second) : nullptr;
    if (!container_) return;
    // Links are read in pairs: {0, 1, 1, 2} joins vanes 0-1 and 1-2. An odd last entry is ignored
    // and a pair with an index out of range is skipped, so a line's place in lines_ can differ
    // from its pair's number.
    for (size_t k = 0; 2 * k + 1 < links_.size(); ++k) {
        const int a = links_[2 * k], b = links_[2 * k + 1];
        if (a < 0 || b < 0 || a >= static_cast<int>(vanes_.size()) || b >= static_cast<int>(vanes_.size())) continue;
        auto line = std::make_shared<Line>(vanes_[a], vanes_[b], make);
        container_->addChild(line);
        line->place(at(*vanes_[a]), at(*vanes_[b]));
        lines_.push_back(line);
    }
}

Connections::~Connections() { clear(); }

void Connections::onRedraw() {
    for (const auto& line : lines_) {
        const Point p = at(*line->startVane), q = at(*line->endVane);
        line->resize(p, q);
        line->place(p, q);
    }
}

// Each segment's ends must not lie strictly on one side of the other's line. For (0,0)-(10,10) and
// (0,10)-(10,0), sa gives 100 and -100, sb gives -100 and 100, so they cross. A zero product
// passes, so a shared end point counts as crossing.
bool Connections::lineIntersectLine(Point a1, Point a2, Point b1, Point b2) {
    const double dx = a2.x - a1.x, dy = a2.y - a1.y;
    const double ex = b2.x - b1.x, ey = b2.y - b1.y;
    const double ca = -(-dy * a1.x + dx * a1.y);
    const double cb = -(-ey * b1.x + ex * b1.y);
    auto sa = [&](Point p) { return -dy * p.x + dx * p.y + ca; };
    auto sb = [&](Point p) { return -ey * p.x + ex * p.y + cb; };
    if (sb(a1) * sb(a2) > 0) return false;
    if (sa(b1) * sa(b2) > 0) return false;
    return true;
}

// Dispatches ALL_ACTIVATED on every call that finds all vanes on frame 2; an empty list or a null
// vane prevents it.
void Connections::isWin() {
    if (vanes_.empty()) return;
    for (const auto& vane : vanes_)
        if (!vane || vane->currentFrame() != 2) return;
    platform::Event all(ALL_ACTIVATED);
    dispatchEvent(all);
}

// The lines come off the container before the lists drop them, as the container would otherwise go
// on holding them. A repeated call, such as the destructor's, finds nothing left to do.
void Connections::clear() {
    if (container_)
        for (const auto& line : lines_) container_->removeChild(line.get());
    lines_.clear();
    vanes_.clear();
    links_.clear();
    container_.reset();
}

// --- the rods ---

Connections2::Connections2(Vanes vanes, std::shared_ptr<platform::DisplayObjectContainer> field, SymbolMaker make,
                           tools::PropertyChanger* tweens, bool second)
    : vanes_(std::move(vanes)) {
    container_ = field ? linesContainer(*field, second) : nullptr;
    if (!container_) return;
    for (const auto& vane : vanes_) {
        auto rod = std::make_shared<Rod>(vane, make, tweens);
        container_->addChild(rod);
        rod->place(at(*vane), {ROD_X, ROD_Y});
        // One rod is added per vane in the same order, so updateLine can use a vane's index for
        // its rod.
        rods_.push_back(rod);
    }
}

Connections2::~Connections2() { clear(); }

void Connections2::updateLine(size_t i, bool flag) {
    if (i < rods_.size()) rods_[i]->setIsAlpha(flag);
}

void Connections2::onRedraw() {
    for (const auto& rod : rods_) {
        const Point p = at(*rod->vane), q{ROD_X, ROD_Y};
        rod->resize(p, q);
        rod->place(p, q);
    }
}

void Connections2::clear() {
    if (container_)
        for (const auto& rod : rods_) container_->removeChild(rod.get());
    rods_.clear();
    vanes_.clear();
    container_.reset();
}

}  // namespace puzzleAdventure::minigames::windvane
