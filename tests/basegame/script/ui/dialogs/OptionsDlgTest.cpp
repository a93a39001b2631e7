// The options on the sample art: the sliders and boxes drive their sound types live, the
// music test plays once at a time during a game, the menu and game layouts, the closing
// order, the version text, the difficulty dialog over the options, and in each language the
// button captions and the check boxes' taps.

#include <gtest/gtest.h>

#include "platform/sound/SoundFixtures.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "basegame/script/Game.h"
#include "basegame/script/events/GameEvent.h"
#include "basegame/script/managers/GameMgrContainer.h"
#include "basegame/script/managers/GameSettingsMgr.h"
#include "basegame/script/ui/dialogs/OptionsDlg.h"
#include "basegame/support/FakeGameWindow.h"
#include "platform/input/InputRouter.h"
#include "platform/sound/AudioDevice.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/data/KeyCode.h"
#include "sdk/data/Xml.h"
#include "sdk/events/EventTrans.h"
#include "sdk/events/SliderEvent.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/managers/XmlMgr.h"
#include "sdk/support/Framework.h"
#include "sdk/ui/controls/CheckboxBase.h"

using basegame::script::events::GameEvent;
using basegame::script::managers::GameSettingsMgr;
using basegame::script::ui::dialogs::OptionsDlg;
using platform::Handler;
using platform::Value;
using puzzleAdventure::tools::GameModeMgr;
using sdk::data::KeyCode;
using sdk::events::SliderEvent;
using sdk::events::WindowEvent;
using sdk::managers::SoundMgr;

namespace {

// Climbs two levels up from HOPA_TEST_DATA before going down into the sample packages. The macro
// has to name the directory without a trailing slash, since parent_path() would spend one of the
// two steps on removing the slash.
std::string samplePackages() {
    return (std::filesystem::path(HOPA_TEST_DATA).parent_path().parent_path() / "content" / "sample" / "packages")
        .string();
}

// The options with a cutscene loaded.
class OptionsDlgOverVideo : public OptionsDlg {
public:
    using OptionsDlg::OptionsDlg;

protected:
    // Reports a video whatever the real state is, so a test can reach that layout while a game
    // runs without loading a cutscene.
    bool isVideoAttached() const override { return true; }
};

// Shared fixture: it builds a stage with a dialogs layer, loads the sample art, and records what
// the dialog and the global bus announce. Many of the managers used here are singletons, so
// volumes, mutes and the game mode set by a test live outside the fixture; tests therefore set the
// values they depend on before opening a dialog.
class OptionsDlgTest : public ::testing::Test {
protected:
    OptionsDlgTest() {
        // The layer goes on the stage before the dialog manager gets it as its container, so
        // dialogs opened later have stage bounds that click() can aim at.
        fw.stage->addChild(layer);
        sdk::managers::DialogMgr::GetInstance().Init(platform::record({{"dialogsContainer", layer}}));
        basegame::script::managers::GameMgrContainer::GetInstance().Init(platform::record({{"mgrContainer", Value()}}));
        puzzleAdventure::tools::PropertyChanger::getInstance().registerEvents(*fw.stage);
        // Build type "2" is the one the version test treats as a release. Tests that don't care
        // about the version text run with it.
        setVersion("2");
        auto& libraries = sdk::managers::LibraryMgr::GetInstance();
        // The root has to be set before the two loads, which look the packages up by name.
        libraries.setPackageRoot(samplePackages());
        libraries.Load(Value("optionsDlg"));
        libraries.Load(Value("menus"));
        // Supplies silence for the two test sounds and null for every other name, so the channel
        // counts in the tests come from the sliders' test sounds rather than from other library
        // sounds.
        SoundMgr::GetInstance().setLibrarySoundSource(
            [](const std::string& name) -> std::shared_ptr<const platform::SoundData> {
                return name == OptionsDlg::MUSIC_TEST || name == OptionsDlg::FX_TEST ? test::silence(5000) : nullptr;
            });
        // Each bus event is stored as its type, followed by a space and the data as text when it
        // carries any. A difficulty change with data 3 becomes the type plus " 3", while an event
        // without data is stored as the bare type.
        auto& bus = sdk::managers::GlobalEventMgr::GetInstance();
        for (const char* type : {GameEvent::MENU_POPUP_CLOSED, GameEvent::GAME_DIFFICULTY_CHANGED})
            bus.addEventListener(
                type, Handler::fn([this, type](platform::Event& e) {
                    auto* t = e.as<sdk::events::EventTrans>();
                    busEvents.push_back(type + (t && !t->data().isNone() ? " " + t->data().asString() : ""));
                }));
        fw.run(10);
    }
    // The game is ended while the stage, window and layers still exist, because members are
    // destroyed only after this body. The stage flag is static on OptionsDlg, so it is put back
    // for whichever test comes next.
    ~OptionsDlgTest() override {
        play(false);
        OptionsDlg::SetNeedStageStage(false);
    }
    /// A running game exists, paused as the options find it (or no game does).
    void play(bool running) {
        // Both branches check the current state, so asking twice for the same state changes
        // nothing. A loop over cases can call this each time and keep the game it already has.
        if (running && !game) {
            // Index 0 puts the game beneath the dialogs layer.
            fw.stage->addChildAt(gameLayer, 0);
            game = std::make_shared<basegame::script::Game>(std::make_shared<platform::Sprite>(),
                                                            platform::record({{"parentContent", gameLayer}}), window);
            // The window gets a plain pointer and the fixture keeps ownership, so the pointer has
            // to be cleared when the game is released. It is set before the pause event goes out,
            // so that listeners already find the game there.
            window.game = game.get();
            sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(
                sdk::events::EventTrans(basegame::script::Game::GAME_PAUSE, Value(true)));
        } else if (!running && game) {
            // The order matters: the game is marked finished, then destroyed, and only then is the
            // last reference held here dropped.
            game->setGameFinish(true);
            game->Destroy();
            game.reset();
            window.game = nullptr;
        }
    }

