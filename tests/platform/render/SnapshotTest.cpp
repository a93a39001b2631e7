// Snapshots of display subtrees into bitmaps, and whole frames.

#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "platform/render/Snapshot.h"

using namespace platform;

namespace {
// The offset is part of the drawing, not the position of the shape, so a later setPosition or
// setScale applies on top of it.
std::shared_ptr<Shape> square(double x, double y, double size, std::uint32_t rgb, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(rgb, alpha);
    s->graphics().drawRect(x, y, size, size);
    return s;
}

unsigned alphaAt(const BitmapData& b, int x, int y) { return b.getPixel32(x, y) >> 24; }
unsigned red(std::uint32_t argb) { return (argb >> 16) & 0xFF; }
}  // namespace

TEST(Snapshot, clipOnOpaqueBlackKeepsAlpha) {
    auto root = std::make_shared<Sprite>();
    root->addChild(square(0, 0, 20, 0xFF0000, 0.5));
    BitmapData shot(20, 20, false, 0xFF000000);
    Rectangle clip{0, 0, 10, 10};
    shot.draw(*root, {}, nullptr, BlendMode::Normal, &clip);
    // Half of 255 over black gives about 128. The bitmap has no transparency, so the
    // half-transparent red darkens instead of leaving a half-transparent pixel.
    EXPECT_NEAR(red(shot.getPixel32(5, 5)), 128, 2);
    EXPECT_EQ(shot.getPixel32(15, 15), 0xFF000000u);  // outside the clip: the black fill
    // The samples fall on both sides of the clip's edge, since neither the drawn part nor the
    // untouched part may lose its full alpha.
    for (int y = 0; y < 20; y += 3)
        for (int x = 0; x < 20; x += 3) EXPECT_EQ(alphaAt(shot, x, y), 255u) << x << "," << y;
}

TEST(Snapshot, ownCoordinatesAndChildTransforms) {
    auto stage = std::make_shared<Stage>(200, 200);
    auto root = std::make_shared<Sprite>();
    // None of the root's own settings may count. With its position and scale the child would start
    // at 50 + 3 × 4 = 62, off the 20-pixel bitmap, and with its alpha it would not be opaque.
    root->setPosition(50, 40);
    root->setScale(3);
    root->setAlpha(0.2);
    root->setVisible(false);  // a snapshot draws hidden content too
    auto child = square(0, 0, 2, 0x00FF00);
    child->setPosition(4, 4);
    child->setScale(2);  // covers 4..8
    root->addChild(child);
    stage->addChild(root);

    BitmapData shot(20, 20, true, 0);
    shot.draw(*root);
    EXPECT_EQ(shot.getPixel32(5, 5), 0xFF00FF00u);
    EXPECT_EQ(shot.getPixel32(7, 7), 0xFF00FF00u);
    // The child's own transform does count: 4 + 2 × 2 = 8 is its exclusive far edge, so 7 is the
    // last green pixel and 8 is clear.
    EXPECT_EQ(shot.getPixel32(8, 8), 0u);
    EXPECT_EQ(shot.getPixel32(3, 3), 0u);

    BitmapData moved(20, 20, true, 0);
    // The matrix passed to draw takes the place of the root's transform. The square now covers
    // columns 14 to 17, and its old place stays clear.
    moved.draw(*root, Matrix::translation(10, 0));
    EXPECT_EQ(moved.getPixel32(15, 5), 0xFF00FF00u);
    EXPECT_EQ(moved.getPixel32(5, 5), 0u);
}

