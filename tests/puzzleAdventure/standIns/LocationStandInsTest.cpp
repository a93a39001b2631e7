#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationClasses.h"
#include "puzzleAdventure/standIns/LocationStandIns.h"
#include "puzzleAdventure/standIns/SampleMinigame.h"
#include "sdk/core/ClassRegistry.h"
#include "sdk/support/Framework.h"

using puzzleAdventure::standIns::locationStandIns;
using puzzleAdventure::standIns::SampleMinigame;
using sdk::core::ClassRegistry;

namespace {

class LocationStandInsTest : public ::testing::Test {
protected:
    // The order matters: the table leaves registered names alone, so the location classes must be
    // in before it.
    LocationStandInsTest() {
        ClassRegistry::instance().add(SampleMinigame::CLASS_NAME, [] { return std::make_shared<SampleMinigame>(); });
        puzzleAdventure::locations::registerLocationClasses();
        puzzleAdventure::standIns::registerLocationStandIns();
    }
    test::Framework fw;
};

}  // namespace

// Each row's class is made as its stand-in, a location of the same kind as the stand-in's own
// class makes.
TEST_F(LocationStandInsTest, everyRowIsMadeAsItsStandIn) {
    // With an empty table the loop below would pass without checking anything.
    ASSERT_FALSE(locationStandIns().empty());
    for (const auto& row : locationStandIns()) {
        SCOPED_TRACE(row.className);
        auto made = ClassRegistry::instance().create<puzzleAdventure::locations::LocationBase>(row.className);
        auto standIn = ClassRegistry::instance().create<puzzleAdventure::locations::LocationBase>(row.madeAs);
        ASSERT_TRUE(made);
        ASSERT_TRUE(standIn);
        // typeid of a reference to a polymorphic object gives its dynamic type; typeid of the
        // shared pointers would match for any two rows.
        const auto& madeObject = *made;
        const auto& standInObject = *standIn;
        EXPECT_EQ(typeid(madeObject), typeid(standInObject));
        EXPECT_NE(made, standIn) << "each location is an object of its own";
    }
}

// A class built meanwhile is kept: the table does not replace a registered class, and a class
// registered after the table replaces its row.
TEST_F(LocationStandInsTest, aBuiltClassWinsOverItsRow) {
    // Two rows, one for each order of registration: the first is built before the table is
    // registered again, the last after it.
    const std::string before = locationStandIns().front().className, after = locationStandIns().back().className;
    struct Built : puzzleAdventure::locations::LocationBase {};
    ClassRegistry::instance().add(before, [] { return std::make_shared<Built>(); });
    puzzleAdventure::standIns::registerLocationStandIns();
    ClassRegistry::instance().add(after, [] { return std::make_shared<Built>(); });
    for (const std::string& name : {before, after}) {
        auto made = ClassRegistry::instance().create<puzzleAdventure::locations::LocationBase>(name);
        ASSERT_TRUE(made) << name;
        EXPECT_TRUE(dynamic_cast<Built*>(made.get())) << name;
    }
}
