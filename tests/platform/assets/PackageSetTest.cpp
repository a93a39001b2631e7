/*
 * Checks how a PackageSet chooses between packages: by order of adding when two define the same
 * class, and by name when one is replaced or unloaded. The fixture writes two small manifests into
 * a temporary folder, loads them as packages and leaves the set empty, so the tests pick the names
 * and the order themselves. Instances made through the set also cover extern children, which may
 * come from another package.
 */
#include "platform/assets/PackageSet.h"

#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/support/FakeTime.h"
#include "platform/support/TempDir.h"

using namespace platform;

namespace {
// Two packages that both define "Shared" (a shape in "first", a clip in "second");
// "second" also places "Only1" from the first package through the set.
std::shared_ptr<AssetPackage> makePackage(const test::TempDir& dir, const std::string& name, const std::string& body) {
    // The manifest goes into a subfolder with the package's name, so both packages can share one
    // temporary folder.
    dir.write(name + "/package.xml", "<package name=\"" + name + "\">" + body + "</package>");
    return AssetPackage::fromFolder(dir / name);
}

// Members are built in declaration order, so dir must stay above first and second, whose
// initializers write into it.
class PackageSetTest : public ::testing::Test {
protected:
    test::FakeTime time;
    test::TempDir dir;
    std::shared_ptr<AssetPackage> first =
        makePackage(dir, "first",
                    "<shape class=\"Shared\"><circle r=\"3\" fill=\"#ff0000\"/></shape>"
                    "<shape class=\"Only1\"><rect width=\"4\" height=\"4\" fill=\"#00ff00\"/></shape>");
    std::shared_ptr<AssetPackage> second = makePackage(
        dir, "second",
        "<clip class=\"Shared\" frames=\"2\"/>"
        "<clip class=\"UsesOther\" frames=\"1\"><child symbol=\"Only1\" name=\"borrowed\" extern=\"true\"/></clip>");
    PackageSet set;
};
}  // namespace

TEST_F(PackageSetTest, FirstLoadedPackageAnswersForAClassBothDefine) {
    set.add("first", first);
    set.add("second", second);
    // The answer is the package that defines the class, so it compares directly with the fixture's
    // pointers. The casts then tell by type which package built the instance.
    EXPECT_EQ(set.findDefinition("Shared"), first);
    EXPECT_TRUE(std::dynamic_pointer_cast<Shape>(set.instantiate("Shared")));
    EXPECT_EQ(set.findDefinition("UsesOther"), second);
    EXPECT_FALSE(set.findDefinition("Nope"));
    EXPECT_FALSE(set.instantiate("Nope"));

    EXPECT_TRUE(set.unload("first"));
    EXPECT_TRUE(first->unloaded());
    // The first unload took the name out of the set, so a second one finds nothing and returns
    // false.
    EXPECT_FALSE(set.unload("first"));
    EXPECT_EQ(set.findDefinition("Shared"), second);
    EXPECT_TRUE(std::dynamic_pointer_cast<MovieClip>(set.instantiate("Shared")));
}

TEST_F(PackageSetTest, ExternChildrenResolveThroughTheSet) {
    set.add("second", second);
    // Not loaded yet: the placement stays empty rather than failing.
    auto early = std::dynamic_pointer_cast<MovieClip>(set.instantiate("UsesOther"));
    ASSERT_TRUE(early);
    EXPECT_FALSE(early->getChildByName("borrowed"));
    set.add("first", first);
    auto clip = std::dynamic_pointer_cast<MovieClip>(set.instantiate("UsesOther"));
    ASSERT_TRUE(clip);
    EXPECT_TRUE(std::dynamic_pointer_cast<Shape>(clip->getChildByName("borrowed")));
}

TEST_F(PackageSetTest, AddingUnderAKeptNameReplacesWithoutUnloading) {
    set.add("lib", first);
    set.add("other", second);
    set.add("lib", second);
    EXPECT_FALSE(first->unloaded());
    EXPECT_EQ(set.get("lib"), second);
    // Replacing moves the name to the end: "lib", "other" becomes "other", "lib".
    EXPECT_EQ(set.names(), (std::vector<std::string>{"other", "lib"}));
    // Only first defines Only1, and the set no longer holds it although the fixture still does.
    EXPECT_FALSE(set.findDefinition("Only1"));
}
