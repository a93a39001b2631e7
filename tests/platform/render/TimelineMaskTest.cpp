// A clip's child that the package makes a mask ("masks") is never drawn: not before the child it
// masks has come, not after it has gone, and not where it cuts that child.

#include <gtest/gtest.h>

#include "platform/assets/AssetPackage.h"
#include "platform/assets/PackageError.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "platform/support/TempDir.h"

using namespace platform;

namespace {

// An opaque black mask over the left half, a red picture on frames 2 and 3 only; the mask lives
// on every frame, as a banner's mask waits for its text.
const char* kPackage = R"(<package name="masks">
  <shape class="Shield"><rect x="0" y="0" width="40" height="40" fill="#000000"/></shape>
  <shape class="Picture"><rect x="0" y="0" width="80" height="40" fill="#ff0000"/></shape>
  <clip class="Banner" frames="4">
    <child symbol="Picture" name="text" from="2" to="3"/>
    <child symbol="Shield" name="shield" masks="text"/>
  </clip>
</package>)";

std::shared_ptr<AssetPackage> load(const std::string& manifest) {
    test::TempDir dir;
    dir.write("masks/package.xml", manifest);
    return AssetPackage::fromFolder(dir / "masks");
}

}  // namespace

TEST(TimelineMask, theMaskChildNeverDrawsAndCutsItsSiblingWhileItIsThere) {
    auto package = load(kPackage);
    auto banner = std::dynamic_pointer_cast<MovieClip>(package->instantiate("Banner"));
    ASSERT_TRUE(banner);
    auto stage = std::make_shared<Stage>(80, 40);
    stage->addChild(banner);
    auto frame = std::make_shared<BitmapData>(80, 40, false, 0xFF000000);
    const std::uint32_t grey = 0x808080;
    struct Case {
        int frame;
        std::uint32_t left, right;  // the middle pixel of each half
    };
    // Frame 4 comes after the picture has gone; frame 1 again after the loop.
    for (const Case& c : {Case{1, grey, grey}, Case{2, 0xFF0000, grey}, Case{3, 0xFF0000, grey}, Case{4, grey, grey},
                          Case{1, grey, grey}}) {
        SCOPED_TRACE("frame " + std::to_string(c.frame));
        banner->gotoAndStop(c.frame);
        Renderer::renderFrame(*stage, *frame, grey);
        EXPECT_EQ(frame->getPixel32(20, 20) & 0xFFFFFF, c.left);
        EXPECT_EQ(frame->getPixel32(60, 20) & 0xFFFFFF, c.right);
        auto shield = banner->getChildByName("shield");
        ASSERT_TRUE(shield);
        EXPECT_TRUE(shield->isMask());
        EXPECT_EQ(banner->hitTestPoint(20, 20, true), c.left != grey) << "a mask alone takes no pointer";
    }
}

TEST(TimelineMask, aMaskThatNamesNoSiblingIsRefused) {
    for (const char* target : {"nothing", "shield"}) {
        SCOPED_TRACE(target);
        std::string manifest = kPackage;
        manifest.replace(manifest.find("masks=\"text\""), 12, std::string("masks=\"") + target + "\"");
        try {
            load(manifest);
            ADD_FAILURE() << "loaded";
        } catch (const PackageError& e) {
            EXPECT_NE(std::string(e.what()).find("\"masks\" names \"" + std::string(target) + "\""), std::string::npos)
                << e.what();
        }
    }
}
