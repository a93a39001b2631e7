// The extras menu on the sample content, opened from the start screen as a player opens it:
// which form the gated buttons take for each kind of profile, what their taps lead to, the
// chapter's replay (its record rewritten, its achievements kept) and the closings.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/support/PackedSample.h"
#include "app/support/SampleStart.h"
#include "basegame/script/ui/dialogs/CollectablesDlg.h"
#include "basegame/script/ui/dialogs/ConceptsDlg.h"
#include "basegame/script/ui/dialogs/ExtrasDlg.h"
#include "basegame/script/ui/dialogs/StartScreen.h"
#include "platform/display/MovieClip.h"
#include "platform/store/RecordDatabase.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "sdk/data/KeyCode.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/ui/WindowBase.h"
#include "sdk/ui/controls/ButtonEvent.h"

using basegame::script::ui::dialogs::CollectablesDlg;
using basegame::script::ui::dialogs::ConceptsDlg;
using basegame::script::ui::dialogs::ExtrasDlg;
using platform::Value;
using puzzleAdventure::data::FullSave;
using sdk::data::KeyCode;
using sdk::managers::SaveMgr;
namespace fs = std::filesystem;

namespace {

using test::PackedSample;

/// What the profile "Tester" (slot 0) holds before the program starts.
struct Progress {
    // Written as the gcoml flag of the main record, "settings0".
    bool storyComplete = false;
    // Whether "bw_settings0" is written at all. Without it the profile looks as if the chapter had
    // never been entered.
    bool chapterRecord = false;
    // Has an effect only together with chapterRecord, because it becomes the gcoml flag inside
    // that record.
    bool chapterComplete = false;
};

// Runs the whole program on the packed sample. The program sits in an optional, so one test can
// stop it and start it afresh for each case. Before each restart the tests drop the old program,
// clear the listenings and zero the count.
class ExtrasDlgTest : public ::testing::Test {
protected:
    // A chapter started from the menu leaves its room registry behind the program: the next
    // test must not find it.
    ~ExtrasDlgTest() override {
        // The program goes first, while the room registry it may still use exists. Only then is
        // the registry destroyed, and only if a chapter start has created one.
        started.reset();
        if (puzzleAdventure::locations::GameFlowMgr::exists())
            puzzleAdventure::locations::GameFlowMgr::getInstance().destroy();
    }
    // Starts the program with the given progress and returns once the start screen is up and the
    // chapter listener is in place. The records are written in the launch callback, so the program
    // finds them when it reads its profiles.
    void start(const Progress& p) {
        started.emplace([&](Container::Launch& launch, platform::DesktopNativeLibrary::Options&) {
            launch.dataDir = content.dir.path().string();
            test::addProfile(launch.userDataDir);
            auto db = platform::RecordDatabase::open((fs::path(launch.userDataDir) / "records.db").string());
            ASSERT_TRUE(db);
            // For a finished story this gives gcoml="1", otherwise gcoml="0". The main record
            // exists in both cases.
            db->write("settings0", 0,
                      std::string("<data name=\"Tester\" gcoml=\"") + (p.storyComplete ? "1" : "0") + "\"/>");
            // The "progress" mark in custom lets the replay test tell the old record from a
            // rewritten one.
            if (p.chapterRecord)
                db->write("bw_settings0", 0,
                          std::string("<data name=\"Tester\" custom=\"progress\" gcoml=\"") +
                              (p.chapterComplete ? "1" : "0") + "\"/>");
        });
        // Waits in steps of 10 ms, for 10,000 ms at most, so a program that doesn't come up ends
        // the loop instead of hanging the test.
        for (int i = 0; i < 1000 && !started->log.has("Start version"); ++i) advance(10);
        advance(500);
        key(KeyCode::ENTER);  // the notice about the missing sound device
        // The start screen appears only some time after the notice is closed, so this is a second
        // bounded wait of the same kind.
        for (int i = 0; i < 1000 && !started->root->gameContainer()->getStartScreen(); ++i) advance(10);
        advance(600);
        // Added once the start screen is up, so it counts the chapter starts that the test itself
        // brings about.
        listenings.push_back(sdk::managers::GlobalEventMgr::GetInstance().listen(
            "extra_start_game", *started->root, [this](platform::Event&) { ++chapterStarts; }));
    }
    void advance(int ms) { started->runtime->advance(ms); }
    // A full press and release, then 10 ms for the program to act on it. Closings and fades need a
    // longer advance by the caller.
    void key(unsigned code) {
        started->runtime->input().keyDown(code);
        started->runtime->input().keyUp(code);
        advance(10);
    }
    // Looks a display object up by its dotted path from the stage. Tests also use an empty result
    // as the sign that a dialog has gone.
    std::shared_ptr<platform::DisplayObject> node(const std::string& path) const {
        return started->runtime->stage().findByPath(path);
    }
    // Finds the control that holds the named display object and sends it the click directly.
    // Pointer position and overlap play no part, so whether a click is ignored is up to the
    // receiving control or dialog.
    void click(const std::string& path) {
        auto* window = sdk::ui::WindowBase::holderWindowOf(node(path).get());
        ASSERT_TRUE(window) << path;
        sdk::ui::controls::ButtonEvent click(sdk::ui::controls::ButtonEvent::CLICK);
        window->dispatchEvent(click);
        advance(10);
    }
    // Needs the start screen to be up. The 400 ms let the menu open before its buttons are used.
    void openMenu() {
        click("root.dialogs.StartScreen.btnExtras");
        advance(400);
        ASSERT_TRUE(menu());
    }
    // Looked up anew at each call and null when no extras menu is open, so it also serves as the
    // check that the menu has closed. Don't keep the pointer across a closing.
    ExtrasDlg* menu() const {
        return dynamic_cast<ExtrasDlg*>(sdk::ui::WindowBase::holderWindowOf(node("root.dialogs.ExtrasDlg").get()));
    }
    // A child that doesn't exist counts as not shown, just like a hidden one.
    bool shown(const std::string& child) const {
        auto n = node("root.dialogs.ExtrasDlg." + child);
        return n && n->visible();
    }

