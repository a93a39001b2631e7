/*
 * Plays the numbers minigame inside a running rooms game and checks it through its tiles, its
 * saved data, its items and the sounds and events it sends. The fixture writes a small scene
 * package and the game's configuration, opens the room, and drives it with clicks and simulated
 * time. A layout can be read from two places, the live tiles and the stored record, and the tests
 * compare the two to tell what was shown from what was saved. Steps that need a clean save wipe it
 * and restart first; steps about persistence restart without wiping.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/TextCase.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/support/RecordedLog.h"
#include "platform/time/Random.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/items/ActivatedItem.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "puzzleAdventure/minigames/numbers/GlassTile.h"
#include "puzzleAdventure/minigames/numbers/NumbersData.h"
#include "puzzleAdventure/minigames/numbers/NumbersMG.h"
#include "puzzleAdventure/minigames/numbers/PhysicalWorld.h"
#include "puzzleAdventure/minigames/numbers/TileAnimation.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/events/EventTrans.h"
#include "sdk/support/Packages.h"
#include "sdk/utils/timers/TimerContinuing.h"

namespace numbers = puzzleAdventure::minigames::numbers;
using numbers::GlassTile;
using numbers::NumbersMG;
using numbers::PhysicalWorld;
using platform::Value;
using puzzleAdventure::locations::LocationBase;

namespace {

// The game's own services with the sounds recorded.
class NumbersServices : public puzzleAdventure::minigames::MinigameServices {
public:
    // The real services are built for the same location the minigame is, so the forwarded calls
    // act on the running test game.
    explicit NumbersServices(const LocationBase& owner) : real_(owner) {}
    std::shared_ptr<LocationBase> room(const std::string& id) const override { return real_.room(id); }
    puzzleAdventure::gamePanel::GamePanelLogic* panel() const override { return real_.panel(); }
    // Records the id and hands back an empty sound without forwarding, so nothing plays and the
    // count of ids is the count of requests.
    Sound playSound(const std::string& id) override {
        sounds.push_back(id);
        return {};
    }
    puzzleAdventure::data::FullSave* profile() const override { return real_.profile(); }
    void addAchievement(int id) override { real_.addAchievement(id); }
    // Fixed at false rather than forwarded, so an award on show can't affect a test.
    bool awardShowing() const override { return false; }
    // Keeps the event as one string, the id and then the parameter after a space, as in
    // "logMiniGameFinished mgNumbers". Without a parameter no space is added. The event goes no
    // further than this list.
    void reportGameEvent(const std::string& eventId, const std::optional<std::string>& param) override {
        events.push_back(eventId + (param ? " " + *param : ""));
    }
    bool gameRunning() const override { return real_.gameRunning(); }
    void callLater(double delayMs, std::function<void()> fn, const platform::Lifetime& guard) override {
        real_.callLater(delayMs, std::move(fn), guard);
    }
    puzzleAdventure::tools::PropertyChanger& tweens() override { return real_.tweens(); }

    // Both lists grow in call order and are not cleared between swaps, so a test that counts for
    // one swap must take the difference from an earlier count.
    std::vector<std::string> sounds, events;

private:
    puzzleAdventure::minigames::GameMinigameServices real_;
};

// The scene: the 24 tiles (a "glass" of 25 frames and a "light" of 2), the 24 links, the two
// copies and the room items' clips.
std::string numbersPackage() {
    // The names carry the tile index k, so "l6" and "t6" belong together, and k = 6 is chain 1,
    // position 2 (6 / 4 and 6 % 4).
    std::string children;
    for (int k = 0; k < NumbersMG::NUM_TILES; ++k)
        children += "<child symbol=\"Link\" name=\"l" + std::to_string(k) + "\"/><child symbol=\"Tile\" name=\"t" +
                    std::to_string(k) + "\"/>";
    children += "<child symbol=\"Tile\" name=\"anim1\"/><child symbol=\"Tile\" name=\"anim2\"/>";
    for (const char* thing : {"back", "activateCont", "activateCont2"})
        children += std::string("<child symbol=\"Thing\" name=\"") + thing + "\"/>";
    // These share the eight-frame "Anim" clip below, whose labels "initial", "act_1" and "final"
    // are the states the tests read back through label().
    for (const char* anim : {"finalAnim", "alphaAnim1", "alphaAnim2", "cache"})
        children += std::string("<child symbol=\"Anim\" name=\"") + anim + "\"/>";
    // The root clip holds one child named "room", and the tiles, links and item clips are all
    // children of that. A tile in turn needs children named "light" and "glass", as the tests
    // click the glass and read the light's frame.
    return "<package name=\"mgNumbers\" root=\"mgNumbersScene\">\n"
           "<shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#ff0000\"/></shape>\n"
           "<shape class=\"Face\"><rect x=\"-60\" y=\"-60\" width=\"120\" height=\"120\" fill=\"#00ff00\"/></shape>\n"
           "<shape class=\"Bar\"><rect x=\"-3\" y=\"-20\" width=\"6\" height=\"40\" fill=\"#888888\"/></shape>\n"
           "<clip class=\"Thing\" frames=\"1\"><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Anim\" frames=\"8\"><label name=\"initial\" frame=\"1\"/><label name=\"act_1\" frame=\"2\"/>"
           "<label name=\"final\" frame=\"7\"/><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Glass\" frames=\"25\"><child symbol=\"Face\"/></clip>\n"
           "<clip class=\"Light\" frames=\"2\"><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Tile\" frames=\"1\"><child symbol=\"Light\" name=\"light\"/>"
           "<child symbol=\"Glass\" name=\"glass\"/></clip>\n"
           "<clip class=\"Link\" frames=\"1\"><child symbol=\"Bar\"/></clip>\n"
           "<clip class=\"Room\" frames=\"1\">" +
           children +
           "</clip>\n"
           "<clip class=\"mgNumbersScene\" frames=\"1\"><child symbol=\"Room\" name=\"room\"/></clip>\n"
           "</package>\n";
}

// The sample's own room file, so the test plays the containers and items the game has.
std::string sampleRoomFile() {
    // A file that can't be opened yields an empty string here and not an error, so a wrong path
    // shows up later as a room without its items.
    std::ifstream in(std::string(HOPA_TEST_DATA) + "/../../content/sample/basegame/xml/rooms/minigames/numbers.xml");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The fourteen swaps (tiles k = 4 x chain + position) that win from the start layout; no fewer
// can, as every number off its place or upside down needs one or two moves.
constexpr std::pair<int, int> kWinningSwaps[] = {{2, 21},  {3, 17},  {5, 7},  {6, 20},  {8, 14}, {9, 22},  {0, 9},
                                                 {11, 20}, {12, 18}, {1, 12}, {13, 23}, {4, 23}, {10, 23}, {15, 16}};

/// A layout by tile k: number and state.
struct Layout {
    // The index is k = 4 x chain + position; the first of the pair is the number, the second the
    // state, 0 for upright and 1 for upside down.
    std::vector<std::pair<int, int>> tiles;

    // Built from the minigame's own table, so the expected start follows that table if it changes.
    static Layout start() {
        Layout l;
        for (const auto& s : NumbersMG::startPositions) l.tiles.push_back({s.number, s.state});
        return l;
    }
    // Each place gets its winning number with state 0, since the right number upside down doesn't
    // count.
    static Layout winning() {
        Layout l;
        for (int k = 0; k < NumbersMG::NUM_TILES; ++k) l.tiles.push_back({NumbersMG::winningNumber(k / 4, k % 4), 0});
        return l;
    }
    // Builds the saved form: a record with the keys "tile0" to "tile23", each holding a record of
    // "number" and "state". stored() reads this same shape back, so the two must change together.
    Value toValue() const {
        Value position = Value::newRecord();
        for (size_t k = 0; k < tiles.size(); ++k) {
            Value entry = Value::newRecord();
            entry.set("number", Value(tiles[k].first));
            entry.set("state", Value(tiles[k].second));
            position.set("tile" + std::to_string(k), entry);
        }
        return position;
    }
    // Compares numbers and states in order, so two layouts that differ in one upside-down tile are
    // unequal.
    bool operator==(const Layout&) const = default;
};

// Lets a failed comparison print the layout as "number/state" pairs, such as "7/0 1/1", instead of
// raw bytes. It must stay in the namespace of Layout to be found by the test library.
std::ostream& operator<<(std::ostream& os, const Layout& l) {
    for (const auto& [n, s] : l.tiles) os << n << "/" << s << " ";
    return os;
}

// Shared ground for the tests below: the base supplies the simulated game and its clock, and the
// helpers here act as the player and read the results. A test that runs several cases restarts the
// game or undoes its moves itself, as the fixture is built once per test and not per case.
class NumbersMGTest : public ::testing::Test, public test::RoomsGame {
protected:
    // The minigame classes are registered and the packages and configurations written before
    // start() at the end, so the game comes up with all of them in place.
    NumbersMGTest() {
        puzzleAdventure::tools::GameModeMgr::instance().setMode(puzzleAdventure::tools::GameModeMgr::GAME_MODE_CASUAL);
        puzzleAdventure::minigames::registerMinigameClasses();
        probe.running = true;
        dir.write("hall/package.xml", test::scenePackage("hall", {}));
        dir.write("mgNumbers/package.xml", numbersPackage());
        // The hall has no items; it serves as the default room, so the minigame stays shut until
        // openGame() makes it the active one.
        put("hall", "<items/>");
        put("mgNumbers", sampleRoomFile());
        put("inventory",
            R"(<inventory><i><item name="poolTiles"/><item name="poolTiles2"/><item name="signs"/></i></inventory>)");
        // The class text must match a name that registerMinigameClasses() has registered, and the
        // ids must match the packages written above.
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgNumbers" swfPath="mgNumbers" class="puzzleAdventure.minigames.numbers.NumbersMG"/>
          </rooms>)");
        withPanel();
        start();
    }

    // Drops the saved data before the restart. Without that, a filled container, a solved flag or
    // a moved tile from one case would carry over to the next.
    void freshGame() {
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
    }
    // Looks the room up anew on each call, so it stays right after a restart, while a pointer
    // taken before one is out of date. It gives null if the room is of another class.
    std::shared_ptr<NumbersMG> theGame() const { return std::dynamic_pointer_cast<NumbersMG>(room("mgNumbers")); }
    // Goes through theGame() each time for the same reason. Writing to it before openGame() is how
    // a test prepares the layout that the opening will load.
    numbers::NumbersData& data() const { return dynamic_cast<numbers::NumbersData&>(*theGame()->getSaveData()); }

    /// Opens it; with `filled` both sets hang already (the containers filled, the fades over).
    std::shared_ptr<NumbersMG> openGame(bool filled = true) {
        // The recording services and the win listener are put in before the room becomes active,
        // so nothing sent during the opening is missed. Each opening makes a new services object,
        // so the sound and event lists start empty, but the win counter carries on until a test
        // resets it.
        auto mg = theGame();
        services = std::make_shared<NumbersServices>(*mg);
        mg->setServices(services);
        wins_ = mg->listen(puzzleAdventure::minigames::MinigameBase::MINIGAME_WIN, owner_,
                           [this](platform::Event&) { ++wins; });
        puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("mgNumbers");
        fw.run(1000);
        // The second of time already run covers the opening. The 2000 ms after both sets outlast
        // the 1.5 s fades, so the tiles answer clicks on return.
        if (filled) {
            bring(*mg, "activateCont", "poolTiles2");
            bring(*mg, "activateCont2", "poolTiles");
            fw.run(2000);
        }
        return mg;
    }
    /// A set dropped on its container, as the drag does.
    void bring(NumbersMG& mg, const std::string& container, const std::string& item) {
        // The assertion leaves this helper but not the calling test, so a container that isn't
        // found is reported and the test then runs on.
        auto* activated = dynamic_cast<puzzleAdventure::items::ActivatedItem*>(mg.getItem(container).get());
        ASSERT_TRUE(activated) << container;
        // The event carries the item's name in lower case, "pooltiles2" for "poolTiles2". It is
        // sent before the activation, so the container is told which item was used and then made
        // to act on it.
        sdk::events::EventTrans used(puzzleAdventure::items::ActivatedItem::ACTIVATORS_USED,
                                     Value(platform::lowerCaseText(item)));
        activated->dispatchEvent(used);
        activated->CheatActivateItem();
    }
    /// A click on the tile's glass, then `wait` ms.
    void tap(NumbersMG& mg, int chain, int position, double wait = 0) {
        // The click is sent to the glass, not to the tile's outer clip. With no wait the clock
        // stands still, so whatever a test checks next was done during the click itself.
        GlassTile* t = mg.tile(chain, position);
        ASSERT_TRUE(t && t->glass());
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        t->glass()->dispatchEvent(click);
        if (wait > 0) fw.run(wait);
    }
    /// Both taps and the swap to its end.
    void swap(NumbersMG& mg, int c1, int p1, int c2, int p2) {
        // The 4000 ms must be longer than a flight; if flights were made slower than that, the
        // tests using this would read tiles still in the air.
        tap(mg, c1, p1);
        tap(mg, c2, p2);
        fw.run(4000);
    }
    // Reads what is shown. A tile that doesn't exist gives -1 for both values, which equals no
    // real tile, so the comparison fails with a readable layout.
    static Layout layout(const NumbersMG& mg) {
        Layout l;
        for (int k = 0; k < NumbersMG::NUM_TILES; ++k) {
            const GlassTile* t = mg.tile(k / 4, k % 4);
            l.tiles.push_back(t ? std::pair{t->number(), t->state()} : std::pair{-1, -1});
        }
        return l;
    }
    // Reads what is saved, with -1 for a number or state that can't be read, so an empty save
    // never equals a real layout.
    Layout stored() const {
        Layout l;
        const Value position = data().getPosition();
        for (int k = 0; k < NumbersMG::NUM_TILES; ++k) {
            const Value entry = position.get("tile" + std::to_string(k));
            l.tiles.push_back({entry.get("number").asInt(-1), entry.get("state").asInt(-1)});
        }
        return l;
    }
    // True when all the tiles agree with `on`. A mixture is false for both values, so "not all
    // enabled" is not the same as "all disabled" and the tests ask for the one they mean.
    static bool allEnabled(const NumbersMG& mg, bool on) {
        for (const auto& chain : mg.tiles())
            for (const auto& t : chain)
                if (t->enabled() != on) return false;
        return true;
    }
    // Gives "(none)" for an item that is missing or has no states, so a failed comparison says so.
    std::string label(const std::string& item) const {
        auto stated = std::dynamic_pointer_cast<puzzleAdventure::items::StatedItem>(theGame()->getItem(item));
        return stated ? stated->getCurrentLabelName() : "(none)";
    }
    bool holds(const std::string& item) const { return record->getInventoryData()->isItemInInventory(item); }
    // Counts since the last openGame(), both copies' sounds included, so one whole swap adds 2.
    size_t flights() const { return std::count(services->sounds.begin(), services->sounds.end(), "SND644"); }

    // The order of these members matters: the installed probe refers to the one above it and the
    // listener handle belongs to the dispatcher above it. Members are destroyed in reverse, so
    // each goes before what it depends on.
    test::FakeGameProbe probe;
    test::InstalledProbe installed{probe};
    std::shared_ptr<NumbersServices> services;
    int wins = 0;
    platform::EventDispatcher owner_;
    platform::ListenerHandle wins_;
};

}  // namespace

// Six values over 2000 draws come to about 333 each, so the floor of 200 leaves wide room for
// chance and still catches a value that is rare or never drawn.
TEST(NumbersPhysicalWorld, randIntDrawsFromAToBMinusOne) {
    std::vector<int> seen(20, 0);
    for (int i = 0; i < 2000; ++i) {
        const int n = PhysicalWorld::randInt(4, 10);
        // The range checks are assertions so that the test stops before an out-of-range number is
        // used as an index into the 20 counters.
        ASSERT_GE(n, 4);
        ASSERT_LT(n, 10);
        ++seen[n];
    }
    for (int n = 4; n < 10; ++n) EXPECT_GT(seen[n], 200) << n;
}

// The world holds 48 dynamic bodies, 4 static ones and 48 joints; until the first gust (4 to 9
// whole seconds after the opening) every chain hangs straight under its hanger.
TEST_F(NumbersMGTest, theChainsHangStraightUntilTheFirstGust) {
    // The sets aren't needed here, as the chains already hang and move while their tiles are faded
    // out or disabled.
    auto mg = openGame(false);
    PhysicalWorld* world = mg->physics();
    ASSERT_TRUE(world);
    // 48 moving bodies and 4 fixed ones make the 52.
    EXPECT_EQ(world->world()->bodyCount(), 52);
    EXPECT_EQ(world->world()->jointCount(), 48);
    // The wait is drawn at random, so the test reads it and times itself by it. With 6000 ms, 1000
    // have gone in the opening and the run below takes 4900, which stops 100 ms short of the gust.
    const double delay = world->windTimer()->delay();
    EXPECT_GE(delay, 4000);
    EXPECT_LE(delay, 9000);
    EXPECT_EQ(std::fmod(delay, 1000), 0);
    // The opening took a second of it already.
    fw.run(delay - 1000 - 100);
    for (int i = 0; i < NumbersMG::CHAINS; ++i)
        for (int j = 0; j < NumbersMG::TILES_PER_CHAIN; ++j) {
            // The tiles of a chain are 144 px apart, so they hang at y = 152, 296, 440 and 584.
            const auto& clip = mg->tile(i, j)->skin();
            EXPECT_NEAR(clip->x(), PhysicalWorld::CHAIN_X[i], 1.0) << i << "," << j;
            EXPECT_NEAR(clip->y(), 152 + 144 * j, 4.0) << i << "," << j;
            EXPECT_NEAR(clip->rotation(), 0, 0.5) << i << "," << j;
        }
    // A gust is a nudge: 175 to 204 N for one step on a tile of 38 kg swings it a pixel or two.
    std::vector<double> furthest(NumbersMG::CHAINS, 0);
    // The 40 frames of 40 ms make 1600 ms, from 100 ms before the gust to 1500 ms after it. The
    // furthest point of each chain's lowest tile is kept, as the tile swings back and its last
    // place alone could show no movement.
    for (int frame = 0; frame < 40; ++frame) {
        fw.run(40);
        for (int i = 0; i < NumbersMG::CHAINS; ++i)
            furthest[i] = std::max(furthest[i], mg->tile(i, 3)->skin()->x() - PhysicalWorld::CHAIN_X[i]);
    }
    // The distance is signed, so a push towards larger x is what counts, and each chain must show
    // one.
    for (int i = 0; i < NumbersMG::CHAINS; ++i) EXPECT_GT(furthest[i], 1.0) << "the gust pushed chain " << i;
    // The next gust comes 8 to 14 seconds later.
    EXPECT_GE(world->windTimer()->delay(), 8000);
    EXPECT_LE(world->windTimer()->delay(), 14000);
}

// Either set may come first: it fades its own tiles in over 1.5 s; the tiles take no click
// until "cache" is final, which needs both sets and both fades.
TEST_F(NumbersMGTest, eitherSetFirstFadesItsGroupAndTheTilesWaitForTheCache) {
    // Names which container takes which set and which group of tiles that set reveals, once for
    // each order.
    struct Case {
        const char *first, *firstContainer, *second, *secondContainer;
        int firstGroup;
    } cases[] = {
        {"poolTiles2", "activateCont", "poolTiles", "activateCont2", 1},
        {"poolTiles", "activateCont2", "poolTiles2", "activateCont", 2},
    };
    // Gathers the alpha of each tile and of the link above it, so a group counts as shown or
    // hidden with both parts alike.
    auto groupAlpha = [](const NumbersMG& mg, int group) {
        std::vector<double> alphas;
        auto each = [&](const auto& places) {
            for (const auto& p : places) {
                alphas.push_back(mg.tile(p.chain, p.position)->skin()->alpha());
                alphas.push_back(mg.tile(p.chain, p.position)->skinChain()->alpha());
            }
        };
        if (group == 1) each(NumbersMG::GLASSES_GROUP_1);
        else each(NumbersMG::GLASSES_GROUP_2);
        return alphas;
    };
    // The small tolerance allows for rounding at the end of a fade.
    auto all = [](const std::vector<double>& v, double a) {
        return std::all_of(v.begin(), v.end(), [a](double x) { return std::abs(x - a) < 1e-6; });
    };
    for (const Case& c : cases) {
        freshGame();
        auto mg = openGame(false);
        EXPECT_TRUE(all(groupAlpha(*mg, 1), 0)) << c.first;
        EXPECT_TRUE(all(groupAlpha(*mg, 2), 0)) << c.first;
        // Tile (0, 0) is in neither group, so it is visible from the start and yet disabled. That
        // makes it the right tile to click in the checks below.
        EXPECT_EQ(mg->tile(0, 0)->skin()->alpha(), 1) << "a tile of neither set";
        EXPECT_TRUE(allEnabled(*mg, false)) << c.first;
        bring(*mg, c.firstContainer, c.first);
        // 700 of 1500 ms is nearly halfway, an alpha of about 0.47 if the fade is even. The
        // further 1000 ms bring the total to 1700, past its end.
        fw.run(700);
        const double midway = groupAlpha(*mg, c.firstGroup)[0];
        EXPECT_GT(midway, 0.2) << c.first;
        EXPECT_LT(midway, 0.8) << c.first;
        fw.run(1000);
        EXPECT_TRUE(all(groupAlpha(*mg, c.firstGroup), 1)) << c.first;
        // 3 minus the group gives the other one: 3 - 1 = 2 and 3 - 2 = 1.
        EXPECT_TRUE(all(groupAlpha(*mg, 3 - c.firstGroup), 0)) << c.first;
        EXPECT_EQ(label("cache"), "act_1") << c.first;
        EXPECT_TRUE(allEnabled(*mg, false)) << c.first;
        tap(*mg, 0, 0);
        EXPECT_TRUE(mg->selection().empty()) << "no tile answers yet: " << c.first;
        bring(*mg, c.secondContainer, c.second);
        fw.run(1700);
        EXPECT_TRUE(all(groupAlpha(*mg, 3 - c.firstGroup), 1)) << c.first;
        EXPECT_EQ(label("cache"), "final") << c.first;
        EXPECT_TRUE(allEnabled(*mg, true)) << c.first;
        tap(*mg, 0, 0);
        EXPECT_EQ(mg->selection().size(), 1u) << c.first;
        EXPECT_TRUE(mg->tile(0, 0)->selected());
        // The view is closed and given time to finish before the next case wipes the save and
        // restarts.
        mg->closeView();
        fw.run(1500);
    }
}

// Selecting and unselecting a tile starts nothing; two swaps of the same upright pair turn both
// upside down, then back upright in their first places. Each swap plays the flight sound once
// for each copy, both flights end together, and no tile answers meanwhile.
TEST_F(NumbersMGTest, twoSwapsOfAnUprightPairInvertThenRestoreThem) {
    auto mg = openGame();
    // The first click selects and the second, on the same tile, unselects, so no pair is formed
    // and no swap can begin.
    tap(*mg, 0, 0);
    tap(*mg, 0, 0);
    EXPECT_TRUE(mg->selection().empty());
    EXPECT_FALSE(mg->isAnimationRunning());
    // Frame 1 of the two-frame light is its unselected look.
    EXPECT_EQ(mg->tile(0, 0)->light()->currentFrame(), 1);

    struct Case {
        const char* what;
        int c1, p1, c2, p2;
    } cases[] = {{"two chains", 1, 0, 4, 3}, {"one chain", 1, 0, 1, 2}};
    for (const Case& c : cases) {
        const Layout before = layout(*mg);
        // The numbers are read before the clicks, because during the swap both places hold the
        // in-flight mark instead.
        const int a = mg->tile(c.c1, c.p1)->number(), b = mg->tile(c.c2, c.p2)->number();
        // Both tiles must start upright, or the checks for state 1 after the first swap would mean
        // nothing.
        ASSERT_EQ(mg->tile(c.c1, c.p1)->state(), 0) << c.what;
        ASSERT_EQ(mg->tile(c.c2, c.p2)->state(), 0) << c.what;
        const size_t soundsBefore = flights();
        tap(*mg, c.c1, c.p1);
        // 100 ms puts the checks that follow well inside the flight.
        tap(*mg, c.c2, c.p2, 100);
        EXPECT_TRUE(mg->isAnimationRunning()) << c.what;
        EXPECT_EQ(mg->tile(c.c1, c.p1)->number(), GlassTile::NUMBER_IN_FLIGHT) << c.what;
        EXPECT_EQ(mg->tile(c.c2, c.p2)->number(), GlassTile::NUMBER_IN_FLIGHT) << c.what;
        EXPECT_TRUE(allEnabled(*mg, false)) << c.what;
        EXPECT_EQ(flights() - soundsBefore, 2u) << c.what;
        // The clicked tile is not one of the pair, so this shows that the whole board waits and
        // not just the two places in flight.
        tap(*mg, 0, 0);
        EXPECT_FALSE(mg->tile(0, 0)->selected()) << "clicks wait for the swap: " << c.what;
        // Both copies land on the same frame.
        int landed = 0;
        // Both listeners are added while the flights are under way. The loop then moves on by one
        // 40 ms frame at a time and stops at the first landing, so a second copy landing a frame
        // later would leave the count at 1.
        auto l1 = mg->animation(1)->listen(numbers::TileAnimation::ANIMATION_FINISH, owner_,
                                           [&](platform::Event&) { ++landed; });
        auto l2 = mg->animation(2)->listen(numbers::TileAnimation::ANIMATION_FINISH, owner_,
                                           [&](platform::Event&) { ++landed; });
        while (landed == 0) fw.run(40);
        EXPECT_EQ(landed, 2) << c.what;
        EXPECT_FALSE(mg->isAnimationRunning()) << c.what;
        // The numbers have changed places and each state has gone from 0 to 1.
        EXPECT_EQ(mg->tile(c.c1, c.p1)->number(), b) << c.what;
        EXPECT_EQ(mg->tile(c.c2, c.p2)->number(), a) << c.what;
        EXPECT_EQ(mg->tile(c.c1, c.p1)->state(), 1) << c.what;
        EXPECT_EQ(mg->tile(c.c2, c.p2)->state(), 1) << c.what;
        EXPECT_FALSE(mg->tile(c.c1, c.p1)->selected()) << c.what;
        EXPECT_TRUE(allEnabled(*mg, true)) << c.what;
        EXPECT_EQ(stored(), layout(*mg)) << "saved after the swap: " << c.what;
        // The same places are swapped again: the numbers go back and the states turn from 1 to 0,
        // so the layout equals the one from before. That also leaves a clean board for the next
        // case.
        swap(*mg, c.c1, c.p1, c.c2, c.p2);
        EXPECT_EQ(layout(*mg), before) << c.what;
        EXPECT_EQ(mg->tile(c.c1, c.p1)->glass()->rotation(), 0) << c.what;
    }
}

// The right numbers everywhere with any tile upside down is no win; the swap that sets the last
// pair upright wins, plays the final animation and gives the signs.
TEST_F(NumbersMGTest, onlyEveryNumberUprightWins) {
    struct Case {
        const char* what;
        // States before the swap, which turns both tiles over. From 1 and 0 come 0 and 1, so one
        // is still upside down; from 0 and 0 come 1 and 1; from 1 and 1 come 0 and 0, which wins.
        int state7, state1;  // of the swapped pair (0,0) = 7 and (0,1) = 1
        bool wins;
    } cases[] = {
        {"one upright before the swap", 1, 0, false},
        {"both upright before the swap", 0, 0, false},
        {"both upside down before the swap", 1, 1, true},
    };
    for (const Case& c : cases) {
        freshGame();
        // Starts from the winning layout and puts 7 and 1 in each other's places. The one swap
        // mends the numbers in all three cases, so the states alone decide the result.
        Layout near = Layout::winning();
        near.tiles[0] = {7, c.state7};
        near.tiles[1] = {1, c.state1};
        // The save is prepared before the opening, which is when the layout is loaded.
        data().setContainersFilled(true);
        data().setPosition(near.toValue());
        auto mg = openGame();
        ASSERT_EQ(layout(*mg), near) << c.what;
        // Even with both tiles upright this is no win yet, as the two numbers are still misplaced.
        EXPECT_FALSE(mg->isWinGame()) << c.what;
        swap(*mg, 0, 0, 0, 1);
        EXPECT_EQ(mg->isWon(), c.wins) << c.what;
        // Gives the final animation time to play, hand over the signs and close the view.
        fw.run(2000);
        EXPECT_EQ(holds("signs"), c.wins) << c.what;
        EXPECT_EQ(data().isSolved(), c.wins) << c.what;
        EXPECT_EQ(mg->isOpen(), !c.wins) << c.what;
        // Compared with 1 and not with a running total, which is why the counter is reset at the
        // end of each case.
        EXPECT_EQ(wins, c.wins ? 1 : 0) << c.what;
        if (c.wins) {
            EXPECT_EQ(label("finalAnim"), "final") << c.what;
        }
        // A won game has closed by itself; the other cases have to be closed here before the
        // restart.
        if (mg->isOpen()) mg->closeView();
        fw.run(1500);
        wins = 0;
    }
}

// Skip during a swap ends it and shows the winning layout, then the final animation gives the
// signs and the minigame is solved and closed; the layout is not saved.
TEST_F(NumbersMGTest, skipDuringASwapShowsTheWinAndGivesTheSigns) {
    auto mg = openGame();
    // One finished swap makes the saved layout differ from both the start and the win, so the last
    // check can tell whether the skip wrote anything.
    swap(*mg, 1, 0, 4, 3);
    const Layout saved = stored();
    tap(*mg, 2, 0);
    tap(*mg, 3, 0, 300);
    ASSERT_TRUE(mg->isAnimationRunning());
    mg->skipGame();
    // No time has run since the skip, so the layout, the hidden copies and the disabled tiles are
    // all its immediate effect.
    EXPECT_EQ(layout(*mg), Layout::winning());
    EXPECT_FALSE(mg->isAnimationRunning());
    EXPECT_FALSE(mg->animation(1)->visible());
    EXPECT_FALSE(mg->animation(2)->visible());
    EXPECT_TRUE(allEnabled(*mg, false));
    EXPECT_EQ(label("finalAnim"), "act_1");
    fw.run(3000);
    EXPECT_TRUE(holds("signs"));
    EXPECT_TRUE(data().isSolved());
    EXPECT_FALSE(mg->isOpen());
    EXPECT_EQ(wins, 1);
    // The winning layout was shown but the save still holds the layout from the finished swap.
    EXPECT_EQ(stored(), saved);
}

// Replay during a swap ends it, unselects both, restores and saves the start layout; replay with
// one tile selected keeps it selected.
TEST_F(NumbersMGTest, replayEndsASwapAndRestoresTheStart) {
    auto mg = openGame();
    // Moves the board away from the start and saves it, so the replay has something to restore
    // both on screen and in the save.
    swap(*mg, 1, 0, 4, 3);
    tap(*mg, 2, 0);
    tap(*mg, 3, 0, 300);
    mg->replay();
    EXPECT_EQ(layout(*mg), Layout::start());
    EXPECT_EQ(stored(), Layout::start());
    EXPECT_FALSE(mg->isAnimationRunning());
    EXPECT_TRUE(mg->selection().empty());
    EXPECT_FALSE(mg->tile(2, 0)->selected());
    EXPECT_FALSE(mg->tile(3, 0)->selected());
    EXPECT_TRUE(allEnabled(*mg, true));
    // Runs longer than a flight, so a landing left over from the dropped swap would show up as a
    // changed layout.
    fw.run(4000);
    EXPECT_EQ(layout(*mg), Layout::start()) << "the dropped flights land nothing";

    // One selected tile is no swap in progress, so the replay leaves the selection alone and a
    // single further click completes a pair.
    tap(*mg, 5, 1);
    mg->replay();
    EXPECT_TRUE(mg->tile(5, 1)->selected());
    EXPECT_EQ(mg->selection().size(), 1u);
    tap(*mg, 0, 3);
    fw.run(4000);
    // 13 is the number that tile (5, 1) has in the start layout.
    EXPECT_EQ(mg->tile(0, 3)->number(), 13) << "the kept selection swaps on";
}

// A swap cut short by the closing is dropped; reopened after a quit, the saved layout is back.
TEST_F(NumbersMGTest, theSavedLayoutComesBackAndAClosingDropsASwap) {
    auto mg = openGame();
    // These two swaps finish and are saved. The third, begun below, is closed 300 ms into its
    // flight and must leave no trace.
    swap(*mg, 1, 0, 4, 3);
    swap(*mg, 0, 0, 5, 3);
    const Layout after = layout(*mg);
    tap(*mg, 2, 0);
    tap(*mg, 3, 0, 300);
    // The clips and the flying copy are held here in shared pointers, so they can still be looked
    // at after the closing, whatever the minigame lets go of.
    std::vector<std::shared_ptr<platform::MovieClip>> clips;
    for (const auto& chain : mg->tiles())
        for (const auto& t : chain) clips.push_back(t->skin());
    auto copy = mg->animation(1)->copy();
    mg->closeView();
    std::vector<std::pair<double, double>> places;
    for (const auto& clip : clips) places.push_back({clip->x(), clip->y()});
    // Nothing steps, blows or lands after the closing: the clips keep their last places.
    fw.run(15000);
    // 15 s is longer than the longest wait between gusts, 14 s, so a wind timer still running
    // would have moved a clip. The places are compared exactly, as a stopped world shifts nothing
    // at all.
    for (size_t k = 0; k < clips.size(); ++k)
        EXPECT_EQ((std::pair{clips[k]->x(), clips[k]->y()}), places[k]) << "tile " << k;
    EXPECT_FALSE(copy->visible());
    // Restarts with the save kept, unlike freshGame().
    restart();
    // No set is brought this time: the filled containers come from the save too, so the tiles
    // answer at once.
    mg = openGame(false);
    EXPECT_EQ(layout(*mg), after);
    EXPECT_TRUE(allEnabled(*mg, true));
}

// A stored layout is taken only whole: the numbers 1 to 24 each once, each state 0 or 1.
// Anything else gives the start layout and one log line, and the tiles play on.
TEST_F(NumbersMGTest, aDamagedLayoutGivesTheStartLayout) {
    // A valid layout that differs from the start in two tiles. Damaged copies of it must come back
    // as the start layout, so keeping the good part of one would be noticed.
    Layout good = Layout::start();
    std::swap(good.tiles[0], good.tiles[5]);
    // Each case builds its value when called, after the restart, from the shared good layout,
    // which the cases copy and leave unchanged.
    struct Case {
        const char* what;
        std::function<Value()> make;
    } cases[] = {
        {"a missing tile",
         [&] {
             Value v = good.toValue();
             v.record()->remove("tile7");
             return v;
         }},
        {"a number twice",
         [&] {
             // Tile 3 takes tile 4's number, so one number appears twice and another is absent,
             // though each is within 1 to 24.
             Layout l = good;
             l.tiles[3].first = l.tiles[4].first;
             return l.toValue();
         }},
        {"number 0",
         [&] {
             Layout l = good;
             l.tiles[3].first = 0;
             return l.toValue();
         }},
        {"number 25, in flight",
         [&] {
             // One above the highest number on the board.
             Layout l = good;
             l.tiles[3].first = 25;
             return l.toValue();
         }},
        {"state 2",
         [&] {
             Layout l = good;
             l.tiles[3].second = 2;
             return l.toValue();
         }},
        {"a number of 2.5",
         [&] {
             // The number is within range but not whole, so rounding it down to 2 would hide the
             // damage.
             Value v = good.toValue();
             v.get("tile3").set("number", Value(2.5));
             return v;
         }},
        {"a number NaN",
         [&] {
             // Text in place of a number, which must not be turned into one.
             Value v = good.toValue();
             v.get("tile3").set("number", Value("NaN"));
             return v;
         }},
        {"no state",
         [&] {
             Value v = good.toValue();
             v.get("tile3").record()->remove("state");
             return v;
         }},
        {"a list", [] { return Value::newList(); }},
    };
    {
        // The undamaged layout goes first, to show that a rejection below is due to the damage and
        // not to the layout itself.
        data().setPosition(good.toValue());
        auto mg = openGame();
        ASSERT_EQ(layout(*mg), good) << "the undamaged layout is taken";
        mg->closeView();
        fw.run(1500);
    }
    for (const Case& c : cases) {
        freshGame();
        data().setPosition(c.make());
        // A new log for each case, in place before the opening, so it catches the line written on
        // loading and counts no line from an earlier case.
        test::RecordedLog log;
        auto mg = openGame();
        EXPECT_EQ(layout(*mg), Layout::start()) << c.what;
        EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                                [](const std::string& l) { return l.find("stored layout") != std::string::npos; }),
                  1)
            << c.what;
        swap(*mg, 1, 0, 4, 3);
        // 23 is the start number of tile (4, 3), so the fallback layout is really in play and not
        // just drawn.
        EXPECT_EQ(mg->tile(1, 0)->number(), 23) << "plays on: " << c.what;
        mg->closeView();
        fw.run(1500);
    }
}

// From the extras both sets hang and every tile answers at once; the win closes the minigame
// at once and changes nothing of the profile's game.
TEST_F(NumbersMGTest, aWinInFreeModeOnlyCloses) {
    // The probe is switched before the restart, so the game comes up in free mode with no game
    // running.
    probe.free = true;
    probe.running = false;
    restart();
    // The inventory and the state are noted before the play, to be compared once the win is over.
    const auto itemsBefore = record->getInventoryData()->getItems();
    const unsigned stateBefore = record->getState();
    auto mg = openGame(false);
    ASSERT_TRUE(mg->isOpen());
    EXPECT_TRUE(allEnabled(*mg, true));
    EXPECT_EQ(mg->tile(2, 0)->skin()->alpha(), 1);
    // The pairs hold tile indexes, so {2, 21} swaps chain 0, position 2 with chain 5, position 1.
    // The check at the top of each round shows that no earlier swap closes the game.
    for (auto [a, b] : kWinningSwaps) {
        ASSERT_TRUE(mg->isOpen());
        swap(*mg, a / 4, a % 4, b / 4, b % 4);
    }
    fw.run(100);
    EXPECT_FALSE(mg->isOpen());
    // The final animation is not started, as it is the step that gives the signs in the ordinary
    // game.
    EXPECT_NE(label("finalAnim"), "act_1");
    EXPECT_FALSE(holds("signs"));
    EXPECT_EQ(record->getInventoryData()->getItems(), itemsBefore);
    EXPECT_EQ(record->getState(), stateBefore);
}

// The fourteen swaps from the start layout win on the last one, not before.
TEST_F(NumbersMGTest, theFourteenSwapsWinFromTheStartLayout) {
    auto mg = openGame();
    ASSERT_EQ(layout(*mg), Layout::start());
    // The check comes before each swap, so a win after the thirteenth or sooner would stop the
    // test.
    for (auto [a, b] : kWinningSwaps) {
        ASSERT_FALSE(mg->isWon());
        swap(*mg, a / 4, a % 4, b / 4, b % 4);
    }
    EXPECT_TRUE(mg->isWon());
    // A win by play is saved, unlike the layout that a skip shows.
    EXPECT_EQ(stored(), Layout::winning());
    fw.run(2000);
    EXPECT_TRUE(holds("signs"));
    EXPECT_FALSE(mg->isOpen());
    // The whole list is compared, so a second report or any other event would fail it too.
    EXPECT_EQ(services->events, (std::vector<std::string>{"logMiniGameFinished mgNumbers"}));
}
