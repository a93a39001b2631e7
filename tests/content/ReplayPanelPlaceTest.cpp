// The minigames' replay panel where it rests: on the window's bottom edge, in the part of the game
// panel's bar that the hidden inventory leaves open, over none of a minigame's pieces.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/assets/AssetPackage.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "puzzleAdventure/tools/Constants.h"

namespace {

using platform::Rectangle;
namespace fs = std::filesystem;

const std::string kPackages = std::string(HOPA_TEST_DATA) + "/../../content/sample/packages/";
constexpr double kWidth = puzzleAdventure::tools::Constants::WINDOW_WIDTH;
constexpr double kHeight = 800;

bool overlap(const Rectangle& a, const Rectangle& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

std::string text(const Rectangle& r) {
    return std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.width)) + "x" +
           std::to_string(int(r.height));
}

std::shared_ptr<platform::DisplayObjectContainer> make(const std::string& folder, const std::string& symbol) {
    auto package = platform::AssetPackage::fromFolder(kPackages + folder);
    return package ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(package->instantiate(symbol))
                   : nullptr;
}

/// The panel at rest, slid in, placed as a minigame places it: its top at the window's height,
/// centred across the window.
Rectangle restingPanel() {
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(make("gamePanel", "replayAnim"));
    EXPECT_TRUE(clip) << "no replay panel";
    if (!clip) return {};
    clip->gotoAndStop(1);
    const Rectangle start = clip->getBounds(clip.get());
    clip->setPosition(std::round(kWidth / 2 - (start.x + start.width / 2)), kHeight);
    const int hide = clip->timeline().frameOfLabel("hide");
    EXPECT_GT(hide, 0) << "the panel has no \"hide\" label";
    clip->gotoAndStop(hide > 0 ? hide : 1);
    auto inside = clip->getChildByName("inventory");
    EXPECT_TRUE(inside) << "the panel has no \"inventory\"";
    if (!inside) return {};
    const Rectangle box = inside->getBounds(clip.get());
    return {box.x + clip->x(), box.y + clip->y(), box.width, box.height};
}

Rectangle within(const Rectangle& a, const Rectangle& b) {
    const double x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::max(0.0, std::min(a.right(), b.right()) - x),
            std::max(0.0, std::min(a.bottom(), b.bottom()) - y)};
}

/// Every visible leaf drawn under a node, in the space of `space`, cut to the masks above it.
void leaves(const std::shared_ptr<platform::DisplayObject>& node, const platform::DisplayObject* space,
            const std::string& path, const std::function<void(const std::string&, const Rectangle&)>& each,
            Rectangle shown = {-1e6, -1e6, 2e6, 2e6}) {
    if (!node || !node->visible() || node->isMask()) return;
    if (node->mask()) shown = within(shown, node->mask()->getBounds(space));
    auto* container = dynamic_cast<platform::DisplayObjectContainer*>(node.get());
    if (!container || container->numChildren() == 0) {
        const Rectangle box = within(node->getBounds(space), shown);
        if (box.width > 0 && box.height > 0) each(path, box);
        return;
    }
    for (int i = 0; i < container->numChildren(); ++i) {
        auto child = container->getChildAt(i);
        leaves(child, space, path + "." + (child ? child->name() : std::string()), each, shown);
    }
}

}  // namespace

TEST(SampleReplayPanel, restsOnTheWindowsBottomEdgeInTheOpenMiddleOfTheBar) {
    const Rectangle rest = restingPanel();
    ASSERT_GT(rest.width, 0);
    EXPECT_NEAR(rest.bottom(), kHeight, 1) << "the panel rests at " << text(rest);
    EXPECT_GE(rest.x, 0);
    EXPECT_LE(rest.right(), kWidth);
    // A minigame hides the panel's content; nothing else of the panel may lie over the replay panel.
    auto panel = make("gamePanel", "dlg_gamePanel");
    ASSERT_TRUE(panel);
    auto hidingContent =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(panel->getChildByName("hidingContent"));
    auto anim = hidingContent ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
                                    hidingContent->getChildByName("inventoryAnim"))
                              : nullptr;
    ASSERT_TRUE(anim);
    auto content = anim->getChildByName("inventory");
    ASSERT_TRUE(content);
    content->setVisible(false);
    leaves(panel, panel.get(), "dlg_gamePanel", [&](const std::string& path, const Rectangle& box) {
        // The panel's own pop-ups stay hidden in play until they are asked for.
        if (path.find("show_skip") != std::string::npos) return;
        EXPECT_FALSE(overlap(box, rest)) << path << " " << text(box) << " lies over the replay panel at " << text(rest);
    });
}

TEST(SampleReplayPanel, coversNoneOfAnyMinigamesPieces) {
    const Rectangle rest = restingPanel();
    ASSERT_GT(rest.width, 0);
    int minigames = 0;
    for (const char* edition : {"basegame", "Brimwald"}) {
        const fs::path folder = kPackages + edition + "/res/rooms/minigames";
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            // The journal and the quiz show no replay button; the stand-in is no minigame of the story.
            if (name.rfind("mg", 0) != 0) continue;
            pugi::xml_document doc;
            ASSERT_TRUE(doc.load_file((entry.path() / "package.xml").c_str())) << name;
            const std::string root = doc.child("package").attribute("root").value();
            auto scene = make(std::string(edition) + "/res/rooms/minigames/" + name, root);
            ASSERT_TRUE(scene) << name << " has no scene " << root;
            ++minigames;
            leaves(scene, scene.get(), name, [&](const std::string& path, const Rectangle& box) {
                // Backdrops and shades span most of the picture; the pieces are what lies on them.
                if (box.width * box.height >= kWidth * kHeight / 4) return;
                EXPECT_FALSE(overlap(box, rest))
                    << path << " " << text(box) << " lies under the replay panel at " << text(rest);
            });
        }
    }
    EXPECT_GT(minigames, 0);
}
