// The achievements list on the sample art: the 18 visible cells with 20 and 18 in the places
// of 3 and 8, the one-time unlock of new entries and the single write of their cleared flags
// outside a game, the running record during a game (the stores untouched), and its closings.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "basegame/script/events/GameContainerEvent.h"
#include "basegame/script/managers/GameMgrContainer.h"
#include "basegame/script/ui/dialogs/AchievementsDlg.h"
#include "basegame/support/FakeGameWindow.h"
#include "platform/display/MovieClip.h"
#include "platform/input/InputRouter.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/data/KeyCode.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/support/Framework.h"

using basegame::script::ui::dialogs::AchievementsDlg;
using platform::Value;
using puzzleAdventure::data::FullSave;
using sdk::data::KeyCode;
using sdk::managers::PlayerInteractionMgr;
using sdk::managers::SaveMgr;

namespace {

// Only achievements 9 and 20 have texts. The pointer check reads both of 20's: the achievementN
// text in the cell's own field and the messageN text in the dialog's shared one.
const char* kStrings = R"(<stringsCommon><AchievementsDlg>
  <achievement9>Eagle Eye</achievement9><message9>No hint in a scene.</message9>
  <achievement20>Mind Traveller</achievement20><message20>Into the mind.</message20>
</AchievementsDlg></stringsCommon>)";

// Climbs two levels lexically, so "a/b/c" gives "a/content/sample/packages". A trailing slash in
// HOPA_TEST_DATA would use up one of the two steps.
std::string samplePackages() {
    return (std::filesystem::path(HOPA_TEST_DATA).parent_path().parent_path() / "content" / "sample" / "packages")
        .string();
}

// showAnim true marks an entry whose unlock has not been played yet; false marks one already seen.
Value entry(double id, bool showAnim) { return platform::record({{"id", id}, {"showAnim", showAnim}}); }

// Keeps the order of the arguments. The tests on animated() depend on that, as they compare a
// sequence and not a set.
Value entries(std::initializer_list<Value> items) {
    Value list = Value::newList();
    for (const Value& v : items) list.list()->push(v);
    return list;
}

// Each test gets a new stage, layer and window, while the managers are singletons that the
// constructor points at this stage's objects again.
class AchievementsDlgTest : public ::testing::Test {
protected:
    AchievementsDlgTest() {
        fw.stage->addChild(layer);
        sdk::managers::DialogMgr::GetInstance().Init(platform::record({{"dialogsContainer", layer}}));
        basegame::script::managers::GameMgrContainer::GetInstance().Init(platform::record({{"mgrContainer", Value()}}));
        puzzleAdventure::tools::PropertyChanger::getInstance().registerEvents(*fw.stage);
        sdk::managers::DataMgr::GetInstance().SetData("strings", sdk::data::Xml::parse(kStrings));
        auto& libraries = sdk::managers::LibraryMgr::GetInstance();
        libraries.setPackageRoot(samplePackages());
        libraries.Load(Value("achievements"));
        fw.run(10);
    }

    // Opens the dialog and runs it past its opening, so callers can read cells and send keys at
    // once. The window passed in decides the source of the entries: a test that wants a running
    // game sets window.save before calling this.
    std::shared_ptr<AchievementsDlg> open() {
        auto dlg = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<AchievementsDlg>(
            platform::record({{"name", AchievementsDlg::SYMBOL}, {"library", AchievementsDlg::LIBRARY}}), {}, {},
            platform::record({{"name", AchievementsDlg::CONTENT_NAME}}), window);
        // The count belongs to the fixture, not to the dialog, so it adds up over several openings
        // unless a test resets it.
        dlg->addEventListener(AchievementsDlg::DESTROY_THIS,
                              platform::Handler::fn([this](platform::Event&) { ++gone; }));
        fw.run(300);
        return dlg;
    }
    // Gives null when the path finds nothing or finds something other than a movie clip. The tests
    // dereference the result directly, so ask only for ids below CELLS; hidden cells are found
    // too.
    static std::shared_ptr<platform::MovieClip> cell(AchievementsDlg& dlg, unsigned id) {
        auto found = dlg.content()->findByPath("items.list.scrollableContent.achievement" + std::to_string(id));
        return std::dynamic_pointer_cast<platform::MovieClip>(found);
    }
    static std::shared_ptr<platform::MovieClip> anim(AchievementsDlg& dlg, unsigned id) {
        return std::dynamic_pointer_cast<platform::MovieClip>(cell(dlg, id)->getChildByName("anim"));
    }
    // The name and custom fields are there to show later that a flag update keeps the rest of the
    // record. A failed assertion here leaves only this helper, and the calling test goes on.
    static void store(const std::string& name, const Value& achievements) {
        ASSERT_TRUE(SaveMgr::GetInstance().SaveData(
            0, platform::record({{"name", "Anna"}, {"custom", "kept"}, {"achievements", achievements}}), name));
    }
    /// The stored entries of a store: id → showAnim.
    static std::map<int, bool> stored(const std::string& name) {
        Value tree = Value::newRecord();
        // Keyed by id, so the stored order is not compared and a repeated id would keep its last
        // flag.
        std::map<int, bool> out;
        // A store that can't be loaded gives an empty map, which fails against the non-empty maps
        // the tests expect.
        if (SaveMgr::GetInstance().LoadData(0, tree, name) != SaveMgr::LOAD_DATA_OK) return out;
        const Value list = FullSave::listOf(tree.get("achievements"));
        for (const Value& e : list.list()->items())
            out[int(FullSave::numberOf(e.get("id")))] = FullSave::flagOf(e.get("showAnim"));
        return out;
    }

public:
    // Public because the closing cases call it through an AchievementsDlgTest reference from
    // inside a derived test class, where C++ refuses access to a protected member.
    void key(unsigned code) {
        input.keyDown(code);
        input.keyUp(code);
    }

protected:
    // Must stay the first member: the router below binds to its stage when constructed, and
    // reverse destruction then removes the router before the stage.
    test::Framework fw;
    testsupport::FakeGameWindow window;
    std::shared_ptr<platform::Sprite> layer = std::make_shared<platform::Sprite>();
    platform::InputRouter input{*fw.stage};
    int gone = 0;
};

}  // namespace

