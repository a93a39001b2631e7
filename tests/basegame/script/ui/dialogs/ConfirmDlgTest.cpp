// The message box on the sample art: buttons and keys per type, one result per box,
// the message's lines and place, and the box that opens although its text is missing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "basegame/script/managers/GameDialogMgr.h"
#include "basegame/script/ui/dialogs/ConfirmDlg.h"
#include "platform/display/Shape.h"
#include "platform/input/InputRouter.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/data/KeyCode.h"
#include "sdk/data/Xml.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/support/Framework.h"

using basegame::script::managers::GameDialogMgr;
using basegame::script::ui::dialogs::ConfirmDlg;
using platform::Value;
using sdk::data::KeyCode;
using sdk::events::WindowEvent;

namespace {

// The section is named after the type and the key after the button's slot: a single button uses
// slot 1, a pair uses 0 and 2. The %0A in the message is an encoded line break, which the box has
// to turn into a real one.
const char* kStrings = R"(<stringsCommon>
  <confirmMessages><confirmReturnToMainMenu>Return to the%0Amain menu?</confirmReturnToMainMenu></confirmMessages>
  <ConfirmDlgOK><btnClose1>OK</btnClose1></ConfirmDlgOK>
  <ConfirmDlgCancel><btnClose1>Cancel</btnClose1></ConfirmDlgCancel>
  <ConfirmDlgOKCancel><btnClose0>OK</btnClose0><btnClose2>Cancel</btnClose2></ConfirmDlgOKCancel>
  <ConfirmDlgYesNo><btnClose0>Yes</btnClose0><btnClose2>No</btnClose2></ConfirmDlgYesNo>
  <ConfirmDlgYesNoCancel><btnClose0>Yes</btnClose0><btnClose1>No</btnClose1><btnClose2>Cancel</btnClose2></ConfirmDlgYesNoCancel>
</stringsCommon>)";

