/*
 * Loads asset packages from folders, zip files and bytes, then checks the symbols, clips, bitmaps
 * and text fields they give. Two packages serve most tests: a small fixture with known contents,
 * and the sample content with its button and spinner. Clips move only when a test calls tick(), so
 * frame numbers can be stated exactly. Several tests compare pointers to tell what instances
 * share, such as timelines and pixels, from what each one owns, such as its child nodes.
 */
#include "platform/assets/AssetPackage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/assets/PackageWriter.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/support/FakeTime.h"
#include "platform/support/TempDir.h"
#include "platform/text/TextField.h"

using namespace platform;

namespace {
const std::string kBasic = std::string(HOPA_TEST_DATA) + "/assets/basic";
const std::string kSample = std::string(HOPA_TEST_DATA) + "/../../content/sample/packages/sample";

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Gives null both for a null object and for one of another kind, so one ASSERT_TRUE on the result
// covers a failed lookup and a wrong type.
std::shared_ptr<MovieClip> asClip(const std::shared_ptr<DisplayObject>& o) {
    return std::dynamic_pointer_cast<MovieClip>(o);
}

// Plays one frame for the clips in two steps: first they advance, then the actions of the frames
// just entered run. An action that jumps therefore takes effect within the same tick, and a test
// sees the frame after the jump.
void tick() {
    auto entered = MovieClip::advanceAll();
    MovieClip::runEnteredFrameActions(entered);
}
}  // namespace

// The three ways in give the same package.
TEST(AssetPackageTest, FolderZipFileAndBytesGiveTheSameSymbols) {
    test::TempDir tmp;
    packFolder(kBasic, tmp / "basic.zip");
    // The fourth source adds a query string to the path, and load() must still find the zip. The
    // last one hands load() a plain folder, so the same call has to accept both forms of package.
    std::vector<std::shared_ptr<AssetPackage>> loaded = {
        AssetPackage::fromFolder(kBasic),
        AssetPackage::fromZipFile(tmp / "basic.zip"),
        AssetPackage::fromZipBytes(readFile(tmp / "basic.zip"), "basic.zip"),
        AssetPackage::load(tmp / "basic.zip" + "?newfile=12345"),
        AssetPackage::load(kBasic),
    };
    // The names are expected in sorted order, whichever way the package was loaded.
    const std::vector<std::string> expected = {"Beep", "Box", "Caption", "Dot", "Mover", "Scene"};
    for (auto& pkg : loaded) {
        SCOPED_TRACE(pkg->origin());
        EXPECT_EQ(pkg->name(), "basic");
        EXPECT_EQ(pkg->classNames(), expected);
        EXPECT_EQ(pkg->definition("Mover")->kind(), SymbolKind::Clip);
        EXPECT_EQ(std::get<ClipSymbol>(pkg->definition("Mover")->content).totalFrames, 6);
        EXPECT_EQ(std::get<TextTemplate>(pkg->definition("Caption")->content).text, "Größe");
        auto dot = pkg->bitmapData("Dot");
        ASSERT_TRUE(dot);
        EXPECT_EQ(dot->width(), 64);
        EXPECT_EQ(dot->getPixel32(0, 0) >> 24, 0u);      // transparent corner
        EXPECT_EQ(dot->getPixel32(32, 32) >> 24, 255u);  // opaque middle
        // The sound's content is plain text and comes back byte for byte, so a package hands out
        // sound files without decoding them.
        ASSERT_TRUE(pkg->soundBytes("Beep"));
        EXPECT_EQ(std::string(pkg->soundBytes("Beep")->begin(), pkg->soundBytes("Beep")->end()),
                  "RIFF-not-really-a-sound");
        ASSERT_EQ(pkg->fonts().size(), 1u);
        EXPECT_EQ(pkg->fonts()[0].name, "Mono Test");
        EXPECT_TRUE(pkg->fileBytes(pkg->fonts()[0].file));
    }
}

// A name that exists but belongs to another kind of symbol gets the same empty answer as an
// unknown name, so callers need a single check and no exception handling.
TEST(AssetPackageTest, LookupsOfWhatIsNotThereAnswerNone) {
    auto pkg = AssetPackage::fromFolder(kBasic);
    EXPECT_FALSE(pkg->instantiate("Nope"));
    EXPECT_FALSE(pkg->instantiate("Beep"));  // a sound is no display object
    EXPECT_FALSE(pkg->bitmapData("Box"));
    EXPECT_FALSE(pkg->soundBytes("Dot"));
    EXPECT_FALSE(pkg->definition("Nope"));
}

