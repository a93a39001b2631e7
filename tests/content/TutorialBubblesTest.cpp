// The sample tutorial's bubbles where the player meets them: each on the screen, beside what it
// points at rather than over it, its tail turned towards it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "basegame/script/ui/dialogs/AchievementMessageDlg.h"
#include "platform/assets/AssetPackage.h"
#include "platform/display/DisplayObjectContainer.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/locations/HOOnlyPuzzles.h"

namespace {

using platform::Point;
using platform::Rectangle;
using puzzleAdventure::gamePanel::GamePanelLogic;
using puzzleAdventure::gamePanel::TutorialMgr;

// The art is drawn for 1280 x 800; the layout space is 1024 x 768.
constexpr double kDrawnWidth = 1280, kDrawnHeight = 800;
// 1024 / 1280 gives 0.8. The divisor is a double, so the quotient keeps its fraction whatever
// arithmetic type the width has.
constexpr double kPanelScale = TutorialMgr::SCREEN_WIDTH / kDrawnWidth;

// Ends in a slash, so callers append a relative path directly.
const std::string kSample = std::string(HOPA_TEST_DATA) + "/../../content/sample/";

// Builds a fresh instance of a symbol on each call, so a caller may move, scale or add children to
// it without touching another caller's copy. The result is null when the symbol's root is not a
// container.
std::shared_ptr<platform::DisplayObjectContainer> make(const std::string& packageFolder, const std::string& symbol) {
    // Keeps each package for the rest of the process, keyed by folder. Several targets below come
    // from the same package, such as the panel's, and it is read from disk once.
    static std::map<std::string, std::shared_ptr<platform::AssetPackage>> loaded;
    auto& package = loaded[packageFolder];
    if (!package) package = platform::AssetPackage::fromFolder(kSample + "packages/" + packageFolder);
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(package->instantiate(symbol));
}

// Walks down a dotted path of child names, one level per step. The result is null as soon as a
// name is missing, or when a node that still has names below it is not a container. An empty path
// looks for a child with an empty name; it does not return the starting node.
std::shared_ptr<platform::DisplayObject> find(std::shared_ptr<platform::DisplayObject> node, const std::string& path) {
    size_t from = 0;
    while (node && from <= path.size()) {
        // With no dot left, find gives npos and min turns that into the path's length, so the last
        // name runs to the end. For "ab.cd" the steps are 0 to 2, then 3 to 5; from then becomes
        // 6, past the size of 5, and the loop stops.
        const size_t dot = std::min(path.find('.', from), path.size());
        auto* container = dynamic_cast<platform::DisplayObjectContainer*>(node.get());
        node = container ? container->getChildByName(path.substr(from, dot - from)) : nullptr;
        from = dot + 1;
    }
    return node;
}

// Scales about the origin first and shifts afterwards, so the shift is in the target space's
// units. With k 0.8 and a shift of 10, an x of 100 becomes 90, and a width of 50 becomes 40.
Rectangle moved(Rectangle r, double k, Point by) { return {r.x * k + by.x, r.y * k + by.y, r.width * k, r.height * k}; }

Point centre(const Rectangle& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// Distance from a point to the nearest edge or corner of a box, 0 when the point is inside. For a
// 10 x 10 box at the origin, the point (13, 14) is 3 and 4 away on the two axes, so the gap is 5.
double gap(const Rectangle& r, Point p) {
    const double dx = std::max({r.x - p.x, 0.0, p.x - r.right()});
    const double dy = std::max({r.y - p.y, 0.0, p.y - r.bottom()});
    return std::hypot(dx, dy);
}

/// How far apart two boxes lie; 0 when they touch or overlap.
double apart(const Rectangle& a, const Rectangle& b) {
    // At most one of the two differences is positive, as the boxes cannot lie on both sides of
    // each other; the 0 covers boxes that share a span on this axis.
    const double dx = std::max({a.x - b.right(), 0.0, b.x - a.right()});
    const double dy = std::max({a.y - b.bottom(), 0.0, b.y - a.bottom()});
    return std::hypot(dx, dy);
}

// The comparisons are strict, so boxes that only share an edge do not count as overlapping.
bool overlap(const Rectangle& a, const Rectangle& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

/// What a bubble points at, in the layout space.
struct Target {
    const char* what;
    Rectangle box;
};

/// A room's item by its clip: the room is drawn for 1280 x 800 round the layout.
Target roomItem(const std::string& room, const std::string& clip) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file((kSample + "packages/basegame/res/rooms/" + room + "/package.xml").c_str()));
    auto scene = make("basegame/res/rooms/" + room, doc.child("package").attribute("root").value());
    auto item = find(scene, "room." + clip);
    // Helpers that return a value can use only EXPECT here, since gtest's ASSERT macros need a
    // void function. The early return then hands back an empty box, and the test goes on with the
    // other targets.
    EXPECT_TRUE(item) << room << " has no " << clip;
    if (!item) return {"", {}};
    // The name stays empty because the test's table takes just the box and gives its own wording.
    // Bounds are measured in the scene's space, so the positions of all parents between the item
    // and the scene are counted in.
    return {"", moved(item->getBounds(scene.get()), 1, {-TutorialMgr::MARGIN_X, -TutorialMgr::MARGIN_Y})};
}

/// The panel's content in the layout: scaled onto the layout's width and standing on its bottom.
Rectangle fromPanel(const Rectangle& r) {
    // This shift keeps the panel's bottom line fixed under scaling: a y of LAYOUT_BOTTOM becomes
    // 0.8 of itself plus the 0.2 added here, which is LAYOUT_BOTTOM again. The rounded 800 - 768 =
    // 32 then lifts it from the drawn height to the layout's.
    const double y =
        (1 - kPanelScale) * GamePanelLogic::LAYOUT_BOTTOM - std::round(kDrawnHeight - TutorialMgr::SCREEN_HEIGHT);
    return moved(r, kPanelScale, {0, y});
}

/// Where a dialog's content stands in its parent: the drawn art centred on the layout.
Point dialogOrigin() {
    // Adding 0.5 before floor rounds to the nearest whole unit. The drawn art is larger than the
    // layout, so the origin is negative: (1024 - 1280) / 2 gives -128 and (768 - 800) / 2 gives
    // -16.
    return {std::floor((TutorialMgr::SCREEN_WIDTH - kDrawnWidth) / 2 + 0.5),
            std::floor((TutorialMgr::SCREEN_HEIGHT - kDrawnHeight) / 2 + 0.5)};
}

/// A part of the game panel.
Target panelPart(const std::string& path) {
    auto panel = make("gamePanel", "dlg_gamePanel");
    auto part = find(panel, path);
    EXPECT_TRUE(part) << "the panel has no " << path;
    if (!part) return {"", {}};
    return {"", fromPanel(part->getBounds(panel.get()))};
}

/// The instruction a puzzles-only scene puts on the panel's list art.
Target puzzleInstruction() {
    using puzzleAdventure::locations::HOOnlyPuzzles;
    auto panel = make("gamePanel", "dlg_gamePanel");
    auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        find(panel, "hidingContent.inventoryAnim.inventory"));
    auto field = make(HOOnlyPuzzles::FIELD_LIBRARY, HOOnlyPuzzles::FIELD_SYMBOL);
    EXPECT_TRUE(holder && field) << "no list art or no instruction clip";
    if (!holder || !field) return {"", {}};
    // The position is relative to the list art. The field has to be a child of it before its
    // bounds are taken, or the offsets of the art and its parents up to the panel would be lost.
    field->setPosition(HOOnlyPuzzles::FIELD_X, HOOnlyPuzzles::FIELD_Y);
    holder->addChild(field);
    return {"", fromPanel(field->getBounds(panel.get()))};
}

