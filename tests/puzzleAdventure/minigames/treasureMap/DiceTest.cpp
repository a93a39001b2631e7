#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Timeline.h"
#include "puzzleAdventure/minigames/treasureMap/Dice.h"
#include "puzzleAdventure/minigames/treasureMap/TreasureMapLayout.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/support/Framework.h"

namespace tmap = puzzleAdventure::minigames::treasureMap;
using tmap::Dice;

namespace {

// The minigame as the dice see it: a room clip with the five dice 100 px apart, a row, and
// counters of what the dice ask of it; sounds are recorded.
class Host : public tmap::DiceHost, public puzzleAdventure::minigames::MinigameServices {
public:
    void updatePanel(bool enable) override { panelStates.push_back(enable); }
    void removeListeners() override { ++removed; }
    void addListeners() override { ++added; }
    void addDiceListeners() override { ++diceAdded; }
    puzzleAdventure::minigames::MinigameServices& diceServices() override { return *this; }

    std::shared_ptr<puzzleAdventure::locations::LocationBase> room(const std::string&) const override { return {}; }
    puzzleAdventure::gamePanel::GamePanelLogic* panel() const override { return nullptr; }
    Sound playSound(const std::string& id) override {
        sounds.push_back(id);
        return {};
    }
    puzzleAdventure::data::FullSave* profile() const override { return nullptr; }
    void addAchievement(int) override {}
    bool awardShowing() const override { return false; }
    void reportGameEvent(const std::string&, const std::optional<std::string>&) override {}
    bool gameRunning() const override { return true; }
    void callLater(double, std::function<void()>, const platform::Lifetime&) override {}
    puzzleAdventure::tools::PropertyChanger& tweens() override {
        return puzzleAdventure::tools::PropertyChanger::getInstance();
    }

    std::vector<bool> panelStates;
    std::vector<std::string> sounds;
    int removed = 0, added = 0, diceAdded = 0;
};

class DiceTest : public ::testing::Test {
protected:
    DiceTest() {
        puzzleAdventure::tools::PropertyChanger::getInstance().registerEvents(*fw.stage);
        host.DiceHost::room = std::make_shared<platform::Sprite>();
        fw.stage->addChild(host.DiceHost::room);
        auto timeline = std::make_shared<platform::TimelineData>();
        timeline->totalFrames = 2;
        for (int n = 0; n < tmap::DICES; ++n) {
            auto clip = std::make_shared<platform::MovieClip>(timeline);
            auto shine = std::make_shared<platform::Sprite>();
            shine->setName(Dice::SHINE);
            clip->addChild(shine);
            clip->setPosition(100 + 100 * n, 500);
            host.DiceHost::room->addChild(clip);
            dice.push_back(std::make_unique<Dice>(tmap::DICES_START[n][0], tmap::DICES_START[n][1], clip, n, host));
            host.dices.push_back(dice.back().get());
        }
    }
    ~DiceTest() override {
        for (auto& d : dice) d->clean();
    }
    static platform::Point at(const Dice& d) { return {d.getContent()->x(), d.getContent()->y()}; }
    int flips() const { return static_cast<int>(std::count(host.sounds.begin(), host.sounds.end(), Dice::SOUND_FLIP)); }

    test::Framework fw;
    Host host;
    std::vector<std::unique_ptr<Dice>> dice;
};

}  // namespace

// A click within 80 ms turns the die and nothing else: its value is the other face's, no die is
// carried, the panel is never locked.
TEST_F(DiceTest, aClickShorterThanTheHoldTurnsTheDie) {
    Dice& d = *dice[0];
    EXPECT_EQ(d.value(), 1);
    d.onPress();
    fw.run(60);
    d.onRelease();
    EXPECT_EQ(d.state(), Dice::STATE_TWO);
    EXPECT_EQ(d.value(), 6);
    EXPECT_EQ(d.getContent()->currentFrame(), 2);
    fw.run(200);
    EXPECT_EQ(host.selectedDice, nullptr) << "the hold timer was stopped";
    EXPECT_TRUE(host.panelStates.empty());
    EXPECT_EQ(flips(), 1);
}

