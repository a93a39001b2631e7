// Symbols that nest deep or wide: loading stays linear, and one instance never
// builds more than AssetPackage::kMaxNodesPerInstance display nodes.

#include <gtest/gtest.h>

#include <functional>
#include <new>

#include "platform/assets/AssetPackage.h"
#include "platform/assets/PackageError.h"
#include "platform/assets/PackageSet.h"
#include "platform/display/MovieClip.h"
#include "platform/support/FakeTime.h"
#include "platform/support/TempDir.h"

using namespace platform;

namespace {
// A one-node symbol. It ends in a newline because a test below checks the line number in an error
// message.
const char* kLeaf = "<shape class=\"Leaf\"><rect width=\"1\" height=\"1\" fill=\"#000000\"/></shape>\n";

std::shared_ptr<AssetPackage> makePackage(const test::TempDir& dir, const std::string& name, const std::string& body) {
    dir.write(name + "/package.xml", "<package name=\"" + name + "\">\n" + body + "</package>\n");
    return AssetPackage::fromFolder(dir / name);
}

/// A clip holding `count` instances of `child`.
std::string clip(const std::string& cls, const std::string& child, int count, bool external = false) {
    // The children are named c0, c1 and so on, so a test can ask for one by its position. An
    // external child carries the extern attribute and may be defined in another package.
    std::string out = "<clip class=\"" + cls + "\">";
    for (int i = 0; i < count; ++i)
        out += "<child symbol=\"" + child + "\" name=\"c" + std::to_string(i) + "\"" +
               (external ? " extern=\"true\"" : "") + "/>";
    return out + "</clip>\n";
}

// Counts the object itself plus its whole subtree, the figure that a definition's nodes field is
// compared with below.
std::uint64_t countNodes(const DisplayObject& o) {
    std::uint64_t n = 1;
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&o))
        for (int i = 0; i < c->numChildren(); ++i) n += countNodes(*c->getChildAt(i));
    return n;
}

// One frame step: the clips advance first, then the actions of the frames they entered run.
void tick() { MovieClip::runEnteredFrameActions(MovieClip::advanceAll()); }
}  // namespace

