#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/support/RecordedLog.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/data/RecordList.h"
#include "puzzleAdventure/locations/unique/StoryGame.h"
#include "puzzleAdventure/minigames/MinigameBase.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "puzzleAdventure/minigames/typewriter/Button.h"
#include "puzzleAdventure/minigames/typewriter/TypewriterData.h"
#include "puzzleAdventure/minigames/typewriter/TypewriterLayout.h"
#include "puzzleAdventure/minigames/typewriter/TypewriterMG.h"
#include "sdk/managers/SaveMgr.h"

namespace tw = puzzleAdventure::minigames::typewriter;
using platform::Value;
using tw::TypewriterMG;

namespace {

constexpr int kMinigamer = 5;
constexpr const char* kThreeStates = R"(<state label="initial"/><state label="act_1"/><state label="final"/>)";
const std::vector<std::string> kBlank(12, "space");

std::string sourceFile(const std::string& path) {
    std::ifstream in(std::string(HOPA_TEST_DATA) + "/../../" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sounds are recorded; the rest is the game's own.
class Sounds : public puzzleAdventure::minigames::GameMinigameServices {
public:
    using GameMinigameServices::GameMinigameServices;
    Sound playSound(const std::string& id) override {
        played.push_back(id);
        return {};
    }
    size_t count(const std::string& id) const { return std::count(played.begin(), played.end(), id); }
    std::vector<std::string> played;
};

Value texts(const std::vector<std::string>& labels) {
    Value out = Value::newList();
    for (const auto& l : labels) out.list()->push(Value(l));
    return out;
}
Value lists(const std::vector<std::vector<std::string>>& slots) {
    Value out = Value::newList();
    for (const auto& s : slots) out.list()->push(texts(s));
    return out;
}

// A stored list of labels, or of lists of labels, as plain lists.
std::vector<std::string> labelsIn(const Value& v) {
    std::vector<std::string> out;
    for (const Value& e : puzzleAdventure::data::RecordList::entries(v, 20)) out.push_back(e.asString());
    return out;
}
std::vector<std::vector<std::string>> listsIn(const Value& v) {
    std::vector<std::vector<std::string>> out;
    for (const Value& e : puzzleAdventure::data::RecordList::entries(v, 20)) out.push_back(labelsIn(e));
    return out;
}

// A stored machine in the record's own form.
struct Stored {
    int cursor = 1;
    std::vector<std::string> text = kBlank;
    std::vector<std::vector<std::string>> back = std::vector<std::vector<std::string>>(12);
    bool undo = false;
    Value toValue() const {
        Value v = Value::newRecord();
        v.set("cursorPosition", Value(cursor));
        v.set("isLastClick", Value(undo));
        v.set("saveBackTextReserve", lists(undo ? back : std::vector<std::vector<std::string>>{}));
        v.set("saveButton", texts({"act_1", "act_1", "act_1", "act_1", "act_1"}));
        v.set("saveBackText", lists(back));
        v.set("saveText", texts(text));
        v.set("saveTextReserve", texts(undo ? text : std::vector<std::string>{}));
        v.set("currentPositionReserve", Value(undo ? cursor : 0));
        return v;
    }
};

// The tycoon's ward and mind around the real typewriter: its room file and its art are the
// sample's, as the game has them.
class TypewriterMGTest : public ::testing::Test, public test::StoryGame {
protected:
    TypewriterMGTest() {
        withPanel();
        put("inventory", R"(<inventory><i><item name="key1"/><item name="key2"/><item name="key3"/>
            <item name="key4"/><item name="key5"/><item name="eraser1"/></i></inventory>)");
        put("bookEvents",
            R"(<events><minigameComplete><location id="mgTypewriter" pageId="page9"/></minigameComplete></events>)");
        addRoom("tycoonsWard", "puzzleAdventure.locations.LocationBase",
                "<item name=\"cache2\" class=\"puzzleAdventure.items.StatedItem\" showHint=\"false\">" +
                    std::string(kThreeStates) + "</item>",
                {"cache2"});
        addRoom("tycoonsMind", "puzzleAdventure.locations.unique.TycoonsMind",
                stated("wildGrass", R"(<state label="initial"/><state label="final"/>)") +
                    R"(<item name="toTypewriterMG" class="puzzleAdventure.items.MinigameButton">
                         <target>mgTypewriter</target><onFound>
                         <action type="activateItem" target="tycoonsWard.cache2" state="-1"/></onFound></item>)",
                {"wildGrass"}, {"toTypewriterMG"});
        addRoom("mgTypewriter", TypewriterMG::CLASS_NAME, "", {});
        dir.write("mgTypewriter/package.xml",
                  sourceFile("content/sample/packages/basegame/res/rooms/minigames/mgTypewriter/package.xml"));
        put("mgTypewriter", sourceFile("content/sample/basegame/xml/rooms/minigames/mgTypewriter.xml"));
        pages_ = sdk::managers::GlobalEventMgr::GetInstance().listen("add_book_page", owner_,
                                                                     [this](platform::Event&) { ++pages; });
        begin("tycoonsMind");
        videos().finish();  // the mind's first film
        fw.run(200);
    }

    /// A new game on a new profile, in the mind with its film seen.
    void freshGame() {
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        again();
    }
    /// The game again from what it stored, as after a quit.
    void again() {
        restart();
        GameFlowParts();
        videos().finish();
        fw.run(200);
    }
    std::shared_ptr<TypewriterMG> mg() const { return std::dynamic_pointer_cast<TypewriterMG>(room("mgTypewriter")); }
    tw::TypewriterData& data() const { return dynamic_cast<tw::TypewriterData&>(*mg()->getSaveData()); }

    /// The filling stage over (every container used, "cache" at "final"), as a player left it.
    void filled() {
        data().setContainersFilled(true);
        for (int i = 1; i <= 5; ++i) putInto("mgTypewriter", "buttonContainer" + std::to_string(i), "final");
        putInto("mgTypewriter", "cache", "final");
    }
    /// Opens the typewriter over the mind with recorded sounds and lets the carriage settle.
    std::shared_ptr<TypewriterMG> openIt() {
        auto typewriter = mg();
        sounds = std::make_shared<Sounds>(*typewriter);
        typewriter->setServices(sounds);
        wins_ = typewriter->listen(puzzleAdventure::minigames::MinigameBase::MINIGAME_WIN, owner_,
                                   [this](platform::Event&) { ++wins; });
        changes_ = typewriter->listen(puzzleAdventure::locations::LocationBase::AVAILABILITY_CHANGED, owner_,
                                      [this](platform::Event&) { ++changes; });
        puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("mgTypewriter");
        fw.run(1000);
        return typewriter;
    }
    static void click(const std::shared_ptr<platform::MovieClip>& clip) {
        platform::MouseEvent event(platform::MouseEvent::CLICK);
        clip->dispatchEvent(event);
    }
    /// A tap on key k (1 to 23), then `wait` ms.
    void key(const TypewriterMG& m, int k, double wait = 1700) {
        click(m.getButtons().at(k - 1)->content);
        fw.run(wait);
    }
    std::shared_ptr<platform::MovieClip> clip(const std::string& name) const {
        return std::dynamic_pointer_cast<platform::MovieClip>(mg()->getView()->getLocationMov()->getChildByName(name));
    }
    std::string lever() const { return clip("enter")->currentFrameLabel(); }
    void leverClick() { click(clip("enter")); }
    int valveFrame() const { return clip("valve")->currentFrame(); }
    std::vector<std::string> imprints(const TypewriterMG& m, int slot) const { return m.getTextBack().at(slot - 1); }

    std::shared_ptr<Sounds> sounds;
    int wins = 0, changes = 0, pages = 0;
    platform::EventDispatcher owner_;
    platform::ListenerHandle wins_, changes_, pages_;
};

}  // namespace

// A key's form and colour follow from its table index; other indexes leave both empty. Without
// its listeners a click neither sounds nor reports.
TEST(TypewriterButtonTest, theIndexGivesFormAndColour) {
    struct Case {
        int index;
        const char* form;
        const char* color;
    } cases[] = {{1, "left", "blue"}, {3, "left", "white"},  {5, "right", "red"},
                 {8, "stand", "red"}, {10, "a", "white"},    {11, "B(big)", "blue"},
                 {12, "e", "red"},    {13, "R(big)", "red"}, {14, "r", "red"},
                 {0, "", ""},         {15, "", ""}};
    test::Framework fw;
    puzzleAdventure::minigames::MinigameBase owner;
    Sounds services(owner);
    for (const Case& c : cases) {
        tw::Button key(std::make_shared<platform::MovieClip>(), 4, c.index, services);
        EXPECT_EQ(key.form, c.form) << c.index;
        EXPECT_EQ(key.color, c.color) << c.index;
    }
    tw::Button key(std::make_shared<platform::MovieClip>(), 4, 5, services);
    int clicks = 0;
    platform::EventDispatcher listener;
    auto heard = key.listen(tw::Button::CLICK_BUTTON, listener, [&](platform::Event&) { ++clicks; });
    platform::MouseEvent event(platform::MouseEvent::CLICK);
    key.content->dispatchEvent(event);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(services.played.empty());
    key.addListeners();
    key.content->dispatchEvent(event);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(services.played, (std::vector<std::string>{"SND193"}));
    key.removeListeners();
    key.content->dispatchEvent(event);
    EXPECT_EQ(clicks, 1);
}

// The thirteen keys from slot 1 type "Rupert Brads": the win marks it solved once, records the
// film as shown before it plays, and the film's end closes the typewriter with one "mgWin";
// the ward's cache, halfway before, finishes and the mind goes on to the ward.
TEST_F(TypewriterMGTest, theThirteenKeysWinAndTheStoryGoesOnToTheWard) {
    putInto("tycoonsWard", "cache2", "act_1");
    filled();
    auto m = openIt();
    ASSERT_TRUE(m->keysLive());
    const int keys[] = {8, 4, 5, 6, 15, 2, 1, 7, 15, 14, 15, 11, 12};
    for (size_t i = 0; i + 1 < std::size(keys); ++i) {
        key(*m, keys[i]);
        ASSERT_FALSE(m->isWon()) << "key " << i + 1;
    }
    key(*m, keys[12]);
    const std::vector<std::string> goal(tw::WIN_TEXT.begin(), tw::WIN_TEXT.end());
    EXPECT_EQ(m->getText(), goal);
    ASSERT_TRUE(m->isWon());
    EXPECT_TRUE(data().isSolved());
    EXPECT_TRUE(shown(TypewriterMG::VIDEO_ID_1));
    EXPECT_EQ(videos().videoId(), TypewriterMG::VIDEO_ID_1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(wins, 0) << "not before the film has ended";
    EXPECT_FALSE(m->keysLive()) << "no key under the film";
    videos().finish();
    for (int i = 0; i < 100 && top() != "tycoonsWard"; ++i) fw.run(20);
    fw.run(500);
    EXPECT_FALSE(m->isOpen());
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(std::count(probe.achievements.begin(), probe.achievements.end(), kMinigamer), 1);
    EXPECT_EQ(label("tycoonsWard", "cache2"), "final");
    EXPECT_EQ(top(), "tycoonsWard");
}

// Tick by tick: key 1 at slot 11 runs past the end twice, each time for one tick; key 5 at
// slot 12 strikes "p", advances past the end and comes back, imprinting "p" twice; key 3 at
// slot 1 runs past the left end twice and strikes "t" there.
TEST_F(TypewriterMGTest, theCarriagePastTheEndTakesOneTickAndComesBack) {
    struct Case {
        int slot, key;
        std::vector<int> positions;  // after the press, then after each tick
        int slotSeen;
        std::vector<std::string> imprints;
    } cases[] = {
        {11, 1, {12, 13, 12, 13, 12}, 12, {}},
        {12, 5, {13, 12, 12, 12, 13, 12}, 12, {"p", "p"}},
        {1, 3, {14, 1, 14, 1, 1}, 1, {"t"}},
    };
    for (const Case& c : cases) {
        Stored stored;
        stored.cursor = c.slot;
        filled();
        data().setText(stored.toValue());
        auto m = openIt();
        ASSERT_EQ(m->getCurrentPosition(), c.slot);
        click(m->getButtons().at(c.key - 1)->content);
        fw.run(250);
        for (size_t t = 0; t < c.positions.size(); ++t) {
            EXPECT_EQ(m->getCurrentPosition(), c.positions[t]) << "key " << c.key << " tick " << t;
            EXPECT_EQ(valveFrame(), tw::valveFrame(c.positions[t])) << "key " << c.key << " tick " << t;
            EXPECT_EQ(m->sequenceRunning(), t + 1 < c.positions.size()) << "key " << c.key << " tick " << t;
            fw.run(300);
        }
        EXPECT_EQ(imprints(*m, c.slotSeen), c.imprints) << "key " << c.key;
        EXPECT_TRUE(m->keysLive());
        close("mgTypewriter");
        freshGame();
    }
}

// The lever undoes one key press: the paper, the imprints and the carriage as before it; the
// lever goes down and wakes again only with the next press. A seventh imprint drops the oldest.
TEST_F(TypewriterMGTest, theLeverUndoesOnePressAndASlotKeepsSixImprints) {
    Stored stored;
    stored.text[0] = "a";
    stored.back[0] = {"a", "b", "d", "e", "p", "r"};
    filled();
    data().setText(stored.toValue());
    auto m = openIt();
    EXPECT_EQ(lever(), "initial");
    EXPECT_EQ(m->imprintClips(0), 6u);
    key(*m, 2);  // stand, white, "t" struck at slot 1 and imprinted at the end
    EXPECT_EQ(m->getText()[0], "t");
    EXPECT_EQ(imprints(*m, 1), (std::vector<std::string>{"b", "d", "e", "p", "r", "t"}));
    EXPECT_EQ(m->imprintClips(0), 6u);
    EXPECT_EQ(lever(), "act_2");
    ASSERT_TRUE(m->leverLive());
    key(*m, 1);  // right, right, right: the carriage to slot 4
    EXPECT_EQ(m->getCurrentPosition(), 4);
    leverClick();
    EXPECT_FALSE(m->keysLive()) << "not while the lever is pulled";
    m->replay();
    EXPECT_FALSE(m->resetRunning()) << "no wipe while the lever is pulled";
    fw.run(1000);
    EXPECT_EQ(m->getCurrentPosition(), 1);
    EXPECT_EQ(m->getText()[0], "t") << "one press only is undone";
    EXPECT_EQ(lever(), "initial");
    EXPECT_FALSE(m->hasSnapshot());
    EXPECT_TRUE(m->keysLive());
    EXPECT_FALSE(m->leverLive());
    EXPECT_EQ(sounds->count("SND196"), 1u);
    leverClick();
    fw.run(500);
    EXPECT_EQ(sounds->count("SND196"), 1u) << "a lowered lever takes no pull";
    key(*m, 2);
    leverClick();
    fw.run(1000);
    EXPECT_EQ(m->getText()[0], "t");
    EXPECT_EQ(imprints(*m, 1), (std::vector<std::string>{"b", "d", "e", "p", "r", "t"}));
}

// Left in the middle of a key's steps and the game restarted: the paper of that moment comes
// back with the lever raised (and its sound), and the pull brings back the paper before the press.
TEST_F(TypewriterMGTest, leftDuringASequenceTheUndoStillRestoresThePaperBeforeThePress) {
    Stored stored;
    stored.cursor = 9;
    stored.text[8] = "d";
    stored.back[8] = {"d"};
    filled();
    data().setText(stored.toValue());
    auto m = openIt();
    click(m->getButtons().at(13)->content);  // key 14: "a" at once, "r" on the number's step
    fw.run(450);
    ASSERT_TRUE(m->sequenceRunning());
    EXPECT_EQ(m->getText()[8], "a");
    close("mgTypewriter");
    again();
    filled();
    m = openIt();
    EXPECT_EQ(m->getText()[8], "a");
    EXPECT_EQ(imprints(*m, 9), (std::vector<std::string>{"d", "a"}));
    EXPECT_EQ(m->getCurrentPosition(), 9);
    EXPECT_EQ(lever(), "act_2");
    EXPECT_EQ(sounds->count("SND197"), 1u);
    ASSERT_TRUE(m->leverLive());
    leverClick();
    fw.run(1000);
    EXPECT_EQ(m->getText()[8], "d");
    EXPECT_EQ(imprints(*m, 9), (std::vector<std::string>{"d"}));
    EXPECT_EQ(m->imprintClips(8), 1u);
    EXPECT_TRUE(m->keysLive());
}

// Key 14 at slot 9 writes "a" then "r" there; key 6 at slot 4 writes "e" there and "r" at 5.
TEST_F(TypewriterMGTest, aKeyWritesWhereItsStepsLeaveTheCarriage) {
    struct Case {
        int slot, key, end;
        std::vector<std::pair<int, std::string>> labels;
        std::vector<std::pair<int, std::vector<std::string>>> imprinted;
    } cases[] = {
        {9, 14, 9, {{9, "r"}}, {{9, {"a", "r"}}}},
        {4, 6, 5, {{4, "e"}, {5, "r"}}, {{4, {"e"}}, {5, {"r"}}}},
    };
    for (const Case& c : cases) {
        Stored stored;
        stored.cursor = c.slot;
        filled();
        data().setText(stored.toValue());
        auto m = openIt();
        key(*m, c.key);
        EXPECT_EQ(m->getCurrentPosition(), c.end) << c.key;
        for (const auto& [slot, label] : c.labels) EXPECT_EQ(m->getText()[slot - 1], label) << c.key;
        for (const auto& [slot, list] : c.imprinted) EXPECT_EQ(imprints(*m, slot), list) << c.key;
        close("mgTypewriter");
        freshGame();
    }
}

// The replay button while a key's steps run changes nothing: the steps end as they would and
// the keys wake. Idle, it wipes the paper and takes the carriage to slot 1, the lever lowered.
TEST_F(TypewriterMGTest, aResetWaitsForNoSequenceAndWipesThePaper) {
    Stored stored;
    stored.cursor = 3;
    stored.text = {"R(big)", "u", "p", "space", "space", "space", "space", "space", "space", "space", "space", "space"};
    stored.back[0] = {"R(big)"};
    filled();
    data().setText(stored.toValue());
    auto m = openIt();
    click(m->getButtons().at(1)->content);  // key 2: "t" into slot 3 on its number's step
    fw.run(100);
    m->replay();
    EXPECT_FALSE(m->resetRunning());
    fw.run(1500);
    EXPECT_EQ(m->getText()[2], "t");
    EXPECT_EQ(imprints(*m, 3), (std::vector<std::string>{"t"}));
    EXPECT_TRUE(m->keysLive());
    m->replay();
    EXPECT_TRUE(m->resetRunning());
    EXPECT_FALSE(m->keysLive());
    m->replay();  // a second one meanwhile is ignored
    fw.run(3000);
    EXPECT_EQ(m->getText(), kBlank);
    for (int slot = 1; slot <= 12; ++slot) EXPECT_TRUE(imprints(*m, slot).empty()) << slot;
    EXPECT_EQ(m->imprintClips(0), 0u);
    EXPECT_EQ(m->getCurrentPosition(), 1);
    EXPECT_EQ(valveFrame(), tw::valveFrame(1));
    EXPECT_EQ(lever(), "initial");
    EXPECT_FALSE(m->hasSnapshot());
    EXPECT_FALSE(m->resetRunning());
    EXPECT_TRUE(m->keysLive());
    EXPECT_EQ(sounds->count("SND198"), 1u);
}

// The stored record's exact shape after a press and a close in the middle of key 1's steps,
// the carriage then past the right end: it is saved on slot 12.
TEST_F(TypewriterMGTest, theRecordKeepsTheMachineWithTheCarriageOnThePaper) {
    Stored stored;
    stored.cursor = 11;
    stored.text[10] = "s";
    filled();
    data().setText(stored.toValue());
    auto m = openIt();
    click(m->getButtons().at(0)->content);
    fw.run(400);
    ASSERT_EQ(m->getCurrentPosition(), 13);
    close("mgTypewriter");
    const Value text = data().getText();
    ASSERT_TRUE(text.isRecord());
    std::vector<std::string> keys;
    for (const auto& entry : text.record()->entries()) keys.push_back(entry.first);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"cursorPosition", "isLastClick", "saveBackTextReserve", "saveButton",
                                        "saveBackText", "saveText", "saveTextReserve", "currentPositionReserve"}));
    EXPECT_EQ(text.get("cursorPosition").asNumber(), 12);
    EXPECT_EQ(text.get("isLastClick").asBool(), true);
    EXPECT_EQ(text.get("currentPositionReserve").asNumber(), 11);
    std::vector<std::string> paper = kBlank;
    paper[10] = "s";
    EXPECT_EQ(labelsIn(text.get("saveText")), paper);
    EXPECT_EQ(labelsIn(text.get("saveTextReserve")), paper);
    EXPECT_EQ(labelsIn(text.get("saveButton")),
              (std::vector<std::string>{"act_1", "act_1", "act_1", "act_1", "act_1"}));
    EXPECT_EQ(listsIn(text.get("saveBackText")), std::vector<std::vector<std::string>>(12));
    EXPECT_EQ(listsIn(text.get("saveBackTextReserve")), std::vector<std::vector<std::string>>(12));
}

