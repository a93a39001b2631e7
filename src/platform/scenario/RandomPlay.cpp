/*
 * Finds where a tap would land on the stage, draws seeded events over those places and plays them
 * through a scenario runner. The tree walk asks the input router what the centre of a named node
 * hits; the player then picks from that list without touching the game, and a separate step turns
 * the pick into pointer or key calls with frames between. The list describes one moment, so it has
 * to be built again once the game has moved on. One engine serves all the draws, so adding,
 * dropping or reordering a draw changes what a seed plays.
 */
#include "platform/scenario/RandomPlay.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/app/Runtime.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/input/InputRouter.h"
#include "platform/input/KeyCodes.h"
#include "platform/scenario/ScenarioRunner.h"

namespace platform {

namespace {

bool answersPointer(const DisplayObject& node) {
    return node.willTrigger(MouseEvent::MOUSE_DOWN) || node.willTrigger(MouseEvent::MOUSE_UP) ||
           node.willTrigger(MouseEvent::CLICK);
}

// Whether one node holds the other (or is it): a tap on a covered node reaches what covers it.
bool related(const DisplayObject& a, const DisplayObject& b) {
    // One climb from each node towards the root covers both directions. Two siblings are not
    // related, though they share a parent.
    for (const DisplayObject* n = &a; n; n = n->parent())
        if (n == &b) return true;
    for (const DisplayObject* n = &b; n; n = n->parent())
        if (n == &a) return true;
    return false;
}

// The state of one tapTargets call. The set of targets is shared by all its layers, so a target
// reached through two of them is listed once.
struct Walk {
    const Stage& stage;
    const InputRouter& input;
    Rectangle window;
    std::set<const DisplayObject*> hit;  // targets already taken
    std::vector<TapTarget> out;

    void visit(const DisplayObject& node, const std::string& path) {
        // A hidden node or a mask ends the walk for its whole subtree. An unnamed node does not:
        // its children carry on with the path so far, so "close" in an unnamed clip in "hud"
        // becomes "hud.close".
        if (!node.visible() || node.isMask()) return;
        if (!node.name().empty()) consider(node, path);
        if (!node.isContainer()) return;
        for (const auto& child : static_cast<const DisplayObjectContainer&>(node).children())
            visit(*child, child->name().empty() ? path : path + (path.empty() ? "" : ".") + child->name());
    }

    void consider(const DisplayObject& node, const std::string& path) {
        // The cut comes before the centre is taken: a node from x -100 to 50 is probed at 25, not
        // at -25 outside the window.
        Rectangle area = node.getBounds(&stage).intersection(window);
        if (area.isEmpty()) return;
        Point centre{area.x + area.width / 2, area.y + area.height / 2};
        const InteractiveObject* target = input.targetAt(centre.x, centre.y);
        // The stage is an ancestor of the nodes on it and would pass as related, so it is ruled
        // out by itself. The insert stands last because it records the target: a node turned down
        // by an earlier test must not use the target up for a later one.
        if (target == &stage || !related(node, *target) || !answersPointer(*target) || !hit.insert(target).second)
            return;
        out.push_back({area, centre, path});
    }
};

}  // namespace

std::vector<TapTarget> tapTargets(const Stage& stage, const InputRouter& input,
                                  const std::vector<const DisplayObject*>& layers) {
    Walk walk{stage, input, {0, 0, double(stage.stageWidth()), double(stage.stageHeight())}, {}, {}};
    if (layers.empty()) walk.visit(stage, "");
    for (const DisplayObject* layer : layers) {
        // A layer counts only while it and its parents are shown.
        bool shown = layer->stage() == &stage;
        // The walk tests visibility only from the layer downwards, so the parents above it are
        // tested here.
        for (const DisplayObject* n = layer; shown && n; n = n->parent()) shown = n->visible();
        if (!shown) continue;
        // Named from the stage down, as node paths are.
        std::string path;
        // The climb meets the innermost name first, so each further name goes in front.
        for (const DisplayObject* n = layer; n && n != &stage; n = n->parent())
            if (!n->name().empty()) path = n->name() + (path.empty() ? "" : "." + path);
        walk.visit(*layer, path);
    }
    return walk.out;
}

std::string RandomPlayEvent::describe() const {
    auto point = [](Point p) { return std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y)); };
    std::string named = name.empty() ? "" : " " + name;
    switch (kind) {
        case Kind::Tap:
        case Kind::Anywhere: return "tap " + point(at) + named;
        case Kind::Drag: return "drag " + point(at) + " -> " + point(to) + named;
        case Kind::Key: return "key " + std::to_string(key);
        case Kind::Wait: break;
    }
    return "wait " + std::to_string(std::lround(ms)) + " ms";
}

RandomPlayer::RandomPlayer(std::uint64_t seed, RandomPlayMix mix, std::vector<unsigned> keys)
    : engine_(seed), mix_(mix), keys_(std::move(keys)) {
    // Drawing a key needs at least one to choose from, else the range of the draw would be 0 to
    // -1.
    if (keys_.empty()) keys_ = {KeyCodes::ESCAPE};
}