// Each clip of a long chain holds the next: checked for cycles and counted in one pass.
TEST(SymbolNestingTest, LongChainsLoadAndAClosedOneIsRefusedOnce) {
    // The clips are C0 to C19999. The loop stops one short, so that the last clip can be added
    // apart: it holds Leaf in the open chain and C0 in the closed one.
    const int depth = 20000;
    std::string chain;
    for (int i = 0; i + 1 < depth; ++i) chain += clip("C" + std::to_string(i), "C" + std::to_string(i + 1), 1);
    test::TempDir dir;
    auto open = makePackage(dir, "open", kLeaf + chain + clip("C" + std::to_string(depth - 1), "Leaf", 1));
    // 20000 clips and the leaf at the end make 20001. From C19990 on there are ten clips and the
    // leaf, so 11.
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

TEST(SymbolNestingTest, SymbolsOverTheNodeBoundAreRefusedBeforeAnythingIsBuilt) {
    test::FakeTime time;
    test::TempDir dir;
    // Ten children on each of seven levels.
    std::string wide = kLeaf + clip("L6", "Leaf", 10);
    // Built from the bottom up, each level has ten times the nodes below it plus one: L6 has 11,
    // L5 111, L4 1111, L3 11111, and so on to 11111111 for L0.
    for (int level = 5; level >= 0; --level)
        wide += clip("L" + std::to_string(level), "L" + std::to_string(level + 1), 10);
    // 1 + 7 * (1 + 56 * (1 + 50)) is the bound exactly; one leaf more is over it.
    std::string over = clip("OverLimit", "M", 7);
    // Adds an eighth child before the closing tag, which takes a copy of AtLimit from 20000 nodes
    // to 20001.
    over.insert(over.rfind("</clip>"), "<child symbol=\"Leaf\"/>");
    auto pkg =
        makePackage(dir, "nested", wide + clip("N", "Leaf", 50) + clip("M", "N", 56) + clip("AtLimit", "M", 7) + over);
    // The node counts and the message text below are written for this value, so a changed bound
    // stops the test here.
    ASSERT_EQ(AssetPackage::kMaxNodesPerInstance, 20000u);

    const struct {
        const char* symbol;
        std::uint64_t nodes;
        bool built;
    } cases[] = {
        {"L0", 11111111, false},
        {"L3", 11111, true},
        {"AtLimit", 20000, true},
        {"OverLimit", 20001, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        // The definition keeps its full count even when it is over the bound; the refusal comes at
        // instantiate.
        EXPECT_EQ(pkg->definition(c.symbol)->nodes, c.nodes);
        const std::size_t clipsBefore = MovieClip::liveCount();
        testing::internal::CaptureStderr();
        auto made = pkg->instantiate(c.symbol);
        const std::string log = testing::internal::GetCapturedStderr();
        if (c.built) {
            ASSERT_TRUE(made);
            // The tree that was really built must agree with the count worked out from the
            // definitions.
            EXPECT_EQ(countNodes(*made), c.nodes);
            EXPECT_EQ(log, "");
        } else {
            EXPECT_FALSE(made);
            // No clip may stay registered after a refusal.
            EXPECT_EQ(MovieClip::liveCount(), clipsBefore);
            EXPECT_NE(log.find("symbol \"" + std::string(c.symbol) + "\" would build " + std::to_string(c.nodes) +
                               " display nodes, more than the 20000 allowed"),
                      std::string::npos)
                << log;
        }
    }
}

// Another package's symbol placed inside counts against the instance that places it.
TEST(SymbolNestingTest, ChildrenFromOtherPackagesShareTheBound) {
    test::FakeTime time;
    test::TempDir dir;
    // R has 1 + 49 = 50 nodes, Q has 1 + 30 * 50 = 1501 and Big has 1 + 10 * 1501 = 15011. One Big
    // fits under 20000, two do not.
    auto parts = makePackage(dir, "parts", kLeaf + clip("R", "Leaf", 49) + clip("Q", "R", 30) + clip("Big", "Q", 10));
    auto host = makePackage(dir, "host", clip("TwoBig", "Big", 2, true));
    ASSERT_EQ(parts->definition("Big")->nodes, 15011u);
    PackageSet set;
    set.add("parts", parts);
    set.add("host", host);

    testing::internal::CaptureStderr();
    auto made = std::dynamic_pointer_cast<MovieClip>(set.instantiate("TwoBig"));
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(made);
    // The first Big fits and the second is left out, while the instance around them is still
    // returned. The 4986 in the message is 20000 - 15011 - 3, which fits TwoBig and its two
    // placements counting one each.
    EXPECT_TRUE(made->getChildByName("c0"));
    EXPECT_FALSE(made->getChildByName("c1"));
    EXPECT_NE(log.find("symbol \"Big\" would build 15011 display nodes, more than the 4986 allowed"), std::string::npos)
        << log;
    // A new instance starts with the whole bound again.
    EXPECT_TRUE(set.instantiate("Big"));
}

// Building can fail halfway (out of memory); what was half built must not stay in the frame tick.
TEST(SymbolNestingTest, ConstructionThatThrowsLeavesNoClipRegistered) {
    test::FakeTime time;
    test::TempDir dir;
    // Outer comes before Inner, so a complete clip already exists when Inner asks the resolver for
    // Boom and the exception is thrown.
    auto pkg = makePackage(
        dir, "p",
        kLeaf + clip("Inner", "Boom", 1, true) + clip("Outer", "Leaf", 1) +
            "<clip class=\"Holder\" frames=\"3\"><child symbol=\"Outer\"/><child symbol=\"Inner\"/></clip>\n");
    // The resolver holds this flag by reference, so clearing it later makes the same package build
    // without a new resolver.
    bool fail = true;
    pkg->setResolver([&](const std::string&) -> std::shared_ptr<DisplayObject> {
        if (fail) throw std::bad_alloc();
        return std::make_shared<Shape>();
    });
    const std::size_t before = MovieClip::liveCount();
    // The exception passes through instantiate unchanged; it is not turned into an empty result.
    EXPECT_THROW(pkg->instantiate("Holder"), std::bad_alloc);
    EXPECT_EQ(MovieClip::liveCount(), before);
    tick();  // reads every registered clip

    fail = false;
    auto holder = std::dynamic_pointer_cast<MovieClip>(pkg->instantiate("Holder"));
    ASSERT_TRUE(holder);
    // The three are Holder, Outer and Inner. Leaf and the resolver's object are shapes and do not
    // count as clips.
    EXPECT_EQ(MovieClip::liveCount(), before + 3);
    tick();
    // The earlier tick ran before this holder existed, so one step has taken it from frame 1 to
    // frame 2.
    EXPECT_EQ(holder->currentFrame(), 2);
}