TEST(Snapshot, childAlphaAndColorTransform) {
    auto root = std::make_shared<Sprite>();
    auto faded = square(0, 0, 10, 0xFF0000);
    faded->setAlpha(0.5);
    // A black square, so that all the red seen in it can only come from the offset of the colour
    // transform.
    auto tinted = square(10, 0, 10, 0x000000);
    ColorTransform toRed;
    toRed.redOffset = 255;
    toRed.alphaMultiplier = 0.5;
    tinted->setColorTransform(toRed);
    root->addChild(faded);
    root->addChild(tinted);

    BitmapData shot(20, 10, true, 0);
    shot.draw(*root);
    EXPECT_NEAR(alphaAt(shot, 5, 5), 128, 2);
    // Colours are read back unmultiplied, so red stays near 255 although the pixel is half
    // transparent.
    EXPECT_NEAR(red(shot.getPixel32(5, 5)), 255, 3);
    EXPECT_NEAR(alphaAt(shot, 15, 5), 128, 2);
    EXPECT_NEAR(red(shot.getPixel32(15, 5)), 255, 3);

    // The draw's own colour transform applies to everything.
    BitmapData dim(20, 10, true, 0);
    ColorTransform half;
    half.alphaMultiplier = 0.5;
    dim.draw(*root, {}, &half);
    // The two halves multiply: 255 × 0.5 × 0.5 is about 64.
    EXPECT_NEAR(alphaAt(dim, 5, 5), 64, 2);
}

TEST(Snapshot, maskCutsPixelsAndIsNotDrawn) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto root = std::make_shared<Sprite>();
    auto content = square(0, 0, 20, 0xFF0000);
    auto mask = square(0, 0, 10, 0x0000FF);
    mask->setPosition(5, 0);  // the mask lies at its own place: 5..15
    root->addChild(content);
    root->addChild(mask);
    content->setMask(mask);
    root->setPosition(30, 30);
    stage->addChild(root);

    BitmapData shot(20, 20, true, 0);
    shot.draw(*root);
    EXPECT_EQ(shot.getPixel32(10, 5), 0xFFFF0000u);  // red, never the mask's blue
    EXPECT_EQ(shot.getPixel32(2, 5), 0u);
    EXPECT_EQ(shot.getPixel32(17, 5), 0u);
    // The content reaches down to row 20 but the mask only to row 10, so the mask must cut in
    // height as well as in width.
    EXPECT_EQ(shot.getPixel32(10, 15), 0u);

    // The same through a whole frame, where the root's transform applies.
    BitmapData frame(100, 100, false, 0);
    Renderer::renderFrame(*stage, frame);
    // With the root at (30, 30) these are the points (10, 5) and (2, 5) of the snapshot above: one
    // under the mask, one cut away to the black background.
    EXPECT_EQ(frame.getPixel32(40, 35), 0xFFFF0000u);
    EXPECT_EQ(frame.getPixel32(32, 35), 0xFF000000u);

    // A half-transparent mask lets half through.
    mask->setAlpha(0.5);
    BitmapData soft(20, 20, true, 0);
    soft.draw(*root);
    EXPECT_NEAR(alphaAt(soft, 10, 5), 128, 2);
}

TEST(Snapshot, addBlendBrightens) {
    auto root = std::make_shared<Sprite>();
    auto normal = square(0, 0, 10, 0x404040);
    // Both squares have the colour of the backdrop. Drawn normally, one leaves 0x40 as it was;
    // added, the other gives 0x40 + 0x40 = 0x80.
    auto added = square(10, 0, 10, 0x404040);
    added->setBlendMode(BlendMode::Add);
    root->addChild(normal);
    root->addChild(added);
    BitmapData shot(20, 10, false, 0xFF404040);
    shot.draw(*root);
    EXPECT_EQ(shot.getPixel32(5, 5), 0xFF404040u);
    EXPECT_EQ(shot.getPixel32(15, 5), 0xFF808080u);
}