Point RandomPlayer::pointIn(const TapTarget& target) {
    // Half of the taps on the centre, which is known to reach the node; the rest anywhere on it,
    // where a hole or a caption may take the tap instead.
    if (between(0, 1) == 0) return target.centre;
    const Rectangle& a = target.area;
    // The area was already cut to the window, so these points stay within it too.
    return {uniform(a.x, a.right()), uniform(a.y, a.bottom())};
}

double RandomPlayer::gap() {
    // Mostly a player's pace, now and then a second tap before the first one's answer has played.
    return between(0, 4) == 0 ? uniform(0, 40) : uniform(80, 600);
}

// Draws the kind first, then only what that kind needs. The default weights add up to 100 and so
// read as percentages; a kind of weight 0 does not come up by the draw, though a tap or drag
// without targets still turns into Anywhere.
RandomPlayEvent RandomPlayer::next(const std::vector<TapTarget>& taps, const std::vector<TapTarget>& dragSources,
                                   int width, int height) {
    std::discrete_distribution<int> kinds(
        {double(mix_.taps), double(mix_.anywhere), double(mix_.drags), double(mix_.keys), double(mix_.waits)});
    RandomPlayEvent e;
    // The drawn index is cast straight to the kind, so the weights above must stand in the order
    // of the enum, which also indexes the counts.
    e.kind = static_cast<RandomPlayEvent::Kind>(kinds(engine_));
    using Kind = RandomPlayEvent::Kind;
    auto anywhere = [&] { return Point{uniform(0, width), uniform(0, height)}; };
    if (e.kind == Kind::Tap && taps.empty()) e.kind = Kind::Anywhere;
    if (e.kind == Kind::Drag && dragSources.empty() && taps.empty()) e.kind = Kind::Anywhere;
    switch (e.kind) {
        case Kind::Tap: {
            const TapTarget& t = taps[between(0, int(taps.size()) - 1)];
            e.at = pointIn(t);
            e.name = t.name;
            e.ms = gap();
            break;
        }
        case Kind::Anywhere:
            e.at = anywhere();
            e.ms = gap();
            break;
        case Kind::Drag: {
            // The fallback above leaves a drag only when one of the two lists has an entry, so the
            // index range below is never empty.
            const auto& from = dragSources.empty() ? taps : dragSources;
            const TapTarget& t = from[between(0, int(from.size()) - 1)];
            e.at = pointIn(t);
            e.to = anywhere();
            e.name = t.name;
            e.ms = gap();
            break;
        }
        case Kind::Key:
            e.key = keys_[between(0, int(keys_.size()) - 1)];
            e.ms = gap();
            break;
        case Kind::Wait: e.ms = between(0, 3) == 0 ? uniform(1500, 5000) : uniform(100, 1500); break;
    }
    // Counted after the fallbacks, so a tap that became Anywhere counts as Anywhere.
    ++counts_[static_cast<int>(e.kind)];
    return e;
}

void RandomPlayer::perform(ScenarioRunner& runner, const RandomPlayEvent& e) {
    InputRouter& in = runner.runtime().input();
    using Kind = RandomPlayEvent::Kind;
    switch (e.kind) {
        case Kind::Tap:
        case Kind::Anywhere: runner.clickAt(e.at); break;
        case Kind::Drag: {
            in.pointerMove(e.at.x, e.at.y);
            // A frame with the pointer in place lets the game answer the hover before the press
            // comes.
            runner.frames(1);
            in.pointerDown(e.at.x, e.at.y);
            runner.frames(1);
            // A hand's drag: a few steps, a frame each.
            const int steps = 6;
            for (int i = 1; i <= steps; ++i) {
                // The fraction runs from 1/6 to 1, so the last move is at the end point, where the
                // release follows. From x 330 to 200 the first step is at about 308.
                double f = double(i) / steps;
                in.pointerMove(e.at.x + (e.to.x - e.at.x) * f, e.at.y + (e.to.y - e.at.y) * f);
                runner.frames(1);
            }
            in.pointerUp(e.to.x, e.to.y);
            break;
        }
        case Kind::Key:
            in.keyDown(e.key, KeyCodes::charCode(e.key, false));
            runner.frames(1);
            in.keyUp(e.key, KeyCodes::charCode(e.key, false));
            break;
        case Kind::Wait: break;
    }
    // Shared by all kinds: the pause after an input, or the whole event for a wait.
    runner.wait(e.ms);
}

std::string RandomPlayer::summary() const {
    int total = 0;
    for (int n : counts_) total += n;
    using Kind = RandomPlayEvent::Kind;
    return std::to_string(total) + " events: " + std::to_string(count(Kind::Tap)) + " taps, " +
           std::to_string(count(Kind::Anywhere)) + " anywhere, " + std::to_string(count(Kind::Drag)) + " drags, " +
           std::to_string(count(Kind::Key)) + " keys, " + std::to_string(count(Kind::Wait)) + " waits";
}

}  // namespace platform
