// Shapes without area and nodes whose transform collapses or is not finite draw
// nothing, and never stop the nodes after them from drawing, frame after frame.

#include <gtest/gtest.h>

#include <cairo.h>

#include <cctype>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/LogSink.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

using namespace platform;

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// The colours include alpha 255, because they are compared with what getPixel32 returns; the fills
// further down take plain RGB.
constexpr std::uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kGreen = 0xFF00FF00, kWhite = 0xFFFFFFFF,
                        kBlack = 0xFF000000;

// The square's offset is in its drawing, not in the node's position, so a node built here still
// has x and y of 0. Scaling it to 0 therefore collapses it onto x = 0, not onto its own left edge.
std::shared_ptr<Shape> square(double x, double size, std::uint32_t rgb) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(rgb);
    s->graphics().drawRect(x, 0, size, size);
    return s;
}

// Its drawing leaves the context in cairo's error state, whatever the renderer prevents.
class BrokenContent : public DisplayObject {
public:
    // Finite bounds with an area, so nothing about the node's size tells the renderer that drawing
    // it will go wrong. They span 10..20 and hold the probed pixel (15, 5).
    Rectangle contentBounds() const override { return {10, 0, 10, 10}; }
    void drawContent(cairo_t* cr) const override {
        // A scale of 0 has no inverse, which cairo reports as an error on the context. That status
        // sticks: the two calls below and whatever else is drawn with this context do nothing, and
        // cairo_restore does not clear it.
        cairo_scale(cr, 0, 0);
        cairo_rectangle(cr, 0, 0, 1, 1);
        cairo_fill(cr);
    }
};

using Make = std::function<std::shared_ptr<DisplayObject>()>;

// A shape whose degenerate part comes first, then a blue square at 12..18 that must still draw.
Make thenBlue(std::function<void(Graphics&)> degenerate) {
    // Returns a maker instead of a shape, so that each scene gets a node of its own with nothing
    // remembered from an earlier drawing.
    return [degenerate] {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(0xFFFF00);
        // Fill and outline are both on while the degenerate part is added, so it is tried as an
        // area and as a stroke. Both are yellow, which would fail the comparison with blue at (15,
        // 5).
        s->graphics().lineStyle(1, 0xFFFF00);
        degenerate(s->graphics());
        s->graphics().endFill();
        // The yellow line ends here too, so that the square below is a plain blue fill.
        s->graphics().lineStyle();
        s->graphics().beginFill(0x0000FF);
        // Covers 12..18 by 2..8, which puts (15, 5) in its middle.
        s->graphics().drawRect(12, 2, 6, 6);
        return s;
    };
}

// A blue square at 12..18 inside a sprite with this transform.
Make transformed(std::function<void(DisplayObject&)> set) {
    // The transform goes on the holder while the drawing sits in its child, so the bad matrix
    // reaches the blue square by inheritance. The square itself is sound and would show at (15, 5)
    // if the holder's transform were ignored.
    return [set] {
        auto holder = std::make_shared<Sprite>();
        auto inner = std::make_shared<Sprite>();
        inner->graphics().beginFill(0x0000FF);
        inner->graphics().drawRect(12, 2, 6, 6);
        holder->addChild(inner);
        set(*holder);
        return holder;
    };
}

// One row of the table: how to make the node and what the second column of the frame must show
// once it has been drawn.
struct DegenerateCase {
    const char* name;
    Make make;
    std::uint32_t middle;        // what the case leaves at (15, 5)
    bool breaksContext = false;  // the renderer can only recover (and says so), not prevent
};
// GoogleTest finds this overload and names the case in its messages instead of dumping the
// struct's bytes.
void PrintTo(const DegenerateCase& c, std::ostream* os) { *os << c.name; }

