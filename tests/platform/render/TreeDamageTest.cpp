/*
 * Changes a small scene, draws it again and compares pixels, to check that the areas `TreeDamage`
 * reports hold every pixel that differs while staying small and apart. `Scene` keeps the stage,
 * the frame and the damage record together, and its `draw` renders before it notes the tree, so
 * the areas speak of the frame just drawn. The scene is drawn several times before a test touches
 * it, since a raster made during a draw makes the frame whole. Other tests force a whole frame on
 * purpose, or move many nodes at once to bound the number of areas.
 */
#include "platform/render/TreeDamage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

using namespace platform;

namespace {

// The pixel loops read a pixel at `y * W + x`: (3, 2) is at 2 * 240 + 3 = 483.
constexpr int W = 240, H = 160;

std::shared_ptr<Shape> box(std::uint32_t colour, double w, double h) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(colour);
    s->graphics().drawRect(0, 0, w, h);
    return s;
}

// A floor, two boxes in a group, a glowing box, a blurred group, a masked picture and a
// picture displaced by a map; drawn and noted until nothing new is kept.
struct Scene {
    // The members below have initialisers, which run before this body, so the stage and the nodes
    // already exist here.
    Scene() {
        stage->addChild(box(0x404040, W, H));
        group->addChild(a), group->addChild(b);
        // `a` spans x 10 to 30 and `b` 30 to 50: they meet at x = 30 without sharing a pixel, so
        // only areas with a margin around each box run into one another.
        a->setPosition(10, 10), b->setPosition(30, 20);
        stage->addChild(group);
        glow->setPosition(120, 10);
        GlowFilter g;
        g.blurX = g.blurY = 8, g.strength = 3;
        glow->setFilters({g});
        stage->addChild(glow);
        blurred->addChild(inBlur);
        inBlur->setPosition(4, 4);
        blurred->setPosition(180, 10);
        blurred->setFilters({BlurFilter{6, 6, 1}});
        stage->addChild(blurred);
        auto art = std::make_shared<BitmapData>(60, 40, false, 0xFF00C0C0);
        art->fillRect({0, 0, 30, 20}, 0xFFC000C0);
        picture->addChild(std::make_shared<Bitmap>(art));
        picture->setPosition(10, 90);
        mask->setPosition(20, 95);
        // The mask is a child of the stage in its own right, so a test can move it without
        // touching the picture it cuts.
        stage->addChild(mask);
        picture->setMask(mask);
        stage->addChild(picture);
        auto stripes = std::make_shared<BitmapData>(60, 40, false, 0xFF000000);
        for (int x = 0; x < 60; x += 4) stripes->fillRect({double(x), 0, 2, 40}, 0xFFFFFF00);
        displaced->addChild(std::make_shared<Bitmap>(stripes));
        displaced->setPosition(120, 90);
        // The filter reads the red channel: 0xFF in this upper left quarter and 0x80 in the rest,
        // so the two parts displace the stripes differently.
        map->fillRect({0, 0, 30, 20}, 0xFFFF80FF);
        DisplacementMapFilter d;
        d.mapBitmap = map, d.componentX = d.componentY = DisplacementMapFilter::Channel::Red;
        d.scaleX = d.scaleY = 8, d.mode = DisplacementMapFilter::Mode::Wrap;
        displaced->setFilters({d});
        stage->addChild(displaced);
        for (int i = 0; i < 4; ++i) draw();
    }
    // Size, background 0 and the false flag stay the same on each call, because a new size or
    // background, or a true flag, makes the frame whole.
    void draw() {
        Renderer::renderFrame(*stage, frame);
        damage.note(*stage, stage->matrix(), W, H, 0, false);
    }
    bool within(int x, int y) const {
        for (const PixelRect& r : damage.areas())
            if (r.contains(x, y)) return true;
        return false;
    }
    // The plain sum is the number of covered pixels only because areas do not overlap, which the
    // first test checks as well.
    long long area() const {
        long long n = 0;
        for (const PixelRect& r : damage.areas()) n += static_cast<long long>(r.width) * r.height;
        return n;
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(W, H);
    std::shared_ptr<Sprite> group = std::make_shared<Sprite>();
    std::shared_ptr<Shape> a = box(0xFF0000, 20, 20), b = box(0x00FF00, 20, 20);
    std::shared_ptr<Shape> glow = box(0xFFFFFF, 20, 20);
    std::shared_ptr<Sprite> blurred = std::make_shared<Sprite>();
    std::shared_ptr<Shape> inBlur = box(0x0000FF, 12, 12);
    std::shared_ptr<Sprite> picture = std::make_shared<Sprite>();
    std::shared_ptr<Shape> mask = box(0xFFFFFF, 20, 20);
    std::shared_ptr<Sprite> displaced = std::make_shared<Sprite>();
    std::shared_ptr<BitmapData> map = std::make_shared<BitmapData>(60, 40, false, 0xFF808080);
    BitmapData frame{W, H, false, 0xFF000000};
    TreeDamage damage;
};

// Each limit is the changed node's size plus a margin: a 20 by 20 box is allowed 24 by 24, so a
// move may cost 2 * 576 = 1152 of the 38400 pixels. Filtered nodes get more, as their effect
// reaches past the box: 46 by 46 for the glow, 13 pixels on each side.
TEST(TreeDamageTest, everyPixelThatChangesLiesInTheAreasAndAStillTreeHasNone) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        long long most;  // pixels the areas may cover at most
    } cases[] = {
        {"nothing", [](Scene&) {}, 0},
        {"a box moved: its old and new place", [](Scene& s) { s.a->setX(60); }, 2 * 24 * 24},
        {"a box redrawn in another colour",
         [](Scene& s) {
             // The same rectangle is drawn again, so place and bounds stay equal and only the
             // drawing's content tells of the change.
             s.b->graphics().clear();
             s.b->graphics().beginFill(0xFFFF00);
             s.b->graphics().drawRect(0, 0, 20, 20);
         },
         24 * 24},
        // The two boxes overlap: their areas join into one around both.
        {"a group faded: every box in it", [](Scene& s) { s.group->setAlpha(0.5); }, 44 * 34},
        {"the boxes change order", [](Scene& s) { s.group->swapChildren(s.a.get(), s.b.get()); }, 44 * 34},
        {"a box hidden", [](Scene& s) { s.b->setVisible(false); }, 24 * 24},
        {"a box removed", [](Scene& s) { s.group->removeChild(s.a.get()); }, 44 * 34},
        {"a box added", [](Scene& s) { s.stage->addChild(box(0xFF8000, 10, 10))->setPosition(70, 60); }, 14 * 14},
        {"a glowing box moved: its glow's reach too", [](Scene& s) { s.glow->setY(14); }, 2 * 46 * 46},
        {"a glow made stronger",
         [](Scene& s) {
             GlowFilter g;
             g.blurX = g.blurY = 8, g.strength = 6;
             s.glow->setFilters({g});
         },
         46 * 46},
        {"a box moved within a blur: the blurred group", [](Scene& s) { s.inBlur->setX(10); }, 2 * 40 * 40},
        {"the blur made wider",
         [](Scene& s) {
             s.blurred->setFilters({BlurFilter{12, 12, 1}});
         },
         2 * 44 * 44},
        {"the mask moved", [](Scene& s) { s.mask->setX(40); }, 70 * 50},
        {"the masked picture's pixels changed",
         [](Scene& s) {
             // No node is set here: the pixels change behind the `Bitmap`, and the damage has to
             // notice it through the bitmap data.
             auto& bitmap = static_cast<Bitmap&>(*s.picture->getChildAt(0));
             bitmap.bitmapData()->fillRect({10, 5, 10, 10}, 0xFFFFFFFF);
         },
         70 * 50},
        {"the displacement map redrawn",
         [](Scene& s) {
             // The map is not on the stage; only the filter of `displaced` refers to it. Red falls
             // from 0x80 to 0 in the lower right quarter, so the drawn stripes shift although
             // their own bitmap is unchanged.
             s.map->fillRect({30, 20, 30, 20}, 0xFF00FFFF);
         },
         76 * 56},
        {"a box moved into another group",
         [](Scene& s) {
             // The box leaves a plain group for a blurred one, so the limit adds two plain places
             // and two blurred ones: 1152 + 7200 = 8352.
             s.blurred->addChild(s.a);
             s.a->setPosition(20, 0);
         },
         2 * 24 * 24 + 2 * 60 * 60},
    };
    for (const auto& c : cases) {
        Scene s;
        // A copy is needed because `draw` writes into the same frame.
        const std::vector<std::uint32_t> before(s.frame.data(), s.frame.data() + W * H);
        c.change(s);
        s.draw();
        // A whole frame would hold any changed pixel and make the next check prove nothing.
        ASSERT_FALSE(s.damage.whole()) << c.what;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (before[size_t(y * W + x)] != s.frame.data()[y * W + x]) {
                    ASSERT_TRUE(s.within(x, y)) << c.what << ": pixel " << x << "," << y;
                }
        EXPECT_LE(s.area(), c.most) << c.what;
        // Swapping the two boxes alters no pixel, as they share none, so the loop above cannot
        // tell whether it was noted; this check can.
        if (c.most > 0) {
            EXPECT_GT(s.area(), 0) << c.what;
        }
        // Areas never overlap: each is sent once.
        const auto& areas = s.damage.areas();
        for (size_t i = 0; i < areas.size(); ++i)
            for (size_t j = i + 1; j < areas.size(); ++j) {
                const PixelRect &p = areas[i], &q = areas[j];
                // Strict comparisons let areas touch: one ending at x = 10 and one starting there
                // give 10 < 10, which is no overlap.
                EXPECT_FALSE(p.x < q.x + q.width && q.x < p.x + p.width && p.y < q.y + q.height && q.y < p.y + p.height)
                    << c.what;
            }
    }
}