    // Declared before the program, which reads its data from this folder, so the folder is still
    // there when the program is destroyed.
    PackedSample content;
    std::optional<test::StartedGame> started;
    std::vector<platform::ListenerHandle> listenings;
    int chapterStarts = 0;
};

}  // namespace

TEST_F(ExtrasDlgTest, theGatedButtonsTakeTheFormTheProfilesRecordsAllow) {
    // Either a finished story or a chapter record makes the buttons available. The question before
    // a replay appears only in the last case, where the chapter's own record is marked finished.
    const struct {
        const char* name;
        Progress progress;
        bool available;
        bool asks;  // the bonus adventure asks before a replay
    } cases[] = {
        {"a new profile", {}, false, false},
        {"the story finished, the chapter never entered", {true, false, false}, true, false},
        {"a chapter record alone suffices", {false, true, false}, true, false},
        {"the chapter finished", {true, true, true}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        started.reset();
        listenings.clear();
        chapterStarts = 0;
        start(c.progress);
        openMenu();
        EXPECT_EQ(menu()->gatedAvailable(), c.available);
        EXPECT_EQ(shown("btnPlayExtra"), c.available);
        EXPECT_EQ(shown("btnMinigames"), c.available);
        // Exactly one form of each button may show: when the live one is visible its _dis twin
        // must not be, and the other way round.
        EXPECT_NE(shown("btnPlayExtra_dis"), c.available);
        EXPECT_NE(shown("btnMinigames_dis"), c.available);
        if (c.available) {
            auto clip = std::dynamic_pointer_cast<platform::MovieClip>(node("root.dialogs.ExtrasDlg.btnPlayExtra"));
            ASSERT_TRUE(clip);
            EXPECT_EQ(clip->currentFrameLabel(), "over") << "the bonus adventure opens lit";
        }
        // Finding out the button forms means looking into the profile's records, yet the current
        // store must still be empty afterwards, or later saves could go to the wrong record.
        EXPECT_EQ(SaveMgr::GetInstance().dataStorage().value_or(""), "") << "the probes leave the current store alone";

        // Taps whichever form is visible. The disabled form is a control too and answers with a
        // message box.
        click(c.available ? "root.dialogs.ExtrasDlg.btnPlayExtra" : "root.dialogs.ExtrasDlg.btnPlayExtra_dis");
        advance(600);
        if (!c.available) {
            EXPECT_TRUE(started->log.has("Message box OK"));
            EXPECT_TRUE(menu()) << "the menu stays";
            // The box has to be closed before the second disabled button is tried, so that the two
            // taps are tested apart.
            key(KeyCode::ENTER);  // the box's OK
            advance(600);
            ASSERT_TRUE(menu());
            click("root.dialogs.ExtrasDlg.btnMinigames_dis");
            advance(600);
            EXPECT_TRUE(menu());
            EXPECT_FALSE(node("root.dialogs.MinigamesDlg")) << "only the box, nothing else";
            EXPECT_EQ(chapterStarts, 0);
        } else if (c.asks) {
            // Nothing may start while the question is open. The answers are tested on their own
            // below.
            EXPECT_TRUE(started->log.has("Message box YesNo"));
            EXPECT_EQ(chapterStarts, 0);
        } else {
            EXPECT_FALSE(menu()) << "the menu closes for the chapter";
            EXPECT_EQ(chapterStarts, 1);
        }
    }
}

TEST_F(ExtrasDlgTest, aFinishedChapterReplayedWithYesIsRewrittenKeepingItsAchievements) {
    // No comes first and Yes second, each on a freshly started program with the same finished
    // progress.
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        started.reset();
        listenings.clear();
        chapterStarts = 0;
        start({true, true, true});
        // Loads the chapter record, adds one achievement and saves it again, which keeps the
        // custom mark and the finished flag. This must precede the tap, since the replay takes the
        // achievements from the stored record.
        Value chapter = Value::newRecord();
        ASSERT_EQ(SaveMgr::GetInstance().LoadData(0, chapter, "bw_settings0"), SaveMgr::LOAD_DATA_OK);
        Value achievements = Value::newList();
        achievements.list()->push(platform::record({{"id", 4}, {"showAnim", false}}));
        chapter.set("achievements", achievements);
        ASSERT_TRUE(SaveMgr::GetInstance().SaveData(0, chapter, "bw_settings0"));
        openMenu();
        click("root.dialogs.ExtrasDlg.btnPlayExtra");
        advance(600);
        // Enter answers Yes and Escape answers No.
        key(yes ? KeyCode::ENTER : KeyCode::ESCAPE);
        advance(1000);

        // Read back from the store into an empty record, so the checks see what was saved and not
        // the value changed above.
        Value after = Value::newRecord();
        ASSERT_EQ(SaveMgr::GetInstance().LoadData(0, after, "bw_settings0"), SaveMgr::LOAD_DATA_OK);
        if (!yes) {
            EXPECT_TRUE(menu()) << "No keeps the menu";
            EXPECT_EQ(after.get("custom").asString(), "progress") << "and changes nothing";
            EXPECT_EQ(chapterStarts, 0);
            continue;
        }
        EXPECT_EQ(chapterStarts, 1);
        // Of the old record only the achievements may survive: the mark is gone, the finished flag
        // is off, and the single entry with id 4 is still there.
        EXPECT_NE(after.get("custom").asString(), "progress") << "the old chapter progress is gone";
        EXPECT_FALSE(FullSave::flagOf(after.get("gcoml")));
        const Value kept = FullSave::listOf(after.get("achievements"));
        ASSERT_EQ(kept.list()->size(), 1u);
        EXPECT_EQ(FullSave::numberOf(kept.list()->items()[0].get("id")), 4);
    }
}