    // Replaces the version record with one whose revision is always 89 and whose build type is the
    // argument. Call it before open(), so that the dialog is created with the record already in
    // place.
    static void setVersion(const char* buildType) {
        sdk::managers::DataMgr::GetInstance().SetData(
            "version", sdk::data::Xml::parse(std::string("<version><component name=\"revision\" value=\"89\"/>"
                                                         "<component name=\"buildtype\" value=\"") +
                                             buildType + "\"/></version>"));
    }

    // Creates the dialog through the dialog manager, with W allowing a subclass in its place. The
    // closing announcement and the removal go into one list, which makes their order comparable.
    // The list is not cleared here, so a test that opens several dialogs and compares it must
    // clear it itself.
    template <class W = OptionsDlg>
    std::shared_ptr<W> open() {
        auto dlg = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<W>(
            Value(OptionsDlg::SYMBOL), {}, {}, platform::record({{"name", OptionsDlg::CONTENT_NAME}}), window);
        dlg->addEventListener(OptionsDlg::DESTROY_OPTIONS, Handler::fn([this](platform::Event&) {
                                  dialogEvents.push_back(OptionsDlg::DESTROY_OPTIONS);
                              }));
        dlg->addEventListener(WindowEvent::REMOVE,
                              Handler::fn([this](platform::Event&) { dialogEvents.push_back(WindowEvent::REMOVE); }));
        // Lets the opening play out, so callers get a dialog that is ready for input.
        fw.run(300);
        return dlg;
    }
    // No time runs between or after the two events, so an expectation right after key() sees only
    // what the handlers did at once. Fades need a separate fw.run().
    void key(unsigned code) {
        input.keyDown(code);
        input.keyUp(code);
    }
    // Taps the middle of the control's "hit" child, or of its whole content if it has none. Bounds
    // are taken in stage coordinates because the router works on the stage: x 100 with width 40
    // gives a tap at 120. Unlike key(), it also runs 20 afterwards.
    void click(sdk::ui::WindowBase& control) {
        auto hit = control.content()->getChildByName("hit");
        platform::Rectangle r = (hit ? hit : control.content())->getBounds(fw.stage.get());
        input.pointerMove(r.x + r.width / 2, r.y + r.height / 2);
        input.pointerDown(r.x + r.width / 2, r.y + r.height / 2);
        input.pointerUp(r.x + r.width / 2, r.y + r.height / 2);
        fw.run(20);
    }
    // Sends the slider event directly instead of dragging with the pointer, so the value reaches
    // the dialog exactly as given, free of any rounding to pixels.
    static void slide(OptionsDlg& dlg, int id, const char* type, double value) {
        SliderEvent e(type, Value(value));
        dlg.slider(id)->dispatchEvent(e);
    }
    // Returns the manager's own object, so setting a volume or mute through it changes what the
    // dialog reads and drives. The pointer is dereferenced unchecked, so the id must exist; the
    // tests use 0 to 4.
    static sdk::managers::data::SoundType& type(int id) { return *SoundMgr::GetInstance().GetSoundType(id); }
    static size_t playing(int typeId) { return SoundMgr::GetInstance().GetSoundTypeChannelsList(typeId).size(); }

