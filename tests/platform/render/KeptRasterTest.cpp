// Rasters of shapes and text kept between frames: whatever changes shows in the very next
// frame, as a renderer without kept rasters draws it, and the rasters stay within budget.

#include <gtest/gtest.h>

#include <functional>

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/RasterCache.h"
#include "platform/render/Renderer.h"
#include "platform/support/FakeTime.h"
#include "platform/support/PixelDifference.h"
#include "platform/text/TextField.h"

using namespace platform;
using test::maxDifference;

namespace {

// Clearing first means a second call on the same graphics replaces the blob instead of painting
// over it. The circle is centred on the local origin, so a shape's position is the blob's middle
// and turning it only shows through the translucent 12 by 6 bar.
void drawBlob(Graphics& g, std::uint32_t rgb) {
    g.clear();
    g.beginFill(rgb);
    g.drawCircle(0, 0, 9);
    g.beginFill(0x3366FF, 0.7);
    g.drawRoundRect(-6, -3, 12, 6, 3);
}

// A clip with a vector blob, a shape filled with a bitmap, and a text field.
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 120);
    std::shared_ptr<Sprite> clip = std::make_shared<Sprite>();
    std::shared_ptr<Shape> blob = std::make_shared<Shape>();
    // Held by the scene as well as by the fill, so that a case can repaint the pixels in place
    // without touching the shape's commands.
    std::shared_ptr<BitmapData> pattern = std::make_shared<BitmapData>(4, 4, true, 0xFFFF0000);
    std::shared_ptr<Shape> tiles = std::make_shared<Shape>();
    std::shared_ptr<TextField> text = DisplayObject::create<TextField>();
    BitmapData frame{200, 120, false, 0xFF000000};

    Scene() {
        // An opaque picture as large as the stage lies under everything, so the translucent parts
        // blend with a known colour.
        stage->addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(200, 120, false, 0xFF102030)));
        drawBlob(blob->graphics(), 0xFFAA33);
        clip->addChild(blob);
        // The position has a fraction, so the blob does not start on the pixel grid: a move by 40
        // and 7 leads to 70.25 and 37.5 and keeps the fractions, while a move by 0.4 leads to
        // 30.65 and changes one.
        clip->setPosition(30.25, 30.5);
        stage->addChild(clip);
        tiles->graphics().beginBitmapFill(pattern);
        tiles->graphics().drawRect(0, 0, 20, 20);
        tiles->setPosition(60, 10);
        stage->addChild(tiles);
        TextFormat f;
        f.size = 14;
        f.color = 0xFFFFFF;
        text->setDefaultTextFormat(f);
        text->setMultiline(true);
        text->setWidth(100);
        // Two lines of size 14 need more than 22 in height, which leaves the second line something
        // to scroll to when setScrollV(2) is called.
        text->setHeight(22);
        text->setText("First line\nSecond line");
        text->setPosition(90, 60);
        stage->addChild(text);
    }
    // The result refers to the scene's own frame, which the next call paints over. A picture that
    // must outlast another draw has to be cloned.
    const BitmapData& draw() {
        Renderer::renderFrame(*stage, frame);
        return frame;
    }
};