TEST_F(ExtrasDlgTest, escapeAndEnterCloseTheMenuAndTheStartScreenTakesItsKeysBack) {
    for (unsigned code : {KeyCode::ESCAPE, KeyCode::ENTER}) {
        SCOPED_TRACE(code);
        started.reset();
        listenings.clear();
        chapterStarts = 0;
        start({});
        openMenu();
        int gameStarts = 0;
        // Listens for an ordinary game start, which is what Enter brings about on the start
        // screen. The menu must keep that key from reaching the screen below.
        listenings.push_back(sdk::managers::GlobalEventMgr::GetInstance().listen(
            "start_game", *started->root, [&gameStarts](platform::Event&) { ++gameStarts; }));
        key(code);
        advance(600);
        EXPECT_FALSE(menu());
        EXPECT_EQ(chapterStarts, 0) << "Enter activates no button";
        EXPECT_EQ(gameStarts, 0);
        // The same key that only closed the menu a moment ago now starts a game, which shows that
        // the start screen listens again.
        key(KeyCode::ENTER);  // the start screen's own key again
        advance(600);
        EXPECT_EQ(gameStarts, 1);
    }
}

TEST_F(ExtrasDlgTest, theConceptArtStepsOncePerCrossFadeAndStopsAtBothEnds) {
    start({});
    openMenu();
    click("root.dialogs.ExtrasDlg.btnConcepts");
    advance(400);
    auto* gallery =
        dynamic_cast<ConceptsDlg*>(sdk::ui::WindowBase::holderWindowOf(node("root.dialogs.ConceptsDlg").get()));
    ASSERT_TRUE(gallery);
    // A missing button reads as disabled, which also ends the stepping loop further down.
    auto enabled = [&](const char* name) {
        auto* button = sdk::ui::WindowBase::holderWindowOf(node(std::string("root.dialogs.ConceptsDlg.") + name).get());
        return button && button->enabled();
    };
    EXPECT_EQ(gallery->picture(), 1);
    EXPECT_FALSE(enabled("btnPrev")) << "back is off at the first picture";
    EXPECT_TRUE(enabled("btnNext"));

    click("root.dialogs.ConceptsDlg.btnNext");
    // About 200 ms into the fade it is still running, and after the further 400 ms below it is
    // over. Both waits depend on the fade's length and must change with it.
    advance(200);
    EXPECT_TRUE(gallery->fading());
    EXPECT_TRUE(node("root.dialogs.crossFade")) << "the old picture's snapshot over the new one";
    // Without this rule the gallery would already be at picture 3, and a second snapshot could
    // start over the first.
    click("root.dialogs.ConceptsDlg.btnNext");  // within the fade: ignored
    EXPECT_EQ(gallery->picture(), 2);
    EXPECT_TRUE(enabled("btnPrev"));
    advance(400);
    EXPECT_FALSE(gallery->fading());
    EXPECT_FALSE(node("root.dialogs.crossFade")) << "the snapshot goes with its fade";

    // Steps until the gallery switches its button off at the last picture. The 600 ms let each
    // fade end, since a click during a fade is ignored and the count would then no longer follow
    // the clicks.
    while (enabled("btnNext")) {
        click("root.dialogs.ConceptsDlg.btnNext");
        advance(600);
    }
    EXPECT_EQ(gallery->picture(), 4) << "the last picture of the sample";
    click("root.dialogs.ConceptsDlg.btnPrev");
    advance(600);
    EXPECT_EQ(gallery->picture(), 3);

    key(KeyCode::ESCAPE);
    advance(600);
    EXPECT_FALSE(node("root.dialogs.ConceptsDlg"));
    EXPECT_FALSE(sdk::managers::LibraryMgr::GetInstance().GetLibrary(ConceptsDlg::PACKAGE))
        << "its package goes with it";
    EXPECT_TRUE(menu()) << "back to the menu";
}

