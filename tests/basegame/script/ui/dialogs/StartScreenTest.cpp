// The start screen and the profile dialogs on the sample content, started as the binary
// starts: what the scenario scripts cannot time or see (two closes within one fade, two
// Enters within 20 ms, font sizes, names set past the input's rules).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "GameContainer.h"
#include "app/support/SampleStart.h"
#include "basegame/script/events/GameContainerEvent.h"
#include "basegame/script/managers/GameUsersMgr.h"
#include "basegame/script/ui/dialogs/AddUserDlg.h"
#include "basegame/script/ui/dialogs/StartScreen.h"
#include "basegame/script/ui/dialogs/StringHelper.h"
#include "platform/display/MovieClip.h"
#include "platform/input/InputRouter.h"
#include "platform/native/Capabilities.h"
#include "platform/text/TextField.h"
#include "sdk/data/KeyCode.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/ui/WindowUtils.h"
#include "sdk/ui/controls/ButtonEvent.h"

using basegame::script::managers::GameUsersMgr;
using basegame::script::ui::dialogs::AddUserDlg;
using basegame::script::ui::dialogs::StartScreen;
using basegame::script::ui::dialogs::StringHelper;
using sdk::data::KeyCode;
namespace fs = std::filesystem;

namespace {

/// The sample content with its package folders standing for the packed archives.
struct MenuContent {
    // Lays out a data folder in which a folder `packages/a` appears as `a.zip`, so the game finds
    // every package under its archive name without anything being packed. The links point back
    // into the sample, so whatever is written through them lands in the sample itself.
    MenuContent() {
        fs::path sample = test::sampleContentDir();
        // The link targets are made absolute because a relative target would be resolved from the
        // temporary folder that holds the link, not from the working directory.
        for (const auto& entry : fs::directory_iterator(sample / "packages"))
            fs::create_directory_symlink(fs::absolute(entry.path()),
                                         dir.path() / (entry.path().filename().string() + ".zip"));
        // A folder the sample does not have is skipped, since a link to nothing would still be
        // created and would dangle.
        for (const char* folder : {"res", "basegame", "xml", "sounds", "sideloader"})
            if (fs::exists(sample / folder))
                fs::create_directory_symlink(fs::absolute(sample / folder), dir.path() / folder);
        fs::copy_file(sample / "config.xml", dir.path() / "config.xml");
    }
    test::TempDir dir;
};

/// The menu of a first launch, its notice about the sound device closed.
struct Menu {
    // Takes the game from launch to an idle start screen. Language and data folder go in through
    // the launch options, so a test of another language needs a new Menu; the manufacturer is set
    // once the game exists, but before the first step of its clock.
    explicit Menu(const std::string& language = "EN", const std::string& manufacturer = "Linux Desktop")
        : started([&](Container::Launch& launch, platform::DesktopNativeLibrary::Options& native) {
              launch.dataDir = content.dir.path().string();
              native.language = language;
          }) {
        platform::Capabilities::setManufacturer(manufacturer);
        advanceUntil([&] { return started.log.has("Start version"); });
        started.runtime->advance(500);
        // The notice is closed with Enter after half a second on the runtime's clock; only then is
        // the start screen waited for. The last 600 ms let it settle before a test touches it.
        key(KeyCode::ENTER);
        advanceUntil([&] { return menu() != nullptr; });
        started.runtime->advance(600);
    }
    // The manufacturer is static state that outlives this object, so it is put back for the tests
    // that run after this one in the same process.
    ~Menu() { platform::Capabilities::setManufacturer("Linux Desktop"); }
    // Steps the runtime by 10 ms up to 1000 times, so it gives up after 10 seconds of game time.
    // `done` is asked once more at the end and must therefore be free of side effects. A failed
    // ASSERT leaves only this function: the caller runs on.
    void advanceUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 1000 && !done(); ++i) started.runtime->advance(10);
        ASSERT_TRUE(done());
    }
    StartScreen* menu() const { return started.root->gameContainer()->getStartScreen(); }
    // Down and up arrive in the same step, then 10 ms pass. Two calls in a row are thus 10 ms
    // apart, which the timing of the tests below counts on.
    void key(unsigned code) {
        started.runtime->input().keyDown(code);
        started.runtime->input().keyUp(code);
        started.runtime->advance(10);
    }
    std::shared_ptr<platform::DisplayObject> node(const std::string& path) const {
        return started.runtime->stage().findByPath(path);
    }
    /// A click on a control, as its owner hears it.
    void click(const std::string& path) {
        // The event goes straight to the window that holds the node, past the mouse and its hit
        // test. A click here therefore does not prove that the button can be seen or reached; a
        // test that cares checks `visible()` first.
        auto* window = sdk::ui::WindowBase::holderWindowOf(node(path).get());
        ASSERT_TRUE(window) << path;
        sdk::ui::controls::ButtonEvent click(sdk::ui::controls::ButtonEvent::CLICK);
        window->dispatchEvent(click);
        started.runtime->advance(10);
    }
    // Counts over everything the library has recorded since launch, so a call that may also happen
    // during start-up has to be compared with a count taken beforehand.
    size_t calls(const std::string& name) const {
        return std::count_if(started.library->calls().begin(), started.library->calls().end(),
                             [&](const auto& c) { return c.name == name; });
    }
    size_t analytics(const std::string& id) const {
        const auto& events = started.library->analyticsEvents();
        return std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.id == id; });
    }
    // Goes the player's way: the global event opens the profile list, its Add button opens the
    // name dialog, and each gets 400 ms to appear. The result is null if the dialog is not there,
    // so callers assert it before use. The pointer does not own the dialog.
    AddUserDlg* openNameDialog() {
        basegame::script::events::GameContainerEvent show("show_change_user");
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(show);
        started.runtime->advance(400);
        click("root.dialogs.SelectUserDlg.btnAddUser");
        started.runtime->advance(400);
        return dynamic_cast<AddUserDlg*>(
            sdk::managers::DialogMgr::GetInstance().GetWindowByContentName(AddUserDlg::CONTENT_NAME));
    }

    // Must stay declared before `started`: the launch callback reads its path while `started` is
    // being constructed, and on destruction the game goes first and the folder after it.
    MenuContent content;
    test::StartedGame started;
};