// Each change is made to a scene that already has kept rasters and to a new one. The two must then
// look alike, so a raster used beyond its time shows up as a difference.
TEST(KeptRaster, aChangeShowsInTheVeryNextFrame) {
    struct Case {
        const char* what;
        // Runs once on the warm scene and once on the fresh one, so it may depend only on the
        // scene it is given. Relative moves agree because both scenes start from the same
        // positions.
        std::function<void(Scene&)> change;
    } cases[] = {
        {"a shape's commands change", [](Scene& s) { drawBlob(s.blob->graphics(), 0x33FF66); }},
        {"a shape is cleared", [](Scene& s) { s.blob->graphics().clear(); }},
        {"a clip moves by whole pixels", [](Scene& s) { s.clip->setPosition(s.clip->x() + 40, s.clip->y() + 7); }},
        {"a clip moves by a fraction", [](Scene& s) { s.clip->setX(s.clip->x() + 0.4); }},
        {"a clip turns", [](Scene& s) { s.clip->setRotation(35); }},
        {"a clip grows", [](Scene& s) { s.clip->setScale(1.6); }},
        {"the pixels of a bitmap fill change",
         [](Scene& s) {
             // The BitmapData object and the drawing commands stay the same here and only the
             // pixels differ, so comparing commands or pointers would not reveal this change.
             s.pattern->fillRect({0, 0, 2, 4}, 0xFF00FF00);
         }},
        {"a text's content changes", [](Scene& s) { s.text->setText("Other words"); }},
        {"a text's colour changes", [](Scene& s) { s.text->setTextColor(0xFF3300); }},
        {"a text scrolls", [](Scene& s) { s.text->setScrollV(2); }},
        {"a text gets a background", [](Scene& s) { s.text->setBackground(true); }},
        {"a text moves", [](Scene& s) { s.text->setPosition(20, 80); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene warm;
        // One frame is not enough for a raster to be kept, so the scene is drawn repeatedly
        // without changes. The two assertions below make sure that the case really starts from
        // rasters.
        for (int i = 0; i < 3; ++i) warm.draw();
        ASSERT_GT(warm.blob->contentCache()->rasterCount(), 0) << "the blob is drawn from a raster";
        ASSERT_GT(warm.text->contentCache()->rasterCount(), 0) << "the text is drawn from a raster";
        // Without the clone, this would refer to the same frame as the picture drawn after the
        // change, and the check that the change shows would compare the wrong pictures.
        auto before = warm.draw().clone();
        c.change(warm);
        const BitmapData& after = warm.draw();
        // A scene made afresh draws everything the plain way in its first frame.
        Scene fresh;
        c.change(fresh);
        const BitmapData& expected = fresh.draw();
        // This guards the test itself: if a change made no visible difference, a stale raster
        // would pass the comparison below. The small limit there leaves room for rounding between
        // the two ways of drawing.
        EXPECT_GT(maxDifference(*before, expected), 32u) << "the change shows";
        EXPECT_LE(maxDifference(after, expected), 4u);
    }
}

// The caret changes with time and not with the field's content, so a raster of the text cannot
// stand in for a focused field. The test follows one field from kept, to focused, to kept again.
TEST(KeptRaster, theFieldWithTheKeyboardIsDrawnLiveForItsCaret) {
    test::FakeTime time;
    Scene s;
    s.text->setType(TextFieldType::Input);
    for (int i = 0; i < 3; ++i) s.draw();
    ASSERT_GT(s.text->contentCache()->rasterCount(), 0);
    // The picture without a caret, taken while the field has a raster. It is the reference for the
    // blink's dark phase and for the frame after the focus has gone.
    auto still = s.draw().clone();
    s.stage->setTextFocus(s.text.get());
    time.advance(100);
    auto on = s.draw().clone();
    // The clock now stands 630 after the focus was set, against 100 for the picture with the
    // caret. A further 530 leads to 1160, where the caret must show again.
    time.advance(530);
    auto off = s.draw().clone();
    EXPECT_GT(maxDifference(*on, *still), 32u) << "the caret shows";
    EXPECT_LE(maxDifference(*off, *still), 4u) << "and blinks";
    time.advance(530);
    EXPECT_LE(maxDifference(s.draw(), *on), 4u);
    s.stage->setTextFocus(nullptr);
    EXPECT_LE(maxDifference(s.draw(), *still), 4u) << "no caret once the keyboard has gone";
}

// A glowing or half transparent clip of a blob, a bitmap and a hidden shape, and a node
// outside it.
struct LayerScene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(160, 100);
    std::shared_ptr<Sprite> glow = std::make_shared<Sprite>();
    std::shared_ptr<Shape> blob = std::make_shared<Shape>();
    // The icon in the clip shows this same object, so filling part of it changes the picture
    // without any call on the display nodes.
    std::shared_ptr<BitmapData> pixels = std::make_shared<BitmapData>(8, 8, true, 0xFF00FFFF);
    std::shared_ptr<Shape> hidden = std::make_shared<Shape>();
    std::shared_ptr<Shape> outside = std::make_shared<Shape>();
    BitmapData frame{160, 100, false, 0xFF000000};

    explicit LayerScene(bool glowing) {
        stage->addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(160, 100, false, 0xFF102030)));
        drawBlob(blob->graphics(), 0xFFAA33);
        glow->addChild(blob);
        auto icon = std::make_shared<Bitmap>(pixels);
        icon->setPosition(12, -4);
        glow->addChild(icon);
        drawBlob(hidden->graphics(), 0xFF0000);
        hidden->setPosition(-14, 6);
        // The node is in the subtree from the start but adds nothing to the picture. Showing it
        // later changes the layer without adding a child or altering a drawing.
        hidden->setVisible(false);
        glow->addChild(hidden);
        glow->setPosition(50, 40);
        // Either the filter or the opacity is set, not both. Each is enough for the clip to be
        // drawn through a layer, which the tests check with rasterCount() for both kinds of scene.
        if (glowing) glow->setFilters({GlowFilter{0xFFFFCD, 0.8, 8, 8, 2, 2}});
        else glow->setAlpha(0.5);
        stage->addChild(glow);
        // This node starts outside the clip so that cases can tie it to the layer later, either by
        // using the blob as its mask or by adding it to the clip.
        drawBlob(outside->graphics(), 0x00FF00);
        outside->setPosition(120, 50);
        stage->addChild(outside);
    }
    const BitmapData& draw() {
        Renderer::renderFrame(*stage, frame);
        return frame;
    }
};