// Reads the whole file as it stands. One that can't be opened gives an empty string, so the
// failure shows up in the caller's checks.
std::string sampleStrings(const std::string& file) {
    std::ifstream in(std::filesystem::path(HOPA_TEST_DATA).parent_path().parent_path() / "content" / "sample" /
                     "basegame" / "xml" / "strings" / file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string samplePackages() {
    return (std::filesystem::path(HOPA_TEST_DATA).parent_path().parent_path() / "content" / "sample" / "packages")
        .string();
}

// Boxes are made through the real dialog managers on a stage of the test's own. Their results are
// gathered in one list, which shows both what was answered and how often.
class ConfirmDlgTest : public ::testing::Test {
protected:
    ConfirmDlgTest() {
        fw.stage->addChild(layer);
        sdk::managers::DialogMgr::GetInstance().Init(platform::record({{"dialogsContainer", layer}}));
        puzzleAdventure::tools::PropertyChanger::getInstance().registerEvents(*fw.stage);
        sdk::managers::DataMgr::GetInstance().SetData("strings", sdk::data::Xml::parse(kStrings));
        auto& libraries = sdk::managers::LibraryMgr::GetInstance();
        libraries.setPackageRoot(samplePackages());
        libraries.Load(Value("confirmDlg"));
        fw.time.advance(10);
    }

    // Without a second argument the type is an empty value, the same as the "nothing" row below. A
    // box that could not be opened comes back as null and gets no listener.
    std::shared_ptr<ConfirmDlg> open(const std::string& message, const Value& typeOrParams = {}) {
        auto box = GameDialogMgr::GetInstance().CreateConfirmDlg(message, typeOrParams);
        if (box) listen(*box);
        return box;
    }
    // Kept apart from open() for boxes created by key, which don't pass through it.
    void listen(ConfirmDlg& box) {
        box.addEventListener(WindowEvent::REMOVE, platform::Handler::fn([this](platform::Event& e) {
                                 // The cast relies on the removal being sent as a WindowEvent,
                                 // whose data is the name of the pressed button.
                                 results.push_back(static_cast<WindowEvent&>(e).data().asString());
                             }));
    }
    void key(unsigned code) {
        input.keyDown(code);
        input.keyUp(code);
    }
    // Goes through the real pointer path: the centre of the button's hit zone is found in stage
    // coordinates, then moved to, pressed and released. The slot must still have its button, or
    // the assertion ends this helper and no click is sent.
    void click(ConfirmDlg& box, int slot) {
        ASSERT_TRUE(box.button(slot));
        platform::Rectangle r = box.button(slot)->hitZone()->getBounds(fw.stage.get());
        input.pointerMove(r.x + r.width / 2, r.y + r.height / 2);
        input.pointerDown(r.x + r.width / 2, r.y + r.height / 2);
        input.pointerUp(r.x + r.width / 2, r.y + r.height / 2);
    }
    /// The title field's text; "(none)" without a field.
    static std::string title(const ConfirmDlg& box) {
        auto field = std::dynamic_pointer_cast<platform::TextField>(box.content()->getChildByName("title"));
        // The marker keeps a missing field apart from an empty one, so a test expecting "" also
        // requires that the field exists.
        return field ? field->text() : "(none)";
    }
    /// The OK box's art holds only its one button.
    static std::string symbolOf(const ConfirmDlg& box) {
        // Told from the art and not from the type. The common symbol has slot 0 even when its
        // button is hidden, so a Cancel box is still recognised as the larger one.
        return box.slots()[0] ? GameDialogMgr::CONFIRM_SYMBOL : GameDialogMgr::CONFIRM_OK_SYMBOL;
    }
    static std::shared_ptr<platform::TextField> message(const ConfirmDlg& box) {
        return std::dynamic_pointer_cast<platform::TextField>(box.content()->getChildByName(ConfirmDlg::MESSAGE_FIELD));
    }

    test::Framework fw;
    std::shared_ptr<platform::Sprite> layer = std::make_shared<platform::Sprite>();
    // Bound to the stage of the framework above, which therefore has to be declared before it.
    platform::InputRouter input{*fw.stage};
    // Grows with each removal heard; tests that use several boxes clear it between them.
    std::vector<std::string> results;
};

// One kind of box with what it shows and answers. A null key result means that the key must leave
// the box open.
struct TypeCase {
    const char* what;
    // Either the type's name as a string or a record of parameters, since the creating call
    // accepts both.
    Value typeOrParams;
    const char* type;
    const char* symbol;
    std::vector<std::string> captions;  // per slot; empty where the slot stays hidden
    const char* enter;                  // the result of Enter, or none
    const char* escape;
};

}  // namespace

TEST_F(ConfirmDlgTest, eachTypeShowsItsButtonsAndAnswersItsKeys) {
    const std::vector<TypeCase> cases = {
        {"OK", Value("OK"), "OK", "mcConfirmDlg_01", {"", "OK", ""}, "btnOK", nullptr},
        {"Cancel", Value("Cancel"), "Cancel", "mcConfirmDlg", {"", "Cancel", ""}, nullptr, "btnCancel"},
        {"OKCancel", Value("OKCancel"), "OKCancel", "mcConfirmDlg", {"OK", "", "Cancel"}, "btnOK", "btnCancel"},
        {"YesNo", Value("YesNo"), "YesNo", "mcConfirmDlg", {"Yes", "", "No"}, "btnYes", "btnNo"},
        {"YesNoCancel",
         Value("YesNoCancel"),
         "YesNoCancel",
         "mcConfirmDlg",
         {"Yes", "No", "Cancel"},
         nullptr,
         "btnCancel"},
        {"params without a type",
         platform::record({{"indexInQueue", 0}}),
         "OKCancel",
         "mcConfirmDlg",
         {"OK", "", "Cancel"},
         "btnOK",
         "btnCancel"},
        {"nothing", Value(), "OKCancel", "mcConfirmDlg", {"OK", "", "Cancel"}, "btnOK", "btnCancel"},
        // the box stays until its owner removes it
        {"unknown type", Value("Maybe"), "Maybe", "mcConfirmDlg", {"", "", ""}, nullptr, nullptr},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A key that answers also ends the box, so each of the two keys gets a new one.
        for (unsigned pressed : {KeyCode::ENTER, KeyCode::ESCAPE}) {
            results.clear();
            auto box = open("Sure?", c.typeOrParams);
            ASSERT_TRUE(box);
            // Lets the box finish its opening; keys sent earlier are ignored.
            fw.run(250);
            // An unknown type is kept as given and not replaced by the default, which only steps
            // in when no type was passed.
            EXPECT_EQ(box->dialogType(), c.type);
            EXPECT_EQ(symbolOf(*box), c.symbol);
            EXPECT_EQ(title(*box), "") << "no box has a title text; its symbol's name is no title";
            EXPECT_EQ(box->content()->name(), std::string("ConfirmDlg") + c.type);
            for (int slot = 0; slot < ConfirmDlg::SLOT_COUNT; ++slot) {
                const std::string& caption = c.captions[size_t(slot)];
                const auto& place = box->slots()[size_t(slot)];
                // A slot absent from the art and one that is present but invisible both count as
                // not shown.
                EXPECT_EQ(place && place->visible(), !caption.empty()) << slot;
                if (!caption.empty()) {
                    ASSERT_TRUE(box->button(slot)) << slot;
                    EXPECT_EQ(box->button(slot)->text(), caption) << slot;
                } else {
                    // A slot that is not shown has no button object at all, so code asking for one
                    // must be ready for null.
                    EXPECT_FALSE(box->button(slot)) << slot;
                }
            }
            key(pressed);
            fw.run(450);
            const char* expected = pressed == KeyCode::ENTER ? c.enter : c.escape;
            if (expected) {
                EXPECT_EQ(results, std::vector<std::string>{expected}) << pressed;
                EXPECT_TRUE(box->destroyed());
            } else {
                EXPECT_TRUE(results.empty()) << pressed;
                EXPECT_EQ(box->state(), ConfirmDlg::STATE_ACTIVE) << pressed;
                // No key closed this box, so the test removes it; left alone it would still be on
                // the layer at the final count.
                box->RemoveWindow();
                fw.run(450);
            }
        }
    }
    // Removed boxes also leave the layer, whether a key or their owner ended them.
    EXPECT_EQ(layer->numChildren(), 0);
}

// Three answers arrive with no time between them. The first one, Cancel, wins, and the two that
// follow during the fade-out neither replace it nor add another.
TEST_F(ConfirmDlgTest, aClickAndThenEnterGiveOneResultAfterTheFadeOut) {
    auto box = open("Quit?", Value("OKCancel"));
    fw.run(250);
    click(*box, 2);
    key(KeyCode::ENTER);
    click(*box, 0);
    // The result is held back until the closing is over, so an owner must not expect it right
    // after the click.
    EXPECT_TRUE(results.empty()) << "only once the fade-out has ended";
    fw.run(450);
    EXPECT_EQ(results, std::vector<std::string>{"btnCancel"});
    // Its buttons and keys are gone with it.
    EXPECT_FALSE(box->button(0));
    // Shows that the closed box no longer listens to the keyboard; otherwise a second result would
    // come in.
    key(KeyCode::ENTER);
    fw.run(500);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(ConfirmDlgTest, keysWithModifiersOrBeforeTheBoxIsCreatedDoNothing) {
    auto box = open("Quit?", Value("OKCancel"));
    key(KeyCode::ENTER);  // built this frame: not created yet
    fw.run(250);
    // With one modifier held, Enter is no longer the plain key the box answers to.
    input.setModifiers({false, true, false});
    key(KeyCode::ENTER);
    input.setModifiers({});
    // Longer than a box needs to close, so an Enter accepted by mistake would have reported by
    // now.
    fw.run(500);
    EXPECT_TRUE(results.empty());
    // The ignored keys must not have used up the box's one answer: a plain Escape still works.
    key(KeyCode::ESCAPE);
    fw.run(450);
    EXPECT_EQ(results, std::vector<std::string>{"btnCancel"});
}

TEST_F(ConfirmDlgTest, aLineBreakInTheMessageShowsTwoLinesCentredOnThePlace) {
    auto box = GameDialogMgr::GetInstance().CreateConfirmDlgByKey("confirmMessages", "confirmReturnToMainMenu",
                                                                  Value("OKCancel"));
    ASSERT_TRUE(box);
    auto field = message(*box);
    ASSERT_TRUE(field);
    // The %0A from the table has become a real line break.
    EXPECT_EQ(field->text(), "Return to the\nmain menu?");
    EXPECT_EQ(field->numLines(), 2);
    auto place = box->content()->getChildByName(ConfirmDlg::TEXT_PLACE);
    ASSERT_TRUE(place);
    // The place is only a guide for positioning and must not be seen itself.
    EXPECT_FALSE(place->visible());
    // Measured in the content's coordinates, the same space as the field's own position, so the
    // two centres can be compared directly.
    platform::Rectangle area = place->getBounds(box->content().get());
    // Half a unit of tolerance leaves room for rounding when the field is centred.
    EXPECT_NEAR(field->y() + field->height() / 2, area.y + area.height / 2, 0.5);
    EXPECT_GT(field->height(), 40) << "the field grew to its two lines";
}

// A missing text must not cost the player the question: the key is shown in its place, the problem
// is logged, and the buttons answer as usual.
TEST_F(ConfirmDlgTest, aBoxWhoseTextIsMissingShowsItsKeyAndStillReports) {
    auto box = GameDialogMgr::GetInstance().CreateConfirmDlgByKey("confirmMessages", "confirmNoSuchThing", Value("OK"));
    ASSERT_TRUE(box);
    // Created directly and not through open(), so the listener has to be added here.
    listen(*box);
    EXPECT_EQ(message(*box)->text(), "confirmNoSuchThing");
    EXPECT_TRUE(fw.log.contains("Message string can't be empty - no text for \"confirmNoSuchThing\""));
    fw.run(250);
    key(KeyCode::ENTER);
    fw.run(450);
    EXPECT_EQ(results, std::vector<std::string>{"btnOK"});

    // Without a key to show, the box still has its buttons.
    results.clear();
    auto bare = open("", Value("YesNo"));
    ASSERT_TRUE(bare);
    // The full stop matters: the entry logged for the first box goes on with a dash after "empty",
    // so it can't satisfy this check.
    EXPECT_TRUE(fw.log.contains("Message string can't be empty."));
    fw.run(250);
    click(*bare, 2);
    fw.run(450);
    EXPECT_EQ(results, std::vector<std::string>{"btnNo"});
}

TEST_F(ConfirmDlgTest, aSymbolNoPackageHoldsIsLoggedAndOpensNothing) {
    // Takes away the package the constructor loaded, so the box's symbol can no longer be found.
    sdk::managers::LibraryMgr::GetInstance().Unload(Value("confirmDlg"));
    EXPECT_FALSE(open("Hello", Value("OK")));
    EXPECT_TRUE(fw.log.contains("Can't open the box"));
}

// Compares the shipped tables with each other and then opens real boxes from each of them, so a
// text missing in one language is caught both in the data and on the screen.
TEST_F(ConfirmDlgTest, theShippedTextsAndCaptionsServeEveryLanguage) {
    std::set<std::string> englishKeys;
    for (const char* table : {"stringsSE.xml", "FR/stringsSE.xml", "DE/stringsSE.xml"}) {
        SCOPED_TRACE(table);
        auto strings = sdk::data::Xml::parse(sampleStrings(table));
        ASSERT_TRUE(strings);
        // Two steps down, to the common section and its messages. The wrapper for a section that
        // is absent would hold an empty node, which is why the node's name is checked below as
        // well.
        auto common = strings->wrap(strings->node().child("stringsCommon"));
        auto messages = common ? common->wrap(common->node().child("confirmMessages")) : nullptr;
        auto buttons = common;
        ASSERT_TRUE(messages && buttons);
        ASSERT_STREQ(messages->node().name(), "confirmMessages");
        // A set, so the order of the messages may differ between the languages, but not their
        // names.
        std::set<std::string> keys;
        for (pugi::xml_node text : messages->node().children()) {
            keys.insert(text.name());
            EXPECT_FALSE(std::string(text.text().get()).empty()) << text.name();
        }
        // The first table is the reference. Its own comparison below is met by definition; the two
        // after it are the real ones.
        if (englishKeys.empty()) englishKeys = keys;
        EXPECT_EQ(keys, englishKeys);
        // Both messages must keep this placeholder in translation, or there would be no spot for
        // the name to go.
        for (const char* named : {"confirmUsersSavesDamaged0", "confirmUsersSavesDamaged1"})
            EXPECT_NE(std::string(messages->node().child(named).text().get()).find("%%name%%"), std::string::npos);

        // The active table is the common section.
        sdk::managers::DataMgr::GetInstance().SetData("strings", common);
        for (const char* type : {"OK", "Cancel", "OKCancel", "YesNo", "YesNoCancel"}) {
            auto box = GameDialogMgr::GetInstance().CreateConfirmDlgByKey("confirmMessages", "confirmSkipMinigame",
                                                                          Value(type));
            ASSERT_TRUE(box);
            fw.run(10);
            // The fallback for a missing text is the key itself, so a text that differs from the
            // key was really found.
            EXPECT_NE(message(*box)->text(), "confirmSkipMinigame") << type;
            for (int slot = 0; slot < ConfirmDlg::SLOT_COUNT; ++slot)
                if (box->button(slot)) {
                    // Looks the caption up independently of the box, under the type's section and
                    // the slot's number.
                    auto expected = buttons->node()
                                        .child((std::string("ConfirmDlg") + type).c_str())
                                        .child((std::string(ConfirmDlg::SLOT_PREFIX) + std::to_string(slot)).c_str());
                    EXPECT_EQ(box->button(slot)->text(), expected.text().get()) << type << " " << slot;
                    // Needed besides the comparison: a missing caption reads as an empty string,
                    // and two empty strings would be equal.
                    EXPECT_FALSE(box->button(slot)->text().empty()) << type << " " << slot;
                }
            box->RemoveWindow();
        }
        // Lets the five boxes of this language finish closing before the next table becomes
        // active.
        fw.run(500);
    }
    // Asked once at the end, as the log has collected the boxes of all three tables.
    EXPECT_FALSE(fw.log.contains("Message string can't be empty"));
}