/// The award pop-up: put in the panel's content, scaled down and moved below the message bar.
Target awardPopUp() {
    using basegame::script::ui::dialogs::AchievementMessageDlg;
    auto panel = make("gamePanel", "dlg_gamePanel");
    auto bar = make("gamePanel", GamePanelLogic::HINT_PANEL_SYMBOL);
    auto popUp = make(AchievementMessageDlg::LIBRARY, AchievementMessageDlg::SYMBOL);
    EXPECT_TRUE(panel && bar && popUp) << "no panel, message bar or pop-up clip";
    if (!panel || !bar || !popUp) return {"", {}};
    // The bar is scaled before its height is read below, as the pop-up's place depends on that
    // height.
    bar->setScale(kPanelScale);
    const Point at = dialogOrigin();
    popUp->setScale(AchievementMessageDlg::SCALE);
    popUp->setPosition(at.x, at.y + bar->height());
    // Joined to the panel before measuring, so that the bounds include the pop-up's own scale and
    // position; fromPanel then applies the panel's scale on top.
    panel->addChild(popUp);
    return {"", fromPanel(popUp->getBounds(panel.get()))};
}

/// A part of a dialog that opens over the game, in the layout.
Target dialogPart(const std::string& folder, const std::string& symbol, const std::string& path) {
    auto dialog = make(folder, symbol);
    auto part = find(dialog, path);
    EXPECT_TRUE(part) << symbol << " has no " << path;
    if (!part) return {"", {}};
    // A dialog is shifted but not scaled: a part at (200, 100) in its art lands at (72, 84) in the
    // layout.
    return {"", moved(part->getBounds(dialog.get()), 1, dialogOrigin())};
}