// Follows the same warm and fresh comparison as for single shapes, but for the layer of a whole
// clip. The changes reach it from below, through its children and their pixels, and from the
// clip's own place, filters, colours and opacity.
TEST(KeptRaster, aLayerIsKeptUntilItsSubtreeOrPlaceChanges) {
    struct Case {
        const char* what;
        std::function<void(LayerScene&)> change;
    } cases[] = {
        {"a shape inside changes", [](LayerScene& s) { drawBlob(s.blob->graphics(), 0x3366FF); }},
        {"a child inside moves", [](LayerScene& s) { s.blob->setX(-10); }},
        {"the pixels of a bitmap inside change",
         [](LayerScene& s) {
             s.pixels->fillRect({0, 0, 8, 4}, 0xFFFF00FF);
         }},
        {"a hidden child shows", [](LayerScene& s) { s.hidden->setVisible(true); }},
        {"a child becomes another node's mask", [](LayerScene& s) { s.outside->setMask(s.blob); }},
        {"a child is added", [](LayerScene& s) { s.glow->addChild(s.outside); }},
        {"a child is taken away", [](LayerScene& s) { s.glow->removeChild(s.blob.get()); }},
        {"the clip moves", [](LayerScene& s) { s.glow->setPosition(70, 45); }},
        {"the clip turns", [](LayerScene& s) { s.glow->setRotation(20); }},
        {"its filter changes",
         [](LayerScene& s) {
             s.glow->setFilters({GlowFilter{0xFF0000, 1, 4, 4, 3, 1}});
         }},
        {"its colours change",
         [](LayerScene& s) {
             s.glow->setColorTransform({1, 0.5, 0.5, 1, 40, 0, 0, 0});
         }},
        {"its opacity changes", [](LayerScene& s) { s.glow->setAlpha(0.4); }},
    };
    for (bool glowing : {true, false})
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(glowing ? "glowing" : "half transparent");
            LayerScene warm(glowing);
            for (int i = 0; i < 3; ++i) warm.draw();
            // Three equal frames leave exactly one layer. Without this check a renderer that kept
            // no layers would pass every case.
            ASSERT_EQ(warm.glow->layerCache().rasterCount(), 1) << "the layer is kept";
            auto before = warm.draw().clone();
            c.change(warm);
            const BitmapData& after = warm.draw();
            LayerScene fresh(glowing);
            c.change(fresh);
            // A fresh scene draws its layer afresh: compare it with one whose layer was never kept.
            const BitmapData& expected = fresh.draw();
            // The limit is lower than for single shapes because some changes are slight. Going
            // from opacity 0.5 to 0.4 alters the blob's red, 255 over the backdrop's 16, by about
            // 239 * 0.1 = 24.
            EXPECT_GT(maxDifference(*before, expected), 16u) << "the change shows";
            EXPECT_LE(maxDifference(after, expected), 4u);
        }
}