TEST(Snapshot, filtersSpreadBeyondTheNode) {
    auto root = std::make_shared<Sprite>();
    auto dot = square(10, 10, 2, 0xFFFFFF);
    // A blur of size 8 reaches 4 pixels to each side. The dot covers columns 10 and 11, so columns
    // 7 and 14 are both three pixels out and must match, and column 3 is seven out.
    dot->setFilters({BlurFilter{8, 8, 1}});
    root->addChild(dot);
    BitmapData shot(24, 24, true, 0);
    shot.draw(*root);
    EXPECT_GT(alphaAt(shot, 7, 11), 0u);  // 3 pixels out: within the blur
    EXPECT_EQ(alphaAt(shot, 3, 11), 0u);  // beyond radius 4
    EXPECT_LT(alphaAt(shot, 10, 10), 255u);
    EXPECT_EQ(alphaAt(shot, 7, 11), alphaAt(shot, 14, 11));  // symmetric about the dot
}

TEST(Snapshot, bitmapSourceWithMatrixAndColors) {
    BitmapData src(2, 2, true, 0xFF00FF00);
    src.setPixel32(1, 1, 0x00000000);
    BitmapData shot(10, 10, true, 0);
    ColorTransform noGreen;
    noGreen.greenMultiplier = 0;
    noGreen.redOffset = 255;
    // The 2 × 2 source is scaled by 3 and placed at (2, 2), so it covers 2 to 7 on each axis. Its
    // clear pixel lands on 5 to 7.
    shot.draw(src, Matrix::compose(2, 2, 3, 3, 0), &noGreen);
    EXPECT_EQ(shot.getPixel32(3, 3), 0xFFFF0000u);
    // The red offset of 255 must not bring a fully clear pixel into view: its alpha is still 0.
    EXPECT_EQ(shot.getPixel32(6, 6), 0u);  // the clear pixel, scaled ×3
    EXPECT_EQ(shot.getPixel32(1, 1), 0u);
    EXPECT_EQ(src.getPixel32(0, 0), 0xFF00FF00u);  // the source is untouched

    // Source and target are the same bitmap, so the picture has to be read as it was before the
    // draw. Column 8 was clear and takes the red of column 7, while column 1 reads from the clear
    // column 0.
    shot.draw(shot, Matrix::translation(1, 0));  // a bitmap drawn onto itself
    EXPECT_EQ(shot.getPixel32(8, 3), 0xFFFF0000u);
    EXPECT_EQ(shot.getPixel32(1, 3), 0u);
}

TEST(Snapshot, sameTreeGivesSamePixels) {
    auto stage = std::make_shared<Stage>(64, 64);
    auto root = std::make_shared<Sprite>();
    auto a = square(4, 4, 30, 0x3366CC, 0.8);
    a->setRotation(17);
    a->setFilters({GlowFilter{0xFFCC00, 0.7, 6, 6, 2, 3}, BlurFilter{3, 3, 2}});
    auto b = std::make_shared<Shape>();
    b->graphics().beginFill(0xCC2200);
    b->graphics().drawCircle(40, 40, 14);
    b->setBlendMode(BlendMode::Add);
    b->setAlpha(0.6);
    auto m = square(20, 20, 30, 0xFFFFFF);
    root->addChild(a);
    root->addChild(b);
    root->addChild(m);
    b->setMask(m);
    stage->addChild(root);

    // Anything the first frame leaves in the tree or keeps for later must not show in the second.
    // The tree mixes rotation, filters, blending, alpha and a mask to put many drawing paths to
    // that test.
    BitmapData first(64, 64, false, 0), second(64, 64, false, 0);
    Renderer::renderFrame(*stage, first);
    Renderer::renderFrame(*stage, second);
    EXPECT_TRUE(std::equal(first.data(), first.data() + 64 * 64, second.data()));
    // Two empty frames would also be equal. This point is the centre of the circle and lies under
    // the mask, so it proves that something was drawn.
    EXPECT_NE(first.getPixel32(40, 40), 0xFF000000u);
}