/// A page spread of the journal, which is drawn like a room.
Target journalPages() {
    auto book = make("basegame/res/rooms/minigames/book", "BookScene");
    auto pages = find(book, "storyPages.spinningContent");
    EXPECT_TRUE(pages) << "the journal has no pages";
    if (!pages) return {"", {}};
    return {"", moved(pages->getBounds(book.get()), 1, {-TutorialMgr::MARGIN_X, -TutorialMgr::MARGIN_Y})};
}

/// The map's legend, which the map shows over the game at the layout's origin.
Target mapLegend() {
    auto map = make("map", "mcMapDlg");
    Rectangle box;
    bool any = false;
    for (const char* row :
         {"curentLocation", "locationAvailable", "locationCompleted", "currentlyObjectives", "locationPatientsMind"}) {
        auto part = find(map, std::string("mapPages.") + row);
        EXPECT_TRUE(part) << "the map has no legend row " << row;
        if (!part) continue;
        const Rectangle r = part->getBounds(map.get());
        // The first row found replaces the default box, which would otherwise stretch the union to
        // the origin.
        if (!any) box = r;
        // The far edges are taken before x and y change, because they depend on them. With a box
        // from 10 to 30 and a row from 5 to 15, right is 30, x becomes 5 and the width 25.
        const double right = std::max(box.right(), r.right()), bottom = std::max(box.bottom(), r.bottom());
        box.x = std::min(box.x, r.x);
        box.y = std::min(box.y, r.y);
        box.width = right - box.x;
        box.height = bottom - box.y;
        any = true;
    }
    return {"", box};
}

// Formats a box as "x,y widthxheight" for failure messages. Fractions are cut off, so two boxes
// can print alike and still differ slightly.
std::string text(const Rectangle& r) {
    return std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.width)) + "x" +
           std::to_string(int(r.height));
}

}  // namespace

