/*
 * Drives a Game through the global event bus and checks what a pause stops, what the resume gives
 * back and what the game's end takes away. The fixture starts a game over a test framework whose
 * clock and frames the tests move by hand, and a listener notes the pause events. A test sends
 * GAME_PAUSE with true or false, or a focus change, and then looks at the sounds, tweens, cursors,
 * carried item or star trail. A game is ended by setGameFinish(true) followed by Destroy(), also
 * before another one takes its place.
 */
#include <gtest/gtest.h>

#include "basegame/script/Game.h"
#include "basegame/script/managers/GameMgrContainer.h"
#include "basegame/support/FakeGameWindow.h"
#include "platform/app/CursorBackend.h"
#include "platform/display/Shape.h"
#include "platform/support/TempDir.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "puzzleAdventure/support/CursorsPackage.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"
#include "puzzleAdventure/tools/HiddenObjectEffect.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/events/EventTrans.h"
#include "sdk/events/PlayerStateEvent.h"
#include "sdk/managers/BaseCursorMgr.h"
#include "sdk/managers/CustomCursorMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/MgrContainer.h"
#include "sdk/managers/NativeCursorMgr.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/managers/data/SoundType.h"
#include "sdk/support/Framework.h"

using basegame::script::Game;
using platform::Value;

namespace {

class GameTest : public ::testing::Test {
protected:
    GameTest() {
        basegame::script::managers::GameMgrContainer::GetInstance().Init(platform::record({{"mgrContainer", Value()}}));
        fw.root->addChild(layer);
        game = std::make_shared<Game>(std::make_shared<platform::Sprite>(),
                                      platform::record({{"parentContent", layer}}), window);
        game->initialize();
        auto& bus = sdk::managers::GlobalEventMgr::GetInstance();
        // The data of each GAME_PAUSE lands in `pauses`, also when the game sends the event
        // itself. The cast to a reference throws std::bad_cast for an event of another type, so no
        // wrong value is noted.
        bus.addEventListener(Game::GAME_PAUSE, platform::Handler::fn([this](platform::Event& e) {
                                 pauses.push_back(dynamic_cast<sdk::events::EventTrans&>(e).data().asBool());
                             }));
    }
    // Runs also after a test that has ended the game itself, so ending it a second time must do no
    // harm. A test may replace `game` but must not leave it null.
    ~GameTest() override {
        game->setGameFinish(true);
        game->Destroy();
    }
    static void send(const char* type, const Value& data) {
        sdk::events::EventTrans event(type, data);
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(event);
    }
    /// The "cursors" package, each picture marking itself.
    void loadCursors() {
        // The package has to be on disk before Load looks for it under the new root; the 20 ms
        // then give the load time to finish.
        cursorArt.write("cursors/package.xml", test::cursorsPackage());
        auto& libs = sdk::managers::LibraryMgr::GetInstance();
        libs.setPackageRoot(cursorArt.path().string());
        libs.Load(platform::record({{"name", "cursors"}, {"url", "cursors"}}));
        fw.time.advance(20);
    }
    static bool typePaused(int type) { return sdk::managers::SoundMgr::GetInstance().GetSoundType(type)->IsPaused(); }

    test::Framework fw;
    test::TempDir cursorArt;
    std::shared_ptr<platform::Sprite> layer = std::make_shared<platform::Sprite>();
    testsupport::FakeGameWindow window;
    // Members go in reverse order, so the fixture releases the game before the window, layer and
    // framework it was built on.
    std::shared_ptr<Game> game;
    std::vector<bool> pauses;
};

}  // namespace

TEST_F(GameTest, aFocusLossPausesOnceAndOnlyTheGamesOwnSoundTypes) {
    // The game answers the lost focus with a GAME_PAUSE of its own, which is how the fixture's
    // listener comes to hear it.
    send(sdk::events::PlayerStateEvent::FOCUS_CHANGE, Value(false));
    EXPECT_EQ(pauses, std::vector<bool>{true});
    EXPECT_TRUE(game->paused());
    for (int type : {2, 3}) EXPECT_TRUE(typePaused(type)) << type;
    for (int type : {0, 1, 4}) EXPECT_FALSE(typePaused(type)) << "keeps playing: " << type;

    send(sdk::events::PlayerStateEvent::FOCUS_CHANGE, Value(true));
    send(sdk::events::PlayerStateEvent::FOCUS_CHANGE, Value(false));
    EXPECT_TRUE(game->paused()) << "the focus coming back resumes nothing";
    // The focus coming back adds nothing to the list, and the second loss adds another true; had
    // the game resumed, a false would stand between them.
    EXPECT_EQ(pauses, (std::vector<bool>{true, true})) << "a repeated pause changes nothing";

    send(Game::GAME_PAUSE, Value(false));
    EXPECT_FALSE(game->paused());
    for (int type : {2, 3}) EXPECT_FALSE(typePaused(type)) << type;
}