// A masked clip of a blob and a bitmap, its mask a round drawing with a bitmap in a holder
// of its own, the clip perhaps displaced by a map.
struct MaskScene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(160, 100);
    std::shared_ptr<Sprite> clip = std::make_shared<Sprite>();
    std::shared_ptr<Shape> blob = std::make_shared<Shape>();
    std::shared_ptr<BitmapData> pixels = std::make_shared<BitmapData>(16, 16, true, 0xFF00FFFF);
    // The mask hangs in a holder outside the clip, so it can move on the stage while neither the
    // clip's subtree nor the mask's own position changes.
    std::shared_ptr<Sprite> holder = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> mask = std::make_shared<Sprite>();
    std::shared_ptr<BitmapData> maskPixels = std::make_shared<BitmapData>(10, 30, true, 0xFFFFFFFF);
    // Mid grey throughout at first. setMap() recolours only the left 20 of the 40 columns, so the
    // two halves of the map hold different values.
    std::shared_ptr<BitmapData> map = std::make_shared<BitmapData>(40, 40, false, 0xFF808080);
    BitmapData frame{160, 100, false, 0xFF000000};

    explicit MaskScene(bool displaced) {
        stage->addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(160, 100, false, 0xFF102030)));
        drawBlob(blob->graphics(), 0xFFAA33);
        clip->addChild(blob);
        auto icon = std::make_shared<Bitmap>(pixels);
        icon->setPosition(4, -8);
        clip->addChild(icon);
        clip->setPosition(50, 40);
        stage->addChild(clip);
        mask->graphics().beginFill(0xFFFFFF);
        mask->graphics().drawCircle(0, 0, 10);
        auto bar = std::make_shared<Bitmap>(maskPixels);
        bar->setPosition(8, -15);
        mask->addChild(bar);
        holder->addChild(mask);
        holder->setPosition(52, 40);
        stage->addChild(holder);
        // The mask is a drawing plus a child bitmap, so what it lets through depends on a subtree
        // of its own, and a change to either part must reach the clip's layer.
        clip->setMask(mask);
        if (displaced) setMap(0xFFFF8040);
    }
    // Repaints the map and also sets a new filter that uses it. In a scene built without
    // displacement, calling this therefore adds the filter as well. X is taken from the map's red
    // and Y from its blue: 0xFFFF8040 gives FF and 40, 0xFF2080E0 gives 20 and E0.
    void setMap(std::uint32_t colour) {
        map->fillRect({0, 0, 20, 40}, colour);
        DisplacementMapFilter d;
        d.mapBitmap = map, d.componentX = DisplacementMapFilter::Channel::Red;
        d.componentY = DisplacementMapFilter::Channel::Blue, d.scaleX = d.scaleY = 12;
        clip->setFilters({d});
    }
    const BitmapData& draw() {
        Renderer::renderFrame(*stage, frame);
        return frame;
    }
};