TEST_F(AchievementsDlgTest, eighteenCellsShowWith20And18StandingWhere3And8Would) {
    auto dlg = open();
    std::set<unsigned> visible;
    for (unsigned id = 0; id < AchievementsDlg::CELLS; ++id)
        if (cell(*dlg, id)->visible()) visible.insert(id);
    EXPECT_EQ(visible.size(), 18u);
    // The count alone would also accept a wrong set of eighteen, so the hidden ids are checked by
    // name.
    for (unsigned hidden : {3u, 8u, 19u}) EXPECT_FALSE(visible.count(hidden)) << hidden;
    for (auto [moved, place] : {std::pair{20u, 3u}, std::pair{18u, 8u}}) {
        // The hidden cells 3 and 8 still exist and keep their coordinates, which makes them usable
        // as the reference for the moved ones.
        EXPECT_EQ(cell(*dlg, moved)->x(), cell(*dlg, place)->x()) << moved;
        EXPECT_EQ(cell(*dlg, moved)->y(), cell(*dlg, place)->y()) << moved;
    }
    // Nothing earned and no record: every cell is unearned.
    for (unsigned id : visible) EXPECT_EQ(cell(*dlg, id)->currentLabel(), "dis") << id;
    EXPECT_TRUE(dlg->placed().empty());
    // Pointing at 20, in 3's place, describes 20.
    auto message = std::dynamic_pointer_cast<platform::TextField>(dlg->content()->getChildByName("message"));
    ASSERT_TRUE(message);
    // Empty before the pointer moves, so the text found later must come from the pointing.
    EXPECT_EQ(message->text(), "");
    // Measured in stage coordinates, the space the pointer input uses. The centre of the hit area
    // is then pointed at.
    auto hit = cell(*dlg, 20)->getChildByName("hit")->getBounds(fw.stage.get());
    input.pointerMove(hit.x + hit.width / 2, hit.y + hit.height / 2);
    fw.run(20);
    EXPECT_EQ(message->text(), "Into the mind.");
    auto name = std::dynamic_pointer_cast<platform::TextField>(cell(*dlg, 20)->getChildByName("text"));
    EXPECT_EQ(name->text(), "Mind Traveller");
}