// A damaged or foreign record gives the blank paper at slot 1 without undo, with one log line;
// the key caps put in still show from the containers.
TEST_F(TypewriterMGTest, aDamagedRecordStartsTheBlankPaper) {
    struct Case {
        const char* what;
        std::function<void(Value&)> damage;
    } cases[] = {
        {"no paper", [](Value& v) { v.set("saveText", Value()); }},
        {"eleven letters", [](Value& v) { v.set("saveText", texts(std::vector<std::string>(11, "a"))); }},
        {"an unknown letter", [](Value& v) { v.set("saveText", texts(std::vector<std::string>(12, "x"))); }},
        {"carriage at 0", [](Value& v) { v.set("cursorPosition", Value(0)); }},
        {"carriage at 15", [](Value& v) { v.set("cursorPosition", Value(15)); }},
        {"seven imprints",
         [](Value& v) {
             std::vector<std::vector<std::string>> back(12);
             back[2] = std::vector<std::string>(7, "a");
             v.set("saveBackText", lists(back));
         }},
        {"undo without a snapshot", [](Value& v) { v.set("isLastClick", Value(true)); }},
        {"no flag", [](Value& v) { v.set("isLastClick", Value("maybe")); }},
        {"a key cap state",
         [](Value& v) {
             v.set("saveButton", texts({"act_1", "act_1", "gone", "act_1", "act_1"}));
         }},
    };
    for (const Case& c : cases) {
        Stored stored;
        stored.cursor = 5;
        stored.text[4] = "u";
        Value value = stored.toValue();
        c.damage(value);
        filled();
        data().setText(value);
        test::RecordedLog log;
        auto m = openIt();
        EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                                [](const std::string& l) {
                                    return l.find("The typewriter's stored state is left out") != std::string::npos;
                                }),
                  1)
            << c.what;
        EXPECT_EQ(m->getText(), kBlank) << c.what;
        EXPECT_EQ(m->getCurrentPosition(), 1) << c.what;
        EXPECT_FALSE(m->hasSnapshot()) << c.what;
        EXPECT_TRUE(m->keysLive()) << c.what;
        EXPECT_EQ(m->getButtons()[3]->content->currentFrameLabel(), "act_1") << c.what;
        close("mgTypewriter");
        freshGame();
    }
}