TEST(KeptRaster, aMaskedLayerIsKeptUntilItsSubtreeItsMaskOrItsFiltersChange) {
    struct Case {
        const char* what;
        std::function<void(MaskScene&)> change;
    } cases[] = {
        {"a shape inside changes", [](MaskScene& s) { drawBlob(s.blob->graphics(), 0x3366FF); }},
        {"a child inside moves", [](MaskScene& s) { s.blob->setX(6); }},
        {"the pixels of a bitmap inside change",
         [](MaskScene& s) {
             s.pixels->fillRect({0, 0, 16, 8}, 0xFFFF00FF);
         }},
        {"the clip moves", [](MaskScene& s) { s.clip->setX(56); }},
        {"the mask moves", [](MaskScene& s) { s.mask->setPosition(-6, 3); }},
        {"the mask's holder moves", [](MaskScene& s) { s.holder->setPosition(44, 44); }},
        {"the mask is drawn anew",
         [](MaskScene& s) {
             s.mask->graphics().clear();
             // The fill is begun again because the commands were cleared. The circle shrinks from
             // radius 10 to 4, while the bar beside it stays in the mask.
             s.mask->graphics().beginFill(0xFFFFFF);
             s.mask->graphics().drawCircle(0, 0, 4);
         }},
        {"a bitmap in the mask changes",
         [](MaskScene& s) {
             // Makes the top 20 of the bar's 30 rows transparent, so only its lowest 10 rows still
             // let the clip show.
             s.maskPixels->fillRect({0, 0, 10, 20}, 0);
         }},
        {"the mask fades", [](MaskScene& s) { s.mask->setAlpha(0.4); }},
        {"a blur is added",
         [](MaskScene& s) {
             // The list given here holds the blur alone, also in the scene that began with a
             // displacement filter.
             s.clip->setFilters({BlurFilter{8, 8, 1}});
         }},
        {"the displacement map is redrawn", [](MaskScene& s) { s.setMap(0xFF2080E0); }},
    };
    for (bool displaced : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(displaced ? "displaced" : "plain");
            MaskScene warm(displaced);
            for (int i = 0; i < 3; ++i) warm.draw();
            ASSERT_EQ(warm.clip->layerCache().rasterCount(), 1) << "the masked layer is kept";
            auto before = warm.draw().clone();
            c.change(warm);
            const BitmapData& after = warm.draw();
            MaskScene fresh(displaced);
            c.change(fresh);
            const BitmapData& expected = fresh.draw();
            EXPECT_GT(maxDifference(*before, expected), 16u) << "the change shows";
            // The change must also hold once the new layer is reused. These draws paint over the
            // frame that the earlier result refers to, so they have to come after its comparison.
            EXPECT_LE(maxDifference(after, expected), 4u);
            // Drawn again, now from the layer kept for the change.
            for (int i = 0; i < 2; ++i) warm.draw();
            EXPECT_LE(maxDifference(warm.draw(), expected), 4u) << "kept after the change";
        }
}

// Some changes should not cost a new layer: whole pixel moves, opacity, and poses seen before.
// Each frame is compared with a fresh scene, and after a settling time the number of layers made
// must stand still.
TEST(KeptRaster, aLayerOutlivesMovesByWholePixelsAndChangesOfOpacityAndComesBackWithItsPoses) {
    struct Case {
        const char* what;
        std::function<void(LayerScene&, int frame)> eachFrame;
        int layers;  // kept once settled, serving every frame; 0: the frames must only look right
    } cases[] = {
        {"moving by whole pixels", [](LayerScene& s, int i) { s.glow->setPosition(40 + i % 9, 30 + i % 5); }, 1},
        {"fading", [](LayerScene& s, int i) { s.glow->setAlpha(0.3 + 0.05 * (i % 10)); }, 1},
        {"a child inside looping over three poses", [](LayerScene& s, int i) { s.blob->setX(i % 3 * 4); }, 3},
        {"a child inside looping while the clip fades",
         [](LayerScene& s, int i) {
             // The rotation has two values and the opacity seven, which together give 14
             // combinations. Two layers are expected because opacity is not part of what a layer
             // holds.
             s.blob->setRotation(i % 2 * 30);
             s.glow->setAlpha(0.5 + 0.05 * (i % 7));
         },
         2},
        {"moving by fractions", [](LayerScene& s, int i) { s.glow->setX(40 + i * 0.3); }, 0},
        // Cut by the edge: what shows of it changes with its place.
        {"moving along the edge", [](LayerScene& s, int i) { s.glow->setPosition(-2 - i % 5, 40); }, 0},
    };
    for (bool glowing : {true, false})
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(glowing ? "glowing" : "half transparent");
            LayerScene warm(glowing);
            std::uint64_t made = 0;  // by the warm scene once settled
            for (int i = 0; i < 24; ++i) {
                c.eachFrame(warm, i);
                // The count covers all rasters in the program, so it is read directly before and
                // after the warm draw. The fresh scene is built and drawn only afterwards and
                // cannot add to the difference.
                const std::uint64_t before = RasterCache::keptCount();
                const BitmapData& got = warm.draw();
                // The first 12 frames are for settling: a loop of three poses has run four times
                // by then. Only frames 12 to 23 count towards what was made.
                if (i >= 12) made += RasterCache::keptCount() - before;
                LayerScene fresh(glowing);
                c.eachFrame(fresh, i);
                // The fresh scene jumps straight to frame i, which works because each step sets
                // its values from i and not from the frame before.
                ASSERT_LE(maxDifference(got, fresh.draw()), 4u) << "frame " << i;
            }
            if (c.layers > 0) {
                EXPECT_EQ(made, 0u);
                EXPECT_EQ(warm.glow->layerCache().rasterCount(), c.layers);
            }
        }
}