TEST_F(GameTest, inGameTweensFreezeHiddenThroughThePauseAndPauseIgnoringOnesRun) {
    using puzzleAdventure::tools::PropertyChanger;
    auto scene = std::make_shared<platform::Sprite>();
    auto overlay = std::make_shared<platform::Sprite>();
    auto tick = [this](double ms) {
        fw.time.advance(ms);
        fw.stage->tickFrame();
    };
    auto& tweens = PropertyChanger::getInstance();
    tweens.startAnimation(scene, {"x"}, {100}, 1000);
    tweens.startAnimation(overlay, {"x"}, {100}, 1000, 0, nullptr, PropertyChanger::FLAG_UNPAUSED);
    tick(200);
    send(Game::GAME_PAUSE, Value(true));
    for (int i = 0; i < 125; ++i) tick(40);  // 5 s of pause
    EXPECT_FALSE(scene->visible());
    // 200 of 1000 ms had passed before the pause, which gives x = 20. The 5 s of pause are long
    // enough for the overlay's tween to finish at 100.
    EXPECT_DOUBLE_EQ(scene->x(), 20) << "frozen";
    EXPECT_DOUBLE_EQ(overlay->x(), 100) << "the pause-ignoring tween kept going";
    send(Game::GAME_PAUSE, Value(false));
    tick(100);
    EXPECT_TRUE(scene->visible());
    // 200 ms before the pause and 100 ms after it make 300 of 1000 ms, so x is 30. If the pause
    // had counted, the tween would be at its end.
    EXPECT_DOUBLE_EQ(scene->x(), 30) << "resumes where it stopped";
}

TEST_F(GameTest, thePauseScreenHearsClicksTheSceneWasDeniedAndResumeRestoresTheCursor) {
    sdk::managers::BaseCursorMgr* cursors = sdk::managers::MgrContainer::GetInstance().GetCustomCursorMgr();
    ASSERT_NE(cursors, nullptr);
    // Sets up what would get in the way of a pause screen: clicks blocked, the cursor hidden and a
    // sprite dragged. The pause must lift the first two and the resume must put them back.
    cursors->BlockMouseEvents(Value("click"));
    cursors->HideCursor();
    auto carried = std::make_shared<platform::Sprite>();
    cursors->StartDrag(carried);
    send(Game::GAME_PAUSE, Value(true));
    EXPECT_FALSE(cursors->IsMouseEventBlocked("click"));
    EXPECT_FALSE(cursors->cursorHidden());
    // Hidden by hand, so that the check after the resume shows that the resume itself makes the
    // carried sprite visible again.
    carried->setVisible(false);
    send(Game::GAME_PAUSE, Value(false));
    EXPECT_TRUE(cursors->IsMouseEventBlocked("click"));
    EXPECT_TRUE(cursors->cursorHidden()) << "hidden as it was when the pause began";
    EXPECT_TRUE(carried->visible());
    cursors->UnblockMouseEvents(Value("click"));
    cursors->StopDrag();
}