// Rows made with thenBlue expect blue, since only a part of the shape is degenerate. Rows made
// with transformed expect black, the colour of the empty frame, since the whole node is gone. A
// new row has to keep its drawing within 10..20, or it would disturb the neighbouring columns.
const DegenerateCase kCases[] = {
    {"circle of radius 0", thenBlue([](Graphics& g) { g.drawCircle(15, 5, 0); }), kBlue},
    {"circle of radius NaN", thenBlue([](Graphics& g) { g.drawCircle(15, 5, kNaN); }), kBlue},
    {"ellipse of width 0", thenBlue([](Graphics& g) { g.drawEllipse(12, 2, 0, 6); }), kBlue},
    {"ellipse of height 0", thenBlue([](Graphics& g) { g.drawEllipse(12, 2, 6, 0); }), kBlue},
    {"ellipse of infinite width", thenBlue([](Graphics& g) { g.drawEllipse(12, 2, kInf, 6); }), kBlue},
    {"rect of width 0", thenBlue([](Graphics& g) { g.drawRect(12, 2, 0, 6); }), kBlue},
    {"rect of height NaN", thenBlue([](Graphics& g) { g.drawRect(12, 2, 6, kNaN); }), kBlue},
    {"round rect of height 0", thenBlue([](Graphics& g) { g.drawRoundRect(12, 2, 6, 0, 2); }), kBlue},
    {"round rect of width 0", thenBlue([](Graphics& g) { g.drawRoundRect(12, 2, 0, 6, 2, 2); }), kBlue},
    {"round rect with a NaN corner", thenBlue([](Graphics& g) { g.drawRoundRect(12, 2, 6, 6, kNaN); }), kBlue},
    {"path through a NaN point",
     thenBlue([](Graphics& g) { g.moveTo(12, 2), g.lineTo(kNaN, 2), g.curveTo(18, kInf, 18, 8), g.lineTo(12, 8); }),
     kBlue},
    {"line of NaN thickness", thenBlue([](Graphics& g) { g.lineStyle(kNaN), g.moveTo(12, 2), g.lineTo(18, 8); }),
     kBlue},
    {"bitmap fill scaled to 0", thenBlue([](Graphics& g) {
         // The bitmap's matrix has no inverse, so no bitmap pixel can be worked out for a point of
         // the rectangle. The fill has to be dropped while the blue square after it stays.
         g.beginBitmapFill(std::make_shared<BitmapData>(2, 2, true, 0xFFFFFF00), Matrix::scaling(0, 1));
         g.drawRect(12, 2, 6, 6);
     }),
     kBlue},
    {"round rect with corner 0",
     [] {
         // A corner of 0 is no reason to skip the shape. No other square follows here, so the blue
         // must come from the round rect itself.
         auto s = std::make_shared<Shape>();
         s->graphics().beginFill(0x0000FF);
         s->graphics().drawRoundRect(12, 2, 6, 6, 0);
         return s;
     },
     kBlue},
    {"scaleX 0", transformed([](DisplayObject& n) { n.setScaleX(0); }), kBlack},
    {"scaleY 0", transformed([](DisplayObject& n) { n.setScaleY(0); }), kBlack},
    {"scale 0", transformed([](DisplayObject& n) { n.setScale(0); }), kBlack},
    {"x NaN", transformed([](DisplayObject& n) { n.setX(kNaN); }), kBlack},
    {"y infinite", transformed([](DisplayObject& n) { n.setY(kInf); }), kBlack},
    {"rotation NaN", transformed([](DisplayObject& n) { n.setRotation(kNaN); }), kBlack},
    {"scale infinite", transformed([](DisplayObject& n) { n.setScale(kInf); }), kBlack},
    {"scale 0 with a filter", transformed([](DisplayObject& n) {
         // The glow has nothing to surround, so it must not leave a mark of its own either.
         n.setScale(0);
         n.setFilters({GlowFilter{}});
     }),
     kBlack},
    {"scale 0, half transparent", transformed([](DisplayObject& n) {
         // Collapsing one axis is enough to make the matrix singular; the alpha adds a fade to a
         // node that has nothing to show.
         n.setScaleY(0);
         n.setAlpha(0.5);
     }),
     kBlack},
    {"mask scaled to 0",
     [] {
         auto holder = std::make_shared<Sprite>();
         auto content = square(12, 6, 0x0000FF);
         auto mask = square(10, 10, 0xFFFFFF);
         // A mask without width hides all of its content. Were the mask dropped as undrawable and
         // the content shown unmasked, (15, 5) would be blue.
         mask->setScaleX(0);
         holder->addChild(content);
         holder->addChild(mask);
         content->setMask(mask);
         return holder;
     },
     kBlack},
    {"displacement of NaN scale",
     [] {
         // Unlike the collapsed nodes, this one is sound and just its filters have bad numbers.
         // They must leave the picture in place, so the square, moved down to 2..8, still shows
         // blue.
         auto s = square(12, 6, 0x0000FF);
         s->setY(2);
         DisplacementMapFilter d;
         d.mapBitmap = std::make_shared<BitmapData>(4, 4, true, 0xFFFFFFFF);
         d.scaleX = kNaN, d.scaleY = kInf;
         s->setFilters({d, BlurFilter{kNaN, kNaN, 1}});
         return s;
     },
     kBlue},
    {"content that breaks the context", [] { return std::make_shared<BrokenContent>(); }, kBlack, true},
};

