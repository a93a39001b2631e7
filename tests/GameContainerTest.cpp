/*
 * Drives the program through a started game and checks its start-up, stored records, menu, map,
 * ending and difficulty. A test prepares the data folder or the user folder, most often in the
 * callback that StartedGame runs before the program starts, then moves the runtime's clock by hand
 * and sends input or global events. The outcome is read from the log, the display tree, the
 * managers and records.db. The managers are process-wide singletons, so they are read after a
 * start has set them up. Saves are queued, which is why finishSaves() comes before a check that
 * counts writes or commits. The log only grows within one start, so a line found once stays found
 * until the next StartedGame.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameContainer.h"
#include "app/support/PackedSample.h"
#include "app/support/SampleStart.h"
#include "basegame/script/events/GameContainerEvent.h"
#include "basegame/script/managers/GameSettingsMgr.h"
#include "basegame/script/managers/GameUsersMgr.h"
#include "basegame/script/managers/GameVersionMgr.h"
#include "basegame/script/ui/dialogs/CMapItem.h"
#include "basegame/script/ui/dialogs/GameMapDlg.h"
#include "basegame/script/ui/dialogs/StartScreen.h"
#include "platform/display/Shape.h"
#include "platform/input/InputRouter.h"
#include "platform/store/RecordDatabase.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/minigames/quiz/QuizArr.h"
#include "puzzleAdventure/minigames/quiz/QuizLogic.h"
#include "puzzleAdventure/minigames/quiz/QuizMG.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/data/KeyCode.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/managers/data/SoundType.h"

using basegame::script::managers::GameSettingsMgr;
using basegame::script::managers::GameUsersMgr;
using basegame::script::managers::GameVersionMgr;
using puzzleAdventure::tools::GameModeMgr;
namespace fs = std::filesystem;

namespace {

/// Records written into the user folder's store before the program starts.
void prepareRecords(const std::string& userDir,
                    const std::vector<std::tuple<std::string, unsigned, std::string>>& records) {
    // The database object lives for this call alone, so it is gone before the program opens the
    // same file. A failed assertion leaves this helper and not the caller: the start would go on
    // with incomplete records, with the test already marked as failed.
    auto db = platform::RecordDatabase::open((fs::path(userDir) / "records.db").string());
    ASSERT_TRUE(db);
    // Writes in the order given and stops at the first refused write.
    for (const auto& [store, type, text] : records) ASSERT_TRUE(db->write(store, type, text));
}

// The result of GetSoundType is used without a check, so the type has to be one the manager knows;
// the tests here ask for 0 to 4. The manager is read at the call, so the value is the level at
// that moment.
double volumeOf(int type) { return sdk::managers::SoundMgr::GetInstance().GetSoundType(type)->volume(); }

}  // namespace

// No callback prepares the user folder here, so what is checked first are the values the program
// comes up with by itself, and then what Destroy() leaves in the store.
TEST(GameContainerTest, aFirstRunStartsFromTheConfigurationsDefaultsAndStoresBothRecordsAtExit) {
    std::string db;
    {
        test::StartedGame started;
        db = (started.user.path() / "records.db").string();
        GameContainer* window = started.root->gameContainer();
        ASSERT_TRUE(window);
        for (int type = 0; type <= 4; ++type) EXPECT_DOUBLE_EQ(volumeOf(type), 0.7) << type;
        EXPECT_TRUE(GameSettingsMgr::GetInstance().isFirstLaunch);
        EXPECT_EQ(GameUsersMgr::GetInstance().current(), -1);
        EXPECT_FALSE(GameVersionMgr::GetInstance().IsCheatMode()) << "players never get the developer keys";
        EXPECT_TRUE(GameVersionMgr::GetInstance().IsBuildTypeRelease());
        EXPECT_EQ(GameVersionMgr::GetInstance().GetVersionString(), "0.1.0.89");
        // Start-up may have queued saves of its own. Finishing them before the log is measured
        // keeps their "Saving done." lines out of the count below.
        sdk::managers::PlayerInteractionMgr::GetInstance().finishSaves();
        // The log is not cleared; its length serves as the start of the range that belongs to
        // Destroy().
        const size_t linesBefore = started.log.lines.size();
        window->Destroy();
        sdk::managers::PlayerInteractionMgr::GetInstance().finishSaves();
        // Exactly one line is wanted, although two records are read back below. Two lines would
        // mean that each record was committed alone, so that a break between them could leave one
        // new and one old.
        EXPECT_EQ(
            std::count_if(started.log.lines.begin() + static_cast<std::ptrdiff_t>(linesBefore), started.log.lines.end(),
                          [](const std::string& l) {
                              return l.find("PlayerInteractionMgr > Saving done.") != std::string::npos;
                          }),
            1)
            << "the settings and the scores in one transaction";
        auto records = platform::RecordDatabase::open(db);
        ASSERT_TRUE(records);
        EXPECT_TRUE(records->read(GameContainer::GAME_NAME, 1));
        // value_or("") turns a missing record into a plain mismatch, so the test reports it
        // instead of reading an empty optional.
        EXPECT_EQ(records->read(GameContainer::GAME_NAME, 2).value_or(""), "<data/>");
    }
}

// The list of players sits in the cut-off settings text and can't be read, so the profiles have to
// be found through their own stores, settings1 and settings3.
TEST(GameContainerTest, damagedSettingsFallBackToTheDefaultsAndTheReadableProfiles) {
    test::StartedGame started([](Container::Launch& launch, platform::DesktopNativeLibrary::Options&) {
        prepareRecords(launch.userDataDir, {{"settings", 1, "<data usersList=\"0\" "},  // cut off mid-write
                                            {"settings1", 0, "<data name=\"Bea\"/>"},
                                            {"settings3", 0, "<data name=\"Dan\"/>"}});
    });
    started.finishStartUp();
    ASSERT_TRUE(started.root->gameContainer());
    EXPECT_DOUBLE_EQ(volumeOf(3), 0.7);
    auto& users = GameUsersMgr::GetInstance();
    ASSERT_EQ(users.usersCount(), 2u);
    EXPECT_EQ(users.getUserData(0)->name, "Bea");
    // The position in the list and the number of the store are different things: settings1 and
    // settings3 become entries 0 and 1, and entry 1 keeps saveNum 3. Mixing them up would send
    // this player's saves to another store.
    EXPECT_EQ(users.getUserData(1)->saveNum, 3);
    EXPECT_EQ(users.current(), 0);
    EXPECT_TRUE(started.log.has("Message \"confirmSettingsDamaged\""));
    // The closing quote is left out of the searched text on purpose, so the message is caught with
    // any number after its name.
    EXPECT_FALSE(started.log.has("Message \"confirmUsersSavesDamaged")) << "every readable profile is back";
}

// The list "0%2C2" is "0,2" with its comma escaped: the first player is in slot 0 and the second,
// named "Lost", is in slot 2. The names go by position, so name1 belongs to slot 2. No settings2
// store is written, which makes that player the lost one.
TEST(GameContainerTest, aLostProfileIsReportedAndTheOthersStay) {
    test::StartedGame started([](Container::Launch& launch, platform::DesktopNativeLibrary::Options&) {
        prepareRecords(launch.userDataDir,
                       {{"settings", 1,
                         "<data usersList=\"0%2C2\" name0=\"Ann\" name1=\"Lost\" currentUserId=\"0\" "
                         "isfirstlaunch=\"false\"><soundTransformMusic volume=\"0.2\" muted=\"false\"/></data>"},
                        {"settings0", 0, "<data name=\"Ann\"/>"}});
    });
    started.finishStartUp();
    ASSERT_TRUE(started.root->gameContainer());
    EXPECT_FALSE(started.log.has("Message \"confirmSettingsDamaged\""));
    // The message ends in 0 for the single lost profile here; the later test that loses two
    // expects the same message ending in 1.
    EXPECT_TRUE(started.log.has("Message \"confirmUsersSavesDamaged0\""));
    EXPECT_DOUBLE_EQ(volumeOf(1), 0.2);
    // The settings are readable but hold a music entry alone. Type 1 takes 0.2 from it, while type
    // 0 has no entry and ends at 1, not at the 0.7 of a first run.
    EXPECT_DOUBLE_EQ(volumeOf(0), 1) << "no sound entry: the fresh level, not the defaults";
    EXPECT_FALSE(GameSettingsMgr::GetInstance().isFirstLaunch);
    EXPECT_EQ(GameUsersMgr::GetInstance().usersCount(), 1u);
}

// No settings record, or an empty one, while profile stores are there: not a fresh device.
// The players stay with their games (the first launch then makes no profile; see the
// profiles_damaged check, where the menu's packages are there).
TEST(GameContainerTest, aMissingSettingsRecordKeepsEveryProfileAndItsGame) {
    // The null pointer stands for "no record" and the empty string for "a record without text".
    // The casts give both the same type, without which the braced list has no common element type
    // to loop over.
    for (const char* settings : {static_cast<const char*>(""), static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(settings ? "empty record" : "no record");
        std::string db;
        {
            // Everything that belongs to one start is inside this block, so the first program is
            // gone before the next round starts another.
            test::StartedGame started([settings](Container::Launch& launch, platform::DesktopNativeLibrary::Options&) {
                std::vector<std::tuple<std::string, unsigned, std::string>> records = {
                    {"settings0", 0, "<data name=\"Ann\"/>"},
                    {"settings0", 300, "<data game=\"kept\"/>"},
                    {"settings2", 0, "<data name=\"Cy\"/>"}};
                // The pointer is tested first because a std::string can't be built from null.
                if (settings) records.emplace_back("settings", 1, settings);
                prepareRecords(launch.userDataDir, records);
            });
            db = (started.user.path() / "records.db").string();
            // Gives start-up at most 1000 steps of 10. The loop itself reports nothing when the
            // line never comes; the checks after it have to show that.
            for (int i = 0; i < 1000 && !started.log.has("Start version"); ++i) started.runtime->advance(10);
            auto& users = GameUsersMgr::GetInstance();
            ASSERT_EQ(users.usersCount(), 2u);
            EXPECT_EQ(users.getUserData(0)->name, "Ann");
            EXPECT_EQ(users.getUserData(1)->saveNum, 2);
            EXPECT_EQ(users.current(), 0);
            EXPECT_FALSE(started.log.has("Message \"confirmSettingsDamaged\""));
            auto records = platform::RecordDatabase::open(db);
            ASSERT_TRUE(records);
            // The stored game is the part a player would miss most. "gone" stands in for a deleted
            // record, so a wiped store and a changed one give different failure texts.
            EXPECT_EQ(records->read("settings0", 300).value_or("gone"), "<data game=\"kept\"/>");
            EXPECT_EQ(records->read("settings0", 0).value_or("gone"), "<data name=\"Ann\"/>");
        }
    }
}

// A current index the list does not hold: no game is played as nobody into slot 0.
TEST(GameContainerTest, withoutACurrentProfileNoGameStartsAndTheProfilesAreShown) {
    // The start is a normal one with a profile, and the bad index is set afterwards, so the guard
    // tested is the one at the game's start and not one in the loading of the settings.
    test::StartedGame started(test::withProfile);
    for (int i = 0; i < 1000 && !started.log.has("Start version"); ++i) started.runtime->advance(10);
    started.runtime->advance(600);
    // Has to come after start-up, which chooses the current profile itself and would replace the
    // 7.
    GameUsersMgr::GetInstance().setCurrent(7);
    size_t shown = 0;
    sdk::managers::GlobalEventMgr::GetInstance().addEventListener(
        "show_change_user", platform::Handler::fn([&shown](platform::Event&) { ++shown; }));
    // Both ways into a game are tried, the main story and the chapter. The 2000 after each leave
    // time for a game that starts late, so the check for "Game started" below means something.
    for (const char* request : {"start_game", "extra_start_game"}) {
        basegame::script::events::GameContainerEvent event(request);
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(event);
        started.runtime->advance(2000);
    }
    // One showing for each of the two requests: neither is dropped, and neither is answered twice.
    EXPECT_EQ(shown, 2u);
    EXPECT_TRUE(started.log.has("No current profile to play; the profiles are shown."));
    EXPECT_FALSE(started.log.has("Game started"));
    auto records = platform::RecordDatabase::open((started.user.path() / "records.db").string());
    ASSERT_TRUE(records);
    EXPECT_EQ(records->read("settings0", 0).value_or("gone"), "<data name=\"Tester\"/>") << "slot 0 untouched";
    // The chapter keeps its records in a store with the prefix "bw_". It must not even be created
    // by a request that was turned down.
    EXPECT_FALSE(records->hasStore("bw_settings0"));
}

TEST(GameContainerTest, aRefusedStoreIsLoggedAndTheNextStoreTriesAgain) {
    test::StartedGame started;
    GameContainer* window = started.root->gameContainer();
    ASSERT_TRUE(window);
    auto& host = sdk::managers::PlayerInteractionMgr::GetInstance();
    { std::ofstream(started.user.path() / "file") << "x"; }
    // "file" was just written as a plain file, so no folder can exist below it. The store
    // therefore fails on every run, without relying on access rights.
    host.setUserDataFolder((started.user.path() / "file" / "data").string());
    window->storeSettings();
    // The failure shows when the queued save is carried out, so the log is read after the queue
    // has been finished.
    host.finishSaves();
    EXPECT_TRUE(started.log.has("The settings were not stored; the next store tries again."));
    host.setUserDataFolder(started.user.path().string());
    // Nothing about the settings has changed since the failed store. Success here shows that the
    // failure did not leave them marked as stored, and that a good folder is enough to recover.
    EXPECT_TRUE(window->storeSettings());
}

namespace {

/// A data folder of its own: a container phase with the given version switch, a sound list
/// with one missing file, and the menu's first-launch animation listed where it must not load.
struct OwnContent {
    // The text goes into the version document as it is, so the callers pass "true" or "false". All
    // files are written here, before the program starts and reads them.
    explicit OwnContent(const char* cheats) {
        // startScreenAnim.zip is listed but never created. An attempt to load it would leave its
        // name in the log, which is how a test can tell that it was skipped.
        write("config.xml", R"(<config><params><variables/><defaults><settings/></defaults></params><resources>
            <preload><xmls/><libraries/></preload>
            <container>
              <xmls><xml name="version" url="xml/version.xml"/><xml name="sound" url="xml/sound.xml"/></xmls>
              <libraries><library name="startScreenAnim" url="startScreenAnim.zip"/></libraries>
            </container></resources></config>)");
        write("xml/version.xml",
              std::string(R"(<version><component name="revision" value="7"/><component name="cheats" value=")") +
                  cheats + R"("/></version>)");
        // One sound of each list: the music file is left out and the effect file is copied below.
        // A test can then see that a missing file is named and that an existing one is not.
        write("xml/sound.xml", R"(<sound><music_list><sound name="gone" url="sounds/gone.ogg"/></music_list>
            <sfx_list><sound name="click" url="sounds/click.ogg"/></sfx_list></sound>)");
        fs::create_directories(dir.path() / "sounds");
        fs::copy_file(fs::path(test::sampleContentDir()) / "sounds" / "click.ogg", dir.path() / "sounds" / "click.ogg");
    }
    // Creates the folders on the way and replaces a file of the same name, so a test may write
    // config.xml again with its own content after the constructor has run.
    void write(const std::string& name, const std::string& text) const {
        fs::create_directories((dir.path() / name).parent_path());
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before the next line runs.
        std::ofstream(dir.path() / name) << text;
    }
    // The returned function keeps a pointer to this object, which must still exist when
    // StartedGame calls it. It sets the data folder and leaves the user folder and the native
    // options as they are, so a caller can add a profile or records around it.
    std::function<void(Container::Launch&, platform::DesktopNativeLibrary::Options&)> launch() const {
        return
            [this](Container::Launch& l, platform::DesktopNativeLibrary::Options&) { l.dataDir = dir.path().string(); };
    }
    test::TempDir dir;
};

// Feeds the stage through a router of its own, with the modifier keys given for each press. The
// stage has to outlive it.
struct Keys {
    explicit Keys(platform::Stage& stage) : router(stage) {}
    void release(unsigned code, bool alt, bool ctrl, bool shift) {
        // The modifiers are set before the key goes down because a shortcut is decided by both
        // together. They stay set in the router until the next call, and each call sets all three,
        // so none leaks into the next press.
        router.setModifiers({alt, ctrl, shift});
        router.keyDown(code);
        router.keyUp(code);
    }
    platform::InputRouter router;
};

}  // namespace

TEST(GameContainerTest, theContainerPhaseLoadsItsListButNotTheMenuAnimationThenTheSounds) {
    OwnContent content("false");
    test::StartedGame started(content.launch());
    // The sounds are asked for after the container's own list, so this one advance has to cover
    // both for the sound lines below to be in the log.
    started.runtime->advance(200);
    EXPECT_TRUE(started.log.has("Start version 0.1.0.7"));
    EXPECT_FALSE(started.log.has("startScreenAnim")) << "never loaded, so never named";
    EXPECT_TRUE(started.log.has("Can't load file \"sounds/gone.ogg\"."));
    // The counterpart of the line before: without it, a sound loader that failed for every file
    // would pass too.
    EXPECT_FALSE(started.log.has("Can't load file \"sounds/click.ogg\"."));
}

TEST(GameContainerTest, developerShortcutsNeedTheDeveloperModeAndTheMenuHasOneFullScreenKey) {
    // The same presses are made with the switch off and on, and one flag, `on`, gives the expected
    // result of both rounds.
    for (const char* cheats : {"false", "true"}) {
        OwnContent content(cheats);
        test::StartedGame started(content.launch());
        started.runtime->advance(200);
        Keys keys(started.runtime->stage());
        // Shift with F is the frame counter's shortcut; it shows as a child of the stage named
        // "txtFPS".
        keys.release(sdk::data::KeyCode::F, false, false, true);
        // Ctrl with A asks for a symbol this content does not have, so the complaint about
        // "safeArea" is the sign that the shortcut ran. With the switch off the log has to stay
        // silent.
        keys.release(sdk::data::KeyCode::A, false, true, false);
        bool on = std::string(cheats) == "true";
        EXPECT_EQ(started.runtime->stage().getChildByName("txtFPS") != nullptr, on) << cheats;
        EXPECT_EQ(started.log.has("No symbol \"safeArea\""), on) << cheats;

        // Counted after the first press. With the developer keys on, the second press takes the
        // counter away and leaves one child fewer; with them off, neither press changes the
        // number.
        int children = started.runtime->stage().numChildren();
        keys.release(sdk::data::KeyCode::F, false, false, true);
        EXPECT_EQ(started.runtime->stage().numChildren(), children - (on ? 1 : 0)) << "the second press removes it";

        // The menu is made twice to see whether its key is registered twice. Two handlers would
        // switch to full screen and straight back, and the check for full screen below would fail.
        started.root->gameContainer()->createStartScreen();
        started.root->gameContainer()->createStartScreen();
        // Enter with Alt and Ctrl held. This key belongs to the menu, not to the developer keys,
        // so both rounds expect it to work.
        keys.release(sdk::data::KeyCode::ENTER, true, true, false);
        EXPECT_TRUE(GameSettingsMgr::GetInstance().fullscreen()) << "toggled once, not twice";
        EXPECT_FALSE(started.log.has("Alt alone")) << "registered as the keys it takes";
    }
}

TEST(GameContainerTest, aMissingStartScreenPackageIsNamedAndEscapeStillEndsTheProgram) {
    OwnContent content("false");
    // Replaces the configuration of the constructor. The start screen's phase names
    // StartScreen.zip, which is never created, so the loading of the menu has to fail.
    content.write("config.xml", R"(<config><params><variables/><defaults><settings/></defaults></params><resources>
        <preload><xmls/><libraries/></preload>
        <container><xmls><xml name="version" url="xml/version.xml"/></xmls><libraries/></container>
        <StartScreen><library name="StartScreen" url="StartScreen.zip"/></StartScreen></resources></config>)");
    test::StartedGame started([&content](Container::Launch& launch, platform::DesktopNativeLibrary::Options& native) {
        // launch() returns a function, which is called at once with the same two arguments. The
        // profile is added afterwards, in the user folder that the call has left alone.
        content.launch()(launch, native);
        test::addProfile(launch.userDataDir);
    });
    started.runtime->advance(200);
    EXPECT_TRUE(started.log.has("The start screen could not be loaded: \"StartScreen\" is missing."));
    // The failed load has to leave no half-made menu behind. The Escape below is then answered
    // without one.
    EXPECT_FALSE(started.root->gameContainer()->getStartScreen()) << "no menu over a missing package";
    Keys keys(started.runtime->stage());
    keys.release(sdk::data::KeyCode::ESCAPE, false, false, false);
    EXPECT_TRUE(started.runtime->quitting());
    // The store is opened after the program has begun to quit, so a record that is found here was
    // written on the way out.
    auto records = platform::RecordDatabase::open((started.user.path() / "records.db").string());
    ASSERT_TRUE(records);
    EXPECT_TRUE(records->read(GameContainer::GAME_NAME, 1)) << "the settings are stored on the way out";
}

TEST(GameContainerTest, damagedProfilesAreNamedInOneBoxAndNothingIsStoredUntilItCloses) {
    OwnContent content("false");
    fs::path sample = test::sampleContentDir();
    // Links under the names of archives lead to unpacked package folders, which the loader takes
    // in place of an archive. The target is made absolute because a relative one would be looked
    // up from the folder of the link.
    fs::create_directory_symlink(fs::absolute(sample / "packages" / "confirmDlg"),
                                 content.dir.path() / "confirmDlg.zip");
    fs::create_directory_symlink(fs::absolute(sample / "packages" / "StartScreen"),
                                 content.dir.path() / "StartScreen.zip");
    fs::create_directory_symlink(fs::absolute(sample / "basegame"), content.dir.path() / "basegame");
    // The dialog's package and the strings are in the container phase, so they are there when the
    // damage is reported. The menu's package belongs to a later phase and is not needed for the
    // box.
    content.write("config.xml", R"(<config><params><variables/><defaults><settings/></defaults></params><resources>
        <preload><xmls/><libraries/></preload>
        <container><xmls><xml name="version" url="xml/version.xml"/>
            <xml name="stringsSE" url="basegame/xml/strings/stringsSE.xml"/></xmls>
          <libraries><library name="confirmDlg" url="confirmDlg.zip"/></libraries></container>
        <StartScreen><library name="StartScreen" url="StartScreen.zip"/></StartScreen></resources></config>)");
    test::StartedGame started([&content](Container::Launch& launch, platform::DesktopNativeLibrary::Options& native) {
        content.launch()(launch, native);
        // The list names slots 0, 1 and 2, and a store is written for slot 0 alone. Bea in slot 1
        // and Cy in slot 2 are the lost ones.
        prepareRecords(launch.userDataDir, {{"settings", 1,
                                             "<data usersList=\"0%2C1%2C2\" name0=\"Ann\" name1=\"Bea\" name2=\"Cy\" "
                                             "currentUserId=\"0\"/>"},
                                            {"settings0", 0, "<data name=\"Ann\"/>"}});
    });
    int profileDialogs = 0;
    // Registered before the clock moves, so a profile dialog asked for too early, while the report
    // is still open, would be counted as well.
    sdk::managers::GlobalEventMgr::GetInstance().addEventListener(
        "show_change_user", platform::Handler::fn([&](platform::Event&) { ++profileDialogs; }));
    started.runtime->advance(600);
    GameContainer* window = started.root->gameContainer();
    ASSERT_TRUE(window);
    // Both names have to be in the text of one box. Its name ends in 1 here, with two profiles
    // lost.
    EXPECT_TRUE(started.log.has("Message box OK (confirmUsersSavesDamaged1): The progress of the players Bea, Cy"));
    auto box = started.root->dialogsLayer()->getChildByName("ConfirmDlgOK");
    // The log proves that the box was asked for; the layer proves that it is open, which the
    // checks on storing depend on.
    ASSERT_TRUE(box) << "the report is on screen";
    EXPECT_FALSE(window->storeSettings()) << "nothing is stored while the report shows";
    EXPECT_FALSE(window->getStartScreen()) << "no menu yet";

    Keys keys(started.runtime->stage());
    // Enter stands for the player's OK. What was held back by the box then follows from this one
    // key: the profile dialog, the menu and the right to store.
    keys.release(sdk::data::KeyCode::ENTER, false, false, false);
    started.runtime->advance(600);
    EXPECT_FALSE(started.root->dialogsLayer()->getChildByName("ConfirmDlgOK"));
    EXPECT_EQ(profileDialogs, 1) << "the profile dialog follows the report";
    EXPECT_TRUE(window->getStartScreen()) << "over the menu";
    EXPECT_FALSE(started.log.has("Start version")) << "not on the report path";
    // The same call was refused while the box was open, so it is the closing that allows it again.
    EXPECT_TRUE(window->storeSettings());
}

TEST(GameContainerTest, theFlowOpensNoMapWithoutItsArtOneProfileDialogAndTheEditionsCredits) {
    OwnContent content("false");  // its version document has no `brimwald`
    test::StartedGame started([&content](Container::Launch& launch, platform::DesktopNativeLibrary::Options& native) {
        content.launch()(launch, native);
        test::addProfile(launch.userDataDir);
    });
    started.runtime->advance(200);
    // Dispatches one event and then moves the clock a little, so that work the event has queued is
    // done before the next check.
    auto send = [&started](const char* type) {
        basegame::script::events::GameContainerEvent event(type);
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(event);
        started.runtime->advance(50);
    };
    // Looks at the direct children of the dialog layer alone. Each comparison adds 0 or 1, so two
    // open dialogs of one name give 2.
    auto count = [&started](const std::string& name) {
        int n = 0;
        auto& layer = *started.root->dialogsLayer();
        for (int i = 0; i < layer.numChildren(); ++i) n += layer.getChildAt(i)->name() == name;
        return n;
    };
    send("show_map");
    EXPECT_EQ(count("MapDlg"), 0);
    EXPECT_FALSE(started.root->gameContainer()->getMap());
    EXPECT_TRUE(started.log.has("The map's art \"mcMapDlg\" is not loaded; the map stays closed."));
    // Asked for twice in a row, as by a double click; neither request may bring the program down
    // when there is no dialog to show.
    send("show_change_user");
    send("show_change_user");
    EXPECT_TRUE(started.log.has("The profile list can't open")) << "this content has no profile dialog";
    // The version document chooses between the sets of titles. Without the `brimwald` entry both
    // requests end at the names with "_SE".
    send("show_credits");
    send("show_titres");
    EXPECT_TRUE(started.log.has("The credits open from \"dlg_credits_SE\"."));
    EXPECT_TRUE(started.log.has("The end titles open from \"dlg_titres_SE\"."));

    // A game ended from its pause screen goes back to a menu.
    send("finish_game");
    EXPECT_FALSE(started.root->gameContainer()->getMap()) << "the map closes with the game";
    EXPECT_TRUE(started.log.has("could not be loaded")) << "the menu is asked for again";
}

// --- the end of the game -----------------------------------------------------------

namespace {

using test::PackedSample;

/// A game of a profile that has played both the base game and the chapter before, so it
/// starts without the difficulty dialog or the intro.
class EndOfGameTest : public ::testing::Test {
public:
    // Brings a game from nothing to its running state: content, start-up, the sound notice, the
    // menu, the request to start. The content is changed first because start-up reads it. A failed
    // assertion leaves this method and not the test that called it.
    void start(bool chapter, const std::function<void(const fs::path&)>& changeContent = nullptr) {
        if (changeContent) changeContent(content.dir.path());
        // The new game is built before the assignment destroys an old one. Two would then share
        // the singletons for a moment, so a test that starts several games calls started.reset()
        // at the end of each round.
        started = std::make_unique<test::StartedGame>(
            [this](Container::Launch& launch, platform::DesktopNativeLibrary::Options&) {
                launch.dataDir = content.dir.path().string();
                test::addProfile(launch.userDataDir);
                auto db = platform::RecordDatabase::open((fs::path(launch.userDataDir) / "records.db").string());
                ASSERT_TRUE(db);
                // Both stores get a record, so either game can be started. The subscript adds an
                // empty text for a store without extra attributes; a given text has to begin with
                // a space, since it follows a quoted value directly.
                for (const char* store : {"settings0", "bw_settings0"})
                    db->write(store, 0,
                              "<data name=\"Tester\" firstTimePlayed=\"false\" tutorMainState=\"35\"" +
                                  recordAttributes[store] + "/>");
            });
        advanceUntil([this] { return started->log.has("Start version"); });
        started->runtime->advance(500);
        key(sdk::data::KeyCode::ENTER);  // the notice about the missing sound device
        advanceUntil([this] { return window().getStartScreen() != nullptr; });
        // The menu object exists before its opening has finished; the request is sent once it has
        // settled.
        started->runtime->advance(600);
        send(chapter ? "extra_start_game" : "start_game");
        advanceUntil([this] { return started->log.has("Game started"); });
        started->runtime->advance(1000);  // the chapter does not wait for the menu's fade-out
        // A request for one game that opens the other would make every later check about the wrong
        // story, so both the flag and the store in use are compared here.
        ASSERT_EQ(GameSettingsMgr::GetInstance().isExtraGame, chapter);
        ASSERT_EQ(window().getCurSave()->getStorageName(), chapter ? "bw_settings0" : "settings0");
    }
    GameContainer& window() const { return *started->root->gameContainer(); }
    // The condition is tested before each step, so nothing is advanced when it already holds. It
    // is evaluated once more by the assertion and must therefore change nothing. At most 1000
    // steps of 10 are made.
    void advanceUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 1000 && !done(); ++i) started->runtime->advance(10);
        ASSERT_TRUE(done());
    }
    void send(const char* type) {
        basegame::script::events::GameContainerEvent event(type);
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(event);
    }
    // Uses the runtime's own input, the way the player's keys take, and moves the clock one step
    // so that the press has taken effect on return.
    void key(unsigned code) {
        started->runtime->input().keyDown(code);
        started->runtime->input().keyUp(code);
        started->runtime->advance(10);
    }
    // Gives null when any part of the path is absent, so the tests use it both to wait for a node
    // and to check that one has gone.
    std::shared_ptr<platform::DisplayObject> node(const std::string& path) const {
        return started->runtime->stage().findByPath(path);
    }
    /// A click in the middle of the node, as the player makes it.
    void click(const std::string& path) {
        auto target = node(path);
        ASSERT_TRUE(target) << path;
        // The bounds are taken in the stage's space because the pointer is given in it. A node at
        // x 100 with a width of 40 is hit at 120, wherever its parents have been moved.
        platform::Rectangle b = target->getBounds(&started->runtime->stage());
        auto& input = started->runtime->input();
        input.pointerMove(b.x + b.width / 2, b.y + b.height / 2);
        // The steps between move, press and release let the button see each of them as its own
        // event; pressed and released at once, it might never have been under the pointer.
        started->runtime->advance(40);
        input.pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        started->runtime->advance(40);
        input.pointerUp(b.x + b.width / 2, b.y + b.height / 2);
        started->runtime->advance(40);
    }
    /// The outro of the final location, as its win ends the story, up to the quiz question.
    void reachQuizPrompt() {
        window().endStory();
        started->runtime->advance(100);
        // Waits for the prompt object and for its button in the display tree, since the click that
        // follows needs the second and the first alone does not promise it.
        advanceUntil([this] { return window().getQuizPrompt() && node("root.game.ConfirmDlgYesNo.btnClose0.hit"); });
        started->runtime->advance(600);  // its fade-in
    }
    // btnClose0 is the Yes of this box and btnClose2 its No, as the cases of the tests below use
    // them.
    void acceptQuiz() {
        reachQuizPrompt();
        click("root.game.ConfirmDlgYesNo.btnClose0.hit");
    }
    // Read from the log, so it stays true after the titles have closed and until the next game is
    // started.
    bool titlesShown() const { return started->log.has("The end titles open from \"dlg_credits_2\"."); }
    // A missing node and a node that is not a text field both give "<no field>", which can't be
    // mistaken for a field that is empty.
    std::string text(const std::string& path) const {
        auto field = std::dynamic_pointer_cast<platform::TextField>(node(path));
        return field ? field->text() : "<no field>";
    }

    // Declared before `started`, so it is destroyed after it: the program is gone before the
    // folder it reads from.
    PackedSample content;
    std::unique_ptr<test::StartedGame> started;
    /// More attributes of each store's general record (" gameMode=\"3\"").
    std::map<std::string, std::string> recordAttributes;
};

}  // namespace

TEST(GameContainerTest, closingTheExtrasWithoutTheChapterGivesTheMenuItsEnterKeyBack) {
    PackedSample content;
    test::StartedGame started([&content](Container::Launch& launch, platform::DesktopNativeLibrary::Options& native) {
        launch.dataDir = content.dir.path().string();
        test::withProfile(launch, native);
    });
    GameContainer* window = started.root->gameContainer();
    auto key = [&started](unsigned code) {
        started.runtime->input().keyDown(code);
        started.runtime->input().keyUp(code);
        started.runtime->advance(10);
    };
    for (int i = 0; i < 1000 && !started.log.has("Start version"); ++i) started.runtime->advance(10);
    started.runtime->advance(500);
    key(sdk::data::KeyCode::ENTER);  // the notice about the missing sound device
    for (int i = 0; i < 1000 && !window->getStartScreen(); ++i) started.runtime->advance(10);
    ASSERT_TRUE(window->getStartScreen());
    started.runtime->advance(600);
    // The menu is put in the state the extras leave it in, because the event below is sent
    // directly and not through the menu's own button.
    window->getStartScreen()->enableKeyboardListeners(false);  // as the extras keep it while open
    basegame::script::events::GameContainerEvent extras("show_extras");
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(extras);
    started.runtime->advance(300);
    int starts = 0;
    // Registered after start-up, so the count holds the last Enter alone. No start would mean that
    // the menu still has no keys, and two that it was given them twice.
    sdk::managers::GlobalEventMgr::GetInstance().addEventListener(
        "start_game", platform::Handler::fn([&starts](platform::Event&) { ++starts; }));
    key(sdk::data::KeyCode::ESCAPE);  // closes the extras without asking for the chapter
    started.runtime->advance(600);
    key(sdk::data::KeyCode::ENTER);
    EXPECT_EQ(starts, 1) << "the menu's Enter starts the game again";
}

TEST_F(EndOfGameTest, theOutroPlaysTheGamesOwnVideoAndOnlyTheBaseGamesEndingAsksForTheQuiz) {
    struct Case {
        const char* name;
        bool chapter;
        bool finalLocation;  // else the outro alone, without asking for the quiz
        const char* video;
        bool asks;
    };
    // The cases separate two questions: which video is played depends on the chapter, and whether
    // the quiz is offered needs the base game and its final location together.
    const Case cases[] = {
        {"the base game's final location", false, true, "vOutro", true},
        {"the chapter's final location", true, true, "vOutroBW", false},
        {"the base game's outro alone", false, false, "vOutro", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.chapter);
        // Both stories end as their final location's win does.
        if (c.finalLocation) window().endStory();
        else window().playOutro();
        EXPECT_TRUE(node("root.game.videoContainer"));
        EXPECT_TRUE(started->log.has(std::string("Attach video \"") + c.video + "\""));
        // Already decided while the video runs. The flag is what the end of the video goes by, and
        // it is cleared once the question opens.
        EXPECT_EQ(window().showQuiz(), c.asks);
        // Nothing skips the video. Its container leaving the tree is the sign that it has ended.
        advanceUntil([this] { return !node("root.game.videoContainer"); });  // the video ends by itself
        started->runtime->advance(700);
        EXPECT_EQ(window().getQuizPrompt() != nullptr, c.asks);
        EXPECT_EQ(started->log.has("Message box YesNo (question)"), c.asks);
        // The question and the titles exclude each other: exactly one of them follows the video.
        EXPECT_NE(titlesShown(), c.asks);
        EXPECT_EQ(window().getGame() != nullptr, c.asks) << "the game waits behind the question only";
        EXPECT_FALSE(window().showQuiz()) << "cleared as the question opens";
        EXPECT_FALSE(GameSettingsMgr::GetInstance().isExtraGame);
        // Ends this game before start() builds the next one.
        started.reset();
    }
}

TEST_F(EndOfGameTest, decliningTheQuizShowsTheTitlesAndEndsTheGame) {
    struct Case {
        const char* name;
        std::function<void(EndOfGameTest&)> decline;
    };
    const Case cases[] = {
        {"No", [](EndOfGameTest& t) { t.click("root.game.ConfirmDlgYesNo.btnClose2.hit"); }},
        // The game behind the question does not hear it: no pause screen over the titles.
        {"Escape", [](EndOfGameTest& t) { t.key(sdk::data::KeyCode::ESCAPE); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(false);
        reachQuizPrompt();
        EXPECT_TRUE(window().getGame());
        c.decline(*this);
        advanceUntil([this] { return titlesShown(); });
        // The game is still there behind the box. If its own handler heard the same Escape, the
        // log would show the pause even when the screen was gone again.
        EXPECT_FALSE(started->log.has("SetGamePause true"));
        EXPECT_FALSE(node("root.game.PauseScreen"));
        EXPECT_FALSE(window().getGame());
        EXPECT_FALSE(window().getQuizPrompt());
        EXPECT_FALSE(window().getQuiz());
        // The package must not have been asked for at all, which a null getQuiz() alone would not
        // show.
        EXPECT_FALSE(started->log.has("Load basegame/res/rooms/minigames/quiz.zip"));
        // The titles bring the menu back.
        started->runtime->advance(400);  // their fade-in
        click("root.dialogs.CreditsDlg.btnClose.hit");
        advanceUntil([this] { return window().getStartScreen() != nullptr; });
        started.reset();
    }
}

TEST_F(EndOfGameTest, theQuizRunsOverTheHiddenFreeModePanelAndItsCloseEndsGameAndPanelThenShowsTheTitles) {
    start(false);
    acceptQuiz();
    // The close button comes with the package's content, so its presence means that the quiz is
    // loaded and in the tree, not just asked for.
    advanceUntil([this] { return node("root.game.mgQuiz.room.gameField.closeBtn") != nullptr; });
    started->runtime->advance(100);
    auto* quiz = window().getQuiz();
    ASSERT_TRUE(quiz);
    EXPECT_EQ(quiz->getId(), "mgQuiz");
    EXPECT_EQ(quiz->packagePath(), "basegame/res/rooms/minigames/quiz.zip");
    ASSERT_TRUE(quiz->getView());
    EXPECT_EQ(quiz->getView()->content(), node("root.game.mgQuiz")) << "over the package's content, in the game layer";
    EXPECT_EQ(node("root.game.mgQuiz.room")->x(), -128) << "the picture moved from the art space into the layout";
    EXPECT_EQ(text("root.game.mgQuiz.room.gameField.txtCaption"), "Story quiz");
    EXPECT_EQ(text("root.game.mgQuiz.room.gameField.questionText"), "Who wrote the letter?");
    EXPECT_EQ(text("root.game.mgQuiz.room.gameField.closeBtn.text"), "CLOSE");
    // One panel, the one the quiz runs over, hidden while it runs.
    auto panel = window().getGamePanelForFreeMode();
    ASSERT_TRUE(panel);
    // Compares the panel the window holds with the one in the tree, so a second panel left over in
    // the layer can't pass for it.
    EXPECT_EQ(panel->content(), node("root.dialogs.GamePanel"));
    EXPECT_FALSE(panel->content()->visible());
    EXPECT_EQ(panel->getPanelContent(), nullptr) << "the panel in its free mode";
    EXPECT_FALSE(panel->getBtnSkip());
    // Counted and not merely looked for, because has() would also be content with two openings.
    EXPECT_EQ(
        std::count_if(started->log.lines.begin(), started->log.lines.end(),
                      [](const std::string& l) { return l.find("free-mode game panel opened") != std::string::npos; }),
        1);
    EXPECT_TRUE(window().getGame()) << "the game stays behind the quiz";
    EXPECT_FALSE(titlesShown());

    // Closes the quiz before any question is answered. That has to clear quiz, panel and game in
    // one go, and must not give the award.
    click("root.game.mgQuiz.room.gameField.closeBtn.hit");
    started->runtime->advance(100);
    EXPECT_TRUE(titlesShown());
    EXPECT_FALSE(started->log.has("Achievement 13 granted."));
    EXPECT_FALSE(window().getQuiz());
    EXPECT_FALSE(node("root.game.mgQuiz"));
    EXPECT_FALSE(node("root.dialogs.GamePanel"));
    EXPECT_FALSE(window().getGame());
    EXPECT_FALSE(GameSettingsMgr::GetInstance().isExtraGame);
    // The menu may not come up yet: the titles are open, and it is their closing that brings it.
    EXPECT_FALSE(window().getStartScreen()) << "the titles open the menu when they close";
}

TEST_F(EndOfGameTest, theQuizAwardsAPerfectSeriesAndOffersARetryFromTheFirstSlotAfterAWrongAnswer) {
    using puzzleAdventure::minigames::quiz::QuizArr;
    using puzzleAdventure::minigames::quiz::QuizLogic;
    struct Case {
        const char* name;
        // Each text lists its slots as digits: "09" is a series with the wrong answer in slots 0
        // and 9. The last case has three series: "09", then Yes, "5", then Yes, and a faultless
        // one that earns the award.
        std::vector<std::string> wrongSlots;    // per series: the slots answered wrongly ("" none)
        std::vector<const char*> retryAnswers;  // the retry box's button after each flawed series
        bool awarded;
    } cases[] = {
        {"ten right", {""}, {}, true},
        {"wrong in slot 0, then no", {"0"}, {"btnClose2"}, false},
        {"wrong twice, then ten right", {"09", "5", ""}, {"btnClose0", "btnClose0"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(false);
        acceptQuiz();
        advanceUntil([this] { return node("root.game.mgQuiz.room.gameField.closeBtn") != nullptr; });
        started->runtime->advance(100);
        auto* quiz = window().getQuiz();
        ASSERT_TRUE(quiz);
        for (size_t series = 0; series < c.wrongSlots.size(); ++series) {
            for (int slot = 0; slot < QuizArr::QUESTIONS; ++slot) {
                ASSERT_TRUE(quiz->logic() && quiz->logic()->current());
                ASSERT_EQ(quiz->logic()->current()->slot, slot) << "every series asks all ten from slot 0";
                // Turns the slot into its digit and looks for it, slot 9 into '9'. This holds for
                // single-digit slots, which ten questions from 0 to 9 keep to.
                const bool wrong = c.wrongSlots[series].find(char('0' + slot)) != std::string::npos;
                const bool leftIsRight = QuizArr::ANSWERS[size_t(slot)] == 1;
                // The comparison picks the button from the two flags. With the left answer right
                // and no mistake wanted it is the left one; with a mistake wanted it is the right
                // one. When the right answer is right, both turn round.
                click(std::string("root.game.mgQuiz.room.gameField.") +
                      (leftIsRight != wrong ? "leftAnswerBtn" : "rightAnswerBtn") + ".hit");
                // The close button does nothing while the pause runs.
                click("root.game.mgQuiz.room.gameField.closeBtn.hit");
                ASSERT_TRUE(window().getQuiz()) << "closed during the pause at slot " << slot;
                // Passes the whole pause and a little more, so that the next round of the loop
                // finds the next question as the current one.
                started->runtime->advance(QuizLogic::PAUSE_TIME + 100);
            }
            // There are as many retry answers as flawed series, so a faultless last series skips
            // this and leads straight to the titles. After a No the loop ends because the case
            // lists no further series.
            if (series < c.retryAnswers.size()) {
                advanceUntil([this] { return node("root.game.ConfirmDlgYesNo.btnClose0.hit") != nullptr; });
                started->runtime->advance(600);
                EXPECT_TRUE(started->log.has("Message box YesNo"));
                click(std::string("root.game.ConfirmDlgYesNo.") + c.retryAnswers[series] + ".hit");
                started->runtime->advance(600);
            }
        }
        advanceUntil([this] { return titlesShown(); });
        EXPECT_EQ(started->log.has("Achievement 13 granted."), c.awarded);
        EXPECT_FALSE(window().getQuiz());
        EXPECT_FALSE(window().getGame());
        started.reset();
    }
}

TEST_F(EndOfGameTest, aQuizWithoutQuestionsClosesWithoutTheAwardAndTheTitlesFollow) {
    // The questions of both tables taken out: only the answers are left.
    start(false, [](const fs::path& dir) {
        for (const char* name : {"stringsSE.xml", "stringsBW.xml"}) {
            const fs::path table = dir / "basegame/xml/strings" / name;
            std::ifstream in(table);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            in.close();
            // Searches from the start again after each cut until no question is left. The length
            // runs from the start of the item to the end of its "/>": an item at 10 whose "/>" is
            // at 50 loses 42 characters. The items must close themselves in this way.
            for (size_t at; (at = text.find("<item id=\"question")) != std::string::npos;)
                text.erase(at, text.find("/>", at) + 2 - at);
            // The name is removed before the text is written, so a new file is made in the test's
            // own folder. Writing to a name that is a link would change the file it leads to.
            fs::remove(table);
            std::ofstream(table) << text;
        }
    });
    acceptQuiz();
    advanceUntil([this] { return titlesShown(); });
    // This line tells an empty quiz from one that failed to load, since both end with the titles
    // and without an award.
    EXPECT_TRUE(started->log.has("no questions; it closes without an award"));
    EXPECT_FALSE(started->log.has("Achievement 13 granted."));
    EXPECT_FALSE(window().getQuiz());
    EXPECT_FALSE(window().getGame());
}

TEST_F(EndOfGameTest, aQuizThatCannotLoadLeadsToTheTitles) {
    // Taken away before the start, while the game and its other packages stay. The loss is noticed
    // when the quiz is accepted.
    start(false, [](const fs::path& dir) { fs::remove(dir / "basegame/res/rooms/minigames/quiz.zip"); });
    acceptQuiz();
    advanceUntil([this] { return titlesShown(); });
    EXPECT_TRUE(started->log.has("The quiz could not be loaded (mgQuiz)"));
    EXPECT_FALSE(window().getQuiz());
    EXPECT_FALSE(window().getGame());
    EXPECT_FALSE(node("root.dialogs.GamePanel"));
}

TEST_F(EndOfGameTest, finishingTheGameDuringTheQuestionOrTheQuizTakesThemDownWithoutTitles) {
    struct Case {
        const char* name;
        std::function<void(EndOfGameTest&)> reach;
    };
    // Three stages of the same path: the box is open, the quiz exists but its content may still be
    // on the way, and the content is in the tree. The middle one is the delicate case, because a
    // load that finishes later must find nothing to add itself to.
    const Case cases[] = {
        {"the question", [](EndOfGameTest& t) { t.reachQuizPrompt(); }},
        {"the quiz loading",
         [](EndOfGameTest& t) {
             t.acceptQuiz();
             t.advanceUntil([&t] { return t.window().getQuiz() != nullptr; });
         }},
        {"the quiz",
         [](EndOfGameTest& t) {
             t.acceptQuiz();
             t.advanceUntil([&t] { return t.node("root.game.mgQuiz.room.gameField.closeBtn") != nullptr; });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(false);
        c.reach(*this);
        send("finish_game");
        // Long enough for a load that was under way to come in, so the checks below also cover
        // what arrives after the end.
        started->runtime->advance(2000);
        EXPECT_FALSE(window().getQuizPrompt());
        EXPECT_FALSE(node("root.game.ConfirmDlgYesNo"));
        EXPECT_FALSE(window().getQuiz());
        EXPECT_FALSE(node("root.game.mgQuiz")) << "nor shown later by the queued work";
        EXPECT_FALSE(node("root.dialogs.GamePanel"));
        EXPECT_FALSE(window().getGame());
        EXPECT_FALSE(titlesShown());
        // Here the menu comes back at once, unlike after a declined or finished quiz, where the
        // titles stand in between.
        EXPECT_TRUE(window().getStartScreen()) << "back to the menu";
        started.reset();
    }
}

TEST(GameContainerTest, oneMapOpensAtATimeAndSwapMapPutsBothClipsOnTopOfItInOrder) {
    // The map's art comes with the start-up's packages.
    PackedSample content;
    test::StartedGame started([&content](Container::Launch& launch, platform::DesktopNativeLibrary::Options&) {
        launch.dataDir = content.dir.path().string();
        test::addProfile(launch.userDataDir);
    });
    // Waits for the menu's line and not for the version line, as the map's package has to be
    // loaded before a map can open.
    for (int i = 0; i < 600 && !started.log.has("Show main menu"); ++i) started.runtime->advance(10);
    GameContainer& window = *started.root->gameContainer();
    auto a = std::make_shared<platform::Sprite>(), b = std::make_shared<platform::Sprite>();

    window.swapMap(a, b);
    EXPECT_FALSE(a->parent());
    EXPECT_FALSE(b->parent()) << "no map: nothing";

    // The second request comes while the first map is open and must not put another one over it.
    for (int i = 0; i < 2; ++i) {
        basegame::script::events::GameContainerEvent show("show_map");
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(show);
        started.runtime->advance(50);
    }
    ASSERT_TRUE(window.getMap());
    int maps = 0;
    auto& layer = *started.root->dialogsLayer();
    for (int i = 0; i < layer.numChildren(); ++i) maps += layer.getChildAt(i)->name() == "MapDlg";
    EXPECT_EQ(maps, 1);
    auto& map = *window.getMap()->content();
    // The clips go in the wrong way round, b below a, with an unrelated sprite at the bottom. A
    // swapMap that did nothing, or that raised them in the wrong order, would leave b below a and
    // fail.
    map.addChild(b);
    map.addChild(a);
    map.addChildAt(std::make_shared<platform::Sprite>(), 0);
    window.swapMap(a, b);
    // Guards the two lookups below, which count back from the top.
    ASSERT_GE(map.numChildren(), 3);
    EXPECT_EQ(map.getChildAt(map.numChildren() - 2), a);
    EXPECT_EQ(map.getChildAt(map.numChildren() - 1), b) << "the second ends on top";
}

// --- the records of a game start ---------------------------------------------------

namespace {

struct GameStartCase {
    const char* name;
    bool chapter;
    bool firstPlay;  // through the difficulty dialog (base game) and the intro
    bool writes;     // only a first play writes at the start (its first-play flag); a location autosaves at its close
};

/// Every write of a record, in order, logged by the store itself.
std::vector<std::pair<std::string, int>> recordWrites(const std::string& dbPath) {
    // Opens a connection of its own to read the table that the test's triggers fill. A file or
    // table that can't be read gives an empty list and no error.
    std::vector<std::pair<std::string, int>> writes;
    sqlite3* raw = nullptr;
    if (sqlite3_open(dbPath.c_str(), &raw) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        // `st` stays null when the statement can't be prepared, for instance without the table;
        // the loop then does nothing. Row ids grow with each insert, which gives the order of the
        // writes.
        sqlite3_prepare_v2(raw, "SELECT store, type FROM writes ORDER BY rowid", -1, &st, nullptr);
        while (st && sqlite3_step(st) == SQLITE_ROW)
            writes.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), sqlite3_column_int(st, 1));
        sqlite3_finalize(st);
    }
    // Outside the branch because a failed open can still hand back a connection that has to be
    // closed; closing null does nothing.
    sqlite3_close(raw);
    return writes;
}

// The test library finds this by the type's namespace and prints the case's name in its messages,
// where it would otherwise print the bytes of the struct.
void PrintTo(const GameStartCase& c, std::ostream* os) { *os << c.name; }

// Takes the parameter interface alone, because EndOfGameTest already derives from the library's
// Test and a second one would clash.
class GameStartRecordsTest : public EndOfGameTest, public ::testing::WithParamInterface<GameStartCase> {};

}  // namespace

// A first game start writes the profile's record and its inventory once each, in one
// transaction (the difficulty, the intro and the first-play flag); a return writes nothing
// until a location closes.
TEST_P(GameStartRecordsTest, writesEachRecordOnceInOneTransaction) {
    const GameStartCase& c = GetParam();
    const std::string store = c.chapter ? "bw_settings0" : "settings0";
    std::string dbPath;
    // Does not use start(): the triggers have to be in the database before the program opens it,
    // and the record has to say whether the game was played before.
    started = std::make_unique<test::StartedGame>([&](Container::Launch& launch,
                                                      platform::DesktopNativeLibrary::Options&) {
        launch.dataDir = content.dir.path().string();
        test::addProfile(launch.userDataDir);
        dbPath = (fs::path(launch.userDataDir) / "records.db").string();
        auto db = platform::RecordDatabase::open(dbPath);
        ASSERT_TRUE(db);
        db->write(store, 0,
                  std::string("<data name=\"Tester\" firstTimePlayed=\"") + (c.firstPlay ? "true" : "false") + "\"/>");
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(dbPath.c_str(), &raw), SQLITE_OK);
        // Both an insert and an update in place leave a row, so a write is counted whichever way
        // the store does it. The triggers come after the prepared records, which are therefore not
        // in the table.
        ASSERT_EQ(sqlite3_exec(raw,
                               "CREATE TABLE writes (store TEXT, type INTEGER);"
                               "CREATE TRIGGER put AFTER INSERT ON records "
                               "BEGIN INSERT INTO writes VALUES (NEW.store, NEW.type); END;"
                               "CREATE TRIGGER replace AFTER UPDATE ON records "
                               "BEGIN INSERT INTO writes VALUES (NEW.store, NEW.type); END;",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(raw);
    });
    advanceUntil([this] { return started->log.has("Start version"); });
    started->runtime->advance(500);
    key(sdk::data::KeyCode::ENTER);  // the notice about the missing sound device
    advanceUntil([this] { return window().getStartScreen() != nullptr; });
    started->runtime->advance(600);
    // Empties the queue first, so that what start-up and the menu have saved falls before both
    // marks and not into the game's share.
    sdk::managers::PlayerInteractionMgr::GetInstance().finishSaves();
    const size_t writesBefore = recordWrites(dbPath).size();
    const size_t linesBefore = started->log.lines.size();

    send(c.chapter ? "extra_start_game" : "start_game");
    // The difficulty is asked for on a first play of the base game alone; waiting for the dialog
    // in the chapter would click on nothing.
    if (c.firstPlay && !c.chapter) {
        started->runtime->advance(400);
        click("root.dialogs.SelectModeDlg.btnAdvancedMode.hit");
    }
    // The intro has to be seen once. The wait for "Game started" then carries the clock through it
    // to its end.
    if (c.firstPlay) {
        advanceUntil([this] { return node("root.game.videoContainer") != nullptr; });
    }
    advanceUntil([this] { return started->log.has("Game started"); });
    started->runtime->advance(1000);
    sdk::managers::PlayerInteractionMgr::GetInstance().finishSaves();

    auto writes = recordWrites(dbPath);
    // Drops the writes made before the request. With 3 rows noted earlier and 5 now, the last 2
    // are the game's.
    writes.erase(writes.begin(), writes.begin() + static_cast<std::ptrdiff_t>(writesBefore));
    std::map<std::pair<std::string, int>, int> times;
    // A map from record to number of writes: a first play of the base game gives settings0/0 and
    // settings0/1 with 1 each, and a return gives an empty map.
    for (const auto& w : writes) ++times[w];
    EXPECT_EQ(times.count(std::make_pair(store, 0)), c.writes ? 1u : 0u) << "the profile's record";
    EXPECT_EQ(times.count(std::make_pair(store, 1)), c.writes ? 1u : 0u) << "the inventory";
    for (const auto& [record, n] : times) {
        EXPECT_EQ(record.first, store) << "only the profile's store";
        EXPECT_EQ(n, 1) << "written " << n << " times: " << record.first << " " << record.second;
        // Types 0 and 1 are the profile and the inventory. A higher type would be the save of a
        // location, which is due when one closes.
        EXPECT_LT(record.second, 2) << "no location has closed yet";
    }
    size_t commits = std::count_if(
        started->log.lines.begin() + static_cast<std::ptrdiff_t>(linesBefore), started->log.lines.end(),
        [](const std::string& l) { return l.find("PlayerInteractionMgr > Saving done.") != std::string::npos; });
    // Two records but one commit line, so the first-play flag and the inventory can't be stored
    // one without the other.
    EXPECT_EQ(commits, c.writes ? 1u : 0u);
    auto db = platform::RecordDatabase::openExisting(dbPath);
    ASSERT_TRUE(db);
    // Holds for all cases: a first play has turned the flag to false, and a return has left it so.
    // A first play that was not stored would show the intro again.
    EXPECT_NE(db->read(store, 0).value_or("").find("firstTimePlayed=\"false\""), std::string::npos)
        << db->read(store, 0).value_or("(none)");
}

// The names become part of the test names, which allow letters and digits and must differ from
// each other.
INSTANTIATE_TEST_SUITE_P(Starts, GameStartRecordsTest,
                         ::testing::Values(GameStartCase{"firstPlay", false, true, true},
                                           GameStartCase{"returning", false, false, false},
                                           GameStartCase{"chapterFirstPlay", true, true, true}),
                         [](const ::testing::TestParamInfo<GameStartCase>& info) { return info.param.name; });

// --- the difficulty of a game start ------------------------------------------------

namespace {

struct ModeStartCase {
    const char* name;
    bool chapter;
    const char* mainMode;     // the main story's record's "gameMode", nullptr: none
    const char* chapterMode;  // the chapter's
    unsigned expected;
};

void PrintTo(const ModeStartCase& c, std::ostream* os) { *os << c.name; }

class ModeStartTest : public EndOfGameTest, public ::testing::WithParamInterface<ModeStartCase> {
protected:
    // The mode manager outlives the game, so a hardcore case would otherwise hand its mode to the
    // tests that run later.
    ~ModeStartTest() override { GameModeMgr::instance().setMode(GameModeMgr::GAME_MODE_CASUAL); }
};

}  // namespace

// Each game plays in the difficulty its own record holds, whatever ran before: the chapter's
// record keeps the one it was unlocked with, and a record without one is casual.
TEST_P(ModeStartTest, takesTheDifficultyOfItsOwnRecord) {
    const ModeStartCase& c = GetParam();
    // Begins with a space because start() appends it right after the closing quote of the
    // attribute before. A null mode adds nothing, which is the record without a difficulty.
    if (c.mainMode) recordAttributes["settings0"] = std::string(" gameMode=\"") + c.mainMode + "\"";
    if (c.chapterMode) recordAttributes["bw_settings0"] = std::string(" gameMode=\"") + c.chapterMode + "\"";
    // Leaves the mode of some earlier game in the manager. It has to be replaced by the record's,
    // or by casual when the record names none.
    GameModeMgr::instance().setMode(GameModeMgr::GAME_MODE_ADVANCED);
    start(c.chapter);
    // The mode is compared in three places, the manager, the log line and the save in use, because
    // each could keep an old value without the others.
    EXPECT_EQ(GameModeMgr::instance().mode(), c.expected);
    EXPECT_TRUE(started->log.has("Game started: profile \"Tester\", mode " + std::to_string(c.expected) + "."));
    EXPECT_EQ(window().getCurSave()->getGameMode(), c.expected);
}

// Where both records have a mode they differ, so reading the wrong one gives a wrong number: the
// chapter after a casual story expects 3 and would get 0. The last case must not borrow the
// story's 3 either.
INSTANTIATE_TEST_SUITE_P(Modes, ModeStartTest,
                         ::testing::Values(ModeStartCase{"storyHardcore", false, "3", "0", 3},
                                           ModeStartCase{"chapterHardcoreAfterACasualStory", true, "0", "3", 3},
                                           ModeStartCase{"chapterCasualAfterAHardcoreStory", true, "3", "0", 0},
                                           ModeStartCase{"chapterWithoutAMode", true, "3", nullptr, 0}),
                         [](const ::testing::TestParamInfo<ModeStartCase>& info) { return info.param.name; });

// The map in a running game, its art with one mark more: a room the room list does not know.
TEST_F(EndOfGameTest, theMapSkipsAMarkOfAnUnknownRoomAndReachesOnlyVisitedRooms) {
    start(false, [](const fs::path& dir) {
        const fs::path link = dir / "map.zip";
        // The package is a link to a shared folder. It is replaced by a real folder of the same
        // name, so the changed package.xml stays in the test's own content.
        const fs::path source = fs::read_symlink(link);
        fs::remove(link);
        fs::create_directory(link);
        std::ifstream in(source / "package.xml");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string layer = "<clip class=\"MapButtons\">";
        // Puts the new mark in as the first child, by replacing the opening tag with itself and
        // the mark. If the tag is not found, replace() throws and the test stops here.
        text.replace(text.find(layer), layer.size(), layer + "<child symbol=\"MapMark_hallway\" name=\"nowhere\"/>");
        std::ofstream(link / "package.xml") << text;
    });
    // Copied before the map opens, since it is compared later to see whether the player has moved.
    // A running game has a location open, so front() has something to return.
    const std::string here = puzzleAdventure::locations::GameFlowMgr::getInstance().getOpenLocations().front()->getId();
    send("show_map");
    started->runtime->advance(100);
    // A borrowed pointer to the map the window owns; it is used below while the map is open and
    // not after the last click has closed it.
    auto* map = dynamic_cast<basegame::script::ui::dialogs::GameMapDlg*>(window().getMap().get());
    ASSERT_TRUE(map);
    EXPECT_TRUE(started->log.has("The map's mark \"nowhere\" names no location of the room list; it is skipped."));
    // The picture is in the package and so in the tree, but without a room it has to stay hidden
    // and out of marks().
    EXPECT_FALSE(node("root.game.MapDlg.mapPages.buttons.nowhere")->visible());
    EXPECT_EQ(map->content()->parent(), window().gameLayer().get()) << "on top of the running game";
    EXPECT_EQ(map->content()->x(), 0) << "the map fills the layout space";
    EXPECT_EQ(map->content()->y(), 0);
    int shown = 0;
    for (const auto& mark : map->marks()) {
        SCOPED_TRACE(mark->id());
        EXPECT_NE(mark->id(), "nowhere");
        // A mark is seen exactly when it can be used, and the frame it shows is named after its
        // status. Both are checked for each mark, hidden ones too.
        EXPECT_EQ(mark->content()->visible(), mark->enabled());
        EXPECT_EQ(mark->content()->currentLabel(), mark->getStatus());
        auto marker = mark->content()->getChildByName("currentLocMarker");
        // The marker belongs to the room noted before the map was opened and to no other.
        EXPECT_EQ(marker->visible(), mark->id() == here);
        shown += mark->enabled();
    }
    EXPECT_EQ(shown, 1) << "a new game has visited its first room alone";
    // An unvisited room goes nowhere; the map stays.
    map->travelTo("study");
    started->runtime->advance(100);
    EXPECT_TRUE(window().getMap());
    EXPECT_EQ(puzzleAdventure::locations::GameFlowMgr::getInstance().getOpenLocations().front()->getId(), here);
    // The player's own room closes only the map.
    click("root.game.MapDlg.mapPages.buttons." + here + ".hit");
    started->runtime->advance(100);
    EXPECT_FALSE(window().getMap());
    // Still one open location: the click has not opened the same room a second time.
    EXPECT_EQ(puzzleAdventure::locations::GameFlowMgr::getInstance().getOpenLocations().size(), 1u);
}
