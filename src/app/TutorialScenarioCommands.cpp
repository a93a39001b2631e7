/*
 * Registers three commands: expect-bubble and expect-no-bubble look at the tutorial's bubble, and
 * award grants an achievement in the running game. Each checks its arguments when the line is
 * turned into an action, and the action does the rest at its step, against the state it finds
 * then. expectBubble() turns the target names into boxes with target(), gathers the shown buttons
 * and ways out with collectControls(), and compares both with the bubble's face, and the targets
 * also with the tip of its tail. The boxes are in stage coordinates, so they can be compared
 * directly.
 */
#include "app/TutorialScenarioCommands.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameScenarioCommands.h"
#include "platform/app/Runtime.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/scenario/ScenarioRunner.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "sdk/ui/WindowBase.h"
#include "sdk/ui/controls/ButtonBase.h"

namespace app {

using platform::DisplayObject;
using platform::DisplayObjectContainer;
using platform::Point;
using platform::Rectangle;
using platform::ScenarioAction;
using platform::ScenarioLine;
using platform::ScenarioRunner;
using puzzleAdventure::gamePanel::TutorialMgr;

namespace {

/// How close, in the layout, a tail must come to what it points at.
constexpr double kReach = 12;
constexpr int kMaxDepth = 64;

/// The node is on the stage and a player can see it: it and every parent visible and not
/// faded out, with a size.
bool seen(const DisplayObject& node, const platform::Stage& stage) {
    if (node.stage() != &stage) return false;
    for (const DisplayObject* n = &node; n; n = n->parent())
        if (!n->visible() || n->alpha() <= 0) return false;
    return !node.getBounds(&stage).isEmpty();
}

std::string pathOf(const DisplayObject& node) {
    std::string path = node.name();
    for (const DisplayObject* n = node.parent(); n && n->parent(); n = n->parent()) path = n->name() + "." + path;
    return path;
}

std::string whole(double v) { return std::to_string(static_cast<long>(std::lround(v))); }

std::string text(Point p) { return whole(p.x) + "," + whole(p.y); }

std::string text(const Rectangle& r) { return text(Point{r.x, r.y}) + " " + whole(r.width) + "x" + whole(r.height); }

Point centre(const Rectangle& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// Distance from a point to the nearest part of the box, 0 when it is inside. For a box spanning
// 100 to 200 across and 50 to 80 down, the point 203,84 gives dx 3 and dy 4, so 5.
double gap(const Rectangle& r, Point p) {
    const double dx = std::max({r.x - p.x, 0.0, p.x - r.right()});
    const double dy = std::max({r.y - p.y, 0.0, p.y - r.bottom()});
    return std::hypot(dx, dy);
}

struct Box {
    std::string what;
    Rectangle r;
};

/// The names the close-ups, minigames and the journal give their ways out.
bool wayOut(const std::string& name) {
    return name == puzzleAdventure::tools::Constants::BACK || name == "btnClose" || name == "btn_close" ||
           name == "btnBack";
}

/// What a bubble must leave free: every button window shown (the skip tutorial, the panel's, the
/// pause screen's, the dialogs', the replay panel's) and every way out of what is open.
void collectControls(const DisplayObject& node, const DisplayObject* bubble, const platform::Stage& stage,
                     std::vector<Box>& out, int depth) {
    if (&node == bubble || depth > kMaxDepth || !node.visible() || node.alpha() <= 0) return;
    const bool button = dynamic_cast<sdk::ui::controls::ButtonBase*>(sdk::ui::WindowBase::holderWindowOf(&node));
    // Shapes of the same names are parts of other art (the bar's slots have a "back").
    if ((button || (node.isContainer() && wayOut(node.name()))) && seen(node, stage)) {
        // A control is listed once as a whole: the walk does not go into it, so a way out drawn
        // inside a button window gives no second entry.
        out.push_back({pathOf(node), node.getBounds(&stage)});
        return;
    }
    if (!node.isContainer()) return;
    for (const auto& child : static_cast<const DisplayObjectContainer&>(node).children())
        if (child) collectControls(*child, bubble, stage, out, depth + 1);
}

/// The cell of the bar's drawn row of slots ("slots") that holds the slot's picture; the
/// picture's own box without such a row.
Rectangle slotCell(const DisplayObjectContainer& bar, const DisplayObject& slot, const platform::Stage& stage) {
    const Rectangle picture = slot.getBounds(&stage);
    auto row = bar.getChildByName("slots");
    int cells = 0;
    for (const auto& child : bar.children())
        if (child && child->name().rfind("item_", 0) == 0) ++cells;
    if (!row || cells == 0) return picture;
    const Rectangle all = row->getBounds(&stage);
    // The row is taken as equal cells, one for each child named "item_...". With 6 such children
    // and a row 600 wide starting at 100, a cell is 100 wide; a picture centred at 370 gives
    // floor(2.7) = 2, so the cell from 300 to 400, at the row's full height. A picture centred
    // outside the row keeps its own box.
    const double width = all.width / cells;
    const double at = std::floor((picture.x + picture.width / 2 - all.x) / width);
    if (at < 0 || at >= cells) return picture;
    return {all.x + at * width, all.y, width, all.height};
}

// Finds the target as it stands at this step: "slot:NAME" through the inventory bar, anything else
// as a node path. A target that is missing or not shown throws, so expectBubble() compares only
// boxes of nodes that passed seen().
Box target(ScenarioRunner& runner, const std::string& name) {
    auto& stage = runner.runtime().stage();
    if (name.rfind("slot:", 0) == 0) {
        const std::string item = name.substr(5);
        auto bar = inventoryBar();
        if (!bar) throw std::runtime_error("no inventory bar is shown for " + name);
        auto slot = inventorySlotOf(*bar, item);
        if (!slot) throw std::runtime_error("no slot of the bar shows '" + item + "' now");
        if (!seen(*slot, stage)) throw std::runtime_error("'" + name + "' is not shown");
        return {name, slotCell(*bar, *slot, stage)};
    }
    auto node = runner.node(name);
    if (!node) throw std::runtime_error("no node '" + name + "'");
    if (!seen(*node, stage)) throw std::runtime_error("'" + name + "' is not shown");
    return {name, node->getBounds(&stage)};
}

void expectBubble(ScenarioRunner& runner, const std::vector<std::string>& names) {
    auto& stage = runner.runtime().stage();
    if (!TutorialMgr::exists() || !TutorialMgr::getInstance().isMessageShow())
        throw std::runtime_error("no tutorial bubble is up");
    const auto& tutorial = TutorialMgr::getInstance();
    const auto& bubble = tutorial.bubble();
    if (!bubble || bubble->stage() != &stage) throw std::runtime_error("the bubble is not on the stage");
    const std::string id = "bubble " + std::to_string(tutorial.eventId()) + " (" + bubble->name() + ")";
    auto face = bubble->getChildByName("face");
    auto tail = bubble->getChildByName("tail");
    if (!face || !tail) throw std::runtime_error(id + " has no face or no tail");
    const Rectangle faceBox = face->getBounds(&stage), tailBox = tail->getBounds(&stage);
    // Subtracting two mapped points cancels any offset and leaves the stage length of one layout
    // unit. kReach is in layout units: at a scale of 1.5, its 12 becomes 18 on the stage.
    const double scale = std::abs(runner.layoutToStage({1, 0}).x - runner.layoutToStage({0, 0}).x);

    std::vector<Box> targets;
    for (const auto& name : names) targets.push_back(target(runner, name));
    // Each fault is added with a leading "; " and the checks go on, so one run shows them all. The
    // substr(1) at the end drops the first semicolon and keeps the space after "(stage)".
    std::string faults;
    // Only the face must stay clear of the targets; the tail may lie over one, since its tip has
    // to reach one.
    for (const auto& t : targets)
        if (faceBox.intersects(t.r)) faults += "; it covers " + t.what + " at " + text(t.r);
    std::vector<Box> controls;
    collectControls(stage, bubble.get(), stage, controls, 0);
    for (const auto& c : controls)
        if (faceBox.intersects(c.r)) faults += "; it covers the control " + c.what + " at " + text(c.r);
    // The tail's tip: the corner of its box farthest from the face's middle.
    const Point middle = centre(faceBox);
    // With the face's middle at 300,200 and a tail box from 340,230 to 380,260, the corners lie
    // about 50, 85, 72 and 100 away, so the tip is 380,260. On a tie the corner tried first stays.
    Point tip{tailBox.x, tailBox.y};
    for (const Point corner : {Point{tailBox.x, tailBox.y}, Point{tailBox.right(), tailBox.y},
                               Point{tailBox.x, tailBox.bottom()}, Point{tailBox.right(), tailBox.bottom()}})
        if (std::hypot(corner.x - middle.x, corner.y - middle.y) > std::hypot(tip.x - middle.x, tip.y - middle.y))
            tip = corner;
    // One target within reach is enough here, though the face must leave every target free.
    const bool points =
        std::any_of(targets.begin(), targets.end(), [&](const Box& t) { return gap(t.r, tip) <= kReach * scale; });
    if (!points) {
        faults += "; its tail's tip at " + text(tip) + " points at none of its targets (";
        for (const auto& t : targets) faults += (&t == &targets.front() ? "" : ", ") + t.what + " at " + text(t.r);
        faults += ")";
    }
    if (!faults.empty()) throw std::runtime_error(id + " at " + text(faceBox) + " (stage)" + faults.substr(1));
}

}  // namespace

void addTutorialScenarioCommands(ScenarioRunner& runner) {
    runner.addCommand("expect-bubble", [](const ScenarioLine& l) -> ScenarioAction {
        if (l.args.empty()) throw std::invalid_argument("usage: expect-bubble TARGET...");
        std::vector<std::string> names = l.args;
        return [names](ScenarioRunner& r) { expectBubble(r, names); };
    });
    runner.addCommand("award", [](const ScenarioLine& l) -> ScenarioAction {
        // At most three digits are let through, so the ID is between 0 and 999 and std::stoi can
        // neither fail nor overflow. Whether such an achievement exists is not checked here.
        if (l.args.size() != 1 || l.args[0].empty() || l.args[0].size() > 3 ||
            l.args[0].find_first_not_of("0123456789") != std::string::npos)
            throw std::invalid_argument("usage: award ID (a whole number)");
        const int id = std::stoi(l.args[0]);
        return [id](ScenarioRunner&) {
            if (!runningRooms()) throw std::runtime_error("award: no game runs");
            puzzleAdventure::tools::GameProbe::get().addAchievement(id);
        };
    });
    runner.addCommand("expect-no-bubble", [](const ScenarioLine& l) -> ScenarioAction {
        if (!l.args.empty()) throw std::invalid_argument("usage: expect-no-bubble");
        return [](ScenarioRunner&) {
            // Without a tutorial manager no bubble counts as up, so this passes where
            // expect-bubble throws.
            if (TutorialMgr::exists() && TutorialMgr::getInstance().isMessageShow())
                throw std::runtime_error("tutorial bubble " + std::to_string(TutorialMgr::getInstance().eventId()) +
                                         " is up");
        };
    });
}

}  // namespace app
