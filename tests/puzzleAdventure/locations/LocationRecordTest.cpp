/*
 * Checks where a location gets its saved record from. The first two tests share a fixture that
 * registers a test class, writes a small game description and then starts the game; the last runs
 * with no game at all. With a running profile the location and the profile hold the same object,
 * in free mode the location owns a record the profile lacks, and without a profile there is none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/locations/LocationRecord.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"

using puzzleAdventure::data::LocationData;
using puzzleAdventure::data::MinigameData;
using puzzleAdventure::locations::LocationBase;

namespace {

// A kind that keeps a minigame's record.
class SolvingLocation : public LocationBase {
public:
    // This string is what ties the C++ class to the class attribute of the mgLock entry in
    // gameConfig; the two must match.
    static constexpr const char* CLASS = "test.SolvingLocation";
    std::unique_ptr<LocationData> getNewSave() const override { return std::make_unique<MinigameData>(); }
};

class LocationRecordTest : public ::testing::Test, public test::RoomsGame {
protected:
    LocationRecordTest() {
        // Registered before start(), because the configuration below names this class and the
        // locations are made from it.
        sdk::core::ClassRegistry::instance().add(SolvingLocation::CLASS,
                                                 [] { return std::make_shared<SolvingLocation>(); });
        dir.write("hall/package.xml", R"(<package name="hall" root="hallScene"><clip class="Room"/>
            <clip class="hallScene"><child symbol="Room" name="room"/></clip></package>)");
        put("inventory", "<inventory><i/></inventory>");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="mgLock" swfPath="mgLock" class="test.SolvingLocation"/>
          </rooms>)");
        put("hall", "<items/>");
        put("mgLock", "<items/>");
        start();
    }
    // The profile's entry for `id`; `made` tells whether it had to be made now.
    LocationData* profileEntry(const std::string& id, bool& made) {
        // The factory runs when the profile has no entry for the id, so the flag set inside it
        // tells a found entry from a new one. Asking therefore changes the profile: a missing id
        // has a plain entry afterwards.
        made = false;
        return record->getLocationData(id, [&made] {
            made = true;
            return std::make_unique<LocationData>();
        });
    }
};

}  // namespace

TEST_F(LocationRecordTest, aLocationKeepsTheProfilesEntryOfItsOwnKind) {
    bool made = false;
    auto* entry = profileEntry("mgLock", made);
    EXPECT_FALSE(made) << "registered as the location was made";
    EXPECT_EQ(room("mgLock")->getSaveData(), entry);
    ASSERT_TRUE(dynamic_cast<MinigameData*>(entry)) << "the kind's record";
    // The flag is set through the profile's pointer and read back through the location, which
    // works because both refer to one object.
    EXPECT_FALSE(room("mgLock")->recordSolved());
    dynamic_cast<MinigameData*>(entry)->setSolved(true);
    EXPECT_TRUE(room("mgLock")->recordSolved());
    EXPECT_FALSE(room("hall")->recordSolved()) << "a plain record is never solved";
}

TEST_F(LocationRecordTest, freeModeKeepsARecordRegisteredNowhere) {
    test::FakeGameProbe free;
    free.free = true;
    test::InstalledProbe installed(free);
    SolvingLocation replay;
    replay.setParams("mgReplay", "mgReplay", "");
    ASSERT_TRUE(replay.getSaveData());
    EXPECT_TRUE(dynamic_cast<MinigameData*>(replay.getSaveData()));
    bool made = false;
    // The lookup makes a plain entry under the same id, and it is still a different object from
    // the replay's own record.
    EXPECT_NE(profileEntry("mgReplay", made), replay.getSaveData());
    EXPECT_TRUE(made) << "the profile never heard of it";
    replay.destroy();
    EXPECT_FALSE(replay.getSaveData());
}

TEST(LocationRecordWithoutGame, noProfileNoRecord) {
    test::FakeGameProbe playing;
    test::InstalledProbe installed(playing);
    LocationBase hall;
    hall.setParams("hall", "hall", "");
    EXPECT_FALSE(hall.getSaveData());
    hall.record().read();  // nothing to read from, nothing breaks
}
