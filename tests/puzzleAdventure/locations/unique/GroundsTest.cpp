#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/display/Shape.h"
#include "platform/sound/SoundFixtures.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/locations/unique/Backyard.h"
#include "puzzleAdventure/locations/unique/Garden.h"
#include "puzzleAdventure/locations/unique/StoryGame.h"
#include "puzzleAdventure/tools/SoundConstants.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/managers/data/SoundType.h"

namespace {

constexpr const char* kTwoStates = R"(<state label="initial"/><state label="final"/>)";
constexpr const char* kThreeStates = R"(<state label="initial"/><state label="act_1"/><state label="final"/>)";
constexpr const char* kHolder = R"(<state label="initial"/><state label="act_1"/><state label="act_2"/>
    <state label="act_3" executeAutomatical="true" nextState="0"/><state label="final"/>)";
constexpr const char* kNote = R"(<state label="initial"/><state label="act_1"/>
    <state label="act_2" executeAutomatical="true" nextState="0"/><state label="final"/>)";

// A sound device that is open before the game's mixer starts.
struct SoundDevice {
    test::SilentDevice device{true};
};

class GroundsTest : public ::testing::Test, private SoundDevice, public test::StoryGame {
protected:
    GroundsTest() {
        auto& mixer = sdk::managers::SoundMgr::GetInstance();
        mixer.SetSoundType(puzzleAdventure::tools::SoundConstants::GAME_SOUND_TYPE, gameSounds);
        mixer.setLibrarySoundSource([](const std::string& name) -> std::shared_ptr<const platform::SoundData> {
            return name == puzzleAdventure::tools::SoundConstants::SND157 ? test::silence(500) : nullptr;
        });
        addRoom("backyard", "puzzleAdventure.locations.unique.Backyard",
                stated("cache1", kThreeStates) + stated("cache2", kThreeStates) + stated("wildGrass", kThreeStates) +
                    stated("cardHolder2", kHolder, "puzzleAdventure.items.unique.CardHolder") +
                    stated("ivy", kTwoStates) + button("back", "garden") + button("toSwimmingPool", "swimmingPool"),
                {"cache1", "cache2", "wildGrass", "cardHolder2", "ivy"}, {"back", "toSwimmingPool"});
        addRoom("pit", "puzzleAdventure.locations.unique.Pit",
                stated("cache", kTwoStates) + stated("body", kThreeStates) +
                    stated("note4", kNote, "puzzleAdventure.items.unique.Poster"),
                {"cache", "body", "note4"});
        addRoom("swimmingPool", "puzzleAdventure.locations.unique.SwimmingPool", stated("wildGrass", kTwoStates),
                {"wildGrass"});
        addRoom("cave", "puzzleAdventure.locations.unique.Cave",
                stated("cardHolder4", kHolder, "puzzleAdventure.items.unique.CardHolder"), {"cardHolder4"});
        addRoom("river", "puzzleAdventure.locations.unique.River",
                stated("hoCache", kTwoStates) + stated("note5", kNote, "puzzleAdventure.items.unique.Poster"),
                {"hoCache", "note5"});
        addRoom("bridge", "puzzleAdventure.locations.unique.Bridge",
                stated("cardHolder3", kHolder, "puzzleAdventure.items.unique.CardHolder"), {"cardHolder3"});
        addRoom("garden", "puzzleAdventure.locations.unique.Garden",
                stated("note3", kNote, "puzzleAdventure.items.unique.Poster"), {"note3"});
        addRoom("hall", "puzzleAdventure.locations.LocationBase", "", {});
    }
    ~GroundsTest() override { sdk::managers::SoundMgr::GetInstance().setLibrarySoundSource(nullptr); }

    /// A new game on a new profile: the rooms are made anew.
    void restart() {
        if (videos().isVideoAttached()) videos().unloadVideo();
        puzzleAdventure::locations::GameFlowMgr::getInstance().destroy();
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        remarks.clear();
        probe.achievements.clear();
    }
    bool awarded(int id) const { return std::count(probe.achievements.begin(), probe.achievements.end(), id) > 0; }
    int remarked(const std::string& remark) const {
        return static_cast<int>(std::count(remarks.begin(), remarks.end(), remark));
    }
    std::shared_ptr<puzzleAdventure::locations::unique::Backyard> backyard() const {
        return std::dynamic_pointer_cast<puzzleAdventure::locations::unique::Backyard>(room("backyard"));
    }