// Targets are keyed by eventId and their boxes are worked out up front, so a missing clip is
// reported before any bubble is checked and without an event's trace. A key listed twice would
// keep its first entry silently, as std::map does with an initializer list.
TEST(SampleTutorialBubbles, standOnTheScreenBesideTheirTargetsWithTheirTailsTowardsThem) {
    // Each event's target as the player sees it; a bubble with none points at nothing in particular.
    const std::map<int, Target> targets = {
        {1, {"the goals banner", panelPart("hidingContent.inventoryAnim.inventory.goalsAnim").box}},
        {2, {"the key", roomItem("hallway", "keyOnFloor").box}},
        {3, {"the bag's first slot", panelPart("hidingContent.inventoryAnim.inventory.hint").box}},
        {4, {"the door", roomItem("hallway", "door_mc").box}},
        {5, {"the journal button", panelPart("hidingContent.book").box}},
        {6, {"the journal's pages", journalPages().box}},
        {9, {"the hint button", panelPart("hidingContent.hint").box}},
        {10, {"the music box", roomItem("landing", "musicBox").box}},
        {11, {"the bag's first slot", panelPart("hidingContent.inventoryAnim.inventory.hint").box}},
        {12, {"the award pop-up", awardPopUp().box}},
        {13, {"the achievements list", dialogPart("achievements", "dlg_achievements", "items.list.viewportMask").box}},
        {8, {"the way up into the car", roomItem("cablewayCar", "toCablewayCarHO").box}},
        {15, {"the car's door", roomItem("cablewayCar", "toCarDoorPF").box}},
        {16, {"the seat lock", roomItem("cablewayCar", "seatLock").box}},
        {17, {"the car scene's puzzle instruction", puzzleInstruction().box}},
        {18, {"the card holder", roomItem("diningRoom", "cardHolder").box}},
        {19, {"the journal button", panelPart("hidingContent.book").box}},
        {20, {"the letter", roomItem("agentsWard", "letter4").box}},
        {21, {"the ward's collectable", roomItem("agentsWard", "letter4").box}},
        {22, {"the door lock's goal", roomItem("minigames/mgDoorLock", "goal").box}},
        {23, {"the hint button, which opened the help", panelPart("hidingContent.hint").box}},
        {31, {"the map's legend", mapLegend().box}},
    };
    pugi::xml_document events;
    ASSERT_TRUE(events.load_file((kSample + "basegame/xml/tutorialEvents.xml").c_str()));
    const Rectangle screen{0, 0, TutorialMgr::SCREEN_WIDTH, TutorialMgr::SCREEN_HEIGHT};
    for (pugi::xml_node kind : events.child("events").children()) {
        // Such events only end the bubble on show.
        if (std::string(kind.name()) == TutorialMgr::EVENT_LOCATION_FINISH) continue;
        for (pugi::xml_node event : kind.children("item")) {
            const std::string movie = event.attribute("bubbleMovieName").value();
            // Events without a bubble clip have nothing to place.
            if (movie.empty()) continue;
            const int id = event.attribute("eventId").as_int();
            // Added to each failure until the end of this pass, so a failed check names its event.
            SCOPED_TRACE("event " + std::to_string(id) + " (" + movie + ")");
            // The offset attribute wins whenever it is present, even with a value of 0, since the
            // test is for the attribute and not its value. With neither attribute the result is 0.
            auto axis = [&](const char* offset, const char* plain) {
                return (event.attribute(offset) ? event.attribute(offset) : event.attribute(plain)).as_double();
            };
            // Bubble positions are written in the same space as room art, so the margins come off
            // to reach the layout.
            const Point at{axis("bubblePositionOffsetX", "bubblePositionX") - TutorialMgr::MARGIN_X,
                           axis("bubblePositionOffsetY", "bubblePositionY") - TutorialMgr::MARGIN_Y};
            auto bubble = make("tutorial", movie);
            // A missing clip ends the whole test here, leaving later events unchecked, because
            // nothing below can work without it.
            ASSERT_TRUE(bubble);
            // The clip's art need not start at its own origin, so its measured bounds are shifted
            // to the bubble's position instead of using that position as the corner.
            const Rectangle whole = moved(bubble->getBounds(bubble.get()), 1, at);
            EXPECT_TRUE(whole.x >= 0 && whole.y >= 0 && whole.right() <= screen.right() &&
                        whole.bottom() <= screen.bottom())
                << "off the screen: " << whole.x << ", " << whole.y << " to " << whole.right() << ", "
                << whole.bottom();
            auto found = targets.find(id);
            // A bubble whose event has no entry in the table is a failure, so a new bubble needs a
            // target added above. The remaining checks are skipped for it, as they all compare
            // against the target.
            if (found == targets.end()) {
                ADD_FAILURE() << "the bubble points at nothing in particular";
                continue;
            }
            const Target& target = found->second;
            SCOPED_TRACE(target.what);
            // Both parts are looked up as direct children, so a bubble clip must name them exactly
            // this way.
            auto face = bubble->getChildByName("face");
            auto tail = bubble->getChildByName("tail");
            ASSERT_TRUE(face && tail);
            const Rectangle faceBox = moved(face->getBounds(bubble.get()), 1, at);
            const Rectangle tailBox = moved(tail->getBounds(bubble.get()), 1, at);
            // Only the face must keep clear; the tail may reach onto the target.
            EXPECT_FALSE(overlap(faceBox, target.box))
                << "the bubble " << text(faceBox) << " covers it at " << text(target.box);
            // Compares centres, so the tail must be strictly nearer. With a target ending at x
            // 100, a tail centred at 130 and a face centred at 250 on the same level, 30 < 150
            // passes.
            EXPECT_LT(gap(target.box, centre(tailBox)), gap(target.box, centre(faceBox)))
                << "the tail turns away from it";
            // The limit is in layout units and measured diagonally: a tail 9 across and 7 down
            // from the target is about 11.4 away and passes, while 9 and 8 make about 12.04 and
            // fail.
            EXPECT_LE(apart(target.box, tailBox), 12)
                << "the tail " << text(tailBox) << " stops short of it at " << text(target.box);
        }
    }
}