// Reads the size of the first character. A node that is no text field and a format without a size
// both give -1, which matches no expected size, so the comparison fails instead of crashing.
double sizeOf(const std::shared_ptr<platform::DisplayObject>& node) {
    auto field = std::dynamic_pointer_cast<platform::TextField>(node);
    return field ? field->getTextFormat(0, 1).size.value_or(-1) : -1;
}

}  // namespace

TEST(StartScreenTest, aSecondCloseDuringTheFadeOutOfTheRatePanelIsIgnored) {
    Menu m("EN", "Android Tablet");
    // Both flags change while the menu is already up, so it needs the following 550 ms to take
    // them in and show the button.
    m.started.library->setRateAllowed(true);
    m.started.library->setNetworkReachable(true);
    m.started.runtime->advance(550);
    ASSERT_TRUE(m.node("root.dialogs.StartScreen.btnRate")->visible());
    m.click("root.dialogs.StartScreen.btnRate");
    m.started.runtime->advance(600);
    ASSERT_TRUE(m.menu()->rateScreenShown());
    // The ads may have been started before this point, so only the difference counts.
    size_t adsBefore = m.calls("startAds");
    // The three backs come at 0, 10 and 120 ms. All of them must fall inside the fade; if it
    // became shorter than that, the third would reach the menu itself and the test would check
    // something else.
    m.key(KeyCode::ESCAPE);
    m.key(KeyCode::ESCAPE);
    m.started.runtime->advance(100);
    m.key(KeyCode::ESCAPE);
    EXPECT_EQ(m.analytics("logRateMainMenuCanceled"), 1u);
    EXPECT_EQ(m.calls("startAds"), adsBefore + 1) << "the ads start once";
    // The panel counts as gone only once the fade has ended, hence the wait before the state is
    // read.
    m.started.runtime->advance(600);
    EXPECT_FALSE(m.menu()->rateScreenShown());
    EXPECT_FALSE(m.started.runtime->quitting()) << "the backs during the fade quit nothing";
    // The count stays at the one from launch: coming back from the panel does not report the menu
    // as shown again.
    EXPECT_EQ(m.analytics("logMainMenuShown"), 1u);
}

