/*
 * Checks the gear chain on two levels: single Gear objects built from plain shapes, and the whole
 * minigame played in a small game with the sample's room file. A chain test opens the room,
 * freezes the gears, then pushes: the last meshed gear is turned until the colours agree, the
 * current gear is clicked and time runs on. Freezing has to come first, or the angle found by
 * aiming would change before the gears touch. Results are read from the gears and from the stored
 * position. nextGearIndex is one past the gear that waits to be pushed, so it is 2 when gear 1 is
 * current.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Brimwald/script/BrimwaldClasses.h"
#include "Brimwald/script/minigames/gears/Gear.h"
#include "Brimwald/script/minigames/gears/GearsData.h"
#include "Brimwald/script/minigames/gears/GearsMG.h"
#include "Brimwald/script/minigames/gears/Sector.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Filters.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/events/InputEvents.h"
#include "platform/support/RecordedLog.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/support/Packages.h"

namespace gears = Brimwald::script::minigames::gears;
using gears::Gear;
using gears::GearsMG;
using gears::Sector;
using platform::Value;

namespace {

// A file that cannot be opened gives an empty text here, not an error.
std::string roomFile() {
    std::ifstream in(std::string(HOPA_TEST_DATA) + "/../../content/sample/Brimwald/xml/rooms/minigames/gears.xml");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The gear symbol: four quadrant shapes, highlight, pin, a 241 px shadow and a click area.
std::string gearsPackage() {
    // The child names are part of the contract: the tests reach "hit", "nail", "shadow" and the
    // background clips by name, and the stored record uses the background names as keys.
    return "<package name=\"mgGears\" root=\"Scene\">\n"
           "<shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#ff0000\"/></shape>\n"
           "<shape class=\"Quad\"><rect x=\"0\" y=\"0\" width=\"50\" height=\"50\" fill=\"#ffffff\"/></shape>\n"
           "<shape class=\"Shade\"><rect x=\"-120.5\" y=\"-120.5\" width=\"241\" height=\"241\" "
           "fill=\"#000000\"/></shape>\n"
           "<clip class=\"Thing\" frames=\"1\"><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"gear\" frames=\"13\"><child symbol=\"Shade\" name=\"shadow\"/>"
           "<child symbol=\"Quad\" name=\"sector_0\"/><child symbol=\"Quad\" name=\"sector_1\"/>"
           "<child symbol=\"Quad\" name=\"sector_2\"/><child symbol=\"Quad\" name=\"sector_3\"/>"
           "<child symbol=\"Box\" name=\"blick\"/><child symbol=\"Box\" name=\"nail\"/>"
           "<child symbol=\"Thing\" name=\"hit\"/></clip>\n"
           "<clip class=\"Holder\" frames=\"1\"/>\n"
           "<clip class=\"Room\" frames=\"1\"><child symbol=\"Thing\" name=\"fonPicture\"/>"
           "<child symbol=\"Thing\" name=\"blueLine\"/><child symbol=\"Thing\" name=\"greenLine\"/>"
           "<child symbol=\"Holder\" name=\"gearsContainer\"/><child symbol=\"Thing\" name=\"back\"/>"
           "<child symbol=\"Thing\" name=\"gearsCont1\"/><child symbol=\"Thing\" name=\"gearsSound\"/></clip>\n"
           "<clip class=\"Scene\" frames=\"1\"><child symbol=\"Room\" name=\"room\"/></clip>\n"
           "</package>\n";
}

// A bare gear clip for the model's own cases.
std::shared_ptr<platform::MovieClip> bareGear(double shadowWidth = 241) {
    // There is no "hit" child here, so these gears serve the model's cases but not click().
    auto clip = std::make_shared<platform::MovieClip>();
    auto add = [&](const std::string& name, double size) {
        auto shape = std::make_shared<platform::Shape>();
        shape->graphics().beginFill(0xffffff, 1);
        shape->graphics().drawRect(-size / 2, -size / 2, size, size);
        shape->graphics().endFill();
        shape->setName(name);
        clip->addChild(shape);
    };
    for (int i = 0; i < 4; ++i) add("sector_" + std::to_string(i), 10);
    add("blick", 10);
    add("nail", 10);
    add("shadow", shadowWidth);
    return clip;
}

// The colour table is static in Sector and outlives a test, so the old one is dropped before this
// one is read.
void fillColours() {
    auto doc = sdk::data::Xml::parse(
        R"(<colors><x code="R" value="0xFF0000"/><x code="B" value="0x0000FF"/><x code="Y" value="0xFFFF00"/></colors>)");
    Sector::destroyColorMatrix();
    pugi::xml_node colors = doc->node();
    // The parsed node may be the document or the root element itself; both end at <colors>.
    if (std::string(colors.name()) != "colors") colors = colors.child("colors");
    Sector::setColorMatrix(colors);
}

// A game of two rooms, a plain hall and the gears, in casual mode. Packages, room data and
// configuration are all written before start().
class GearsMGTest : public ::testing::Test, public test::RoomsGame {
protected:
    GearsMGTest() {
        puzzleAdventure::tools::GameModeMgr::instance().setMode(puzzleAdventure::tools::GameModeMgr::GAME_MODE_CASUAL);
        // The configuration below names its classes as text, so they are registered before the
        // game starts.
        puzzleAdventure::minigames::registerMinigameClasses();
        Brimwald::script::registerBrimwaldClasses();
        probe.running = true;
        dir.write("hall/package.xml", test::scenePackage("hall", {}));
        dir.write("mgGears/package.xml", gearsPackage());
        put("hall", "<items/>");
        put("mgGears", roomFile());
        put("inventory", R"(<inventory><i><item name="gears1"/></i></inventory>)");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgGears" swfPath="mgGears" class="Brimwald.script.minigames.gears.GearsMG"/>
          </rooms>)");
        withPanel();
        start();
    }

    std::shared_ptr<GearsMG> theGears() const { return std::dynamic_pointer_cast<GearsMG>(room("mgGears")); }
    // The cast is to a reference, so save data of another type throws instead of giving null.
    gears::GearsData& data() const { return dynamic_cast<gears::GearsData&>(*theGears()->getSaveData()); }

    // With filled set, the record says the cog is in before the room opens, and the chain starts
    // with the opening. Without it the room opens as the player first finds it.
    std::shared_ptr<GearsMG> openGears(bool filled = true) {
        auto mg = theGears();
        if (filled) data().setContainersFilled(true);
        puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("mgGears");
        fw.run(1000);
        return mg;
    }
    void reopen() {
        close("mgGears");
        openGears();
    }
    /// Stops the chain's turning, so that a push meets the angles the test set.
    static void freeze(GearsMG& mg) {
        // The range takes in the current gear as well: with a next index of 2, gears 0 and 1 are
        // stopped.
        for (int k = 0; k < mg.nextGearIndex(); ++k) mg.getGears()[static_cast<size_t>(k)]->setRotationStep(0);
    }
    /// Turns the last meshed gear until the current one, held at its contact, would mesh.
    static void aim(GearsMG& mg, bool mesh = true) {
        // With a next index of 2, a is gear 0, the last one meshed, and b is gear 1, the one to
        // push.
        const int a = mg.nextGearIndex() - 2, b = a + 1;
        const auto& last = mg.getGears()[static_cast<size_t>(a)];
        const auto& current = mg.getGears()[static_cast<size_t>(b)];
        const double waiting = current->x();
        // Whether two gears mesh depends on where they stand, so the current gear is put at the
        // contact for the search and taken back to its waiting place afterwards. contactX() must
        // hold a value here.
        current->content()->setX(*mg.contactX());
        // 72 angles, 5 degrees apart, make one full turn; -180 is left out because it is the same
        // angle as 180. If no angle gives the wanted answer, the gear is left at 180 and the
        // caller's own checks fail.
        for (int r = -175; r <= 180; r += 5) {
            last->content()->setRotation(r);
            if (mg.canConnectGears() == mesh) break;
        }
        current->content()->setX(waiting);
    }
    // The default wait is long enough for the slide and for the scroll that may follow a mesh, so
    // the next push finds clicks allowed again.
    void push(GearsMG& mg, bool mesh = true, double wait = 1500) {
        aim(mg, mesh);
        click(mg);
        fw.run(wait);
    }
    static void click(GearsMG& mg) {
        // The event goes straight to the current gear's click area, with no pointer position
        // involved; the minigame's own handling decides whether it counts.
        auto hit = mg.getGears()[static_cast<size_t>(mg.nextGearIndex() - 1)]->child("hit");
        platform::MouseEvent tap(platform::MouseEvent::CLICK);
        hit->dispatchEvent(tap);
    }
    std::shared_ptr<platform::DisplayObject> backgroundClip(const char* name) const {
        return theGears()->getView()->getLocationMov()->getChildByName(name);
    }

    // The probe is declared before the object that installs it, so it exists first and is
    // destroyed last.
    test::FakeGameProbe probe;
    test::InstalledProbe installed{probe};
};

}  // namespace

// The quadrants in a direction: the gear's own frame, a boundary belonging to the sector that
// starts there.
TEST(GearModelTest, theSectorUnderADirection) {
    // The gear's rotation is taken from the direction and the rest, brought into 0 to 360, is cut
    // into quarters. At rotation 45, direction 0 becomes 315, sector 3; at rotation 150, direction
    // 31.57 becomes 241.57, sector 2.
    struct Case {
        double rotation, direction;
        int sector;
    } cases[] = {{0, 0, 0},   {0, 360, 0}, {0, 90, 1},      {0, 89.999, 0}, {0, 270, 3},  {0, 180, 2},
                 {-45, 0, 0}, {45, 0, 3},  {150, 31.57, 2}, {0, 211.57, 2}, {-180, 0, 2}, {180, 0, 2}};
    for (const Case& c : cases) {
        Gear gear(bareGear());
        gear.content()->setRotation(c.rotation);
        EXPECT_EQ(gear.sectorIndexUnderAngle(c.direction), c.sector) << c.rotation << " " << c.direction;
    }
}

// The fill reads as the quadrants' picture at rotation 0; each sector is painted flat in its
// colour and keeps its alpha; a code not in the table gives 0.
TEST(GearModelTest, theFillPaintsTheQuadrants) {
    // The table must be filled first, since setSectorColors looks its letters up there.
    fillColours();
    EXPECT_EQ(Sector::lookUp("R"), 0xFF0000u);
    Gear gear(bareGear());
    // The letters read upper left, upper right, lower left, lower right, while the sectors are
    // numbered clockwise from the lower right. The four letters therefore go to sectors 2, 3, 1
    // and 0.
    gear.setSectorColors("RBBB");
    EXPECT_EQ(gear.sectors()[2].getColor(), 0xFF0000u) << "upper left";
    for (int i : {0, 1, 3}) EXPECT_EQ(gear.sectors()[static_cast<size_t>(i)].getColor(), 0x0000FFu) << i;
    gear.setSectorColors("YBRQ");
    EXPECT_EQ(gear.sectors()[2].getColor(), 0xFFFF00u);
    EXPECT_EQ(gear.sectors()[3].getColor(), 0x0000FFu);
    EXPECT_EQ(gear.sectors()[1].getColor(), 0xFF0000u);
    EXPECT_EQ(gear.sectors()[0].getColor(), 0u) << "Q is no colour";
    const auto& filters = gear.sectors()[2].clip()->filters();
    // This is the second fill of the same gear; a single filter shows that the new colour replaced
    // the old one and was not stacked on it.
    ASSERT_EQ(filters.size(), 1u);
    const auto& m = std::get<platform::ColorMatrixFilter>(filters[0]).matrix;
    // Each row of five gives one channel, its last number being a constant. Yellow is 255 in the
    // red and green rows and 0 in blue, whatever the picture's colours were; the last row passes
    // alpha through unchanged.
    EXPECT_EQ(m, (std::array<double, 20>{0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}));
}

// A tick wraps past 180, turns the highlight and the pin back, and keeps the shadow its
// distance towards the lower right on screen at every angle.
TEST(GearModelTest, aTickTurnsAndPlacesTheShadow) {
    Gear gear(bareGear());
    gear.content()->setRotation(178);
    gear.setRotationStep(4.5);
    gear.rotate();
    // 178 + 4.5 is 182.5, which is written as -177.5.
    EXPECT_DOUBLE_EQ(gear.rotation(), -177.5);
    EXPECT_DOUBLE_EQ(gear.child("blick")->rotation(), -4.5);
    EXPECT_DOUBLE_EQ(gear.child("nail")->rotation(), -4.5);
    struct Case {
        double width, distance;
    } widths[] = {{116, 6}, {146, 10}, {241, 15}};
    for (const Case& w : widths) {
        EXPECT_EQ(Gear::shadowDistance(w.width), w.distance);
        Gear shaded(bareGear(w.width));
        // Twelve ticks of 37 degrees make 444, more than a full turn, so the wrap past 180 is
        // covered too.
        shaded.setRotationStep(37);
        for (int tick = 0; tick < 12; ++tick) {
            shaded.rotate();
            const auto& s = shaded.child("shadow");
            const double a = shaded.rotation() / Gear::DEGREES_PER_RADIAN;
            // The shadow is a child of the gear, so its x and y are in the gear's turned frame.
            // Turning them by the gear's angle gives the offset seen on screen, which must stay on
            // the diagonal: for a distance of 15, about 10.6 px right and 10.6 px down.
            const double sx = s->x() * std::cos(a) - s->y() * std::sin(a);
            const double sy = s->x() * std::sin(a) + s->y() * std::cos(a);
            EXPECT_NEAR(sx, w.distance * std::sqrt(0.5), 1e-9) << w.width << " tick " << tick;
            EXPECT_NEAR(sy, w.distance * std::sqrt(0.5), 1e-9) << w.width << " tick " << tick;
        }
    }
    // The saved state is rotation -177.5 at x 0. The gear still has its step of 4.5 when it is
    // saved, yet a reset leaves it standing still.
    gear.saveState();
    gear.rotate();
    gear.content()->setX(99);
    gear.resetState();
    EXPECT_DOUBLE_EQ(gear.rotation(), -177.5);
    EXPECT_DOUBLE_EQ(gear.x(), 0);
    EXPECT_FALSE(gear.isRotate());
}

// Angles grow clockwise on screen, as y points down, and lie above 0 up to 360: straight right
// gives 360, not 0. The last two cases are one line seen from either end, so they differ by 180.
TEST(GearModelTest, theDirectionBetweenTwoPoints) {
    EXPECT_DOUBLE_EQ(GearsMG::getAngleBetweenPoints(0, 0, 10, 0), 360) << "straight to the right";
    EXPECT_DOUBLE_EQ(GearsMG::getAngleBetweenPoints(0, 0, 0, 10), 90);
    EXPECT_DOUBLE_EQ(GearsMG::getAngleBetweenPoints(0, 0, -10, 0), 180);
    EXPECT_DOUBLE_EQ(GearsMG::getAngleBetweenPoints(0, 0, 0, -10), 270);
    EXPECT_NEAR(GearsMG::getAngleBetweenPoints(128, 200, 290.7, 300), 31.57, 0.01);
    EXPECT_NEAR(GearsMG::getAngleBetweenPoints(290.7, 300, 128, 200), 211.57, 0.01);
}

// The file's values: the shelf row, gear 0 at 128, gear 1 waiting 200 px off gear 0's rim and
// taking no clicks, gears 1 to 5 hidden, nothing turning until the cog is in.
TEST_F(GearsMGTest, theLayoutBeforeTheCogIsIn) {
    auto mg = openGears(false);
    ASSERT_EQ(mg->getGears().size(), 13u);
    EXPECT_EQ(mg->firstGearX(), 128);
    EXPECT_EQ(mg->cameraThreshold(), 940);
    // The first two entries are not compared in the loop, which starts at gear 2; gears 0 and 1
    // have their own checks below.
    const double shelf[] = {0, 519, 231.5, 319.5, 384, 479.5, 575, 670.5, 766, 830.5, 887.5, 952, 1047.5};
    for (size_t k = 2; k < 13; ++k) EXPECT_DOUBLE_EQ(mg->getGears()[k]->x(), shelf[k]) << k;
    EXPECT_DOUBLE_EQ(mg->getGears()[0]->x(), 128);
    // 128 plus gear 0's radius of 119, the gap of 200 and gear 1's radius of 72 make 519.
    EXPECT_DOUBLE_EQ(mg->getGears()[1]->x(), 519);
    EXPECT_DOUBLE_EQ(mg->getGears()[1]->y(), 300);
    for (size_t k = 1; k <= 5; ++k) EXPECT_EQ(mg->getGears()[k]->content()->alpha(), 0) << k;
    EXPECT_FALSE(mg->takesClicks(1));
    EXPECT_EQ(mg->getGears()[0]->child("nail")->alpha(), 1);
    EXPECT_EQ(mg->getGears()[1]->child("nail")->alpha(), 0);
    // The angle is read before time runs, and serves twice: it must be unchanged after 500 ms
    // without the cog, and different once the chain has started.
    const double angle = mg->getGears()[0]->rotation();
    fw.run(500);
    EXPECT_EQ(mg->getGears()[0]->rotation(), angle);

    mg->onAllContainersFilled();
    fw.run(1200);
    for (size_t k = 1; k <= 5; ++k) EXPECT_EQ(mg->getGears()[k]->content()->alpha(), 1) << k;
    EXPECT_TRUE(mg->takesClicks(1));
    EXPECT_EQ(mg->nextGearIndex(), 2);
    // The size is 4.5 * 119 / 72: a small gear of radius 72 driven by one of radius 119 that steps
    // 4.5 degrees turns faster by the ratio of the radii, and the minus sign turns it the other
    // way.
    EXPECT_NEAR(mg->getGears()[1]->rotationStep(), -7.4375, 1e-12);
    EXPECT_NE(mg->getGears()[0]->rotation(), angle) << "gear 0 turns";
}

// Gear 1 meshes at about 290.7 when gear 0 faces it red at 150 degrees; at 0 it faces blue and
// gear 1 slides back to 519, the index and the record unchanged.
TEST_F(GearsMGTest, thePushMeshesOnlyOnTheSameColour) {
    auto mg = openGears();
    freeze(*mg);
    // Touching gears have their centres 119 + 72 = 191 px apart, and these two differ by 100 px in
    // height. The sideways distance is the root of 191² - 100², about 162.7, which puts the
    // contact at 290.7.
    ASSERT_NEAR(*mg->contactX(), 128 + std::sqrt(191.0 * 191 - 100 * 100), 1e-9);
    // Gear 1 is met in direction 31.57. At rotation 0 that is gear 0's sector 0; at 150, used
    // further down, it is sector 2.
    mg->getGears()[0]->content()->setRotation(0);
    click(*mg);
    EXPECT_TRUE(mg->clicksBlocked());
    click(*mg);  // ignored while it moves
    fw.run(1000);
    EXPECT_DOUBLE_EQ(mg->getGears()[1]->x(), 519);
    EXPECT_EQ(mg->nextGearIndex(), 2);
    // None means that nothing was ever stored; after a replay the position is null instead.
    EXPECT_TRUE(data().getPosition().isNone());
    EXPECT_FALSE(mg->clicksBlocked());
    EXPECT_TRUE(mg->takesClicks(1));

    mg->getGears()[0]->content()->setRotation(150);
    click(*mg);
    fw.run(400);
    EXPECT_NEAR(mg->getGears()[1]->x(), 290.7, 0.05);
    EXPECT_EQ(mg->nextGearIndex(), 3);
    EXPECT_FALSE(mg->takesClicks(1));
    EXPECT_TRUE(mg->takesClicks(2));
    // The next gear is placed from where gear 1 has come to rest, not from its shelf place: radius
    // 72, gap 200 and radius 119 put gear 2 at about 681.7.
    EXPECT_DOUBLE_EQ(mg->getGears()[2]->x(), mg->getGears()[1]->x() + 72 + 200 + 119);
    ASSERT_TRUE(data().getPosition().isRecord());
    EXPECT_EQ(data().getPosition().get("nNextGearIndex").asNumber(), 3);
}

// The scroll after gear 4 runs five of its 33 ticks (about 27 of 181 px); the record holds
// the whole distance, which a reopening shows.
TEST_F(GearsMGTest, theShortScrollAndTheSavedDistance) {
    auto mg = openGears();
    freeze(*mg);
    // Three pushes mesh gears 1 to 3, so gear 4 is current and the next index is 5.
    for (int k = 1; k <= 3; ++k) push(*mg);
    ASSERT_EQ(mg->nextGearIndex(), 5);
    const double before = backgroundClip("fonPicture")->x();
    // Aim and click are called separately here because push would wait until the scroll is over.
    aim(*mg);
    click(*mg);
    fw.run(300);
    ASSERT_EQ(mg->nextGearIndex(), 6);
    EXPECT_TRUE(mg->scrolling());
    fw.run(600);
    EXPECT_FALSE(mg->scrolling());
    EXPECT_FALSE(mg->clicksBlocked());
    // The record holds the places the scroll aims at: gear 5 at the threshold.
    const Value saved = data().getPosition();
    // 940 is the camera threshold, the same value the layout test reads.
    EXPECT_NEAR(saved.get("5").get("x").asNumber(), 940, 1);
    const double distance = saved.get("fonPicture").asNumber() - before;
    EXPECT_NEAR(distance, -181, 1);
    const double moved = backgroundClip("fonPicture")->x() - before;
    // Five of 33 equal steps of -181 px come to about -27.4.
    EXPECT_NEAR(moved, distance * 5 / 33, 0.2);
    EXPECT_NEAR(moved, -27, 1);
    reopen();
    mg = theGears();
    // The clip now stands at the full distance, some 154 px beyond where the shortened scroll had
    // left it.
    EXPECT_EQ(backgroundClip("fonPicture")->x(), before + distance);
    EXPECT_NEAR(mg->getGears()[5]->x(), 940, 1);
    EXPECT_EQ(mg->nextGearIndex(), 6);
}

// Reopened after five meshes: gears 0 to 5 where the last mesh put them, gear 6 current a gap
// off gear 5's rim, pins on gears 0 to 5, and only gear 6 takes clicks.
TEST_F(GearsMGTest, aReopeningAfterFiveMeshes) {
    auto mg = openGears();
    freeze(*mg);
    // The next index starts at 2 and grows by one with each mesh, so five pushes bring it to 7.
    for (int k = 1; k <= 5; ++k) push(*mg, true, 1500);
    ASSERT_EQ(mg->nextGearIndex(), 7);
    const Value saved = data().getPosition();
    reopen();
    mg = theGears();
    ASSERT_EQ(mg->nextGearIndex(), 7);
    for (size_t k = 0; k <= 5; ++k) {
        const Value g = saved.get(std::to_string(k));
        EXPECT_NEAR(mg->getGears()[k]->x(), g.get("x").asNumber(), 1e-9) << k;
        EXPECT_NEAR(mg->getGears()[k]->rotation(), g.get("rotation").asNumber(), 1e-9) << k;
        EXPECT_EQ(mg->getGears()[k]->child("nail")->alpha(), 1) << k;
    }
    const auto& five = *mg->getGears()[5];
    // The waiting gear is placed from gear 5's rim: its radius, the gap of 200 and gear 6's own
    // radius of 72.
    EXPECT_DOUBLE_EQ(mg->getGears()[6]->x(), five.x() + five.radius() + 200 + 72);
    EXPECT_EQ(mg->getGears()[6]->child("nail")->alpha(), 0);
    for (size_t k = 0; k < 13; ++k) EXPECT_EQ(mg->takesClicks(k), k == 6) << k;
}

// A replay during a scroll stops it, puts every gear back, clears the record, gear 1 current.
TEST_F(GearsMGTest, aReplayDuringAScroll) {
    auto mg = openGears();
    std::vector<double> xs;
    // The places are noted before the first push, as the picture a replay has to bring back.
    for (const auto& gear : mg->getGears()) xs.push_back(gear->x());
    xs[1] = 519;
    freeze(*mg);
    // Two pushes mesh gears 1 and 2; the mesh of gear 3 that follows is the one that starts a
    // scroll here.
    for (int k = 1; k <= 2; ++k) push(*mg);
    aim(*mg);
    click(*mg);
    fw.run(300);
    ASSERT_TRUE(mg->scrolling());
    mg->replay();
    EXPECT_FALSE(mg->scrolling());
    EXPECT_FALSE(mg->clicksBlocked());
    // A replay writes null over the chain stored by the earlier meshes, so the record can be told
    // from one that was never written.
    EXPECT_TRUE(data().getPosition().isNull());
    EXPECT_EQ(mg->nextGearIndex(), 2);
    // Time runs on before the places are compared, so a scroll tick that outlived the replay would
    // show as a gear out of place.
    fw.run(1000);
    for (size_t k = 0; k < 13; ++k) EXPECT_DOUBLE_EQ(mg->getGears()[k]->x(), xs[k]) << k;
    EXPECT_EQ(backgroundClip("fonPicture")->x(), 0);
    for (size_t k = 0; k < 13; ++k) EXPECT_EQ(mg->takesClicks(k), k == 1) << k;
}

// The store keeps numbers as text: a step that was never set reads back as not a number; a
// damaged chain gives the start and one log line.
TEST_F(GearsMGTest, theStoredChainReadsBackOrStartsAgain) {
    auto mg = openGears();
    freeze(*mg);
    // Two meshes give the record a next index of 4, the value an accepted chain must come back
    // with below.
    push(*mg);
    push(*mg);
    Value saved = data().getPosition();
    ASSERT_TRUE(std::isnan(saved.get("12").get("rotationStep").asNumber()));
    // As the store gives it back: every number a text.
    auto asText = [](const Value& chain) {
        // Only the four numbers of each gear and the four of the chain are copied. A step that is
        // not a number goes through the same conversion and must be read back as such.
        Value out = Value::newRecord();
        for (int k = 0; k < 13; ++k) {
            Value g = Value::newRecord();
            for (const char* key : {"rotation", "x", "y", "rotationStep"})
                g.set(key, Value(Value::numberToString(chain.get(std::to_string(k)).get(key).asNumber())));
            out.set(std::to_string(k), g);
        }
        for (const char* key : {"fonPicture", "blueLine", "greenLine", "nNextGearIndex"})
            out.set(key, Value(Value::numberToString(chain.get(key).asNumber())));
        return out;
    };
    // Each damage function changes one thing in a fresh text copy; taken says whether the opening
    // must still accept the chain.
    struct Case {
        const char* what;
        std::function<void(Value&)> damage;
        bool taken;
    } cases[] = {
        {"as stored", [](Value&) {}, true},
        {"no next index", [](Value& v) { v.record()->remove("nNextGearIndex"); }, false},
        {"next index beyond the chain", [](Value& v) { v.set("nNextGearIndex", Value("14")); }, false},
        {"next index before any mesh", [](Value& v) { v.set("nNextGearIndex", Value(2.0)); }, false},
        {"a gear missing", [](Value& v) { v.record()->remove("7"); }, false},
        {"a place no number", [](Value& v) { v.get("3").set("x", Value("abc")); }, false},
        {"a meshed gear without a step", [](Value& v) { v.get("1").set("rotationStep", Value("NaN")); }, false},
        {"a background far away", [](Value& v) { v.set("blueLine", Value(1e9)); }, false},
        {"no record", [](Value& v) { v = Value(5.0); }, false},
    };
    for (const Case& c : cases) {
        // The room is closed before the record is replaced, so nothing written while closing can
        // land on top of the damaged copy, and the next opening has to read it.
        close("mgGears");
        Value copy = asText(saved);
        c.damage(copy);
        data().setPosition(copy);
        // The log is recorded from just before the opening, so the count holds only the lines that
        // this case's opening causes.
        test::RecordedLog log;
        mg = openGears();
        const long refusals = std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& l) {
            return l.find("stored chain") != std::string::npos;
        });
        EXPECT_EQ(refusals, c.taken ? 0 : 1) << c.what;
        // 4 is the stored chain after two meshes; 2 is the start, with gear 1 current.
        EXPECT_EQ(mg->nextGearIndex(), c.taken ? 4 : 2) << c.what;
        if (c.taken) {
            // Gear 12 has not meshed, so a missing step is accepted for it, while the same gap in
            // gear 1 refuses the whole chain.
            EXPECT_TRUE(std::isnan(mg->getGears()[12]->rotationStep())) << c.what;
        } else {
            EXPECT_DOUBLE_EQ(mg->getGears()[1]->x(), 519) << c.what;
        }
    }
}

// The thirteenth mesh wins and closes; a skip closes as won at once, no final animation.
TEST_F(GearsMGTest, theLastMeshAndTheSkipWin) {
    {
        auto mg = openGears();
        freeze(*mg);
        // Gear 0 is in place from the start, so twelve pushes mesh gears 1 to 12 and complete the
        // chain of 13.
        for (int k = 1; k <= 12; ++k) {
            push(*mg, true, 1500);
            // The game may close on the last push only; an earlier close would leave the remaining
            // pushes without an open room.
            if (k < 12) {
                ASSERT_TRUE(mg->isOpen()) << k;
            }
        }
        EXPECT_FALSE(mg->isOpen());
        EXPECT_TRUE(data().isSolved());
    }
    // The profile is removed and the game started again, so the solved mark checked below comes
    // from the skip and not from the win above.
    sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
    restart();
    auto mg = openGears();
    mg->skipGame();
    fw.run(100);
    EXPECT_FALSE(mg->isOpen());
    EXPECT_TRUE(data().isSolved());
}

// Closed during a push, the push's end never runs after the close: reopened, nothing meshed,
// nothing stored, gear 1 waiting where it was and taking clicks.
TEST_F(GearsMGTest, closingDuringAPush) {
    auto mg = openGears();
    freeze(*mg);
    aim(*mg);
    click(*mg);
    // 100 ms falls inside the slide, which the blocked clicks confirm before the room is closed.
    fw.run(100);
    ASSERT_TRUE(mg->clicksBlocked());
    close("mgGears");
    // The record is still none, so the interrupted push has stored no chain for the next opening
    // to read.
    EXPECT_TRUE(data().getPosition().isNone());
    mg = openGears();
    EXPECT_EQ(mg->nextGearIndex(), 2);
    EXPECT_DOUBLE_EQ(mg->getGears()[1]->x(), 519);
    EXPECT_FALSE(mg->clicksBlocked());
    EXPECT_TRUE(mg->takesClicks(1));
}

// From the extras the chain starts at once; the last mesh only closes it: nothing solved, no
// award, the game not complete.
TEST_F(GearsMGTest, aWinInFreeModeChangesNothing) {
    // The mode is set before the restart, so the new game begins in it and not halfway through.
    probe.free = true;
    probe.running = false;
    restart();
    // The containers are left unfilled on purpose: in free mode gear 1 must be current without the
    // cog.
    auto mg = openGears(false);
    ASSERT_EQ(mg->nextGearIndex(), 2);
    freeze(*mg);
    for (int k = 1; k <= 12; ++k) push(*mg, true, 1500);
    EXPECT_FALSE(mg->isOpen());
    // All twelve gears have meshed and the room has closed, so these checks would catch a win that
    // was recorded as in the story.
    EXPECT_FALSE(data().isSolved());
    EXPECT_FALSE(record->isGameComplete());
    EXPECT_TRUE(probe.achievements.empty());
}
