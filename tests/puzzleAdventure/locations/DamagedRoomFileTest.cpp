// Damaged room files: each fault is said once, naming the room file, the item and what it
// names, and the rest of the room is built as usual.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzleAdventure/support/RoomsGame.h"

namespace {

// One row of the fault table: `items` is spliced into the hall's room file as it stands, and
// `expected` is looked for as part of a log line, so its wording must match to the letter.
struct Damage {
    const char* name;
    const char* items;     // the hall's groups, inside <items>
    const char* expected;  // the one line that says what is wrong, where
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `Damage`; a failing row is then printed by its name.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

// Each `name` becomes part of a test's name, so it must be unique and hold only letters, digits
// and underscores. Group tags matter too: the `<i>` around the fog effect is the "i" its expected
// line quotes.
const Damage kDamages[] = {
    {"itemWithoutClass", R"(<i><item name="vase"/></i>)",
     "Room file of \"hall\": the item \"vase\" is skipped: it names no class."},
    {"itemOfUnknownClass", R"(<i><item name="vase" class="puzzleAdventure.items.Vase"/></i>)",
     "Room file of \"hall\": the item \"vase\" is skipped: its class \"puzzleAdventure.items.Vase\" is not known to "
     "the program."},
    {"componentWithoutClass",
     R"(<i><item name="vase" class="puzzleAdventure.items.ComplexItem"><item name="lid"/></item></i>)",
     "Complex item \"vase\": the component \"lid\" is skipped: it names no class."},
    {"hotSpotToUnknownRoom",
     R"(<b><item name="toAttic" class="puzzleAdventure.items.LocationButton"><target>attic</target></item></b>)",
     "Room file of \"hall\": the hot spot \"toAttic\" leads to \"attic\", which the room list does not name; it "
     "stays hidden."},
    {"hotSpotToNoRoom", R"(<b><item name="toAttic" class="puzzleAdventure.items.LocationButton"/></b>)",
     "Room file of \"hall\": the hot spot \"toAttic\" names no target; it stays hidden."},
    {"wayBackToUnknownRoom",
     R"(<b><item name="BACK" class="puzzleAdventure.items.LocationButton"><target>Cellar</target></item></b>)",
     "Room file of \"hall\": the hot spot \"BACK\" leads to \"Cellar\", which the room list does not name; it "
     "stays hidden."},
    {"roomEffectOfUnknownType", R"(<effect type="hail"/>)",
     "Room file of \"hall\": the room's effect: \"hail\" is of no known type; it is left out."},
    {"groupEffectOfUnknownType", R"(<i><effect name="weather" type="CEffectFog"/></i>)",
     "Room file of \"hall\": the group \"i\"'s effect: \"CEffectFog\" is of no known type; it is left out."},
    {"itemEffectOfUnknownType",
     R"(<i><item name="vase" class="puzzleAdventure.items.InteractiveItem"><effect type="glitter"/></item></i>)",
     "Room file of \"hall\": the item \"vase\"'s effect: \"glitter\" is of no known type; it is left out."},
    {"stateEffectOfUnknownType", R"(<i><item name="vase" class="puzzleAdventure.items.StatedItem">
       <state label="initial"/><state label="final"><effect type=""/></state></item></i>)",
     "Room file of \"hall\": the item \"vase\"'s effect in state \"final\": \"\" is of no known type; it is left "
     "out."},
};

// A room package whose room clip holds a box for each name.
std::string package(const std::string& name, const std::vector<std::string>& clips) {
    // Nesting for "hall": the root hallScene holds a Room named "room", which holds one Thing per
    // clip name, each drawn as a 40 x 40 Box. An empty list leaves Room without children.
    std::string m = "<package name=\"" + name + "\" root=\"" + name +
                    "Scene\"><shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#ff0000\"/>"
                    "</shape><clip class=\"Thing\"><child symbol=\"Box\"/></clip><clip class=\"Room\">";
    for (const auto& clip : clips) m += "<child symbol=\"Thing\" name=\"" + clip + "\"/>";
    return m + "</clip><clip class=\"" + name + "Scene\"><child symbol=\"Room\" name=\"room\"/></clip></package>";
}

// The hall and an empty cellar; the hall's room file is the test's.
void writeWorld(test::RoomsGame& game) {
    game.dir.write("hall/package.xml", package("hall", {"vase", "toAttic", "toCellar", "back", "lamp"}));
    game.dir.write("cellar/package.xml", package("cellar", {}));
    game.put("inventory", "<inventory/>");
    // Only "hall" and "cellar" are listed, so "attic" is unknown, and so is "Cellar": the row with
    // the capital C holds room ids to their exact case.
    game.put("gameConfig", R"(<rooms default="hall">
        <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
        <room id="cellar" swfPath="cellar" class="puzzleAdventure.locations.LocationBase"/></rooms>)");
    game.put("cellar", "<items/>");
}

// The constructor leaves the hall's own room file out, so a test has to put "hall" before it calls
// start().
class DamagedRoomFileTest : public ::testing::TestWithParam<Damage>, public test::RoomsGame {
protected:
    DamagedRoomFileTest() { writeWorld(*this); }
    // Counts log lines, not occurrences: each comparison adds 0 or 1, so a line holding the text
    // twice still counts once.
    int linesWith(const std::string& text) const {
        int n = 0;
        for (const auto& line : fw.log.lines) n += line.find(text) != std::string::npos;
        return n;
    }
};

// A fixture without a parameter, so that TEST_F can use the same world without a row of the table.
struct IntactRoomFile : ::testing::Test, test::RoomsGame {
    IntactRoomFile() { writeWorld(*this); }
};

}  // namespace