    std::shared_ptr<sdk::managers::data::SoundType> gameSounds = std::make_shared<sdk::managers::data::SoundType>();
};

}  // namespace

// The case file taken plays the backyard's first film with the holder finished at once; the
// vines' remark follows it only when the vines were done first, and is given once.
TEST_F(GroundsTest, theBackyardsCaseFileFilmBringsTheVinesRemarkOnlyWhenTheyWereDoneFirst) {
    struct Case {
        const char* name;
        bool vinesFirst;
        int remarksAfterFilm;
    };
    for (const Case& c : {Case{"vines, then the file", true, 1}, Case{"the file, then the vines", false, 0}}) {
        SCOPED_TRACE(c.name);
        begin("backyard");
        if (c.vinesFirst) {
            putInto("backyard", "cache1", "act_1");
            fw.run(200);
            EXPECT_EQ(label("backyard", "cache1"), "final") << "the vines' cache runs on";
            EXPECT_TRUE(backyard()->otherTaskDone());
            go("hall");
            go("backyard");
            EXPECT_TRUE(backyard()->otherTaskDone()) << "kept while the game runs";
        }
        putInto("backyard", "cardHolder2", "act_2");
        ASSERT_EQ(videos().videoId(), "vBackyard_01");
        EXPECT_EQ(label("backyard", "cardHolder2"), "final");
        EXPECT_EQ(remarked("backyard finishScene/m1"), 0) << "not before the film's end";
        videos().finish();
        fw.run(200);
        if (!c.vinesFirst) {
            putInto("backyard", "cache1", "act_1");
            fw.run(200);
        }
        EXPECT_EQ(remarked("backyard finishScene/m1"), c.remarksAfterFilm);
        EXPECT_TRUE(shown("vBackyard_01"));
        restart();
    }
}

// A game left during the first film plays it again at the next opening, as the cave and the
// bridge do theirs; once seen it never comes again.
TEST_F(GroundsTest, theBackyardsFirstFilmLeftUnfinishedComesAgain) {
    begin("backyard");
    putInto("backyard", "cardHolder2", "act_2");
    ASSERT_EQ(videos().videoId(), "vBackyard_01");
    go("hall");
    EXPECT_FALSE(shown("vBackyard_01"));
    go("backyard");
    ASSERT_EQ(videos().videoId(), "vBackyard_01") << "the unseen film comes again";
    EXPECT_EQ(label("backyard", "cardHolder2"), "final");
    videos().finish();
    EXPECT_TRUE(shown("vBackyard_01"));
    go("hall");
    go("backyard");
    EXPECT_FALSE(videos().isVideoAttached());
}

// The second cache done before an opening: the second film, the grass and the pit's body at
// once, and 200 ms after the film the pit, whose first opening voices the finding and ends its
// cache; the backyard's grass is done; a second visit to the pit says nothing.
TEST_F(GroundsTest, theSecondCacheDonePlaysTheSecondFilmAndDropsThePlayerIntoThePit) {
    begin("hall");
    putInto("backyard", "cache2", "final");
    go("backyard");
    ASSERT_EQ(videos().videoId(), "vBackyard_02");
    EXPECT_EQ(label("backyard", "wildGrass"), "act_1");
    EXPECT_EQ(label("pit", "body"), "act_1");
    videos().finish();
    fw.run(100);
    EXPECT_EQ(top(), "backyard") << "the move waits its delay";
    fw.run(1500);
    EXPECT_EQ(top(), "pit");
    EXPECT_EQ(label("backyard", "wildGrass"), "final");
    EXPECT_EQ(remarked("pit finishVideo/m1"), 1);
    EXPECT_EQ(label("pit", "cache"), "final");
    go("backyard");
    EXPECT_FALSE(videos().isVideoAttached()) << "the film was seen";
    go("pit");
    EXPECT_EQ(remarked("pit finishVideo/m1"), 1) << "once only";
}

