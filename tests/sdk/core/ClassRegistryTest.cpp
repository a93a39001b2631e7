/*
 * Checks that a class name turns into an object only through a factory added under that name, and
 * only when the object is of the kind asked for. The refusals tried here give back a null pointer
 * and a line in the framework's log instead of throwing.
 */
#include <gtest/gtest.h>

#include "sdk/core/ClassRegistry.h"
#include "sdk/managers/data/SoundType.h"
#include "sdk/support/Framework.h"

using sdk::core::ClassRegistry;

namespace {
struct Room : sdk::core::BaseObject {};
}  // namespace

TEST(ClassRegistryTest, namesInDataBecomeObjectsOnlyThroughRegisteredFactories) {
    test::Framework fw;
    auto& registry = ClassRegistry::instance();
    registry.add("puzzleAdventure.locations.LocationBase", [] { return std::make_shared<Room>(); });
    auto room = registry.create<Room>("puzzleAdventure.locations.LocationBase");
    EXPECT_TRUE(room);
    // The first object is still held here, so the second cannot reuse its address and the
    // comparison is reliable.
    EXPECT_NE(room, registry.create<Room>("puzzleAdventure.locations.LocationBase")) << "a new object each time";

    struct Case {
        const char* name;
        const char* logged;
    } cases[] = {
        {"puzzleAdventure.locations.Unknown", "Class \"puzzleAdventure.locations.Unknown\" is not known"},
        {"", "Class \"\" is not known"},
        {"../../lib/evil.so", "is not known"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(registry.create<Room>(c.name)) << c.name;
        EXPECT_TRUE(fw.log.contains(c.logged)) << c.name;
    }
    // A class of another kind than the caller needs is skipped too.
    registry.add("sdk.managers.data.SoundType", [] { return std::make_shared<sdk::managers::data::SoundType>(); });
    // This name has a factory, so the refusal comes from the type check and not from the lookup.
    EXPECT_FALSE(registry.create<Room>("sdk.managers.data.SoundType"));
    EXPECT_TRUE(fw.log.contains("is not of the kind asked for"));
}