// 80 ms after a press the die is carried, even when the press was let go off the die before;
// carried and let go without a move it turns; moved and let go over empty ground it goes back
// unturned. The panel is locked while it is carried.
TEST_F(DiceTest, aHeldDieIsCarriedUntilTheNextRelease) {
    struct Case {
        const char* what;
        double dx;
        int state;
    } cases[] = {{"still", 0, Dice::STATE_TWO}, {"moved", 40, Dice::STATE_ONE}};
    for (const Case& c : cases) {
        Dice& d = *dice[1];
        d.setState(Dice::STATE_ONE);
        host.panelStates.clear();
        d.onPress();
        fw.run(40);
        EXPECT_EQ(host.selectedDice, nullptr) << c.what;
        fw.run(60);
        ASSERT_EQ(host.selectedDice, &d) << c.what;
        EXPECT_TRUE(d.isDragAndDrop);
        EXPECT_EQ(host.panelStates, (std::vector<bool>{false})) << c.what;
        EXPECT_FALSE(d.getContent()->mouseEnabled()) << "the carried die lets the pointer through";
        d.move(d.startX + c.dx, d.startY);
        d.onRoomRelease();
        EXPECT_EQ(d.state(), c.state) << c.what;
        EXPECT_EQ(host.selectedDice, nullptr);
        EXPECT_EQ(host.panelStates, (std::vector<bool>{false, true})) << c.what;
        EXPECT_EQ(at(d), (platform::Point{200, 500})) << c.what;
        EXPECT_TRUE(d.getContent()->mouseEnabled());
    }
}

// A carried die let go over another: the two change places in the row and swap slots; the
// carried one lands at once, the other slides in 250 ms while no die or button listens; the
// drop sound plays; neither turns. The die under the pointer shines while a die is carried.
TEST_F(DiceTest, aDropOnAnotherDieSwapsTheTwo) {
    Dice& held = *dice[0];
    Dice& below = *dice[3];
    held.onPress();
    fw.run(100);
    ASSERT_EQ(host.selectedDice, &held);
    held.move(380, 490);
    below.onOver();
    EXPECT_TRUE(below.getContent()->getChildByName(Dice::SHINE)->visible());
    below.onOut();
    EXPECT_FALSE(below.getContent()->getChildByName(Dice::SHINE)->visible());
    below.onOver();
    below.onRelease();
    held.onRoomRelease();  // the same release reaches the room
    EXPECT_EQ(host.dices,
              (std::vector<Dice*>{dice[3].get(), dice[1].get(), dice[2].get(), dice[0].get(), dice[4].get()}));
    EXPECT_EQ(at(held), (platform::Point{400, 500})) << "the carried die lands at once";
    EXPECT_FALSE(below.getContent()->getChildByName(Dice::SHINE)->visible());
    EXPECT_EQ(host.removed, 1);
    EXPECT_EQ(host.added, 0);
    fw.run(120);
    EXPECT_GT(below.getContent()->x(), 100);
    EXPECT_LT(below.getContent()->x(), 400);
    fw.run(200);
    EXPECT_EQ(at(below), (platform::Point{100, 500}));
    EXPECT_EQ(host.added, 1);
    EXPECT_EQ(host.diceAdded, 1);
    EXPECT_EQ(held.state(), Dice::STATE_ONE);
    EXPECT_EQ(below.state(), Dice::STATE_ONE);
    EXPECT_EQ(held.index(), 0) << "a swap moves the die, not its number";
    EXPECT_EQ(std::count(host.sounds.begin(), host.sounds.end(), Dice::SOUND_DROP), 1);
    EXPECT_EQ(flips(), 0);
    EXPECT_EQ(host.selectedDice, nullptr);
}