// Left during the second film, the pit's sequence runs again at the next opening; the grass
// left half way after the film is finished at the next opening without a film.
TEST_F(GroundsTest, theBackyardRepairsTheSecondFilmAndTheGrassAtItsOpening) {
    begin("hall");
    putInto("backyard", "cache2", "final");
    go("backyard");
    ASSERT_EQ(videos().videoId(), "vBackyard_02");
    go("hall");
    go("backyard");
    ASSERT_EQ(videos().videoId(), "vBackyard_02");
    videos().finish();
    fw.run(1600);
    ASSERT_EQ(top(), "pit");
    putInto("backyard", "wildGrass", "act_1");
    go("backyard");
    EXPECT_FALSE(videos().isVideoAttached());
    EXPECT_EQ(label("backyard", "wildGrass"), "final");
}

// The pit gives the backyard its ways out: "back" always, the way to the pool once the ivy is
// cut. Leaving the pit with its note open closes the note.
TEST_F(GroundsTest, thePitOpensTheBackyardsWaysAndClosesItsNote) {
    begin("hall");
    auto back = room("backyard")->getItem("back");
    auto pool = room("backyard")->getItem("toSwimmingPool");
    back->setEnabled(false);
    pool->setEnabled(false);
    go("pit");
    EXPECT_TRUE(back->getEnabled());
    EXPECT_FALSE(pool->getEnabled()) << "the ivy still grows";
    EXPECT_EQ(remarked("pit finishVideo/m1"), 0) << "no film yet";
    EXPECT_EQ(label("pit", "cache"), "initial");
    putInto("backyard", "ivy", "final");
    putInto("pit", "note4", "act_1");
    fw.run(200);
    go("hall");
    EXPECT_EQ(label("pit", "note4"), "act_2") << "closed on leaving";
    go("pit");
    EXPECT_EQ(label("pit", "note4"), "initial");
    EXPECT_TRUE(pool->getEnabled());
}

// The pool's first opening plays its film and clears the grass after it; later openings clear
// it at once.
TEST_F(GroundsTest, theSwimmingPoolsFirstOpeningPlaysItsFilm) {
    begin("hall");
    go("swimmingPool");
    ASSERT_EQ(videos().videoId(), "vSwimmingPool_01");
    EXPECT_EQ(label("swimmingPool", "wildGrass"), "initial");
    videos().finish();
    EXPECT_EQ(label("swimmingPool", "wildGrass"), "final");
    putInto("swimmingPool", "wildGrass", "initial");
    go("hall");
    go("swimmingPool");
    EXPECT_FALSE(videos().isVideoAttached());
    EXPECT_EQ(label("swimmingPool", "wildGrass"), "final");
}

// The cave: its first opening is the explorer's award, given once; its case file plays the
// film with the holder done, the remark follows, and a film left unseen comes again. The
// bridge's case file does the same with its own remark.
TEST_F(GroundsTest, theCaveAndTheBridgePlayTheirCaseFilesFilms) {
    struct Case {
        const char* room;
        const char* holder;
        const char* video;
        const char* remark;
    };
    for (const Case& c : {Case{"cave", "cardHolder4", "vCave_01", "cave finishVideo/m1"},
                          Case{"bridge", "cardHolder3", "vBridge_01", "bridge finishScene/m1"}}) {
        SCOPED_TRACE(c.room);
        begin("hall");
        go(c.room);
        EXPECT_EQ(awarded(puzzleAdventure::locations::unique::StorySteps::EXPLORER), c.room == std::string("cave"));
        probe.achievements.clear();
        putInto(c.room, c.holder, "act_1");
        fw.run(200);
        EXPECT_FALSE(videos().isVideoAttached()) << "only opened";
        putInto(c.room, c.holder, "act_2");
        ASSERT_EQ(videos().videoId(), c.video);
        EXPECT_EQ(label(c.room, c.holder), "final");
        go("hall");
        go(c.room);
        ASSERT_EQ(videos().videoId(), c.video) << "the unseen film comes again";
        EXPECT_EQ(remarked(c.remark), 0);
        videos().finish();
        EXPECT_EQ(remarked(c.remark), 1);
        go("hall");
        go(c.room);
        EXPECT_FALSE(videos().isVideoAttached());
        EXPECT_TRUE(probe.achievements.empty()) << "the cave's award came once";
        restart();
    }
}