// The cursors as the sample has them: the arrow native, the hand and the rest drawn.
TEST_F(GameTest, thePauseShowsOnePointerAndTheResumeHidesAgainOnlyWhatWasHidden) {
    using puzzleAdventure::tools::CursorController;
    using puzzleAdventure::tools::CursorType;
    loadCursors();
    fw.registry().setUseNativeCursors(true);
    auto& custom = sdk::managers::CustomCursorMgr::GetInstance();
    auto& native = sdk::managers::NativeCursorMgr::GetInstance();
    auto ticks = [this] {
        for (int i = 0; i < 3; ++i) fw.stage->tickFrame();
    };
    auto drawnShown = [&custom] { return custom.cursorSprite() && custom.cursorSprite()->visible(); };
    auto systemShown = [] { return platform::cursorBackend().pointerVisible(); };

    struct Case {
        const char* name;
        // Plain function pointers, so the lambdas below can capture nothing; the managers come in
        // as parameters.
        void (*before)(sdk::managers::CustomCursorMgr&, sdk::managers::NativeCursorMgr&);
        bool hiddenAfterResume;
        /// What the game does while the pause screen shows.
        void (*during)() = nullptr;
    };
    const Case cases[] = {
        // A piece taken up swapped its hand for the arrow by the managers and let it hide.
        {"a hidden hand kept while the arrow shows",
         [](sdk::managers::CustomCursorMgr& custom, sdk::managers::NativeCursorMgr& native) {
             // The drawn hand is hidden while the native arrow shows. Going by the drawn cursor
             // alone, the pause would take the pointer for hidden and the resume would hide the
             // arrow. The native manager takes its ids without the offset that cursorId has for
             // native cursors, hence the subtraction.
             custom.SetCursor(CursorController::cursorId(CursorType::HAND_TOUCH));
             custom.HideCursor(false);
             native.SetCursor(CursorController::cursorId(CursorType::DEFAULT) -
                              CursorController::NATIVE_CURSORS_ADDITION);
         },
         false},
        {"the hand over a hot spot",
         [](sdk::managers::CustomCursorMgr&, sdk::managers::NativeCursorMgr&) {
             CursorController::setCursorByType(CursorType::HAND_TOUCH);
         },
         false},
        {"hidden for a drag",
         [](sdk::managers::CustomCursorMgr&, sdk::managers::NativeCursorMgr&) {
             CursorController::setCursorByType(CursorType::FOUND_ITEM);
             CursorController::hideCursor();
         },
         true},
        // The button let go over the pause screen: the drag ends and shows what it hid.
        {"hidden for a drag that ends during the pause",
         [](sdk::managers::CustomCursorMgr&, sdk::managers::NativeCursorMgr&) {
             // Starts like the case before, but the hiding is called off during the pause; a
             // resume that went by the state at the pause's beginning would hide the pointer
             // again.
             CursorController::setCursorByType(CursorType::FOUND_ITEM);
             CursorController::hideCursor();
         },
         false, [] { CursorController::showHiddenCursor(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cursor state outlasts a case, so each round starts again from the default cursor.
        CursorController::initCursors();
        CursorController::resetGameDefaultCursor();
        ticks();
        c.before(custom, native);
        ticks();
        send(Game::GAME_PAUSE, Value(true));
        ticks();
        EXPECT_TRUE(systemShown()) << "the arrow over the pause screen";
        EXPECT_FALSE(drawnShown()) << "and no drawn cursor beside it";
        EXPECT_EQ(CursorController::currentCursorType(), CursorType::DEFAULT);
        if (c.during) c.during();

        send(Game::GAME_PAUSE, Value(false));
        ticks();
        EXPECT_EQ(CursorController::isPointerShown(), !c.hiddenAfterResume);
        EXPECT_FALSE(systemShown() && drawnShown());
        if (CursorController::isCursorHidden()) CursorController::showHiddenCursor();
    }
}

TEST_F(GameTest, onATouchScreenThePauseShowsNoPointer) {
    using puzzleAdventure::tools::CursorController;
    using puzzleAdventure::tools::CursorType;
    loadCursors();
    auto& custom = sdk::managers::CustomCursorMgr::GetInstance();
    // The casts give both pointers one type, which the braced list needs. Both managers are set up
    // again, now with a device maker that makes them treat the screen as a touch screen.
    for (sdk::managers::BaseCursorMgr* m :
         {static_cast<sdk::managers::BaseCursorMgr*>(&custom),
          static_cast<sdk::managers::BaseCursorMgr*>(&sdk::managers::NativeCursorMgr::GetInstance())})
        m->Init(
            platform::record({{"stage", fw.stage}, {"cursorContainerParent", fw.root}, {"deviceManufacturer", "iOS"}}));
    fw.registry().setUseNativeCursors(false);
    CursorController::initCursors();
    CursorController::resetGameDefaultCursor();
    CursorController::setCursorByType(CursorType::HAND_TOUCH);
    // Makes sure there is a drawn cursor to hide; the checks below would otherwise go through a
    // null pointer.
    ASSERT_TRUE(custom.cursorSprite());

    send(Game::GAME_PAUSE, Value(true));
    EXPECT_FALSE(custom.cursorSprite()->visible());
    EXPECT_FALSE(platform::cursorBackend().pointerVisible());
    send(Game::GAME_PAUSE, Value(false));
    EXPECT_FALSE(custom.cursorSprite()->visible());
    EXPECT_FALSE(platform::cursorBackend().pointerVisible());
}

// The pause drops a carried item back to its place only when the item says it must.
TEST_F(GameTest, thePauseDropsACarriedItemThatMustNotStayOnTheCursor) {
    struct Carried : puzzleAdventure::items::ItemBase {};
    for (bool mustDrop : {true, false}) {
        SCOPED_TRACE(mustDrop);
        auto clip = std::make_shared<platform::Sprite>();
        fw.root->addChild(clip);
        auto item = std::make_shared<Carried>();
        item->setContent(clip);
        item->setMustDropOnPause(mustDrop);
        auto& drag = puzzleAdventure::items::ItemDrag::getInstance();
        drag.start(item);
        send(Game::GAME_PAUSE, Value(true));
        EXPECT_EQ(drag.getMouseItem() == nullptr, mustDrop);
        send(Game::GAME_PAUSE, Value(false));
        // In the false round the item is still carried here, and the shared ItemDrag would keep it
        // into what follows.
        drag.stop();
    }
}

// A dialog that turned the game's Escape off (the item dialog) keeps it off through a pause:
// the resume gives back what was asked for, not always the listener.
TEST_F(GameTest, aResumeGivesBackTheEscapeHandlingThatWasAskedFor) {
    EXPECT_TRUE(game->escapeEnabled());
    for (bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        game->enableEscapeListener(asked);
        send(Game::GAME_PAUSE, Value(true));
        EXPECT_FALSE(game->escapeEnabled()) << "never during the pause";
        send(Game::GAME_PAUSE, Value(false));
        EXPECT_EQ(game->escapeEnabled(), asked);
    }
    send(Game::GAME_PAUSE, Value(true));
    // The loop's last round left the listener asked for, so this call shows that asking again in
    // mid-pause does not switch it on early.
    game->enableEscapeListener(true);
    EXPECT_FALSE(game->escapeEnabled()) << "asked for during the pause: given at the resume";
    send(Game::GAME_PAUSE, Value(false));
    EXPECT_TRUE(game->escapeEnabled());
}

// The running game drives the found-object star trail on the root's frame tick and freezes it
// through the pause; its end ends every trail still running.
TEST_F(GameTest, theStarTrailRunsOnTheRootsTickStandsStillInThePauseAndEndsWithTheGame) {
    auto& trail = puzzleAdventure::tools::HiddenObjectEffect::getInstance();
    auto panel = std::make_shared<platform::Sprite>();
    bool ended = false;
    trail.startAnimation(panel, {}, [&] { ended = true; });
    send(Game::GAME_PAUSE, Value(true));
    EXPECT_TRUE(trail.ignoreFlag());
    // 4000 ms in steps of 40 are 100 frames, well over the 54 updates a trail lasts, so a trail
    // that is still there was not driven by them.
    fw.run(4000, 40);
    EXPECT_EQ(trail.trailCount(), 1u) << "stood still";
    send(Game::GAME_PAUSE, Value(false));
    EXPECT_FALSE(trail.ignoreFlag());
    // 30 frames after the resume fall short of the 54 updates; another 30 make 60 and end the
    // trail.
    fw.run(40 * 30, 40);
    EXPECT_EQ(trail.trailCount(), 1u) << "under way";
    fw.run(40 * 30, 40);
    EXPECT_TRUE(ended) << "its 54th update came on the root's frames";
    bool cut = false;
    trail.startAnimation(panel, {}, [&] { cut = true; });
    game->setGameFinish(true);
    game->Destroy();
    EXPECT_TRUE(cut) << "the game's end ends the trail";
    EXPECT_EQ(trail.trailCount(), 0u);
}

// The game's art is the package's one clip, which the next game gets again: a game takes its
// location layer along when it ends, so the next game's is the only one in it.
TEST_F(GameTest, anEndedGameTakesItsLocationLayerAlongAndTheNextGameHasTheOnlyOne) {
    auto art = game->content();
    ASSERT_TRUE(art);
    auto layers = [&] {
        int n = 0;
        for (const auto& child : art->children()) n += child && child->name() == "locations";
        return n;
    };
    EXPECT_EQ(layers(), 1);
    game->setGameFinish(true);
    game->Destroy();
    EXPECT_EQ(layers(), 0);
    // The new game is built before the assignment lets the old one go, so the old one must already
    // have given up its layer in Destroy().
    game = std::make_shared<Game>(art, platform::record({{"parentContent", layer}}), window);
    game->initialize();
    EXPECT_EQ(layers(), 1);
}

// The game screen's clip is the game package's and serves every game of the session: what a
// game start puts on it goes with that game.
TEST_F(GameTest, aGameTakesDownWhatItsStartPutUpOnTheScreenThatTheNextGameReuses) {
    auto count = [](const platform::DisplayObjectContainer& screen, const std::string& name) {
        int n = 0;
        for (int i = 0; i < screen.numChildren(); ++i) n += screen.getChildAt(i)->name() == name;
        return n;
    };
    game->setGameFinish(true);
    game->Destroy();  // the fixture's own game, over a screen of its own
    auto screen = std::make_shared<platform::Sprite>();
    // One run would not show a leftover: the second starts on the same screen and would count two
    // layers if the first had left its own.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        auto next = std::make_shared<Game>(screen, platform::record({{"parentContent", layer}}), window);
        next->initialize();
        EXPECT_EQ(count(*screen, "locations"), 1);
        next->setGameFinish(true);
        next->Destroy();
        EXPECT_EQ(count(*screen, "locations"), 0);
    }
}