TEST(KeptRaster, shapesThatDrawAlikeShareTheirRasters) {
    struct Pair {
        std::shared_ptr<Stage> stage = std::make_shared<Stage>(120, 60);
        std::shared_ptr<Shape> a = std::make_shared<Shape>(), b = std::make_shared<Shape>(),
                               other = std::make_shared<Shape>();
        BitmapData frame{120, 60, false, 0xFF000000};
        Pair() {
            drawBlob(a->graphics(), 0xFFAA33);
            drawBlob(b->graphics(), 0xFFAA33);
            // Differs from the other two by one step of blue. It looks almost the same, yet its
            // commands are not equal, so it must get a raster of its own.
            drawBlob(other->graphics(), 0xFFAA34);
            a->setPosition(20, 30), b->setPosition(60, 30), other->setPosition(100, 30);
            for (const auto& s : {a, b, other}) stage->addChild(s);
        }
        const BitmapData& draw() {
            Renderer::renderFrame(*stage, frame);
            return frame;
        }
    } warm;
    // The counter runs on across tests, so only its growth from here says anything about this
    // scene.
    const std::uint64_t before = RasterCache::keptCount();
    warm.draw();
    warm.draw();
    EXPECT_EQ(RasterCache::keptCount() - before, 2u) << "one raster for the two alike, one for the other";
    EXPECT_EQ(warm.a->contentCache(), warm.b->contentCache());
    EXPECT_NE(warm.a->contentCache(), warm.other->contentCache());

    // A change to one drawing leaves the other's picture as it was.
    drawBlob(warm.b->graphics(), 0x33FF66);
    // The caches part as soon as the drawing changes, before another frame is rendered. Otherwise
    // one shape could show the other's picture.
    EXPECT_NE(warm.a->contentCache(), warm.b->contentCache());
    for (int i = 0; i < 3; ++i) warm.draw();
    Pair fresh;
    drawBlob(fresh.b->graphics(), 0x33FF66);
    EXPECT_LE(maxDifference(warm.draw(), fresh.draw()), 4u);
    EXPECT_EQ(warm.a->contentCache()->rasterCount(), 1);

    // Drawings that fill with bitmaps keep their own: a bitmap's pixels are not in the commands.
    auto pattern = std::make_shared<BitmapData>(4, 4, true, 0xFFFF0000);
    // Both shapes get equal commands and even the same pattern object, and still must not share a
    // cache.
    for (const auto& s : {warm.a, warm.b}) {
        s->graphics().clear();
        s->graphics().beginBitmapFill(pattern);
        s->graphics().drawRect(0, 0, 10, 10);
    }
    EXPECT_NE(warm.a->contentCache(), warm.b->contentCache());
}

