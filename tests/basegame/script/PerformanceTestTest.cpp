#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "basegame/script/PerformanceTest.h"
#include "puzzleAdventure/support/RoomsGame.h"

using basegame::script::PerformanceTest;

namespace {

// A hall whose room clip holds two animated decorations (not items) and a plain item.
std::string hallPackage() {
    return "<package name=\"hall\" root=\"hallScene\"><shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" "
           "height=\"40\" fill=\"#ff0000\"/></shape><clip class=\"Thing\"><child symbol=\"Box\"/></clip>"
           "<clip class=\"Long\" frames=\"50\"><child symbol=\"Box\"/></clip>"
           "<clip class=\"Short\" frames=\"25\"><child symbol=\"Box\"/></clip>"
           "<clip class=\"Room\"><child symbol=\"Thing\" name=\"door\"/><child symbol=\"Long\" name=\"a_D\"/>"
           "<child symbol=\"Short\" name=\"b_D\"/></clip>"
           "<clip class=\"hallScene\"><child symbol=\"Room\" name=\"room\"/></clip></package>";
}

class PerformanceTestTest : public ::testing::Test, public test::RoomsGame {
protected:
    PerformanceTestTest() {
        dir.write("hall/package.xml", hallPackage());
        put("inventory", "<inventory><i/></inventory>");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/></rooms>)");
        put("hall", R"(<items><i><item name="door" class="puzzleAdventure.items.ItemBase"/></i></items>)");
        host.reloadLocation = [this](const std::string&) { ++reloads; };
        host.nextLocation = [this] { ++nexts; };
        host.write = [this](const std::string& text) { lines.push_back(text); };
    }
    /// Runs the audit's samples at `fps` frames a second until it asks for a reload or is done.
    void runAt(int fps) {
        const int before = reloads;
        for (int i = 0; i < 400 && reloads == before && lines.back().find("LOCATION ") == std::string::npos; ++i)
            fw.run(100, 1000.0 / fps);
    }

    PerformanceTest::Counters counters;
    PerformanceTest::Host host;
    std::vector<std::string> lines{""};
    int reloads = 0, nexts = 0;
};

}  // namespace

// Slow at first: the room is measured, then again with each decoration hidden (the location
// reloaded between the runs); hiding the second one makes it fast, so it is the heavy one.
TEST_F(PerformanceTestTest, aSlowRoomIsMeasuredWithEachClipHiddenInTurnAndNamesTheHeavyOne) {
    start();
    auto view = room("hall")->getView();
    auto audit = std::make_unique<PerformanceTest>(view, counters, host);
    runAt(10);
    ASSERT_EQ(reloads, 1);
    audit = std::make_unique<PerformanceTest>(view, counters, host);
    runAt(10);
    ASSERT_EQ(reloads, 2);
    audit = std::make_unique<PerformanceTest>(view, counters, host);
    runAt(25);
    EXPECT_EQ(reloads, 2) << "fast again: the clip phase ends";
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[1], "---------- hall ----------");
    EXPECT_EQ(lines[2].rfind("CURRENT FPS : ", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3].rfind("CURRENT FPS WITHOUT ITEM 'a_D' : ", 0), 0u) << lines[3];
    EXPECT_EQ(lines[4].rfind("CURRENT FPS WITHOUT ITEM 'b_D' : ", 0), 0u) << lines[4];
    EXPECT_EQ(counters.dataHeavyAnim, std::vector<std::string>{"b_D"});
    EXPECT_EQ(lines.back(), "HEAVY MOVIE CLIPS : b_D\nLOCATION HAS HEAVY ANIMATIONS\n--------------------");
    fw.run(2100);
    EXPECT_EQ(nexts, 1) << "then the next location";
}

TEST_F(PerformanceTestTest, aFastRoomSucceedsAtOnce) {
    start();
    auto audit = std::make_unique<PerformanceTest>(room("hall")->getView(), counters, host);
    runAt(25);
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(lines.back(), "LOCATION SUCCESS\n--------------------");
}