// Ties three data files together by one room id: the default room in the config, the event that
// opens the confirmation dialog, and the goal listed for the tutorial's start. Changing the
// starting room means changing all three.
TEST(SampleTutorialQuestion, comesWithTheFirstRoomOfANewGameAndItsGoalWithIt) {
    pugi::xml_document config, events, goals;
    ASSERT_TRUE(config.load_file((kSample + "basegame/xml/gameConfig.xml").c_str()));
    ASSERT_TRUE(events.load_file((kSample + "basegame/xml/tutorialEvents.xml").c_str()));
    ASSERT_TRUE(goals.load_file((kSample + "basegame/xml/goalsEvents.xml").c_str()));
    const std::string first = config.select_node("//rooms").node().attribute("default").value();
    // A missing node or attribute reads as an empty string in pugixml, so this catches both before
    // the id is compared with anything.
    ASSERT_FALSE(first.empty());
    pugi::xml_node question;
    // Searches all kinds of event and keeps the first match in document order; a node that was
    // never assigned tests as false.
    for (pugi::xml_node kind : events.child("events").children())
        for (pugi::xml_node event : kind.children("item"))
            if (!question && std::string(event.attribute("messageItemName").value()) == TutorialMgr::CONFIRM_DLG)
                question = event;
    ASSERT_TRUE(question);
    // The parent element's name is the kind of event, so this checks that the question comes from
    // visiting a location.
    EXPECT_STREQ(question.parent().name(), TutorialMgr::EVENT_LOCATION_VISIT);
    EXPECT_EQ(question.attribute("eventItemName").value(), first);
    // The location may be left out, but if given it must be the first room too.
    EXPECT_TRUE(std::string(question.attribute("location").value()).empty() ||
                question.attribute("location").value() == first);
    // The goal the answer brings is looked up by the room the question is answered in.
    EXPECT_TRUE(goals.select_node(("//afterTutorialStart/location[@id='" + first + "']").c_str()))
        << "no goal after the tutorial's start in " << first;
}