// A bitmap whose header claims a huge picture is refused unread, in one line that says
// where it came from: the package, the file and the symbol.
TEST(AssetPackageTest, AnImageBombIsRefusedNamingPackageFileAndSymbol) {
    Bytes png = readFile(kBasic + "/img/dot.png");
    // The width of a PNG sits at offset 16 and the height at 20, four bytes each with the high
    // byte first, so at least 24 bytes are needed. Setting the first byte to 0x7F and the others
    // to 0 gives 2130706432.
    ASSERT_GT(png.size(), 24u);
    for (size_t at : {16, 20})
        png[at] = 0x7F, png[at + 1] = png[at + 2] = png[at + 3] = 0;  // 0x7F000000 pixels each way
    test::TempDir dir;
    dir.write("bombs/package.xml",
              "<package name=\"bombs\">\n  <bitmap class=\"Huge\" file=\"img/huge.png\"/>\n</package>\n");
    dir.write("bombs/img/huge.png", std::string(png.begin(), png.end()));
    // Loading the folder succeeds, since the picture's size is not looked at until bitmapData()
    // asks for the pixels.
    auto pkg = AssetPackage::fromFolder(dir / "bombs");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(pkg->bitmapData("Huge"));
    const std::string log = testing::internal::GetCapturedStderr();
    // Counting line ends makes sure that the refusal is logged once and on a single line.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("'" + (dir / "bombs") + ": img/huge.png (bitmap \"Huge\")' is 2130706432 x 2130706432 pixels"),
              std::string::npos)
        << log;
}

TEST(AssetPackageTest, InstancesOfAClipAreIndependentTreesSharingOneTimeline) {
    test::FakeTime time;
    auto pkg = AssetPackage::fromFolder(kBasic);
    auto a = asClip(pkg->instantiate("Mover"));
    auto b = asClip(pkg->instantiate("Mover"));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // Comparing addresses shows that both clips use the very same timeline object and not equal
    // copies.
    EXPECT_EQ(&a->timeline(), &b->timeline());
    ASSERT_TRUE(a->getChildByName("dot") && b->getChildByName("dot"));
    EXPECT_NE(a->getChildByName("dot"), b->getChildByName("dot"));
    // Nested symbols resolve to nodes of their own kind; bitmaps share their pixels.
    auto dotA = std::dynamic_pointer_cast<Bitmap>(a->getChildByName("dot"));
    auto dotB = std::dynamic_pointer_cast<Bitmap>(b->getChildByName("dot"));
    ASSERT_TRUE(dotA && dotB);
    // The nodes differ but point to one BitmapData, the one the package itself returns. Drawing
    // into it through one instance would show in the others.
    EXPECT_EQ(dotA->bitmapData(), pkg->bitmapData("Dot"));
    EXPECT_EQ(dotA->bitmapData(), dotB->bitmapData());
    EXPECT_TRUE(std::dynamic_pointer_cast<Shape>(a->getChildByName("box")));

    // Label "b" is on frame 4, past the box's last frame. Moving one clip there removes its box,
    // while the other stays on frame 1 with its own.
    a->gotoAndStop("b");
    EXPECT_EQ(a->currentFrame(), 4);
    EXPECT_EQ(b->currentFrame(), 1);
    EXPECT_FALSE(a->getChildByName("box"));  // lives on frames 1..3 only
    EXPECT_TRUE(b->getChildByName("box"));
    a->getChildByName("dot")->setAlpha(0.5);
    EXPECT_EQ(b->getChildByName("dot")->alpha(), 1);
}

TEST(AssetPackageTest, ClipsPlayTheirManifestTimeline) {
    test::FakeTime time;
    auto pkg = AssetPackage::fromFolder(kBasic);
    auto clip = asClip(pkg->instantiate("Mover"));
    std::vector<std::string> sounds;
    // The hook is shared by all clips and holds a reference to the local vector, so it has to be
    // cleared before this test returns.
    MovieClip::setFrameSoundHook([&](MovieClip&, const std::string& s) { sounds.push_back(s); });
    // A new clip stands on frame 1, so two ticks bring it to frame 3.
    tick();
    tick();  // frame 3 stops
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_DOUBLE_EQ(clip->getChildByName("dot")->x(), 20);  // 2/5 of the way from 0 to 50
    EXPECT_EQ(sounds, std::vector<std::string>{"Beep"});
    // One tick from frame 5 enters frame 6, whose action jumps to "a" on frame 1 in the same tick.
    // Frame 6 is therefore never seen from here.
    clip->gotoAndPlay(5);
    tick();  // frame 6 jumps back to "a" and plays on
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(clip->isPlaying());
    MovieClip::setFrameSoundHook(nullptr);
}