// The house's cache done raises the story to 12, never lowers a higher one, and also counts when
// its end went unheard; leaving the river with its note open closes the note.
TEST_F(GroundsTest, theRiversCacheRaisesTheStoryStateAndItsNoteCloses) {
    struct Case {
        const char* name;
        double before;
        bool whileOpen;
        double after;
    };
    for (const Case& c :
         {Case{"from 10", 10, true, 12}, Case{"from 14", 14, true, 14}, Case{"done while away", 10, false, 12}}) {
        SCOPED_TRACE(c.name);
        begin("hall");
        record->setState(c.before, true);
        if (c.whileOpen) {
            go("river");
            EXPECT_EQ(record->getState(), c.before);
            putInto("river", "hoCache", "final");
            fw.run(200);
        } else {
            putInto("river", "hoCache", "final");
            go("river");
        }
        EXPECT_EQ(record->getState(), c.after);
        putInto("river", "note5", "act_1");
        fw.run(200);
        go("hall");
        EXPECT_EQ(label("river", "note5"), "act_2") << "closed on leaving";
        restart();
    }
}

// The fountain loops while the garden is open and stops when it closes; a note left open closes
// with the garden.
TEST_F(GroundsTest, theGardensFountainSoundsWhileItIsOpen) {
    begin("garden");
    auto garden = std::dynamic_pointer_cast<puzzleAdventure::locations::unique::Garden>(room("garden"));
    ASSERT_TRUE(garden && garden->fountain());
    auto fountain = garden->fountain();
    EXPECT_EQ(fountain->soundName(), puzzleAdventure::tools::SoundConstants::SND157);
    fw.run(1500);
    EXPECT_TRUE(fountain->soundChannel() && fountain->soundChannel()->active()) << "it loops past its length";
    putInto("garden", "note3", "act_1");
    fw.run(200);
    go("hall");
    EXPECT_FALSE(garden->fountain());
    EXPECT_FALSE(fountain->soundChannel() && fountain->soundChannel()->active());
    EXPECT_EQ(label("garden", "note3"), "act_2") << "closed on leaving";
}

namespace {

class GroundsDocumentsTest : public GroundsTest {
protected:
    GroundsDocumentsTest() { withPanel(); }
    /// A "textField" clip with its "txt" field in the holder's picture, as the art has it.
    static std::shared_ptr<platform::TextField> giveTextField(const std::string& roomId, const std::string& holder) {
        auto found = item(roomId, holder);
        if (!found || !found->getContent()) return nullptr;
        auto clip = std::make_shared<platform::Sprite>();
        clip->setName("textField");
        auto field = std::make_shared<platform::TextField>();
        field->setName("txt");
        clip->addChild(field);
        found->getContent()->addChild(clip);
        return field;
    }
};

}  // namespace

// The backyard's and the bridge's holders show their own documents as they open; a holder
// whose picture has no text field is left as it is.
TEST_F(GroundsDocumentsTest, theCaseFilesTextIsWrittenAsTheHolderOpens) {
    begin("backyard");
    auto backyardText = giveTextField("backyard", "cardHolder2");
    ASSERT_TRUE(backyardText);
    putInto("backyard", "cardHolder2", "act_1");
    fw.run(200);
    EXPECT_EQ(backyardText->text(), "Docs.doc3");
    go("bridge");
    putInto("bridge", "cardHolder3", "act_1");
    fw.run(200);
    auto bridgeText = giveTextField("bridge", "cardHolder3");
    ASSERT_TRUE(bridgeText);
    EXPECT_EQ(bridgeText->text(), "") << "added after the opening";
    putInto("bridge", "cardHolder3", "act_3");
    fw.run(300);
    putInto("bridge", "cardHolder3", "act_1");
    fw.run(200);
    EXPECT_EQ(bridgeText->text(), "Docs.doc4");
}
