// Symbols that nest deep: loading stays linear in the number of clips.

#include <gtest/gtest.h>

#include "platform/assets/AssetPackage.h"
#include "platform/assets/PackageError.h"
#include "platform/support/TempDir.h"

using namespace platform;

namespace {
const char* kLeaf = "<shape class=\"Leaf\"><rect width=\"1\" height=\"1\" fill=\"#000000\"/></shape>\n";

std::shared_ptr<AssetPackage> makePackage(const test::TempDir& dir, const std::string& name, const std::string& body) {
    dir.write(name + "/package.xml", "<package name=\"" + name + "\">\n" + body + "</package>\n");
    return AssetPackage::fromFolder(dir / name);
}

/// A clip holding `count` instances of `child`.
std::string clip(const std::string& cls, const std::string& child, int count, bool external = false) {
    std::string out = "<clip class=\"" + cls + "\">";
    for (int i = 0; i < count; ++i)
        out += "<child symbol=\"" + child + "\" name=\"c" + std::to_string(i) + "\"" + (external ? " extern=\"true\"" : "") + "/>";
    return out + "</clip>\n";
}
}  // namespace

// Each clip of a long chain holds the next: checked for cycles and counted in one pass.
TEST(SymbolNestingTest, LongChainsLoadAndAClosedOneIsRefusedOnce) {
    const int depth = 20000;
    std::string chain;
    for (int i = 0; i + 1 < depth; ++i) chain += clip("C" + std::to_string(i), "C" + std::to_string(i + 1), 1);
    test::TempDir dir;
    auto open = makePackage(dir, "open", kLeaf + chain + clip("C" + std::to_string(depth - 1), "Leaf", 1));
    EXPECT_EQ(open->definition("C0")->nodes, std::uint64_t(depth) + 1);
    EXPECT_EQ(open->definition("C19990")->nodes, 11u);

    try {
        makePackage(dir, "closed", chain + clip("C" + std::to_string(depth - 1), "C0", 1));
        FAIL() << "loaded";
    } catch (const PackageError& e) {
        ASSERT_EQ(e.problems().size(), 1u) << e.problems().front();
        EXPECT_NE(e.problems()[0].find("line 2: <clip class=\"C0\">: clip contains itself"), std::string::npos)
            << e.problems()[0];
    }
}