TEST(AssetPackageTest, ContentRootIsTheRootClassMadeOnce) {
    test::FakeTime time;
    auto pkg = AssetPackage::fromFolder(kBasic);
    auto root = asClip(pkg->content());
    ASSERT_TRUE(root);
    // Repeated calls return the same object, whereas instantiate() makes a new one each time.
    EXPECT_EQ(root, pkg->content());
    auto mover = asClip(root->getChildByName("mover"));
    ASSERT_TRUE(mover);
    EXPECT_EQ(mover->totalFrames(), 6);
    auto caption = std::dynamic_pointer_cast<TextField>(root->getChildByName("caption"));
    ASSERT_TRUE(caption);
    EXPECT_DOUBLE_EQ(caption->x(), 5);
    EXPECT_DOUBLE_EQ(caption->y(), 6);
}

TEST(AssetPackageTest, TextTemplatesBecomeFormattedTextFields) {
    auto pkg = AssetPackage::fromFolder(kBasic);
    auto a = std::dynamic_pointer_cast<TextField>(pkg->instantiate("Caption"));
    auto b = std::dynamic_pointer_cast<TextField>(pkg->instantiate("Caption"));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->text(), "Größe");
    // Length counts characters and not bytes: the word takes 7 bytes in UTF-8 but has 5 letters.
    EXPECT_EQ(a->length(), 5);
    const TextFormat& f = a->defaultTextFormat();
    EXPECT_EQ(f.font, "DejaVu Sans");
    EXPECT_EQ(f.size, 14);
    EXPECT_EQ(f.color, 0x00ff00u);
    EXPECT_EQ(f.align, TextFormatAlign::Left);
    EXPECT_DOUBLE_EQ(a->boxWidth(), 120);
    EXPECT_DOUBLE_EQ(a->boxHeight(), 24);
    EXPECT_FALSE(a->multiline());
    // Changing one field must not reach the template or another field made from it.
    a->setText("changed");
    EXPECT_EQ(b->text(), "Größe");
}

TEST(AssetPackageTest, UnloadStopsClipsTellsListenersAndReleasesContent) {
    test::FakeTime time;
    auto pkg = AssetPackage::fromFolder(kBasic);
    auto mover = asClip(pkg->instantiate("Mover"));
    auto root = asClip(pkg->content());
    auto nested = asClip(root->getChildByName("mover"));
    ASSERT_TRUE(mover && nested);
    EXPECT_TRUE(mover->isPlaying());
    int told = 0;
    // The second unload() must do nothing, so the listener is told once although unload() is
    // called twice.
    pkg->addUnloadListener([&] { ++told; });
    pkg->unload();
    pkg->unload();
    EXPECT_EQ(told, 1);
    // Unloading stops a clip that a caller made on its own as well as one nested in the package's
    // content.
    EXPECT_FALSE(mover->isPlaying());
    EXPECT_FALSE(nested->isPlaying());
    // After unloading, lookups give null like those for unknown names, even for symbols that
    // worked before.
    EXPECT_FALSE(pkg->instantiate("Mover"));
    EXPECT_FALSE(pkg->content());
    EXPECT_FALSE(pkg->soundBytes("Beep"));
    // A clip kept by a caller still works; children it has not made yet simply stay out.
    mover->gotoAndStop(1);
    EXPECT_EQ(mover->currentFrame(), 1);
}

TEST(AssetPackageTest, ClipsOutliveTheirPackage) {
    test::FakeTime time;
    std::shared_ptr<MovieClip> clip;
    {
        // The test's only pointer to the package goes away at the end of this block, while the
        // clip made from it lives on.
        auto pkg = AssetPackage::fromFolder(kBasic);
        clip = asClip(pkg->instantiate("Mover"));
    }
    // Frame 4 drops the box but keeps the dot, which is why the dot is still there after going
    // back and the box is not.
    clip->gotoAndStop("b");
    clip->gotoAndStop("a");  // the box would be made again: no package, so no box
    EXPECT_FALSE(clip->getChildByName("box"));
    EXPECT_TRUE(clip->getChildByName("dot"));
}