    test::SilentDevice output{true};  // reports a device, so that the sounds play
    // Declared before the input router, whose initializer needs fw.stage. Members are built in
    // declaration order, so moving the router above this would read an unbuilt framework.
    test::Framework fw;
    testsupport::FakeGameWindow window;
    std::shared_ptr<platform::Sprite> layer = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> gameLayer = std::make_shared<platform::Sprite>();
    // Owns the running game, and is empty while the menus are simulated.
    std::shared_ptr<basegame::script::Game> game;
    platform::InputRouter input{*fw.stage};
    // Kept apart because they have different sources: the first hears only dialogs made by open(),
    // the second hears the global bus.
    std::vector<std::string> dialogEvents, busEvents;
};

}  // namespace

TEST_F(OptionsDlgTest, eachControlDrivesItsOwnSoundTypesLive) {
    struct Case {
        const char* what;
        int id;
        bool mute;  // the box rather than the slider
        // Together the two lists cover all five types, so every case also proves that the other
        // control's types stay as they were.
        std::vector<int> driven, untouched;
    };
    const std::vector<Case> cases = {
        {"sound slider", OptionsDlg::ID_SOUND, false, {2, 0, 4}, {3, 1}},
        {"music slider", OptionsDlg::ID_MUSIC, false, {3, 1}, {2, 0, 4}},
        {"sound box", OptionsDlg::ID_SOUND, true, {2, 0, 4}, {3, 1}},
        {"music box", OptionsDlg::ID_MUSIC, true, {3, 1}, {2, 0, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The types outlive each dialog, so every case starts again from unmuted at 0.7. That
        // differs from the 0.3 sent later, which makes a wrongly driven type visible.
        for (int id = 0; id < 5; ++id) {
            type(id).setMuted(false);
            type(id).setVolume(0.7);
        }
        auto dlg = open();
        if (c.mute) {
            click(*dlg->muteBox(c.id));
            ASSERT_TRUE(dlg->muteBox(c.id)->checked());
        } else {
            slide(*dlg, c.id, SliderEvent::MOVE, 0.3);  // live while dragging, before any release
        }
        for (int id : c.driven) {
            if (c.mute) {
                EXPECT_TRUE(type(id).muted()) << id;
            } else {
                // Exact equality holds because the event's value is expected to be passed on
                // unchanged.
                EXPECT_DOUBLE_EQ(type(id).volume(), 0.3) << id;
            }
        }
        for (int id : c.untouched) {
            EXPECT_FALSE(type(id).muted()) << id;
            EXPECT_DOUBLE_EQ(type(id).volume(), 0.7) << id;
        }
        // Closes this case's dialog and waits for it to go, so the next case doesn't open a second
        // one over it.
        key(KeyCode::ESCAPE);
        fw.run(500);
    }
}

TEST_F(OptionsDlgTest, opensOnTheGameTypesAndAMutedSliderOnlyChangesTheVolumeToRestore) {
    // Type 2 is what the sound controls show and type 3 what the music controls show. Type 1 is
    // given 0.2 against type 3's 0.9, so a slider reading the wrong type would miss its expected
    // value.
    type(2).setVolume(0.4);
    type(2).setMuted(true);
    type(0).setMuted(true);
    type(4).setMuted(true);
    type(3).setVolume(0.9);
    type(1).setVolume(0.2);  // not what the dialog shows
    auto dlg = open();
    EXPECT_NEAR(dlg->slider(OptionsDlg::ID_SOUND)->value(), 0.4, 0.01);
    EXPECT_TRUE(dlg->muteBox(OptionsDlg::ID_SOUND)->checked());
    EXPECT_NEAR(dlg->slider(OptionsDlg::ID_MUSIC)->value(), 0.9, 0.01);
    EXPECT_FALSE(dlg->muteBox(OptionsDlg::ID_MUSIC)->checked());

    // While muted, the new 0.6 is only stored: the flag stays set and the effective volume stays
    // 0. Unchecking the box then has to bring back 0.6, not the 0.4 the dialog opened with, on all
    // three sound types.
    slide(*dlg, OptionsDlg::ID_SOUND, SliderEvent::RELEASE, 0.6);
    EXPECT_TRUE(type(2).muted());
    EXPECT_EQ(type(2).soundTransform().volume, 0) << "still silent";
    click(*dlg->muteBox(OptionsDlg::ID_SOUND));
    for (int id : {2, 0, 4}) {
        EXPECT_FALSE(type(id).muted()) << id;
        EXPECT_DOUBLE_EQ(type(id).soundTransform().volume, 0.6) << id;
    }
}

TEST_F(OptionsDlgTest, theMusicTestPlaysOnceAtATimeInAGameAndStopsOnClosing) {
    struct Case {
        const char* what;
        bool inGame;
        size_t playingAfterReleases;
    };
    for (const Case& c : {Case{"in a game", true, 1}, Case{"in the menus", false, 0}}) {
        SCOPED_TRACE(c.what);
        play(c.inGame);
        auto dlg = open();
        // Three releases in a row with the first test still playing. In a game they must leave one
        // channel rather than three, and in the menus none.
        for (int i = 0; i < 3; ++i) {
            slide(*dlg, OptionsDlg::ID_MUSIC, SliderEvent::RELEASE, 0.5);
            fw.run(20);
        }
        EXPECT_EQ(playing(GameSettingsMgr::SND_TYPE_GAME_MUSIC), c.playingAfterReleases);
        EXPECT_EQ(bool(dlg->musicTest()), c.playingAfterReleases > 0);
        // getChildByName gives a display object, while click() wants the control, so
        // holderWindowOf finds the window that holds it.
        click(*sdk::ui::WindowBase::holderWindowOf(dlg->content()->getChildByName("btnClose").get()));
        // Only the 20 run by click() have passed here, well before the 500 that let the closing
        // finish, so the sound must stop at its start.
        EXPECT_EQ(playing(GameSettingsMgr::SND_TYPE_GAME_MUSIC), 0u) << "stopped as the closing starts";
        fw.run(500);
    }
    // The sound slider's test is the game sound's, also in the menus.
    auto dlg = open();
    // The loop's last case ended the game, so this release happens in the menus, where the music
    // test stayed silent.
    slide(*dlg, OptionsDlg::ID_SOUND, SliderEvent::RELEASE, 0.5);
    EXPECT_EQ(playing(GameSettingsMgr::SND_TYPE_GAME_SOUND), 1u);
}

TEST_F(OptionsDlgTest, theMenuHidesTheDifficultyAndCentresPrivacy) {
    struct Case {
        const char* what;
        bool inGame;
        bool video;
        bool difficultyShown;
    };
    const std::vector<Case> cases = {
        {"menu", false, false, false},
        {"game", true, false, true},
        {"game with a cutscene loaded", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second and third cases both ask for a game, so the third reuses the one the second
        // started. Only the video differs between them, which pins the hidden button on it.
        play(c.inGame);
        std::shared_ptr<OptionsDlg> dlg;
        if (c.video) dlg = open<OptionsDlgOverVideo>();
        else dlg = open();
        auto privacy = dlg->content()->getChildByName("btnPrivacy");
        auto support = dlg->content()->getChildByName("btnSupport");
        // In a game the privacy button lines up with the support button above or below it in x; in
        // the menus it takes its own fixed position.
        EXPECT_EQ(privacy->x(), c.inGame ? support->x() : OptionsDlg::PRIVACY_X_IN_MENU);
        EXPECT_EQ(dlg->content()->getChildByName("btnChangeDifficult")->visible(), c.difficultyShown);
        key(KeyCode::ENTER);
        fw.run(500);
    }
}

TEST_F(OptionsDlgTest, closingAnnouncesFirstAndIsGoneAfterItsFadeOut) {
    for (const char* way : {"Escape", "Enter", "btnClose"}) {
        SCOPED_TRACE(way);
        // The lists grow with every dialog opened, and the comparisons below are exact, so each
        // way of closing starts with empty ones.
        dialogEvents.clear();
        busEvents.clear();
        auto dlg = open();
        std::string w = way;
        if (w == "Escape") key(KeyCode::ESCAPE);
        else if (w == "Enter") key(KeyCode::ENTER);
        else click(*sdk::ui::WindowBase::holderWindowOf(dlg->content()->getChildByName("btnClose").get()));
        // Checked before the fade has run: the announcement is already out, the removal is not.
        EXPECT_EQ(dialogEvents, std::vector<std::string>{OptionsDlg::DESTROY_OPTIONS});
        key(KeyCode::ENTER);  // closing already: nothing more
        fw.run(500);
        // The exact list also proves that the extra Enter produced no second announcement.
        EXPECT_EQ(dialogEvents, (std::vector<std::string>{OptionsDlg::DESTROY_OPTIONS, WindowEvent::REMOVE}));
        EXPECT_EQ(busEvents, std::vector<std::string>{GameEvent::MENU_POPUP_CLOSED});
        // The test still holds a reference, so the dialog can be asked after its removal.
        EXPECT_TRUE(dlg->destroyed());
    }
    EXPECT_EQ(layer->numChildren(), 0);
}

// What the options ask of the game window: the analytics line on opening, the publisher's
// pages, one settings record per closing, and a place above the running game.
TEST_F(OptionsDlgTest, thePublisherPagesAndTheSettingsRecordGoThroughTheGameWindow) {
    auto dlg = open();
    // The whole call list is compared, so opening may make this one call to the shell and no
    // other.
    EXPECT_EQ(window.fakeShell.calls, std::vector<std::string>{"reportGameEvent:logOptionsShown"});
    const std::pair<const char*, const char*> pages[] = {
        {"btnSupport", "showSupport"}, {"btnTerms", "showTerms"}, {"btnPrivacy", "showPrivacy"}};
    for (const auto& [button, call] : pages) {
        SCOPED_TRACE(button);
        window.fakeShell.calls.clear();
        click(*sdk::ui::WindowBase::holderWindowOf(dlg->content()->getChildByName(button).get()));
        EXPECT_EQ(window.fakeShell.calls, std::vector<std::string>{call});
    }
    // Visiting the pages stores nothing. The record comes with the closing, and the second key
    // press must not add another.
    EXPECT_EQ(window.settingsStored, 0);
    key(KeyCode::ESCAPE);
    key(KeyCode::ENTER);  // closing already
    fw.run(500);
    EXPECT_EQ(window.settingsStored, 1);

    // The window's layer is set before the dialog opens, since the test expects the content to be
    // placed there and not in the container given to the dialog manager.
    window.layer = gameLayer;
    play(true);
    auto inGame = open();
    EXPECT_EQ(inGame->content()->parent(), gameLayer.get()) << "above the running game, not on the dialogs layer";
    key(KeyCode::ESCAPE);
    fw.run(500);
    window.layer = nullptr;
}

TEST_F(OptionsDlgTest, theVersionShowsOnlyOutsideReleaseBuilds) {
    for (const char* buildType : {"0", "1", "2"}) {
        SCOPED_TRACE(buildType);
        setVersion(buildType);
        auto dlg = open();
        auto version = std::dynamic_pointer_cast<platform::TextField>(dlg->content()->getChildByName("txtVersion"));
        ASSERT_TRUE(version);
        bool release = std::string(buildType) == "2";
        EXPECT_EQ(version->visible(), !release);
        if (!release) {
            // Only the ending is compared: 89 is the revision that setVersion() writes, and what
            // stands before the dot is left open.
            EXPECT_TRUE(version->text().ends_with(".89")) << version->text();
        }
        EXPECT_FALSE(dlg->content()->getChildByName("digDescription")->visible());
        key(KeyCode::ESCAPE);
        fw.run(500);
    }
}

TEST_F(OptionsDlgTest, theDifficultyDialogAnswersOverTheOptions) {
    play(true);
    // Starts from casual, so that Escape can be shown to keep the mode and the hardcore button to
    // change it.
    GameModeMgr::instance().setMode(GameModeMgr::GAME_MODE_CASUAL);
    auto dlg = open();
    // Opens the difficulty dialog and checks that the options hide as soon as it exists. It is
    // used twice, so the second use also shows that the dialog can be opened again after Escape.
    auto openMode = [&] {
        click(*dlg->changeDifficultyButton());
        EXPECT_TRUE(dlg->modeDialog());
        EXPECT_FALSE(dlg->content()->visible());
        fw.run(300);
    };

    // Escape closes only the difficulty dialog.
    openMode();
    key(KeyCode::ESCAPE);
    // The options come back at once, without waiting for the difficulty dialog's fade. The run
    // that follows shows they were not closed later by the same key press.
    EXPECT_FALSE(dlg->modeDialog());
    EXPECT_TRUE(dlg->content()->visible());
    fw.run(500);
    EXPECT_FALSE(dlg->destroyed());
    EXPECT_TRUE(dialogEvents.empty());
    EXPECT_EQ(GameModeMgr::instance().mode(), GameModeMgr::GAME_MODE_CASUAL);
    EXPECT_TRUE(busEvents.empty());

    // Hardcore is 3.
    openMode();
    // Taken before the click, because the options let go of the dialog when it closes and its
    // destroyed state is still to be checked.
    auto mode = dlg->modeDialog();
    click(*sdk::ui::WindowBase::holderWindowOf(mode->content()->getChildByName("btnHardcoreMode").get()));
    EXPECT_EQ(GameModeMgr::instance().mode(), GameModeMgr::GAME_MODE_HARDCORE);
    // Exactly one change is announced, and none was left over from the cancelled first visit.
    EXPECT_EQ(busEvents, std::vector<std::string>{std::string(GameEvent::GAME_DIFFICULTY_CHANGED) + " 3"});
    fw.run(500);
    EXPECT_TRUE(mode->destroyed());
    // The options are on top again and take their keys.
    key(KeyCode::ESCAPE);
    EXPECT_EQ(dialogEvents, std::vector<std::string>{OptionsDlg::DESTROY_OPTIONS});
}

// The sample's captions in each language, as the game fills them: the string table of the
// language and its prefix, which the French and German caption corrections follow.
class OptionsDlgLanguageTest : public OptionsDlgTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Runs after the base constructor and before the test body, so both the table and the prefix
    // are in place when open() builds the captions. English has no folder: "EN" gives an empty
    // prefix and reads stringsSE.xml directly, while "FR" gives "FR/" and reads FR/stringsSE.xml.
    OptionsDlgLanguageTest() {
        const std::string language = GetParam();
        const std::string folder = language == "EN" ? "" : language + "/";
        std::ifstream in(std::filesystem::path(HOPA_TEST_DATA).parent_path().parent_path() / "content" / "sample" /
                         "basegame" / "xml" / "strings" / (folder + "stringsSE.xml"));
        std::stringstream text;
        text << in.rdbuf();
        auto table = sdk::data::Xml::parse(text.str());
        // Only the stringsCommon node is stored, wrapped as the table, not the whole document.
        sdk::managers::DataMgr::GetInstance().SetData("strings", table->wrap(table->node().child("stringsCommon")));
        test::Framework::registry().GetXmlMgr()->setLocalizationPrefix(folder);
    }
    // Clears the prefix for later tests. The base part, with its framework, is still alive here
    // because derived destructors run first.
    ~OptionsDlgLanguageTest() override { test::Framework::registry().GetXmlMgr()->setLocalizationPrefix(""); }

    // The path uses dots between levels, as in "btnSupport.text".
    std::shared_ptr<platform::DisplayObject> child(OptionsDlg& dlg, const std::string& path) const {
        return dlg.content()->findByPath(path);
    }
    platform::Rectangle bounds(OptionsDlg& dlg, const std::string& path) const {
        auto node = child(dlg, path);
        // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that
        // returns a value. A missing node is reported and yields an empty rectangle.
        EXPECT_TRUE(node) << path;
        return node ? node->getBounds(fw.stage.get()) : platform::Rectangle{};
    }
};

TEST_P(OptionsDlgLanguageTest, buttonCaptionsFitTheirButtonsSitInTheMiddleAndShareOneSize) {
    auto dlg = open();
    std::vector<double> oneLineSizes;
    for (const char* name : {"btnSupport", "btnTerms", "btnPrivacy", "btnChangeDifficult", "btnClose"}) {
        SCOPED_TRACE(name);
        auto field = std::dynamic_pointer_cast<platform::TextField>(child(*dlg, std::string(name) + ".text"));
        ASSERT_TRUE(field);
        ASSERT_FALSE(field->text().empty());
        const platform::Rectangle box = bounds(*dlg, std::string(name) + ".hit");
        const platform::Rectangle caption = field->getBounds(fw.stage.get());
        // The text has to leave 4 free in each direction: in a field 100 wide it may measure at
        // most 96.
        EXPECT_LE(field->textWidth(), field->boxWidth() - 4) << field->text() << " runs past its field";
        EXPECT_LE(field->textHeight(), field->boxHeight() - 4) << field->text() << " is cut off below";
        EXPECT_GE(caption.x, box.x);
        EXPECT_LE(caption.x + caption.width, box.x + box.width);
        EXPECT_GE(caption.y, box.y);
        EXPECT_LE(caption.y + caption.height, box.y + box.height);
        // Compares the vertical centres with a tolerance of 2. A caption at y 10 with height 20
        // has its centre at 20, so the button's centre may lie between 18 and 22.
        EXPECT_NEAR(caption.y + caption.height / 2, box.y + box.height / 2, 2) << "sits off the middle";
        // A field without a set size counts as 0, which shows up below as a large spread beside
        // captions that have one.
        if (field->numLines() == 1) oneLineSizes.push_back(field->getTextFormat().size.value_or(0));
    }
    // A caption too long for one line may be smaller; the others share one size.
    ASSERT_GE(oneLineSizes.size(), 4u);
    auto [smallest, largest] = std::minmax_element(oneLineSizes.begin(), oneLineSizes.end());
    // A spread of 1.0 still passes: 14 and 15 are fine, 13.5 and 15 are not.
    EXPECT_LE(*largest - *smallest, 1.0) << "captions from " << *smallest << " to " << *largest;
}

TEST_P(OptionsDlgLanguageTest, aTapAnywhereOnABoxOrItsLabelSwitchesIt) {
    auto dlg = open();
    for (const char* name : {"chbMuteSound", "chbMuteMusic", "chbFullScreen"}) {
        SCOPED_TRACE(name);
        auto box = dynamic_cast<sdk::ui::controls::CheckboxBase*>(
            sdk::ui::WindowBase::holderWindowOf(child(*dlg, name).get()));
        ASSERT_TRUE(box);
        auto label = std::dynamic_pointer_cast<platform::TextField>(child(*dlg, std::string(name) + ".text"));
        ASSERT_TRUE(label);
        const platform::Rectangle field = label->getBounds(fw.stage.get());
        // All three taps share this height, so the square has to reach the middle line of its
        // label for the first one to hit.
        const double middle = field.y + field.height / 2;
        // The box itself, the middle of the label's field, the label text's last letter.
        const platform::Rectangle square = bounds(*dlg, std::string(name) + ".box");
        for (double x :
             {square.x + square.width / 2, field.x + field.width / 2, field.x + 2 + label->textWidth() - 2}) {
            SCOPED_TRACE(x);
            // Read again before every tap, so each one must flip the box from whatever state the
            // last one left.
            const bool before = box->checked();
            input.pointerMove(x, middle);
            input.pointerDown(x, middle);
            input.pointerUp(x, middle);
            fw.run(20);
            EXPECT_NE(box->checked(), before);
        }
    }
    // Three taps leave the full screen box opposite to how it started, so the setting is put back
    // to false on the shared manager.
    GameSettingsMgr::GetInstance().setFullscreen(false);
}

// Runs both language tests once per language and ends their names with the code itself, such as
// /FR, instead of an index.
INSTANTIATE_TEST_SUITE_P(Languages, OptionsDlgLanguageTest, ::testing::Values("EN", "FR", "DE"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