// The hall's other item, a lamp, is built whatever is wrong beside it; the view opens twice,
// and the fault is still said once.
TEST_P(DamagedRoomFileTest, theFaultIsSaidOnceWithTheFileItemAndTarget) {
    const Damage d = GetParam();
    // The lamp stands in a group of its own after the damaged markup, so it is found only if
    // building went on past the fault.
    put("hall", std::string("<items>") + d.items +
                    R"(<z><item name="lamp" class="puzzleAdventure.items.InteractiveItem"/></z></items>)");
    start();
    ASSERT_TRUE(room("hall")->getItem("lamp"));
    puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("cellar");
    // A room opens over several frames once its package arrives, so time has to pass before the
    // next switch.
    fw.run(1000);
    puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("hall");
    fw.run(1000);
    ASSERT_TRUE(room("hall")->isOpen());
    // Exactly one: 0 would mean the fault went unsaid or was worded otherwise, 2 that it was
    // repeated.
    EXPECT_EQ(linesWith(d.expected), 1) << d.expected;
    // The capital C matters: the expected line for an unknown class has `its class "` in lower
    // case and must not match here.
    EXPECT_FALSE(fw.log.contains("Class \"")) << "the registry's own line, without the file, is not said";
}

INSTANTIATE_TEST_SUITE_P(Faults, DamagedRoomFileTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// Known effects and a hot spot to a listed room say nothing of the kind.
TEST_F(IntactRoomFile, saysNothing) {
    // Known effects stand in the same four places as the damaged rows: on the room, a group, an
    // item and an item's state.
    put("hall", R"(<items><effect type="leafs"/><b>
        <item name="toCellar" class="puzzleAdventure.items.LocationButton"><target>cellar</target></item></b><i>
        <effect name="weather" type="CEffectRain"/>
        <item name="vase" class="puzzleAdventure.items.StatedItem"><effect type="sparks"/><state label="initial"/>
          <state label="final"><effect type="stars"/></state></item></i></items>)");
    start();
    // Each expected line in the table contains one of these three fragments: the first for items
    // and components, the second for hot spots, the third for effects.
    for (const char* word : {"is skipped", "stays hidden", "no known type"})
        EXPECT_FALSE(fw.log.contains(word)) << word;
}
