#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/minigames/aquarium/AquariumData.h"
#include "puzzleAdventure/minigames/aquarium/AquariumLayout.h"
#include "puzzleAdventure/minigames/aquarium/AquariumMG.h"
#include "puzzleAdventure/minigames/aquarium/ChinaCoin.h"
#include "puzzleAdventure/minigames/aquarium/ContactListener.h"
#include "puzzleAdventure/minigames/aquarium/GeyzerController.h"
#include "puzzleAdventure/minigames/aquarium/Magnetto.h"
#include "puzzleAdventure/minigames/aquarium/PhysicalWorld.h"
#include "puzzleAdventure/minigames/aquarium/particles/GeyzerParticleEffect.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/support/Packages.h"

namespace aq = puzzleAdventure::minigames::aquarium;
using aq::AquariumMG;
using aq::BodyState;
using platform::Value;

namespace {

std::string sampleText(const std::string& path) {
    std::ifstream in(std::string(HOPA_SAMPLE_CONTENT) + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sample's own scene and room file: the tank the player plays, its shapes and geysers.
class AquariumMGTest : public ::testing::Test, public test::RoomsGame {
protected:
    AquariumMGTest() {
        puzzleAdventure::tools::GameModeMgr::instance().setMode(puzzleAdventure::tools::GameModeMgr::GAME_MODE_CASUAL);
        puzzleAdventure::minigames::registerMinigameClasses();
        probe.running = true;
        dir.write("hall/package.xml", test::scenePackage("hall", {}));
        std::filesystem::copy_file(HOPA_SAMPLE_CONTENT "/basegame/res/rooms/minigames/mgAquarium.zip",
                                   dir / "mgAquarium.zip");
        put("hall", "<items/>");
        put("mgAquarium", sampleText("basegame/xml/rooms/minigames/aquarium.xml"));
        put("inventory", R"(<inventory><i><item name="gfish"/><item name="octopus"/><item name="lightBulb"/>
            <item name="string_"/><item name="niCoin"/><item name="polish"/><item name="magnet"/></i></inventory>)");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgAquarium" swfPath="mgAquarium.zip" class="puzzleAdventure.minigames.aquarium.AquariumMG"/>
          </rooms>)");
        withPanel();
        start();
    }

    std::shared_ptr<AquariumMG> theTank() const { return std::dynamic_pointer_cast<AquariumMG>(room("mgAquarium")); }
    aq::AquariumData& data() const { return dynamic_cast<aq::AquariumData&>(*theTank()->getSaveData()); }
    std::shared_ptr<AquariumMG> openTank(bool filled = true) {
        if (filled) data().setContainersFilled(true);
        return open<AquariumMG>("mgAquarium");
    }
    std::shared_ptr<platform::DisplayObjectContainer> scene() const { return theTank()->getView()->getLocationMov(); }
    std::shared_ptr<platform::DisplayObject> clip(const std::string& path) const {
        return puzzleAdventure::items::ItemBase::getMovieByPath(*scene(), path);
    }
    /// The polish taken, as the scene's chain lets the player: the box opened, the bottle tapped.
    void takePolish() {
        auto box = item("mgAquarium", "cachePolish");
        while (box->getCurrentLabelName() != "final") {
            box->activateNextState();
            fw.run(500);
        }
        theTank()->getItem("polish")->onMouseAction();
        fw.run(4000);
    }
    /// The sample's inventory pictures: a found item then flies to the bar before it counts.
    void withItemPictures() {
        std::filesystem::copy_file(HOPA_SAMPLE_CONTENT "/inventoryItems.zip", dir / "inventoryItems.zip");
        sdk::managers::LibraryMgr::GetInstance().Load(
            platform::record({{"name", "inventoryItems"}, {"url", "inventoryItems.zip"}}));
        fw.run(50);
    }
    bool holds(const std::string& name) const { return record->getInventoryData()->isItemInInventory(name); }

    test::FakeGameProbe probe;
    test::InstalledProbe installed{probe};
};

constexpr double kM = aq::METERS;

}  // namespace

// A first opening: the magnet at the scene's clip "magnetto", the coin at its start under the
// rope (hidden until the rope is down), the scene unscrolled, eleven geysers.
TEST_F(AquariumMGTest, theFirstOpeningStartsFromTheScene) {
    auto mg = openTank(false);
    ASSERT_TRUE(mg && mg->physicalWorld());
    EXPECT_EQ(mg->getContainersLeft(), 2);
    EXPECT_FALSE(mg->areContainersFilled());
    EXPECT_FALSE(mg->needHideInventory());
    const BodyState coin = mg->coin()->getBodyState();
    EXPECT_NEAR(coin.x, aq::COIN_START_X, 0.01) << "falls, but straight down";
    const BodyState magnet = mg->magnet()->getBodyState();
    auto prototype = clip("magnetto");
    EXPECT_NEAR(magnet.x * kM, prototype->x(), 12);
    EXPECT_FALSE(prototype->visible());
    EXPECT_FALSE(clip("assetsCont.skinCoin")->visible());
    EXPECT_FALSE(clip("assetsCont.skinHandle")->visible());
    EXPECT_EQ(scene()->x(), 0) << "no camera before the containers are filled";
    EXPECT_EQ(mg->geysers()->geysers().size(), 11u);
    auto skin = clip("assetsCont.skinCoin");
    EXPECT_NEAR(clip("ropeAnim")->x(), skin->x() - skin->width() / 2, 0.01);
}

// The camera keeps the coin's picture at 640: 700 gives 0, -1918 and -2000 give 2558, 100
// gives 540; the light and the way back stay where they stand on the screen.
TEST_F(AquariumMGTest, theCameraFollowsTheCoinWithinTheScene) {
    auto mg = openTank();
    struct Case {
        double coinX, roomX;
    } cases[] = {{700, 0}, {-1918, 2558}, {-2000, 2558}, {100, 540}};
    for (const Case& c : cases) {
        // The camera reads the picture, which shows where the body stood the frame before.
        mg->coin()->setBodyState({c.coinX / kM, 10, 0});
        clip("assetsCont.skinCoin")->setX(c.coinX);
        mg->physicalWorld()->updateWorld();
        EXPECT_EQ(scene()->x(), c.roomX) << c.coinX;
        EXPECT_EQ(clip("lightAnim")->x() + scene()->x(), 0) << c.coinX;
        EXPECT_EQ(clip("back")->x() + scene()->x(), aq::BACK_X) << c.coinX;
        EXPECT_EQ(clip("assetsCont.skinCoin.rope")->height(), clip("assetsCont.skinCoin")->y() + 5);
    }
}

// The pull works only within 200 px: at exactly 200 none, at 199.9 both bodies get an impulse
// of 2 towards each other, the magnet's first. On one spot there is no way to pull: no impulse.
TEST_F(AquariumMGTest, theCoinAndTheMagnetPullOnlyWithinTwoHundredPixels) {
    auto mg = openTank();
    auto* magnet = mg->magnet()->magnettoBody;
    auto* coin = mg->coin()->chinaCoinBody;
    for (double distance : {200.0, 0.0, 199.9}) {
        magnet->setTransform({-40, 5}, 0);
        coin->setTransform({-40 + distance / kM, 5}, 0);
        magnet->setLinearVelocity({0, 0});
        coin->setLinearVelocity({0, 0});
        magnet->setAngularVelocity(0);
        mg->physicalWorld()->contactListener()->attract();
        if (distance != 199.9) {
            EXPECT_EQ(magnet->linearVelocity(), (platform::physics::Vec2{0, 0})) << distance;
            EXPECT_EQ(coin->linearVelocity(), (platform::physics::Vec2{0, 0}));
            continue;
        }
        EXPECT_NEAR(magnet->linearVelocity().x, aq::ContactListener::IMPULSE / magnet->mass(), 1e-6);
        EXPECT_NEAR(coin->linearVelocity().x, -aq::ContactListener::IMPULSE / coin->mass(), 1e-6);
        EXPECT_NEAR(coin->linearVelocity().y, 0, 1e-6);
    }
}

// The magnet in the win zone: the cache opens and hands out the magnet, the minigame is solved
// and closes; the coin no longer answers and hangs on nothing. Later frames of overlap change
// nothing.
TEST_F(AquariumMGTest, theMagnetInTheWinZoneWins) {
    auto mg = openTank();
    takePolish();
    ASSERT_TRUE(holds("polish"));
    auto zone = clip("winArea")->getBounds(scene().get());
    mg->physicalWorld()->createMouseJoint(clip("assetsCont.skinCoin")->x(), clip("assetsCont.skinCoin")->y());
    mg->magnet()->setBodyState({(zone.x + zone.width / 2) / kM, (zone.y + zone.height / 2) / kM, 0});
    auto* world = mg->physicalWorld();
    auto* coin = mg->coin();
    world->updateWorld();
    EXPECT_TRUE(mg->isWin);
    EXPECT_EQ(label("mgAquarium", "cache"), "final");
    // Without an inventory picture the magnet is found at once: the win closes the minigame
    // from inside the world's frame, which must survive it.
    if (mg->coin()) {
        EXPECT_FALSE(coin->enabled());
        EXPECT_FALSE(world->hasMouseJoint());
        world->updateWorld();
    }
    fw.run(5000);
    EXPECT_TRUE(holds("magnet"));
    EXPECT_TRUE(data().isSolved());
    EXPECT_FALSE(mg->isOpen());
    const auto& items = record->getInventoryData()->getItems();
    EXPECT_EQ(std::count(items.begin(), items.end(), "magnet"), 1) << "one magnet, whatever the frames after";
}

// The developer key wins without play: the cache gives the magnet, the tank is cleared (both
// bodies out of the scene, their pictures and the rope hidden, the coin disabled).
TEST_F(AquariumMGTest, theDeveloperKeyClearsTheTank) {
    withItemPictures();
    auto mg = openTank();
    takePolish();
    mg->onWinCheatPressed();
    EXPECT_EQ(mg->coin()->getBodyState(), AquariumMG::CLEARED_COIN);
    EXPECT_EQ(mg->magnet()->getBodyState(), AquariumMG::CLEARED_MAGNET);
    EXPECT_FALSE(clip("assetsCont.skinCoin")->visible());
    EXPECT_FALSE(clip("assetsCont.skinMagnet")->visible());
    EXPECT_FALSE(clip("assetsCont.skinCoin.rope")->visible());
    EXPECT_FALSE(mg->coin()->enabled());
    EXPECT_TRUE(mg->isOpen()) << "the magnet flies to the bar first";
    fw.run(8000);
    EXPECT_TRUE(holds("magnet"));
    EXPECT_TRUE(data().isSolved());
    EXPECT_FALSE(mg->isOpen());
}

// Left in mid-play and opened again: the record holds both bodies and the scroll exactly as
// the closing found them, and the new world starts from them.
TEST_F(AquariumMGTest, aReopenedTankStandsAsItWasLeft) {
    auto mg = openTank();
    // Both at rest on the floor, clear of the geysers and of each other.
    mg->coin()->setBodyState({-1300 / kM, 610 / kM, 0});
    mg->magnet()->setBodyState({800 / kM, 629 / kM, 0});
    fw.run(2000);
    const BodyState coin = mg->coin()->getBodyState(), magnet = mg->magnet()->getBodyState();
    const double roomX = scene()->x();
    EXPECT_NEAR(roomX, 1940, 2);
    close("mgAquarium");
    std::string why;
    auto stored = aq::AquariumPosition::fromValue(data().getPosition(), why);
    ASSERT_TRUE(stored) << why;
    EXPECT_EQ(stored->coin, coin);
    EXPECT_EQ(stored->magnet, magnet);
    EXPECT_EQ(stored->roomX, roomX);

    mg = open<AquariumMG>("mgAquarium");
    EXPECT_NEAR(mg->coin()->getBodyState().x, coin.x, 0.05);
    EXPECT_NEAR(mg->magnet()->getBodyState().x, magnet.x, 0.05);
    EXPECT_NEAR(scene()->x(), roomX, 2);
}

// A damaged or foreign record gives the start layout and one log line.
TEST_F(AquariumMGTest, aDamagedRecordGivesTheStartLayout) {
    auto pose = [](Value x) {
        Value v = Value::newRecord();
        v.set("x", x);
        v.set("y", Value("5"));
        v.set("angle", Value("0"));
        return v;
    };
    auto position = [&](Value coinX, Value roomX) {
        Value v = Value::newRecord();
        v.set("magnet", pose(Value("5")));
        v.set("coin", pose(coinX));
        v.set("roomX", roomX);
        return v;
    };
    Value noCoin = position(Value("5"), Value("0"));
    noCoin.set("coin", Value());
    struct Case {
        const char* what;
        Value stored;
    } cases[] = {
        {"no coin", noCoin},
        {"a word", position(Value("left"), Value("0"))},
        {"outside the world", position(Value("500"), Value("0"))},
        {"scrolled too far", position(Value("5"), Value("3000"))},
    };
    for (const Case& c : cases) {
        restart();
        data().setPosition(c.stored);
        fw.log.lines.clear();
        auto mg = openTank();
        size_t lines = 0;
        for (const auto& l : fw.log.lines) lines += l.find("stored position is left out") != std::string::npos;
        EXPECT_EQ(lines, 1u) << c.what;
        EXPECT_NEAR(mg->coin()->getBodyState().x, aq::COIN_START_X, 0.05) << c.what;
        EXPECT_NEAR(mg->magnet()->getBodyState().x * kM, clip("magnetto")->x(), 12) << c.what;
    }
}

// The coin on the pointer: a press hangs it on a joint, a second press replaces it, a release
// over the scene lets it go; disabled, a press does nothing. The replay puts everything back.
TEST_F(AquariumMGTest, theCoinHangsOnThePointerWhileItIsPressed) {
    auto mg = openTank();
    fw.run(500);
    auto coin = clip("assetsCont.skinCoin");
    const platform::Point at = coin->localToGlobal({0, 0});
    platform::MouseEvent press(platform::MouseEvent::MOUSE_DOWN);
    press.stageX = at.x, press.stageY = at.y;
    ASSERT_FALSE(coin->visible()) << "the rope has not lowered it yet";
    coin->dispatchEvent(press);
    EXPECT_FALSE(mg->physicalWorld()->hasMouseJoint()) << "a hidden coin takes no press";
    coin->setVisible(true);
    coin->dispatchEvent(press);
    EXPECT_TRUE(mg->physicalWorld()->hasMouseJoint());
    coin->dispatchEvent(press);
    EXPECT_TRUE(mg->physicalWorld()->hasMouseJoint());
    EXPECT_EQ(mg->physicalWorld()->world()->jointCount(), 1);
    platform::MouseEvent release(platform::MouseEvent::MOUSE_UP);
    scene()->dispatchEvent(release);
    EXPECT_FALSE(mg->physicalWorld()->hasMouseJoint());
    mg->coin()->setEnabled(false);
    coin->dispatchEvent(press);
    EXPECT_FALSE(mg->physicalWorld()->hasMouseJoint());

    mg->coin()->setBodyState({-1300 / kM, 610 / kM, 0});
    fw.run(200);
    mg->replay();
    EXPECT_EQ(scene()->x(), 0);
    EXPECT_NEAR(mg->coin()->getBodyState().x, aq::COIN_START_X, 1e-5);
    EXPECT_TRUE(mg->coin()->enabled());
}

// The scene's chain: the toys open the cache door, the bulb the lamp's door and its polish box;
// the string and the coin fill the holders, the rope lowers the coin and shows it.
TEST_F(AquariumMGTest, theScenesChainLowersTheCoin) {
    auto mg = openTank(false);
    auto step = [this](const char* name) {
        item("mgAquarium", name)->activateNextState();
        fw.run(1500);
    };
    step("fishAnim");
    step("octopusAnim");
    EXPECT_EQ(label("mgAquarium", "cacheDoor"), "final");
    EXPECT_EQ(label("mgAquarium", "doorAnim"), "act_1");
    step("doorAnim");
    EXPECT_EQ(label("mgAquarium", "doorAnim"), "act_2");
    EXPECT_EQ(label("mgAquarium", "cachePolish"), "final") << "the lit lamp opens the polish box";
    EXPECT_TRUE(mg->getItem("polish")->getEnabled());
    EXPECT_FALSE(clip("assetsCont.skinCoin")->visible());
    step("ropeAnim");
    step("ropeAnim");
    EXPECT_EQ(label("mgAquarium", "ropeAnim"), "final");
    EXPECT_TRUE(clip("assetsCont.skinCoin")->visible());
}

// Closed in the middle of a drag, with the geysers blowing: nothing stays behind, no joint, no
// timer, no bubble; opened again, the coin hangs on nothing.
TEST_F(AquariumMGTest, closingMidDragLeavesNothingRunning) {
    auto mg = openTank();
    clip("assetsCont.skinCoin")->setVisible(true);
    mg->physicalWorld()->createMouseJoint(clip("assetsCont.skinCoin")->x(), clip("assetsCont.skinCoin")->y());
    fw.run(2500);
    ASSERT_FALSE(mg->geysers()->geyzerEmitter()->particles().empty());
    close("mgAquarium");
    EXPECT_EQ(mg->physicalWorld(), nullptr);
    EXPECT_TRUE(mg->geysers()->geysers().empty());
    EXPECT_EQ(mg->geysers()->geyzerEmitter(), nullptr);
    fw.run(15000);
    mg = open<AquariumMG>("mgAquarium");
    EXPECT_FALSE(mg->physicalWorld()->hasMouseJoint());
    EXPECT_EQ(mg->geysers()->geysers().size(), 11u);
}

// A closing while the lamp's door stands lit, before its lighting has played to its end, opens
// the polish box all the same; a box already open stays open at the next closing.
TEST_F(AquariumMGTest, closingWithTheLampLitOpensThePolishBox) {
    openTank(false);
    for (const char* name : {"fishAnim", "octopusAnim"}) {
        item("mgAquarium", name)->activateNextState();
        fw.run(1500);
    }
    item("mgAquarium", "doorAnim")->activateNextState();
    ASSERT_EQ(label("mgAquarium", "doorAnim"), "act_2");
    ASSERT_EQ(label("mgAquarium", "cachePolish"), "initial") << "the door's lighting still plays";
    close("mgAquarium");
    EXPECT_NE(label("mgAquarium", "cachePolish"), "initial");
    open<AquariumMG>("mgAquarium");
    fw.run(2000);
    ASSERT_EQ(label("mgAquarium", "cachePolish"), "final");
    close("mgAquarium");
    EXPECT_EQ(label("mgAquarium", "cachePolish"), "final");
}