TEST(StartScreenTest, theGameNameTakesTheSizeAndPlaceOfTheLanguage) {
    struct Case {
        const char* language;
        double size, y;
        const char* newsletter;
    } cases[] = {{"FR", 70, 91, "btnNewsletterFR"}, {"DE", 80, 81, "btnNewsletterDE"}, {"EN", 60, 91, "btnNewsletter"}};
    for (const auto& c : cases) {
        Menu m(c.language);
        auto name = m.node("root.dialogs.StartScreen.txtNameGame");
        ASSERT_TRUE(name) << c.language;
        EXPECT_DOUBLE_EQ(sizeOf(name), c.size) << c.language;
        EXPECT_DOUBLE_EQ(name->y(), c.y) << c.language;
        for (const char* button : {"btnNewsletter", "btnNewsletterFR", "btnNewsletterDE"}) {
            // One side is turned into a string so that the texts are compared; two `const char*`
            // would compare addresses.
            if (std::string(button) == c.newsletter) continue;
            EXPECT_FALSE(m.node(std::string("root.dialogs.StartScreen.") + button)->visible())
                << c.language << " " << button;
        }
    }
}

TEST(StartScreenTest, theRateCaptionWrapsInsideItsButtonAndSitsInItsMiddle) {
    for (const char* language : {"EN", "FR", "DE"}) {
        SCOPED_TRACE(language);
        Menu m(language);
        m.started.library->setRateAllowed(true);
        m.started.library->setNetworkReachable(true);
        m.started.runtime->advance(550);
        auto field = std::dynamic_pointer_cast<platform::TextField>(m.node("root.dialogs.StartScreen.btnRate.text"));
        auto box = m.node("root.dialogs.StartScreen.btnRate.hit");
        ASSERT_TRUE(field && box);
        ASSERT_TRUE(box->visible());
        // Caption and button are both measured in stage coordinates, since bounds taken in
        // different parents' spaces could not be compared.
        const platform::Rectangle caption = field->getBounds(&m.started.runtime->stage());
        const platform::Rectangle button = box->getBounds(&m.started.runtime->stage());
        EXPECT_GT(field->numLines(), 1) << field->text() << " stays on one line";
        // The 4 pixels are the field's 2-pixel gutters on both sides: a box 100 wide has room for
        // 96 of text.
        EXPECT_LE(field->textWidth(), field->boxWidth() - 4) << field->text() << " is cut off at the sides";
        EXPECT_LE(field->textHeight(), field->boxHeight() - 4) << field->text() << " is cut off below";
        EXPECT_GE(caption.x, button.x);
        EXPECT_LE(caption.x + caption.width, button.x + button.width);
        EXPECT_GE(caption.y, button.y);
        EXPECT_LE(caption.y + caption.height, button.y + button.height);
        // Compares the middles: with a button from 100 to 160 the middle is 130, and a caption 40
        // high may start between 108.5 and 111.5.
        EXPECT_NEAR(caption.y + caption.height / 2, button.y + button.height / 2, 1.5) << "sits off the middle";
    }
}

TEST(StartScreenTest, twoEntersWithinTheValidationDelayAddOneProfile) {
    Menu m;
    AddUserDlg* dialog = m.openNameDialog();
    ASSERT_TRUE(dialog);
    dialog->input()->setText("Bo");
    // Both key events are dispatched on the input directly, with no step of the clock between
    // them, so the second arrives while the first validation is still pending. They carry the two
    // different Enter codes, so a guard on one code alone would not pass.
    platform::KeyboardEvent enter(platform::KeyboardEvent::KEY_UP, KeyCode::ENTER);
    dialog->input()->nativeInput().events().dispatchEvent(enter);
    platform::KeyboardEvent again(platform::KeyboardEvent::KEY_UP, AddUserDlg::KEY_NATIVE_ENTER);
    dialog->input()->nativeInput().events().dispatchEvent(again);
    m.started.runtime->advance(1000);
    const auto& lines = m.started.log.lines;
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& l) { return l.find("AddUserDlg > onValidate") != std::string::npos; }),
        1);
    // Two profiles are the one that exists from the start, with id 0, and "Bo" with id 1.
    EXPECT_EQ(GameUsersMgr::GetInstance().getUsersList(GameUsersMgr::FLD_NAME).list()->size(), 2u);
    EXPECT_EQ(GameUsersMgr::GetInstance().GetUserId("Bo"), 1);
}