TEST_F(ExtrasDlgTest, theCollectablesLightTheFoundLocationsAndNameThemUnderThePointer) {
    start({});
    // The found places are added to the stored main record before the menu opens, because the
    // gallery counts what it reads from there.
    Value record = Value::newRecord();
    ASSERT_EQ(SaveMgr::GetInstance().LoadData(0, record, "settings0"), SaveMgr::LOAD_DATA_OK);
    Value places = Value::newList();
    for (const char* place : {"kitchen", "pit"}) places.list()->push(Value(place));
    record.set("postcardsLocation", places);
    ASSERT_TRUE(SaveMgr::GetInstance().SaveData(0, record, "settings0"));
    // Makes the chapter's store current on purpose: the gallery reads the main record, so a switch
    // it failed to undo would show in the comparison below.
    SaveMgr::GetInstance().SetDataStorage("bw_settings0");  // whatever store is current stays so
    const std::string before = SaveMgr::GetInstance().dataStorage().value_or("");
    openMenu();
    click("root.dialogs.ExtrasDlg.btnCollectableItems");
    advance(400);
    const std::string cells = "root.dialogs.CollectablesDlg.items.list.scrollableContent.cell_";
    for (unsigned n = 0; n < CollectablesDlg::CELLS; ++n) {
        auto cell = std::dynamic_pointer_cast<platform::MovieClip>(node(cells + std::to_string(n)));
        ASSERT_TRUE(cell) << n;
        // Frame 2 is the lit form. The kitchen is cell 7 and the pit cell 30. Cells count from
        // zero, so index 30 is the 31st, in line with "2 of 31".
        EXPECT_EQ(cell->currentFrame(), n == 7 || n == 30 ? 2 : 1) << n;
    }
    auto text = [&](const char* name) {
        auto field =
            std::dynamic_pointer_cast<platform::TextField>(node(std::string("root.dialogs.CollectablesDlg.") + name));
        return field ? field->text() : std::string("(none)");
    };
    EXPECT_EQ(text("record_txt"), "2 of 31");
    EXPECT_EQ(SaveMgr::GetInstance().dataStorage().value_or(""), before);

    // Moves the real pointer to the middle of the cell, measured in stage coordinates, so the roll
    // over and roll out come about as they do for a player.
    auto pointAt = [&](unsigned n) {
        auto cell = node(cells + std::to_string(n));
        const auto box = cell->getBounds(&started->runtime->stage());
        started->runtime->input().pointerMove(box.x + box.width / 2, box.y + box.height / 2);
        advance(20);
    };
    pointAt(8);
    EXPECT_EQ(text("message"), "") << "a cell not found does not react";
    pointAt(7);
    EXPECT_EQ(text("message"), "a cane from the kitchen");
    EXPECT_EQ(text("message2"), "Found in the kitchen.");
    // Cell 8 is used again because it has no text of its own: an empty message here can only come
    // from leaving cell 7.
    pointAt(8);
    EXPECT_EQ(text("message"), "") << "out of the found cell: emptied";
    EXPECT_EQ(text("message2"), "");

    key(KeyCode::ENTER);
    advance(600);
    EXPECT_FALSE(node("root.dialogs.CollectablesDlg"));
    EXPECT_TRUE(menu());
}

TEST_F(ExtrasDlgTest, aProfileWithoutARecordSeesNoCollectableFound) {
    start({});
    // Removed after the program has started, so the profile is still there but the record behind
    // it is not. The gallery must then count zero.
    SaveMgr::GetInstance().RemoveDataStorage("settings0");
    openMenu();
    click("root.dialogs.ExtrasDlg.btnCollectableItems");
    advance(400);
    auto* gallery =
        dynamic_cast<CollectablesDlg*>(sdk::ui::WindowBase::holderWindowOf(node("root.dialogs.CollectablesDlg").get()));
    ASSERT_TRUE(gallery);
    EXPECT_EQ(gallery->found(), 0u);
    auto counter = std::dynamic_pointer_cast<platform::TextField>(node("root.dialogs.CollectablesDlg.record_txt"));
    ASSERT_TRUE(counter);
    // Only the beginning is compared, so this check doesn't depend on how many collectables the
    // sample holds.
    EXPECT_EQ(counter->text().substr(0, 2), "0 ");
}