// Checks both sides of the budget: it is not exceeded in any of the frames, and it is put to use
// by a stable set of shapes instead of being emptied and refilled.
TEST(KeptRaster, manyShapesStayWithinTheBudgetAndKeepWhatFits) {
    // Each blob's raster is about 40 kB: together far more than the budget.
    auto stage = std::make_shared<Stage>(1280, 800);
    std::vector<std::shared_ptr<Shape>> shapes;
    for (int i = 0; i < 3000; ++i) {
        auto s = std::make_shared<Shape>();
        // Adding i gives each ellipse its own colour. With equal commands the shapes would share
        // one raster and the budget would never come under pressure.
        s->graphics().beginFill(0x808080 + i);
        s->graphics().drawEllipse(0, 0, 96, 96);
        // Columns run from 0 to 1170 and rows from 0 to 740, so all 3000 shapes lie at least
        // partly on the 1280 by 800 stage and have to be drawn.
        s->setPosition(i % 40 * 30, i / 40 * 10);
        stage->addChild(s);
        shapes.push_back(s);
    }
    BitmapData frame(1280, 800, false, 0xFF000000);
    for (int i = 0; i < 4; ++i) {
        Renderer::renderFrame(*stage, frame);
        EXPECT_LE(RasterCache::totalBytes(), RasterCache::kBudgetBytes);
    }
    int kept = 0;
    for (const auto& s : shapes) kept += s->contentCache()->rasterCount() > 0;
    // The lower bound shows that the budget is used, and the upper one that not everything fitted,
    // without which the test would prove nothing about limits.
    EXPECT_GT(kept, 500);
    EXPECT_LT(kept, 3000);
    // What was kept stays kept: no raster is made and dropped again frame after frame.
    std::vector<int> before;
    for (const auto& s : shapes) before.push_back(s->contentCache()->rasterCount());
    Renderer::renderFrame(*stage, frame);
    // Counts are compared shape by shape, since an equal total could hide one raster being dropped
    // for another.
    for (size_t i = 0; i < shapes.size(); ++i) ASSERT_EQ(shapes[i]->contentCache()->rasterCount(), before[i]) << i;
}