TEST_F(AchievementsDlgTest, newStoredEntriesAnimateOnceAndOnlyTheirFlagsAreWrittenOnce) {
    store("settings0", entries({entry(4, true), entry(9, true), entry(2, false)}));
    // The second store is read first: its 11 leads the expected sequence, followed by 4 and 9 in
    // their stored order. Entry 2 is placed without animating, since its flag is already false.
    store("bw_settings0", entries({entry(11, true)}));
    {
        // The block drops the test's hold on the dialog before the stores are read back.
        auto dlg = open();
        EXPECT_EQ(dlg->placed(), (std::set<unsigned>{2, 4, 9, 11}));
        EXPECT_EQ(dlg->animated(), (std::vector<unsigned>{11, 4, 9})) << "the chapter's record first";
        EXPECT_NE(cell(*dlg, 9)->currentLabel(), "dis");
        EXPECT_TRUE(anim(*dlg, 9)->visible());
        EXPECT_FALSE(anim(*dlg, 2)->visible()) << "an entry already seen does not animate";
        fw.run(500);
        EXPECT_FALSE(anim(*dlg, 9)->visible()) << "hidden once it has played";
        // Being hidden would also be true of a clip that never started; a frame beyond the first
        // shows that it ran.
        EXPECT_GT(anim(*dlg, 9)->currentFrame(), 1) << "it has played";
        key(KeyCode::ESCAPE);
        fw.run(600);
        EXPECT_TRUE(dlg->destroyed());
    }
    // Entry 2 was false from the start and must still be present: clearing flags may not drop
    // entries that needed no change.
    EXPECT_EQ(stored("settings0"), (std::map<int, bool>{{2, false}, {4, false}, {9, false}}));
    EXPECT_EQ(stored("bw_settings0"), (std::map<int, bool>{{11, false}}));
    Value tree = Value::newRecord();
    ASSERT_EQ(SaveMgr::GetInstance().LoadData(0, tree, "settings0"), SaveMgr::LOAD_DATA_OK);
    EXPECT_EQ(tree.get("custom").asString(), "kept") << "the rest of the record stays as it was";
    EXPECT_EQ(tree.get("name").asString(), "Anna");

    // A later opening has nothing to clear and writes nothing: the stored text stays byte for byte.
    auto& records = PlayerInteractionMgr::GetInstance();
    auto text = records.LoadData("settings0", 0);
    ASSERT_TRUE(text);
    // Saving an unchanged record again could give the same text, so equality alone would prove
    // little. The trailing comment is a mark that a rewrite from the parsed record would lose.
    const std::string asStored = *text + "<!-- as it was -->";
    ASSERT_TRUE(records.SaveData("settings0", 0, asStored));
    auto again = open();
    EXPECT_TRUE(again->animated().empty());
    // All four entries are still placed, so the marked text was loaded and not rejected.
    EXPECT_EQ(again->placed().size(), 4u);
    again->onCloseClick();
    fw.run(600);
    EXPECT_EQ(records.LoadData("settings0", 0), asStored);
}

TEST_F(AchievementsDlgTest, duringAGameTheRunningRecordIsShownAndTheStoresAreNotTouched) {
    // Entry 6 is a decoy: if the dialog read the store during a game, 6 would turn up among the
    // placed ids.
    store("settings0", entries({entry(6, true)}));
    auto& records = PlayerInteractionMgr::GetInstance();
    const auto before = records.LoadData("settings0", 0);
    // Having a save in the window is what makes this a running game for the dialog, so it must be
    // set before open().
    window.save = std::make_shared<FullSave>(FullSave::MODE_ONLY_NAME, 0, false);
    window.save->setAchievements(entries({entry(5, true)}));
    auto dlg = open();
    EXPECT_EQ(dlg->placed(), (std::set<unsigned>{5}));
    EXPECT_EQ(dlg->animated(), (std::vector<unsigned>{5}));
    // Checked while the dialog is still open: the flag in the running record is cleared without
    // waiting for the closing.
    EXPECT_FALSE(FullSave::flagOf(window.save->getAchievements().list()->at(0).get("showAnim")))
        << "cleared in the running record, stored with its next save";
    EXPECT_EQ(records.LoadData("settings0", 0), before);
    dlg->onCloseClick();
    fw.run(600);
}

TEST_F(AchievementsDlgTest, itClosesByButtonEscapeOrEnterWithItsFadeAndAtOnceOnTheGamesEnd) {
    struct Case {
        const char* what;
        // Takes both the fixture and the dialog, because some rows act through the keyboard and
        // others on the dialog itself or on the global events.
        std::function<void(AchievementsDlgTest&, AchievementsDlg&)> close;
        bool atOnce;
    };
    const Case cases[] = {
        {"Escape", [](AchievementsDlgTest& t, AchievementsDlg&) { t.key(KeyCode::ESCAPE); }, false},
        {"Enter", [](AchievementsDlgTest& t, AchievementsDlg&) { t.key(KeyCode::ENTER); }, false},
        {"the close button", [](AchievementsDlgTest&, AchievementsDlg& d) { d.onCloseClick(); }, false},
        {"close_game",
         [](AchievementsDlgTest&, AchievementsDlg&) {
             basegame::script::events::GameContainerEvent end(basegame::script::events::GameContainerEvent::CLOSE_GAME);
             sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(end);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row opens a new dialog that counts into the same member, so the count starts again
        // here.
        gone = 0;
        auto dlg = open();
        c.close(*this, *dlg);
        // Read before any time has run: only the end of the game may have destroyed the dialog by
        // now, and the other ways still have their fade ahead.
        EXPECT_EQ(dlg->destroyed(), c.atOnce);
        fw.run(600);
        EXPECT_TRUE(dlg->destroyed());
        // The time run above also gives a second event the chance to appear, which matters for the
        // row that closed at once.
        EXPECT_EQ(gone, 1) << "\"destroyThis\" once";
    }
}