TEST(Snapshot, smoothedBitmapKeepsItsEdgesWhenScaled) {
    auto root = std::make_shared<Sprite>();
    auto pic = std::make_shared<BitmapData>(2, 2, true, 0xFFFF0000);
    pic->setPixel32(1, 1, 0xFF0000FF);
    auto bitmap = std::make_shared<Bitmap>(pic, true);
    // Each source pixel becomes a 4 × 4 block and the picture covers 0 to 7, which makes (8, 8)
    // the first pixel outside.
    bitmap->setScale(4);
    root->addChild(bitmap);
    BitmapData shot(10, 10, true, 0);
    shot.draw(*root);
    EXPECT_EQ(shot.getPixel32(0, 0), 0xFFFF0000u);  // edges do not fade into the outside
    EXPECT_EQ(shot.getPixel32(7, 0), 0xFFFF0000u);
    EXPECT_EQ(alphaAt(shot, 7, 7), 255u);
    // The four source pixels meet at (4, 4), three red and one blue, so a smoothed result must
    // hold some of both.
    std::uint32_t middle = shot.getPixel32(4, 4);  // smoothing blends red and blue
    EXPECT_GT(red(middle), 0u);
    EXPECT_GT(middle & 0xFF, 0u);
    EXPECT_EQ(shot.getPixel32(8, 8), 0u);
}

// A transparent snapshot of a scene larger than its clip rectangle stands in for the scene;
// once its pixels are released it draws, measures and hits as nothing.
TEST(Snapshot, transparentStandInAndItsReleasedPixels) {
    auto stage = std::make_shared<Stage>(64, 40);
    auto scene = std::make_shared<Sprite>();
    // This square covers −10 to 20 and the next one starts at 50, so column 30 is a gap between
    // them.
    scene->addChild(square(-10, -10, 30, 0x00FF00));  // reaches outside the clip rectangle
    scene->addChild(square(50, 20, 30, 0xFF0000));
    auto shot = std::make_shared<BitmapData>(64, 40, true, 0);
    Rectangle area{0, 0, 64, 40};
    // The clip keeps scene coordinates: pixel (5, 5) of the picture is point (5, 5) of the scene,
    // even though the drawing starts at −10.
    shot->draw(*scene, {}, nullptr, BlendMode::Normal, &area, true);
    EXPECT_EQ(shot->getPixel32(5, 5), 0xFF00FF00u);
    EXPECT_EQ(alphaAt(*shot, 30, 5), 0u);  // between the squares: still clear
    EXPECT_EQ(shot->getPixel32(60, 30), 0xFFFF0000u);

    auto standIn = std::make_shared<Bitmap>(shot, true);
    stage->addChild(standIn);
    BitmapData frame(64, 40, false, 0xFF000000);
    Renderer::renderFrame(*stage, frame);
    EXPECT_EQ(frame.getPixel32(5, 5), 0xFF00FF00u);
    EXPECT_TRUE(standIn->hitTestPoint(30, 5, true));  // a bitmap is hit over its whole rectangle

    shot->dispose();
    shot->dispose();  // twice is harmless
    EXPECT_TRUE(shot->disposed());
    EXPECT_EQ(shot->getPixel32(5, 5), 0u);
    // The Bitmap still holds the disposed pixels' object, so measuring, hit testing and drawing
    // must all cope with a picture of no size.
    EXPECT_EQ(standIn->width(), 0);
    EXPECT_FALSE(standIn->hitTestPoint(5, 5, true));
    // The frame still holds the green of the earlier pass, so the black checked next also shows
    // that each frame is repainted from its background.
    Renderer::renderFrame(*stage, frame);
    EXPECT_EQ(frame.getPixel32(5, 5), 0xFF000000u);  // only the background is left
}