// Red, then the case and green together, then white. The case and green are drawn
// straight into the frame, through a group (not quite opaque), or through a filter layer;
// the case comes first there, so its bounds start the group's.
enum class Through { Direct, Group, Layer };

// The stage is four columns of 10 pixels: red at 0..10, the case at 10..20, green at 20..30 and
// white at 30..40.
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(40, 10);

    // The order matters. Red shows that earlier drawing survives, green that the next sibling
    // inside the same group or layer draws, and white that drawing goes on after the pair is
    // finished.
    Scene(const DegenerateCase& c, Through through) {
        stage->addChild(square(0, 10, 0xFF0000));
        auto pair = std::make_shared<Sprite>();
        pair->addChild(c.make());
        pair->addChild(square(20, 10, 0x00FF00));
        // Close enough to 1 to keep the colours: 255 * 0.995 is about 254, one level off and
        // within what near() allows.
        if (through == Through::Group) pair->setAlpha(0.995);
        // A blur of 0 by 0 leaves the colours as they are, yet the pair still carries a filter.
        if (through == Through::Layer) pair->setFilters({BlurFilter{0, 0, 1}});
        stage->addChild(pair);
        stage->addChild(square(30, 10, 0xFFFFFF));
    }
};

// Compares alpha, red, green and blue one by one, each within 3 levels. 0xFF00FE00 passes for
// green, being one level off, while blue against black differs by 255 and fails.
bool near(std::uint32_t got, std::uint32_t want) {
    for (int shift = 0; shift < 32; shift += 8) {
        int g = int((got >> shift) & 0xFF), w = int((want >> shift) & 0xFF);
        if (std::abs(g - w) > 3) return false;
    }
    return true;
}

// Probes the middle of each column, away from the edges where neighbours could blend. The
// predicate form prints both colours when it fails.
void expectRow(const BitmapData& b, std::uint32_t middle) {
    EXPECT_PRED2(near, b.getPixel32(5, 5), kRed);
    EXPECT_PRED2(near, b.getPixel32(15, 5), middle);
    EXPECT_PRED2(near, b.getPixel32(25, 5), kGreen);
    EXPECT_PRED2(near, b.getPixel32(35, 5), kWhite);
}

// GoogleTest builds a new fixture for each case, so the count of renderer lines starts at 0 every
// time. The log is shared by the whole process, which is why the destructor has to undo both
// things the constructor sets.
class DegenerateDrawTest : public ::testing::TestWithParam<DegenerateCase> {
protected:
    DegenerateDrawTest() {
        LogSink::setConsoleEcho(false);
        listener_ = LogSink::addListener([this](const std::string& l) {
            // rfind with position 0 looks at the start of the line alone, so this is a test for
            // the prefix.
            if (l.rfind("Renderer >", 0) == 0) rendererLines++;
        });
    }
    ~DegenerateDrawTest() override {
        // The listener holds a pointer to this fixture and must be gone before the fixture is.
        LogSink::removeListener(listener_);
        LogSink::setConsoleEcho(true);
    }
    int rendererLines = 0;

private:
    LogSink::ListenerId listener_;
};
}  // namespace

TEST_P(DegenerateDrawTest, laterNodesStillDraw) {
    const DegenerateCase& c = GetParam();
    for (Through through : {Through::Direct, Through::Group, Through::Layer}) {
        SCOPED_TRACE("through " + std::to_string(int(through)));
        // New nodes for each of the three ways. That is why a case that breaks the context logs
        // three lines in all: one for each node, however many frames, snapshots and hit tests
        // follow.
        Scene scene(c, through);
        BitmapData frame(40, 10, false, 0);
        // The same stage and bitmap are used three times, so trouble left over from one frame, on
        // a node or in the target, would show in the next.
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE("frame " + std::to_string(i));
            Renderer::renderFrame(*scene.stage, frame);
            expectRow(frame, c.middle);
        }
        // A snapshot goes through BitmapData::draw instead of renderFrame and starts from a bitmap
        // that is already black, as the kBlack cases expect.
        BitmapData shot(40, 10, false, kBlack);
        shot.draw(*scene.stage);
        expectRow(shot, c.middle);
        EXPECT_TRUE(scene.stage->hitTestPixel(25, 5));
        // Hits must agree with the picture: a case that leaves its column black must not be hit
        // there, while a blue one must.
        EXPECT_EQ(scene.stage->hitTestPixel(15, 5), c.middle != kBlack);
    }
    // Prevented, not only recovered from: one line for each of the three broken nodes.
    EXPECT_EQ(rendererLines, c.breaksContext ? 3 : 0);
    // Bounds and shape hits of other shapes are still measured after the case was.
    auto probe = square(3, 4, 0);
    // With the probe itself as the target space, the bounds come back in its own coordinates: 3..7
    // by 0..4.
    EXPECT_EQ(probe->getBounds(probe.get()), (Rectangle{3, 0, 4, 4}));
    EXPECT_TRUE(probe->hitTestPoint(5, 2, true));
}