TEST(StartScreenTest, okChecksTheNameAgainWhateverTheInputLetThrough) {
    Menu m;
    AddUserDlg* dialog = m.openNameDialog();
    ASSERT_TRUE(dialog);
    // `setText` puts in what typing would not: a letter outside A-Z, a dot, thirteen letters
    // against a limit of twelve, and blanks that trim to nothing. Each refusal must leave the
    // dialog open, because the next round uses the same pointer.
    for (const char* name : {"Zoë", "a.b", "Abcdefghijklm", "   "}) {
        dialog->input()->setText(name);
        m.key(KeyCode::ENTER);
        m.started.runtime->advance(100);
        EXPECT_EQ(GameUsersMgr::GetInstance().usersCount(), 1u) << name;
        ASSERT_TRUE(sdk::managers::DialogMgr::GetInstance().GetWindowByContentName(AddUserDlg::CONTENT_NAME)) << name;
    }
    // Sixteen characters as they stand, twelve once trimmed: the length has to be checked after
    // the trimming, or this name would be refused.
    dialog->input()->setText("  Abcdefghijkl  ");
    m.key(KeyCode::ENTER);
    m.started.runtime->advance(1000);
    EXPECT_EQ(GameUsersMgr::GetInstance().GetUserId("Abcdefghijkl"), 1) << "twelve letters, the blanks trimmed";
}

TEST(StringHelperTest, trimsOneCharacterAndChecksARangeRestriction) {
    EXPECT_EQ(StringHelper::trim("  Ann Lee  ", " "), "Ann Lee");
    // The tab is not the character asked for, so trimming stops there at once on the left, while
    // the blank on the right still goes.
    EXPECT_EQ(StringHelper::trim("\tAnn ", " "), "\tAnn") << "only the blank";
    EXPECT_EQ(StringHelper::trim("    ", " "), "");
    struct Case {
        const char* text;
        // The blanks between the ranges count as allowed characters, which is why "Ann Lee 9"
        // passes. A hyphen inside a range only joins its ends, so "A-Z" as a text fails. An empty
        // text passes, so an empty name has to be refused elsewhere.
        bool allowed;
    } cases[] = {{"Ann Lee 9", true}, {"é", false}, {"a.b", false}, {"A-Z", false}, {"", true}};
    for (const auto& c : cases) EXPECT_EQ(StringHelper::isAllowed(c.text, "A-Z a-z 0-9"), c.allowed) << c.text;
}

TEST(StartScreenTest, theNameDialogOffersTheDefaultNameSelectedSoThatTypingReplacesIt) {
    Menu m;
    AddUserDlg* dialog = m.openNameDialog();
    ASSERT_TRUE(dialog);
    auto& input = dialog->input()->nativeInput();
    EXPECT_TRUE(input.hasFocus());
    EXPECT_EQ(input.selectionAnchorIndex(), 0);
    EXPECT_EQ(input.selectionActiveIndex(), 5) << "all of \"Guest\", the caret at its end";
    // White text on the art's dark field: the input itself draws no ground.
    EXPECT_FALSE(input.background());
    // Replaces the selection with the same name, which an existing profile already has, to bring
    // up the box.
    m.started.runtime->input().textInput("Guest");
    m.key(KeyCode::ENTER);
    m.started.runtime->advance(400);
    ASSERT_FALSE(input.visible()) << "the name exists: the box shows";
    // This Enter is for the box, not for the name dialog, which stays open behind it; `input`
    // therefore remains valid.
    m.key(KeyCode::ENTER);
    m.started.runtime->advance(600);
    // Back from the box, the refused name is selected again; typing replaces it.
    ASSERT_TRUE(input.hasFocus());
    m.started.runtime->input().textInput("Ann");
    EXPECT_EQ(input.text(), "Ann");
    m.key(KeyCode::ENTER);
    m.started.runtime->advance(1000);
    EXPECT_EQ(GameUsersMgr::GetInstance().GetUserId("Ann"), 1);
}