TEST(KeptRaster, onlyDrawingsThatComeBackAreKept) {
    struct Case {
        const char* what;
        std::function<void(Shape&, int frame)> eachFrame;
        // Bounds for the rasters held after the last frame. They are equal where the number of
        // poses that come back is known exactly.
        int fewest, most;
    } cases[] = {
        {"a still shape", [](Shape&, int) {}, 1, 1},
        {"a shape redrawn every frame", [](Shape& s, int i) { drawBlob(s.graphics(), 0x100000u * (i % 8)); }, 0, 0},
        {"a shape that keeps turning", [](Shape& s, int i) { s.setRotation(i * 7); }, 0, 0},
        {"a shape that turns among three poses", [](Shape& s, int i) { s.setRotation(i % 3 * 10); }, 3, 3},
        {"a shape that turns among fifty poses", [](Shape& s, int i) { s.setRotation(i % 50 * 7); }, 50, 50},
        {"a shape that moves by whole pixels", [](Shape& s, int i) { s.setPosition(20 + i % 40, 30 + i % 7); }, 1, 1},
        {"a shape that moves by quarter pixels", [](Shape& s, int i) { s.setX(20 + i % 160 * 0.25); }, 4, 4},
        // Its phases fall between the kept ones: each is rounded to one of them.
        {"a shape that moves by odd fractions", [](Shape& s, int i) { s.setX(20 + i * 0.37); }, 8, 64},
        {"a shape larger than a raster may be",
         [](Shape& s, int i) {
             // Added once, on top of the blob, so the drawing stays the same from then on. It is
             // its size and not a lack of repetition that keeps it from getting a raster.
             if (i == 0) s.graphics().drawRect(0, 0, 900, 900);
         },
         0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto stage = std::make_shared<Stage>(100, 100);
        auto shape = std::make_shared<Shape>();
        drawBlob(shape->graphics(), 0xFFAA33);
        shape->setPosition(50, 50);
        stage->addChild(shape);
        BitmapData frame(100, 100, false, 0xFF000000);
        // Long enough for fifty poses to come round three times. Turning by 7 degrees a frame
        // would need 360 frames to repeat an angle, so that shape has no pose that returns.
        // Quarter pixel steps have just four fractions: 0, 0.25, 0.5 and 0.75.
        for (int i = 0; i < 160; ++i) {
            c.eachFrame(*shape, i);
            Renderer::renderFrame(*stage, frame);
        }
        EXPECT_GE(shape->contentCache()->rasterCount(), c.fewest);
        EXPECT_LE(shape->contentCache()->rasterCount(), c.most);
    }
}

// Every part of a drawing lies within its raster: strokes, hairlines, sharp joins and
// curves, at poses that shrink, stretch and turn them.
TEST(KeptRaster, rastersHoldTheWholeDrawing) {
    struct Case {
        const char* what;
        std::function<void(Graphics&)> draw;
    } cases[] = {
        {"a hairline box",
         [](Graphics& g) {
             g.lineStyle(0, 0xFFFFFF);
             g.drawRect(-20, -10, 40, 20);
         }},
        {"a thick sharp zigzag",
         [](Graphics& g) {
             g.lineStyle(6, 0xFFFF00);
             g.moveTo(-20, 10);
             g.lineTo(-10, -12);
             g.lineTo(0, 10);
             g.lineTo(10, -12);
         }},
        {"a filled curve with an outline",
         [](Graphics& g) {
             g.lineStyle(2, 0x00FFFF);
             g.beginFill(0xFF00FF, 0.6);
             g.moveTo(-20, 0);
             // The control point lies at y -30, but the curve itself only reaches half as far, to
             // y -15 at its middle. The outline adds its own width beyond that.
             g.curveTo(0, -30, 20, 0);
             g.curveTo(0, 30, -20, 0);
         }},
    };
    const Matrix poses[] = {Matrix::compose(50.3, 40.7, 0.3, 0.3, 0), Matrix::compose(50, 40, 1.7, 0.6, 25),
                            Matrix::compose(49.5, 40.25, 1, 1, -70)};
    for (const auto& c : cases) {
        for (const auto& pose : poses) {
            SCOPED_TRACE(c.what);
            // Builds its own stage and shape on each call, so nothing carries over between the two
            // calls below, whose order C++ leaves open.
            auto draw = [&](int frames) {
                auto stage = std::make_shared<Stage>(100, 80);
                auto shape = std::make_shared<Shape>();
                c.draw(shape->graphics());
                shape->setMatrix(pose);
                stage->addChild(shape);
                auto frame = std::make_shared<BitmapData>(100, 80, false, 0xFF000000);
                for (int i = 0; i < frames; ++i) Renderer::renderFrame(*stage, *frame);
                // After one frame no raster exists and after three there is one. This confirms
                // that the two pictures compared below really come from different ways of drawing.
                EXPECT_EQ(shape->contentCache()->rasterCount(), frames > 2 ? 1 : 0);
                return frame;
            };
            // A raster cut too small would lose the edge of a stroke or a tip, and the third frame
            // would then differ from the first, plainly drawn one.
            EXPECT_LE(maxDifference(*draw(3), *draw(1)), 4u);
        }
    }
}

// Hit tests may be repeated many times at one pose, here ten times in all, more than the frames
// that suffice for a raster elsewhere. They must not count as drawing the shape again.
TEST(KeptRaster, pixelHitTestsKeepNothing) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto shape = std::make_shared<Shape>();
    drawBlob(shape->graphics(), 0xFFAA33);
    shape->setPosition(50, 50);
    stage->addChild(shape);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(shape->hitTestPixel(50, 50));
        // This point is 20 from the blob's middle, well beyond its radius of 9, so misses are
        // covered as well as hits.
        EXPECT_FALSE(shape->hitTestPixel(70, 50));
    }
    EXPECT_EQ(shape->contentCache()->rasterCount(), 0);
}

}  // namespace