// Test names may hold letters, digits and underscores, so other characters become underscores:
// "scale 0, half transparent" turns into "scale_0__half_transparent". Two case names that differ
// in punctuation alone would collide.
INSTANTIATE_TEST_SUITE_P(Cases, DegenerateDrawTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DegenerateCase>& info) {
                             std::string n;
                             // The cast in the loop is needed because isalnum is undefined for
                             // negative char values.
                             for (const char* p = info.param.name; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

TEST(DegenerateDraw, brokenContentIsLoggedOnce) {
    LogSink::setConsoleEcho(false);
    std::vector<std::string> lines;
    auto id = LogSink::addListener([&](const std::string& l) {
        if (l.rfind("Renderer >", 0) == 0) lines.push_back(l);
    });
    auto stage = std::make_shared<Stage>(40, 10);
    auto broken = std::make_shared<BrokenContent>();
    // The name is what the log line is searched for at the end.
    broken->setName("cracked");
    stage->addChild(broken);
    stage->addChild(square(20, 10, 0x00FF00));
    BitmapData frame(40, 10, false, 0);
    // Three frames with one node that breaks in each of them, but a single line is expected.
    for (int i = 0; i < 3; ++i) Renderer::renderFrame(*stage, frame);
    // Removed before the checks: the listener refers to the local vector, and a failing ASSERT
    // returns from the test at once.
    LogSink::removeListener(id);
    LogSink::setConsoleEcho(true);
    EXPECT_EQ(frame.getPixel32(25, 5), kGreen);
    // Must be an ASSERT, since the next line reads lines[0].
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("cracked"), std::string::npos) << lines[0];
}

TEST(DegenerateDraw, snapshotThroughACollapsedMatrixDrawsNothing) {
    auto root = std::make_shared<Sprite>();
    root->addChild(square(0, 10, 0xFF0000));
    BitmapData pixels(10, 10, true, kRed);
    BitmapData shot(20, 10, false, kBlack);
    // Three ways for a matrix to be unusable: no width, a NaN offset and an infinite scale. Each
    // is tried with a node and with a bitmap, as the two go through different overloads of draw.
    for (const Matrix& m : {Matrix::scaling(0, 1), Matrix{1, 0, 0, 1, kNaN, 0}, Matrix{kInf, 0, 0, 1, 0, 0}}) {
        shot.draw(*root, m);
        shot.draw(pixels, m);
        EXPECT_EQ(shot.getPixel32(5, 5), kBlack);
        EXPECT_EQ(shot.getPixel32(15, 5), kBlack);
    }
    // Uses the same bitmap again with a sound matrix: the square at 0..10 lands on 10..20. This
    // shows that the black results above did not come from a target that had stopped accepting
    // drawing.
    shot.draw(*root, Matrix::translation(10, 0));
    EXPECT_EQ(shot.getPixel32(15, 5), kRed);
}

// A snapshot of a masked sprite whose parent is collapsed: the mask sits where it lies
// relative to the sprite, which does not depend on the parent.
TEST(DegenerateDraw, maskUnderACollapsedParent) {
    auto stage = std::make_shared<Stage>(40, 10);
    auto parent = std::make_shared<Sprite>();
    // With a scale of 0 the parent's matrix has no inverse, so the mask's place cannot be found by
    // going up to the stage and back down to the sprite.
    parent->setScale(0);
    auto root = std::make_shared<Sprite>();
    auto content = square(0, 10, 0xFF0000);
    auto mask = square(0, 5, 0xFFFFFF);
    // The mask now covers 5..10 by 0..5 of the content's 0..10 square.
    mask->setX(5);
    root->addChild(content);
    root->addChild(mask);
    content->setMask(mask);
    parent->addChild(root);
    stage->addChild(parent);

    BitmapData shot(20, 10, false, kBlack);
    shot.draw(*root);
    // (7, 2) lies in both the content and the mask. (2, 2) lies in the content but left of the
    // mask, so it stays black; it would be red if the mask were ignored.
    EXPECT_EQ(shot.getPixel32(7, 2), kRed);
    EXPECT_EQ(shot.getPixel32(2, 2), kBlack);
}