// Past either end a stored carriage comes back on the end slot.
TEST_F(TypewriterMGTest, aCarriageStoredPastAnEndComesBackOnTheEndSlot) {
    for (auto [stored, slot] : {std::pair{13, 12}, std::pair{14, 1}}) {
        Stored s;
        s.cursor = stored;
        filled();
        data().setText(s.toValue());
        auto m = openIt();
        EXPECT_EQ(m->getCurrentPosition(), slot);
        close("mgTypewriter");
        freshGame();
    }
}

// The filling stage: the keys are dead. Re-entered half-filled, the caps put in show at once;
// the last container filled brings "cache" to "final" through the room file, and the machine
// starts with its remark.
TEST_F(TypewriterMGTest, theMachineStartsOnceTheFillingStageIsOver) {
    auto m = openIt();
    EXPECT_FALSE(m->keysLive());
    EXPECT_EQ(m->getButtons()[19]->content->currentFrameLabel(), "initial");
    putInto("mgTypewriter", "buttonContainer1", "act_1");
    putInto("mgTypewriter", "buttonContainer2", "act_1");
    fw.run(1000);
    close("mgTypewriter");
    m = openIt();
    EXPECT_EQ(m->getButtons()[19]->content->currentFrameLabel(), "act_1") << "key 20, the first cap";
    EXPECT_EQ(m->getButtons()[9]->content->currentFrameLabel(), "act_1") << "key 10, the second cap";
    EXPECT_EQ(m->getButtons()[13]->content->currentFrameLabel(), "initial");
    EXPECT_FALSE(m->keysLive());
    for (int i = 3; i <= 5; ++i) putInto("mgTypewriter", "buttonContainer" + std::to_string(i), "act_1");
    fw.run(1000);
    m->onAllContainersFilled();
    fw.run(1000);
    EXPECT_EQ(label("mgTypewriter", "cache"), "final");
    EXPECT_TRUE(m->keysLive());
    for (int k : {4, 10, 14, 18, 20}) EXPECT_EQ(m->getButtons()[k - 1]->content->currentFrameLabel(), "act_1") << k;
    EXPECT_NE(std::find(remarks.begin(), remarks.end(), "mgTypewriter startTypewriter/m1"), remarks.end());
    key(*m, 8);
    EXPECT_EQ(m->getText()[0], "R(big)");
}