TEST(Snapshot, frameStartsFromTheBackgroundColour) {
    auto stage = std::make_shared<Stage>(20, 10);
    stage->addChild(square(0, 0, 10, 0xFF0000, 0.5));
    // The leftovers are white and half transparent, so either their colour or their alpha would
    // show up if the frame did not start afresh.
    BitmapData frame(20, 10, true, 0x80FFFFFF);  // leftovers of an earlier frame
    Renderer::renderFrame(*stage, frame, 0x123456);
    EXPECT_EQ(frame.getPixel32(15, 5), 0xFF123456u);
    EXPECT_EQ(frame.getPixel32(5, 5) >> 24, 0xFFu);  // half red over the background stays opaque
    // Half of 255 plus half of the background's red, 0x12 = 18, makes about 136.
    EXPECT_NEAR(red(frame.getPixel32(5, 5)), (255 + 0x12) / 2, 2);
}

// A picture cut to what the subtree paints holds every pixel a whole-screen one would, in place:
// filters' reach, nested transforms and the screen's edge included; hidden parts cost nothing.
TEST(Snapshot, aPictureCutToWhatItPaintsMatchesTheWholeScreen) {
    const Rectangle screen{0, 0, 160, 120};
    auto root = std::make_shared<Sprite>();
    auto blurred = square(30, 40, 6, 0x00FF00);
    // The blur widens this square by 4 pixels, from 30..36 to 26..40 across. A picture cut to the
    // bare square would lose that rim.
    blurred->setFilters({BlurFilter{8, 8, 1}});
    root->addChild(blurred);
    auto group = std::make_shared<Sprite>();
    group->setPosition(70, 20);
    group->setScale(1.5);
    // Through the group this lands at 70 + 1.5 × 2.5 = 73.75 and ends at 88.75, so the cut has to
    // take in the partly covered pixels at its borders.
    group->addChild(square(2.5, 3.25, 10, 0xFF0000, 0.7));  // edges between pixels
    root->addChild(group);
    root->addChild(square(150, 110, 40, 0x0000FF));  // runs off the screen
    auto hidden = square(0, 0, 160, 120, 0xFFFFFF);
    hidden->setVisible(false);
    root->addChild(hidden);

    BitmapData whole(160, 120, true, 0);
    whole.draw(*root, {}, nullptr, BlendMode::Normal, &screen);
    Snapshot cut = takeSnapshot(*root, screen, false);
    ASSERT_TRUE(cut.pixels);
    EXPECT_LT(cut.pixels->width(), 160) << "the hidden cover does not widen it";
    EXPECT_GE(cut.origin.x, 0);
    EXPECT_LE(cut.origin.x + cut.pixels->width(), 160);
    EXPECT_LE(cut.origin.y + cut.pixels->height(), 120);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x) {
            // The origin is the place of the cut picture's first pixel on the screen, so
            // subtracting it turns a screen position into one in the picture.
            const int cx = x - int(cut.origin.x), cy = y - int(cut.origin.y);
            const bool inside = cx >= 0 && cy >= 0 && cx < cut.pixels->width() && cy < cut.pixels->height();
            // Outside the cut the whole-screen picture must be fully clear, so this also catches a
            // cut that is too tight.
            ASSERT_EQ(inside ? cut.pixels->getPixel32(cx, cy) : 0u, whole.getPixel32(x, y)) << x << "," << y;
        }
}

TEST(Snapshot, aSubtreeThatPaintsNothingOnScreenGivesOneClearPixel) {
    auto root = std::make_shared<Sprite>();
    root->addChild(square(500, 500, 10, 0xFF0000));  // beyond the screen
    // Two ways to paint nothing: a square that lies wholly off the screen, and a sprite with no
    // content at all.
    for (const Snapshot& shot :
         {takeSnapshot(*root, {0, 0, 100, 100}, false), takeSnapshot(Sprite(), {0, 0, 100, 100}, true)}) {
        // Even then there is a real bitmap of one clear pixel, so a caller can use the result
        // without a special case for empty.
        ASSERT_TRUE(shot.pixels);
        EXPECT_EQ(shot.pixels->width(), 1);
        EXPECT_EQ(shot.pixels->height(), 1);
        EXPECT_EQ(shot.pixels->getPixel32(0, 0), 0u);
    }
}