TEST(TreeDamageTest, aFrameIsWholeWhenItsPixelsMayDifferWhereNoNodeChanged) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> note;
    } cases[] = {
        {"after forgetting", [](Scene& s) { s.damage.forget(), s.draw(); }},
        {"another background",
         [](Scene& s) {
             Renderer::renderFrame(*s.stage, s.frame, 0x101010);
             s.damage.note(*s.stage, s.stage->matrix(), W, H, 0x101010, false);
         }},
        {"another size", [](Scene& s) { s.damage.note(*s.stage, s.stage->matrix(), W, H + 1, 0, false); }},
        {"the caller says so", [](Scene& s) { s.damage.note(*s.stage, s.stage->matrix(), W, H, 0, true); }},
        // Drawn a second time at a new place, the box is painted from a raster made now.
        {"a raster made", [](Scene& s) { s.a->setRotation(30), s.draw(), s.draw(); }},
    };
    for (const auto& c : cases) {
        Scene s;
        // The extra still draw must give no areas, so a whole frame afterwards comes from the case
        // itself.
        s.draw();
        ASSERT_FALSE(s.damage.whole()) << c.what;
        ASSERT_TRUE(s.damage.areas().empty()) << c.what;
        c.note(s);
        EXPECT_TRUE(s.damage.whole()) << c.what;
        EXPECT_EQ(s.damage.areas().size(), 1u) << c.what;
    }
}

TEST(TreeDamageTest, manyChangesMakeFewAreas) {
    Scene s;
    std::vector<std::shared_ptr<Shape>> dots;
    for (int i = 0; i < 40; ++i)
        dots.push_back(std::static_pointer_cast<Shape>(s.stage->addChild(box(0xFF00FF, 2, 2))));
    // Eight columns and five rows; the last dot lands at x = 5 + 7 * 29 = 208, y = 5 + 4 * 30 =
    // 125, so all are inside the frame and far apart.
    for (int i = 0; i < 40; ++i) dots[size_t(i)]->setPosition(5 + (i % 8) * 29, 5 + (i / 8) * 30);
    for (int i = 0; i < 4; ++i) s.draw();
    const std::vector<std::uint32_t> before(s.frame.data(), s.frame.data() + W * H);
    // Forty separate places change at once; however they are joined, the areas must still hold
    // each changed pixel.
    for (auto& d : dots) d->setY(d->y() + 1);
    s.draw();
    EXPECT_LE(s.damage.areas().size(), size_t(TreeDamage::kMaxAreas));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (before[size_t(y * W + x)] != s.frame.data()[y * W + x]) {
                ASSERT_TRUE(s.within(x, y)) << x << "," << y;
            }
}

}  // namespace
