/*
 * Checks that one pointer shows at a time, although two managers can provide it: one draws a
 * sprite on the stage, the other hands a cursor to the system. The controller registers each
 * cursor type with one of them and switches between them, and a switch from a drawn to a native
 * cursor takes two frames. Each test picture carries a mark that tells which type and variant is
 * showing, so the tests compare points instead of pixels. A test loads the package first, then
 * registers the cursors, and reads the result from the managers and the backend. The last tests
 * use the sample content and a started game.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "app/support/SampleStart.h"
#include "basegame/script/ui/controls/ButtonWithCursor.h"
#include "platform/app/CursorBackend.h"
#include "platform/assets/AssetPackage.h"
#include "platform/display/MovieClip.h"
#include "platform/input/InputRouter.h"
#include "platform/support/TempDir.h"
#include "puzzleAdventure/items/CustomCursor4Item.h"
#include "puzzleAdventure/support/CursorsPackage.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/CustomCursorMgr.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/NativeCursorMgr.h"
#include "sdk/support/ButtonClips.h"
#include "sdk/support/Framework.h"
#include "sdk/ui/WindowBase.h"

using platform::Point;
using puzzleAdventure::items::CustomCursor4Item;
using puzzleAdventure::tools::CursorController;
using puzzleAdventure::tools::CursorType;
using sdk::managers::CustomCursorMgr;
using sdk::managers::NativeCursorMgr;

namespace {

/// The framework with the marked "cursors" package.
class CursorControllerTest : public ::testing::Test {
protected:
    // The router needs the stage, so the framework must be declared before it: members are built
    // in the order of their declaration.
    CursorControllerTest() : input(*fw.stage) {}

    // Writes a cursor package without the pictures named in `missing` and loads it. Tests call
    // this themselves because some want a package with gaps, and it must come before the cursors
    // are registered.
    void loadCursors(const std::set<std::string>& missing = {}) {
        dir.write("cursors/package.xml", test::cursorsPackage(missing));
        auto& libs = sdk::managers::LibraryMgr::GetInstance();
        libs.setPackageRoot(dir.path().string());
        libs.Load(platform::record({{"name", "cursors"}, {"url", "cursors"}}));
        // Lets the load finish, so that the pictures are there when the registration looks for
        // them.
        fw.time.advance(20);
    }
    // Both settings must be in place before the registration, which decides there which manager
    // gets each type. Selecting the default may start a switch to a native cursor, and the three
    // frames outlast the two it needs.
    void init(bool useNative, bool standard) {
        fw.registry().setUseNativeCursors(useNative);
        probe.standard = standard;
        CursorController::initCursors();
        CursorController::resetGameDefaultCursor();
        ticks(3);
    }
    // Moves frames and not the clock, since the wait between the two kinds is counted in frames.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) fw.stage->tickFrame();
    }
    void hiddenTable(const std::string& xml) {
        sdk::managers::DataMgr::GetInstance().SetData(CursorController::HIDDEN_CURSORS_DATA_NAME,
                                                      platform::Value(sdk::data::Xml::parse(xml)));
    }

    static CustomCursorMgr& custom() { return CustomCursorMgr::GetInstance(); }
    static NativeCursorMgr& native() { return NativeCursorMgr::GetInstance(); }
    static platform::CursorBackend& backend() { return platform::cursorBackend(); }
    /// The mark of the drawn cursor, when one shows.
    static std::optional<Point> shownCustom() {
        auto sprite = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(custom().cursorSprite());
        // A cursor can be off in two ways, by the sprite's own flag or by the manager's, and
        // either gives no mark. A missing sprite ends here too, as the cast of null is null.
        if (!sprite || !sprite->visible() || custom().cursorHidden()) return std::nullopt;
        // The picture must have a child of this name. The test package gives its cursors one; a
        // plain sprite, such as the carried item further down, has none and must not be read
        // through this helper.
        auto spot = sprite->getChildByName("hotSpot");
        return Point{spot->x(), spot->y()};
    }
    /// The mark of the native cursor, when the pointer shows it.
    static std::optional<Point> shownNative() {
        if (native().cursorHidden() || !backend().pointerVisible() || native().customCursor().empty())
            return std::nullopt;
        // A check inside the helper: whenever a native cursor counts as shown, the backend must
        // hold the same one as the manager.
        EXPECT_EQ(backend().currentCursor(), native().customCursor());
        const auto* data = backend().cursor(native().customCursor());
        if (!data) return std::nullopt;
        return data->hotSpot;
    }

    test::Framework fw;
    platform::InputRouter input;
    test::TempDir dir;
    test::FakeGameProbe probe;
    // Declared after the probe it refers to, so it is removed before the probe is destroyed.
    test::InstalledProbe installed{probe};
};

// --- which manager shows which cursor ---------------------------------------------

struct KindCase {
    const char* name;
    // Lets the registry use native cursors at all. Without it the next setting changes the
    // pictures but not the manager.
    bool useNative;
    // Chooses the standard pictures. Together with native cursors it moves eleven more types to
    // the native manager; the last two stay drawn.
    bool standard;
    /// One letter a type, in registration order: N native, C custom.
    const char* kinds;
};

TEST_F(CursorControllerTest, everyTypeShowsItsPictureThroughTheManagerItsSettingsChoose) {
    loadCursors();
    const KindCase cases[] = {
        {"no native cursors", false, false, "CCCCCCCCCCCCCC"},
        {"no native cursors, standard pictures", false, true, "CCCCCCCCCCCCCC"},
        {"native default only", true, false, "NCCCCCCCCCCCCC"},
        {"native and standard", true, true, "NNNNNNNNNNNNCC"},
    };
    auto types = test::allCursorTypes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        init(c.useNative, c.standard);
        EXPECT_EQ(CursorController::currentCursorID(), CursorController::cursorId(CursorType::DEFAULT));
        // Round the list and back to the default, so every switch between the kinds is taken.
        std::vector<size_t> order;
        // Begins at 1 because `init` already shows the default. Index 0 comes last, which adds the
        // way back from the final type.
        for (size_t i = 1; i < types.size(); ++i) order.push_back(i);
        order.push_back(0);
        for (size_t i : order) {
            SCOPED_TRACE(types[i]);
            CursorController::setCursorByType(types[i]);
            // The mark encodes the picture: x is the place of the type in the list and y tells the
            // standard variant. Type 11 is thus (11, 0) in its own picture and (11, 1) in the
            // standard one.
            Point mark{double(i), c.standard ? 1.0 : 0.0};
            if (c.kinds[i] == 'C') {
                EXPECT_EQ(shownCustom(), mark) << "a drawn cursor shows at once";
            }
            ticks(2);  // a switch to a native cursor waits for the drawn one to vanish
            int id = CursorController::cursorId(types[i]);
            EXPECT_EQ(CursorController::currentCursorID(), id);
            if (c.kinds[i] == 'N') {
                EXPECT_TRUE(CursorController::isNativeId(id));
                // Native ids are shifted up by this constant, so one number tells both the manager
                // and the cursor. Taking the constant off again gives the index within the native
                // manager.
                EXPECT_GE(id, CursorController::NATIVE_CURSORS_ADDITION);
                EXPECT_EQ(shownNative(), mark);
                EXPECT_EQ(shownCustom(), std::nullopt) << "never both";
            } else {
                EXPECT_FALSE(CursorController::isNativeId(id));
                EXPECT_EQ(shownCustom(), mark);
                EXPECT_EQ(custom().cursorSprite()->parent(), fw.root.get());
                EXPECT_FALSE(backend().pointerVisible()) << "never both";
            }
        }
    }
    // This is the wording logged for missing pictures, so the package must have had one for every
    // type and variant.
    EXPECT_FALSE(fw.log.contains("left out"));
}

TEST_F(CursorControllerTest, aSwitchFromTheDrawnCursorToANativeOneWaitsTwoTicksAndDropsWhenTheDrawnOneReturns) {
    loadCursors();
    init(true, false);
    const Point defaultMark{0, 0};
    // With these settings the hand is drawn and the default is native, so the pair takes the slow
    // switch in one direction and the immediate one in the other.
    CursorController::setCursorByType(CursorType::HAND_TOUCH);
    ASSERT_TRUE(shownCustom());

    CursorController::setCursorByType(CursorType::DEFAULT);
    EXPECT_EQ(shownCustom(), std::nullopt) << "the drawn cursor goes at once";
    EXPECT_EQ(shownNative(), std::nullopt);
    // After one frame neither cursor shows. The gap keeps the drawn and the native cursor from
    // overlapping.
    ticks(1);
    EXPECT_EQ(shownNative(), std::nullopt);
    ticks(1);
    EXPECT_EQ(shownNative(), defaultMark);

    // The drawn cursor shows again before the switch completes: the native one stays away.
    CursorController::setCursorByType(CursorType::HAND_TOUCH);
    CursorController::setCursorByType(CursorType::DEFAULT);
    // Goes to the drawn cursor's manager directly, as other code may, and not through the
    // controller. The pending switch has to notice this by itself.
    custom().ShowCursor();
    // One frame more than the switch needs, so an absent native cursor means a dropped switch and
    // not a late one.
    ticks(3);
    EXPECT_EQ(shownNative(), std::nullopt);

    // Hiding during the switch stops it; showing again brings the native cursor that was due.
    CursorController::setCursorByType(CursorType::HAND_TOUCH);
    CursorController::setCursorByType(CursorType::DEFAULT);
    CursorController::hideCursor();
    ticks(3);
    EXPECT_EQ(shownNative(), std::nullopt);
    EXPECT_EQ(shownCustom(), std::nullopt);
    // No frames pass between this call and the check: the native cursor that was due shows at
    // once, without a second wait.
    EXPECT_TRUE(CursorController::showHiddenCursor());
    EXPECT_EQ(shownNative(), defaultMark);
}

TEST_F(CursorControllerTest, afterASwitchToANativeCursorShowingTheCursorsAgainBringsNoDrawnOneBesideIt) {
    loadCursors();
    init(true, false);
    // A hot spot's drawn cursor, then the pointer leaves it for the native default.
    CursorController::setCursorByType(CursorType::HAND_TOUCH);
    CursorController::setCursorByType(CursorType::DEFAULT);
    ticks(2);
    ASSERT_EQ(shownNative(), (Point{0, 0}));

    // What a pause and its screens do with the drawn cursor's manager: show it, hide it, show it.
    for (bool show : {true, false, true}) {
        SCOPED_TRACE(show ? "shown" : "hidden");
        // The manager still has the hand as its latest cursor and is told to show it. It must stay
        // away because the controller has since moved to a native one.
        if (show) custom().ShowCursor();
        else custom().HideCursor();
        ticks(2);
        EXPECT_EQ(shownCustom(), std::nullopt) << "the hot spot's cursor follows the pointer again";
    }
    EXPECT_TRUE(backend().pointerVisible());
    EXPECT_EQ(shownNative(), (Point{0, 0}));

    // A button's roll over and out still swap the two, one at a time.
    CursorController::setCursorByType(CursorType::HAND_TOUCH);
    // The hold on the drawn cursor must end as soon as one is selected again, or a button would
    // lose its hand after the first pause.
    EXPECT_EQ(shownCustom(), (Point{11, 0}));
    EXPECT_FALSE(backend().pointerVisible());
    CursorController::setCursorByType(CursorType::DEFAULT);
    ticks(2);
    EXPECT_EQ(shownCustom(), std::nullopt);
    EXPECT_EQ(shownNative(), (Point{0, 0}));
}

TEST_F(CursorControllerTest, aDrawnCursorPassedOverForANativeOneNeverComesBackBesideIt) {
    loadCursors();
    // Each way a native cursor takes over from a drawn one that is hidden at that moment: a
    // piece taken up (its hand swapped for the arrow, then hidden for the drag), and a hot spot
    // whose hand was hidden before the pointer left it.
    struct Case {
        const char* name;
        // A plain function pointer suffices, since the steps capture nothing and work through
        // static calls.
        void (*takeOver)();
    };
    const Case cases[] = {
        {"hidden during the switch",
         [] {
             CursorController::setCursorByType(CursorType::DEFAULT);
             CursorController::hideCursor();
         }},
        {"hidden before the switch",
         [] {
             CursorController::hideCursor();
             CursorController::setCursorByType(CursorType::DEFAULT);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Registers everything anew for each case, so the second does not start from the hidden or
        // pending state the first one left.
        init(true, false);
        CursorController::setCursorByType(CursorType::FOUND_ITEM);
        ASSERT_EQ(shownCustom(), (Point{9, 0}));
        c.takeOver();
        ticks(3);
        // Both orders must end alike: the default was the last cursor asked for, so that is what
        // comes back and not the found-item hand that was hidden.
        CursorController::showHiddenCursor();
        EXPECT_EQ(shownNative(), (Point{0, 0})) << "the arrow that was asked for";
        EXPECT_EQ(shownCustom(), std::nullopt);
        // What a pause or a dialog does to the drawn cursor's manager.
        custom().ShowCursor();
        ticks(2);
        EXPECT_EQ(shownCustom(), std::nullopt) << "one pointer";
        EXPECT_TRUE(CursorController::isPointerShown());
    }
}

TEST_F(CursorControllerTest, aCarriedItemStaysTheDrawnCursorWhenANativeCursorIsAskedFor) {
    loadCursors();
    init(true, false);
    auto clip = std::make_shared<platform::Sprite>();
    // The manager returns an id for a picture that belongs to no registered type, and the
    // controller then selects it by that id and its kind.
    const int carried = custom().AddCursor(platform::Value(clip));
    CursorController::setCursor(carried, CursorController::CUSTOM);
    CursorController::setItemCarriedQuery([] { return true; });
    // A tool hidden while its target plays, and a piece's roll-out asking for the arrow meanwhile.
    CursorController::hideCursor();
    // The default is native here, so without the carry this would start a switch and replace the
    // item's picture.
    CursorController::setCursorByType(CursorType::DEFAULT);
    EXPECT_EQ(custom().cursorSprite(), clip) << "the carry keeps its picture";
    CursorController::setItemCarriedQuery(nullptr);
}

TEST_F(CursorControllerTest, thePointerCountsAsShownWhileEitherKindShows) {
    loadCursors();
    init(true, false);
    EXPECT_TRUE(CursorController::isPointerShown()) << "the native arrow";
    CursorController::setCursorByType(CursorType::HAND_TOUCH);
    EXPECT_TRUE(CursorController::isPointerShown()) << "the drawn hand";
    CursorController::hideCursor();
    EXPECT_FALSE(CursorController::isPointerShown());
    CursorController::showHiddenCursor();
    // Hides the parent and leaves the cursor's own flag on, so the answer must take the ancestors
    // into account and not just the sprite.
    custom().cursorSprite()->parent()->setVisible(false);
    EXPECT_FALSE(CursorController::isPointerShown()) << "a drawn cursor under a hidden parent";
    custom().cursorSprite()->parent()->setVisible(true);
}

// --- hide and show ---------------------------------------------------------------

TEST_F(CursorControllerTest, hiddenCursorsComeBackOnlyThroughShowingOrAnotherCursor) {
    loadCursors();
    struct Case {
        const char* shown;
        bool nativeShown;
    };
    // One native and one drawn cursor, since each is hidden and brought back by a different
    // manager.
    for (const Case& c : {Case{CursorType::DEFAULT, true}, Case{CursorType::FOUND_ITEM, false}}) {
        SCOPED_TRACE(c.shown);
        init(true, false);
        CursorController::setCursorByType(c.shown);
        // The native default needs its two frames before there is a picture to remember and
        // compare with.
        ticks(2);
        auto before = c.nativeShown ? shownNative() : shownCustom();
        ASSERT_TRUE(before);

        CursorController::hideCursor();
        EXPECT_TRUE(CursorController::isCursorHidden());
        EXPECT_EQ(shownNative(), std::nullopt);
        EXPECT_EQ(shownCustom(), std::nullopt);
        // Selecting the cursor that is already current does not lift the hide. Otherwise a pointer
        // moving over the same spot would undo it.
        CursorController::setCursorByType(c.shown);
        ticks(2);
        EXPECT_EQ(shownNative(), std::nullopt) << "the current cursor again changes nothing";
        EXPECT_EQ(shownCustom(), std::nullopt);

        EXPECT_TRUE(CursorController::showHiddenCursor());
        EXPECT_FALSE(CursorController::isCursorHidden());
        EXPECT_EQ(c.nativeShown ? shownNative() : shownCustom(), before);
        // The first call used up the hide, so there is nothing left to bring back and the answer
        // is false.
        EXPECT_FALSE(CursorController::showHiddenCursor()) << "once only";

        CursorController::hideCursor();
        // A different cursor ends the hide without a call to show it. The left arrow is drawn
        // under these settings, so it is there without waiting.
        CursorController::setCursorByType(CursorType::LEFT);
        EXPECT_EQ(shownCustom(), (Point{3, 0})) << "another cursor shows";
    }
}

TEST_F(CursorControllerTest, theHiddenCursorTableHidesItsTypesAndTheDraggedObjectButKeepsTheCurrentId) {
    loadCursors();
    // The value must be exactly "true": "down" with "TRUE" and "up" with "false" both stay
    // visible, and "handTouch" alone is hidden.
    hiddenTable(R"(<hiddenCursors><cursor id="handTouch" hide="true"/><cursor id="down" hide="TRUE"/>
                   <cursor id="up" hide="false"/></hiddenCursors>)");
    init(true, false);
    auto dragged = std::make_shared<platform::Sprite>();
    fw.root->addChild(dragged);
    CursorController::setCursorByType(CursorType::UP);
    // From here the manager moves an object along with the pointer, and the steps below tell apart
    // which kinds of hiding take that object with them.
    custom().StartDrag(dragged);

    CursorController::hideCursor();
    EXPECT_TRUE(dragged->visible()) << "hiding the cursors leaves the dragged object";
    CursorController::showHiddenCursor();
    CursorController::setCursorByType(CursorType::DEFAULT);
    EXPECT_TRUE(dragged->visible()) << "a switch to a native cursor hides only the drawn one";
    // Brings a drawn cursor back, so that the hidden type below has something visible to turn off.
    CursorController::setCursorByType(CursorType::UP);

    int current = CursorController::currentCursorID();
    // A type hidden by the table is not selected: the id stays that of "up", yet the drawn cursor
    // and the dragged object both disappear.
    CursorController::setCursorByType(CursorType::HAND_TOUCH);
    EXPECT_EQ(CursorController::currentCursorID(), current);
    EXPECT_EQ(shownCustom(), std::nullopt);
    EXPECT_FALSE(dragged->visible());
    EXPECT_FALSE(CursorController::isCursorHidden()) << "not a hide of the controller";

    CursorController::setCursorByType(CursorType::DOWN);
    EXPECT_EQ(CursorController::currentCursorID(), CursorController::cursorId(CursorType::DOWN))
        << "only \"true\" hides";
}

// --- the default cursor ------------------------------------------------------------

TEST_F(CursorControllerTest, theGameDefaultStaysOffWhileAnItemIsCarriedOrDragged) {
    loadCursors();
    init(true, false);
    CursorController::setCursorByType(CursorType::FOUND_ITEM);
    const int item = CursorController::currentCursorID();

    bool carried = true;
    // Captures the flag by reference, so the test can end the carry later without setting a new
    // query.
    CursorController::setItemCarriedQuery([&carried] { return carried; });
    CursorController::setGameDefaultCursor();
    // Setting and resetting the default are both refused during a carry. If either went through,
    // the id would change.
    CursorController::resetGameDefaultCursor();
    EXPECT_EQ(CursorController::currentCursorID(), item);

    carried = false;
    auto dragged = std::make_shared<platform::Sprite>();
    fw.root->addChild(dragged);
    // The carry is over by now, so a drag must block the default by its own.
    custom().StartDrag(dragged);
    CursorController::setGameDefaultCursor();
    EXPECT_EQ(CursorController::currentCursorID(), item);

    custom().StopDrag();
    // With neither a carry nor a drag the same call goes through, which shows that the refusals
    // above came from those two.
    CursorController::setGameDefaultCursor();
    EXPECT_EQ(CursorController::currentCursorID(), CursorController::cursorId(CursorType::DEFAULT));
}

TEST_F(CursorControllerTest, namesThatAreNotRegisteredChangeNothing) {
    loadCursors();
    init(false, false);
    CursorController::setCursorByType(CursorType::RIGHT);
    const int before = CursorController::currentCursorID();
    // Names are compared exactly: an empty one, an unknown one and two that differ from registered
    // names in letter case all leave the right arrow and its mark (4, 0) in place.
    for (const char* name : {"", "locked_study", "Default", "handtouch"}) {
        CursorController::setCursorByType(name);
        EXPECT_EQ(CursorController::currentCursorID(), before) << name;
        EXPECT_EQ(shownCustom(), (Point{4, 0})) << name;
    }
}

TEST_F(CursorControllerTest, aMissingPictureLeavesItsTypeOutAndWithoutTheDefaultTheSystemArrowShows) {
    // Leaves out both variants of the default but just the plain one of "foundGame". The plain
    // pictures are in use here, so the log names each type once.
    loadCursors({"default", "default_standart", "foundGame"});
    init(false, false);
    EXPECT_TRUE(fw.log.contains(
        "No loaded package has the pictures of the cursors \"default\", \"foundGame\"; they are left out."));
    // -1 stands for a type without a registered cursor.
    EXPECT_EQ(CursorController::cursorId(CursorType::FOUND_GAME), -1);
    EXPECT_NE(CursorController::cursorId(CursorType::HAND_TOUCH), -1) << "the others are registered";

    // With no default registered nothing is drawn, and so the system pointer has to stay visible.
    EXPECT_EQ(custom().cursorSprite(), nullptr);
    EXPECT_TRUE(backend().pointerVisible()) << "the desktop never loses its pointer";

    CursorController::setCursorByType(CursorType::HAND_TOUCH);
    // Selecting the missing type changes nothing, so the hand chosen just before keeps showing.
    CursorController::setCursorByType(CursorType::FOUND_GAME);
    EXPECT_EQ(shownCustom(), (Point{11, 0}));
}

TEST_F(CursorControllerTest, registeringAgainReplacesEveryCursorAndTheNextSelectionApplies) {
    loadCursors();
    init(true, true);
    // Kept as a copy, because the name is needed after the second registration has replaced the
    // manager's cursors.
    const std::string oldNative = native().customCursor();
    ASSERT_FALSE(oldNative.empty());

    init(true, false);
    EXPECT_FALSE(backend().hasCursor(oldNative)) << "the old native cursors are gone";
    // The first registration gave twelve native and two drawn cursors. Now there are 13 drawn and
    // one native, 14 in all, so none of the old ones is left in either manager.
    EXPECT_EQ(custom().cursorsCount(), 13);
    EXPECT_EQ(native().cursorsCount(), 1);
    // The default was also the current type before, and selecting the current cursor again
    // normally does nothing. The registration must forget the selection, or the new picture would
    // not show.
    EXPECT_EQ(shownNative(), (Point{0, 0})) << "the new default shows although the old one was current";
}

// --- the cursor holder --------------------------------------------------------------

TEST_F(CursorControllerTest, theHolderReadsItsItemAndShowsItsCursorUnlessAnItemIsCarried) {
    loadCursors();
    fw.registry().setUseNativeCursors(false);
    // Registers without `init`, which would select the default itself. Here nothing is selected
    // yet, so the effect of the holder's constructor can be seen.
    CursorController::initCursors();

    // With false the constructor leaves the selection alone; without an argument, as for `screen`
    // below, it selects the game's default.
    CustomCursor4Item item(false);
    EXPECT_EQ(CursorController::currentCursorID(), CursorController::NONE_SELECTED)
        << "an item's holder resets nothing";
    CustomCursor4Item screen;
    EXPECT_EQ(CursorController::currentCursorID(), CursorController::cursorId(CursorType::DEFAULT));

    pugi::xml_document doc;
    doc.load_string(R"(<items><item name="door"><customCursorType>foundGame</customCursorType>
                       <cursorLocation>study</cursorLocation></item><item name="wall"/></items>)");
    item.parseParams(doc.child("items").child("item"));
    EXPECT_EQ(item.getCustomCursorType(), "foundGame");
    EXPECT_EQ(item.getCustomCursorLocation(), "study");

    // Rolling over selects the type read from the XML, "foundGame", whose mark is (10, 0).
    item.listenerRollOver();
    EXPECT_EQ(shownCustom(), (Point{10, 0}));
    screen.setGameDefaultCursor();
    EXPECT_EQ(shownCustom(), (Point{0, 0}));

    CursorController::setItemCarriedQuery([] { return true; });
    item.listenerRollOver();
    EXPECT_EQ(shownCustom(), (Point{0, 0})) << "the carried item stays the cursor";
    // Ends the carry, so that the last roll-over below is decided by the empty type and not
    // refused for a carried item.
    CursorController::setItemCarriedQuery(nullptr);

    // The second item has neither element. Parsing it must empty both fields, or the holder would
    // keep the values of the door.
    item.parseParams(doc.child("items").child("item").next_sibling("item"));
    EXPECT_EQ(item.getCustomCursorType(), "");
    EXPECT_EQ(item.getCustomCursorLocation(), "");
    // An empty type is no registered name, so the default stays.
    item.listenerRollOver();
    EXPECT_EQ(shownCustom(), (Point{0, 0}));
}

// --- the touch profile ---------------------------------------------------------------

TEST_F(CursorControllerTest, onATouchDeviceTheSelectionRunsButNothingShowsAndTheDrawnCursorKeepsItsOffset) {
    loadCursors();
    // Both managers are set up again with a touch device's maker before the cursors are
    // registered, so each of them treats the pointer as absent.
    for (sdk::managers::BaseCursorMgr* m :
         {static_cast<sdk::managers::BaseCursorMgr*>(&custom()), static_cast<sdk::managers::BaseCursorMgr*>(&native())})
        m->Init(
            platform::record({{"stage", fw.stage}, {"cursorContainerParent", fw.root}, {"deviceManufacturer", "iOS"}}));
    init(true, false);
    EXPECT_FALSE(backend().pointerVisible());

    input.pointerMove(300, 200);
    CursorController::setCursorByType(CursorType::HAND_TOUCH);
    auto sprite = custom().cursorSprite();
    ASSERT_TRUE(sprite);
    // The selection is kept up to date although nothing is visible, so code that asks for the
    // current cursor gets the same answer as on a desktop.
    EXPECT_EQ(CursorController::currentCursorID(), CursorController::cursorId(CursorType::HAND_TOUCH));
    EXPECT_FALSE(sprite->visible());
    EXPECT_FALSE(backend().pointerVisible());
    // The hidden sprite still follows the pointer, 60 units to the left and above: 300 - 60 = 240
    // and 200 - 60 = 140.
    EXPECT_EQ(sprite->x(), 240);
    EXPECT_EQ(sprite->y(), 140);

    CursorController::setCursorByType(CursorType::DEFAULT);
    ticks(2);
    EXPECT_EQ(CursorController::currentCursorID(), CursorController::cursorId(CursorType::DEFAULT));
    EXPECT_FALSE(backend().pointerVisible()) << "no pointer on a touch screen";
}

// --- the shipped content and the game window -----------------------------------------

TEST(SampleCursorsTest, theCursorsPackageHasEveryPictureAndNativeOnesFitTheirBitmap) {
    auto pkg = platform::AssetPackage::load(HOPA_SAMPLE_CONTENT "/cursors.zip");
    ASSERT_TRUE(pkg);
    for (const auto& type : test::allCursorTypes())
        for (const bool standard : {false, true}) {
            // The standard variant of a picture has the type's name with a suffix, and each type
            // must have both.
            std::string name = type + (standard ? CursorController::STANDART_CURSOR_SUFFIX : "");
            auto clip = std::dynamic_pointer_cast<platform::MovieClip>(pkg->instantiate(name));
            ASSERT_TRUE(clip) << name;
            // The same rule as in the table of kinds above: the default can be native in either
            // variant, the other types in the standard one, except for these two, which stay
            // drawn.
            bool canBeNative =
                type == CursorType::DEFAULT || (standard && type != CursorType::CHARACTER && type != CursorType::POWER);
            if (!canBeNative) continue;
            // Measured in the clip's own coordinates. A native cursor is a bitmap of 32 by 32 that
            // starts at the origin, so anything at a negative position or beyond 32 would be cut
            // off.
            auto bounds = clip->getBounds(clip.get());
            EXPECT_GE(bounds.x, 0) << name;
            EXPECT_GE(bounds.y, 0) << name;
            EXPECT_LE(bounds.x + bounds.width, 32) << name;
            EXPECT_LE(bounds.y + bounds.height, 32) << name;
        }
}

TEST(SampleCursorsTest, theMenuShowsTheGamesDefaultCursorOnTheVisiblePointer) {
    test::StartedGame started([](Container::Launch& launch, platform::DesktopNativeLibrary::Options& native) {
        launch.dataDir = HOPA_SAMPLE_CONTENT;  // packed, as the game ships it
        test::withProfile(launch, native);
    });
    // The logotypes play first.
    for (int i = 0; i < 100 && !started.log.has("Start version"); ++i) started.runtime->advance(100);
    ASSERT_TRUE(started.log.has("Start version"));
    EXPECT_TRUE(sdk::data::Xml::from(
        sdk::managers::DataMgr::GetInstance().GetData(CursorController::HIDDEN_CURSORS_DATA_NAME)));

    int id = CursorController::cursorId(CursorType::DEFAULT);
    ASSERT_TRUE(CursorController::isNativeId(id)) << "the sample uses native cursors";
    EXPECT_EQ(CursorController::currentCursorID(), id);
    auto& native = NativeCursorMgr::GetInstance();
    // Follows the id down to the system: the shift is taken off to get the native manager's index,
    // and the name found there must be the one the backend shows.
    EXPECT_EQ(platform::cursorBackend().currentCursor(),
              native.cursorName(id - CursorController::NATIVE_CURSORS_ADDITION));
    EXPECT_TRUE(platform::cursorBackend().pointerVisible());
    EXPECT_NE(CursorController::cursorId(CursorType::HAND_TOUCH), -1);
    EXPECT_FALSE(started.log.has("left out"));

    // A button with a cursor of its own shows it over itself and the default after.
    auto layer = std::make_shared<platform::Sprite>();
    started.runtime->stage().addChild(layer);
    auto clip = test::makeButtonClip();
    layer->addChild(clip);
    auto button = sdk::ui::WindowBase::CreateWindow<basegame::script::ui::controls::ButtonWithCursor>(
        platform::Value(clip),
        platform::record({{"parentContent", layer}, {"createdImmediately", true}, {"overCursor", "handTouch"}}));
    // Moves the pointer through the game's real input path, so the button finds the roll-over
    // itself and no handler is called by hand.
    started.runtime->input().pointerMove(50, 20);
    EXPECT_EQ(CursorController::currentCursorID(), CursorController::cursorId(CursorType::HAND_TOUCH));
    EXPECT_TRUE(CustomCursorMgr::GetInstance().cursorSprite());
    started.runtime->input().pointerMove(500, 500);
    // Gives the switch from the drawn hand back to the native default the frames it needs before
    // the pointer is checked.
    started.runtime->advance(100);
    EXPECT_EQ(CursorController::currentCursorID(), id);
    EXPECT_TRUE(platform::cursorBackend().pointerVisible());
    button->Destroy();
}

}  // namespace