TEST(StartScreenTest, theGreetingHoldsTheWidestNameBesidePlay) {
    Menu m;
    auto field = std::dynamic_pointer_cast<platform::TextField>(m.node("root.dialogs.StartScreen.txtCurrentUserName"));
    auto backdrop = m.node("root.dialogs.StartScreen.bgWelcomeClassInstance");
    auto play = m.node("root.dialogs.StartScreen.btnStart");
    ASSERT_TRUE(field && backdrop && play);
    // The field's parent serves as the common space for all three bounds.
    const platform::DisplayObject* space = field->parent();
    platform::Rectangle playBox = play->getBounds(space);
    for (const auto& part : {std::shared_ptr<platform::DisplayObject>(field), backdrop})
        EXPECT_LE(part->getBounds(space).right(), playBox.left()) << part->name() << " runs under Play";
    EXPECT_LE(field->getBounds(space).right(), backdrop->getBounds(space).right()) << "the name leaves its panel";
    // Twelve of any letter the name dialog lets through fit the field, inside its 2-pixel gutters.
    std::string widest;
    // Tries "AAAAAAAAAAAA", "BBBBBBBBBBBB" and so on, and keeps the widest text for the failure
    // message. Measuring each one is needed because letters differ in width.
    double most = 0;
    for (char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")) {
        sdk::ui::WindowUtils::setText(*field, std::string(AddUserDlg::MAX_NAME_LENGTH, c));
        if (field->textWidth() > most) most = field->textWidth(), widest = field->text();
    }
    EXPECT_LE(most + 4, field->width()) << widest;
}

TEST(StartScreenTest, theProfileListKeepsItsBarInsideAndOpensOnTheCurrentRow) {
    // The last, a middle and the first row, which take the knob to both ends of its track and
    // between them.
    for (int current : {9, 4, 0}) {
        SCOPED_TRACE(current);
        Menu m;
        GameUsersMgr& users = GameUsersMgr::GetInstance();
        // Nine profiles join the one already there, so the indexes 0 to 9 exist. The current one
        // is set before the list opens, since the opening position is what is tested.
        for (int i = 1; i < 10; ++i) users.AddUser("P" + std::to_string(i), 0);
        users.setCurrent(current);
        m.click("root.dialogs.StartScreen.btnChangeUser");
        m.started.runtime->advance(400);
        const std::string list = "root.dialogs.SelectUserDlg.listUsers";
        auto box = m.node(list);
        auto viewport = m.node(list + ".list.viewportMask");
        ASSERT_TRUE(box && viewport);
        platform::Rectangle view = viewport->getBounds(box.get());
        // Looks the part up on each call and measures it in the list's own space, like `view`. It
        // does not check for null, so the part must exist.
        auto bounds = [&](const std::string& part) { return m.node(list + ".scroll." + part)->getBounds(box.get()); };
        for (const char* part : {"btnDec", "btnInc", "btnSlider", "track"}) {
            EXPECT_GE(bounds(part).top(), view.top()) << part << " above the list";
            EXPECT_LE(bounds(part).bottom(), view.bottom()) << part << " below the list";
        }
        EXPECT_FALSE(bounds("btnSlider").intersects(bounds("btnDec"))) << "knob on the up arrow";
        EXPECT_FALSE(bounds("btnSlider").intersects(bounds("btnInc"))) << "knob on the down arrow";
        // The current row shows whole, highlighted.
        auto rows =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(m.node(list + ".list.scrollableContent"));
        ASSERT_TRUE(rows);
        ASSERT_EQ(rows->numChildren(), 10);
        // Rows stand in profile order, so the profile's index is also the child's index.
        auto row = std::dynamic_pointer_cast<platform::MovieClip>(rows->getChildAt(current));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->currentLabel(), "up_checked");
        platform::Rectangle shown = row->getBounds(box.get());
        EXPECT_GE(shown.top(), view.top());
        EXPECT_LE(shown.bottom(), view.bottom());
    }
}