// The skip wins at once over the unfinished paper: the same film, one "mgWin", and the mind
// stays while its second task is left.
TEST_F(TypewriterMGTest, theSkipWinsOverTheUnfinishedPaper) {
    filled();
    auto m = openIt();
    key(*m, 8);
    m->skipGame();
    EXPECT_TRUE(data().isSolved());
    EXPECT_EQ(videos().videoId(), TypewriterMG::VIDEO_ID_1);
    EXPECT_EQ(m->getText()[0], "R(big)");
    m->skipGame();
    videos().finish();
    fw.run(1500);
    EXPECT_FALSE(m->isOpen());
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(label("tycoonsWard", "cache2"), "act_1");
    EXPECT_EQ(top(), "tycoonsMind");
}

// A form strike that completes the name wins at the next tick, once; the key's colour and number
// steps still run and move the carriage.
TEST_F(TypewriterMGTest, aFormStrikeWinsAtTheNextTickOnce) {
    Stored stored;
    stored.text.assign(tw::WIN_TEXT.begin(), tw::WIN_TEXT.end());
    stored.text[0] = "space";
    filled();
    data().setText(stored.toValue());
    auto m = openIt();
    click(m->getButtons().at(7)->content);  // key 8: "R" at once, then right, right
    fw.run(100);
    EXPECT_FALSE(m->isWon());
    fw.run(300);
    EXPECT_TRUE(m->isWon());
    EXPECT_EQ(changes, 1);
    fw.run(1000);
    EXPECT_EQ(m->getCurrentPosition(), 3);
    EXPECT_FALSE(m->sequenceRunning());
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(m->keysLive());
    videos().finish();
    fw.run(1500);
    EXPECT_EQ(wins, 1);
}

// Closed in the middle of a key's steps, nothing of it runs afterwards: no strike, no carriage
// move, no keys woken on a closed scene, and the record stays as the closing stored it.
TEST_F(TypewriterMGTest, aClosingStopsTheSequence) {
    filled();
    auto m = openIt();
    click(m->getButtons().at(5)->content);  // key 6: "e" at once, right, then "r"
    fw.run(400);
    ASSERT_TRUE(m->sequenceRunning());
    close("mgTypewriter");
    const Value stored = data().getText();
    fw.run(2000);
    EXPECT_FALSE(m->sequenceRunning());
    EXPECT_EQ(m->getText()[1], "space") << "the number's strike never comes";
    EXPECT_EQ(labelsIn(data().getText().get("saveText")), labelsIn(stored.get("saveText")));
    EXPECT_EQ(data().getText().get("cursorPosition").asNumber(), 2);
}