// The committed sample content loads and has the structure the controls rely on.
TEST(SamplePackageTest, ButtonClipHasTheFourStatesAHitZoneAndALabel) {
    test::FakeTime time;
    auto pkg = AssetPackage::fromFolder(kSample);
    auto button = asClip(pkg->instantiate("SampleButton"));
    ASSERT_TRUE(button);
    // Frames count from 1, so a result above 0 means that the label exists.
    for (const char* label : {"up", "over", "down", "dis"})
        EXPECT_GT(button->timeline().frameOfLabel(label), 0) << label;
    auto hit = button->getChildByName("hit");
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->isInteractive());
    EXPECT_TRUE(hit->hitTestPoint(100, 30, true));
    auto label = std::dynamic_pointer_cast<TextField>(button->getChildByName("text"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->defaultTextFormat().align, TextFormatAlign::Center);
    // Taken while the button is still in its first state, as the node that the other states are
    // compared with.
    auto upArt = button->getChildByName("bg");
    for (const char* label : {"over", "down", "dis"}) {
        button->gotoAndPlay(label);
        // One tick after the jump is enough for a state to reach its stop.
        tick();
        EXPECT_EQ(button->currentLabel(), label);
        EXPECT_FALSE(button->isPlaying()) << label << " stops on its last frame";
        EXPECT_NE(button->getChildByName("bg"), upArt) << label << " draws its own art";
        // The hit node is the same object in every state, so a pointer to it stays good while the
        // art is swapped.
        EXPECT_EQ(button->getChildByName("hit"), hit);
    }
}

TEST(SamplePackageTest, SpinnerAndArtAreThere) {
    test::FakeTime time;
    auto pkg = AssetPackage::fromFolder(kSample);
    auto spinner = asClip(pkg->instantiate("SampleSpinner"));
    ASSERT_TRUE(spinner);
    EXPECT_EQ(spinner->currentLabel(), "idle");
    EXPECT_FALSE(spinner->isPlaying());
    int finalized = 0;
    // Counts how often the call named "finalize" is made. Twenty ticks carry the spinner from
    // "spin" to "end", and a count of 1 shows that it did not come round again.
    spinner->setFrameCall("finalize", [&] { ++finalized; });
    spinner->gotoAndPlay("spin");
    for (int i = 0; i < 20; ++i) tick();
    EXPECT_EQ(spinner->currentLabel(), "end");
    EXPECT_EQ(finalized, 1);
    EXPECT_DOUBLE_EQ(spinner->getChildByName("star")->x(), 176);
    auto bg = pkg->bitmapData("SampleBackground");
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->width(), 1280);
    EXPECT_EQ(bg->height(), 800);
    auto star = pkg->bitmapData("SampleStar");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->getPixel32(0, 0) >> 24, 0u);
    auto greeting = std::dynamic_pointer_cast<TextField>(pkg->instantiate("SampleGreeting"));
    ASSERT_TRUE(greeting);
    EXPECT_NE(greeting->text().find("Façade"), std::string::npos);
    EXPECT_NE(greeting->text().find("Größe"), std::string::npos);
    // A count of zero means that the font has a glyph for every character of the greeting,
    // accented letters included.
    EXPECT_EQ(greeting->unknownGlyphCount(), 0);
}

// The example in the format notes stays a valid package.
TEST(AssetPackageTest, DocumentedExampleLoads) {
    test::FakeTime time;
    std::ifstream in(std::string(HOPA_TEST_DATA) + "/../../docs/packages.md");
    const std::string doc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t start = doc.find("```xml\n");
    ASSERT_NE(start, std::string::npos);
    // Skips the opening fence, which is 7 characters long with its line end. The manifest then
    // runs up to the next fence.
    start += 7;
    const std::string manifest = doc.substr(start, doc.find("```", start) - start);
    test::TempDir dir;
    dir.write("package.xml", manifest);
    // Files named in a manifest must exist or loading throws, so the example's paths are filled in
    // here. The picture is a real one, while the sound and the font are short dummy texts, which
    // loading accepts.
    const Bytes png = readFile(kBasic + "/img/dot.png");
    dir.write("art/star.png", std::string(png.begin(), png.end()));
    dir.write("sounds/click.wav", "wav");
    dir.write("fonts/title.ttf", "ttf");
    auto pkg = AssetPackage::fromFolder(dir.path().string());
    auto button = asClip(pkg->instantiate("Button"));
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->getChildByName("hit"));
    EXPECT_TRUE(button->getChildByName("text"));
}
