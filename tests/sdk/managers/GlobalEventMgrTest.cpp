/*
 * Exercises the global event bus in its three roles: plain listeners by event type, keyboard
 * shortcuts by key and modifiers, and tracking of the active input field. Key tests drive a real
 * InputRouter on the framework's stage, so a key travels from the router over the stage to the
 * manager, which builds an id from code and modifiers and calls the handlers stored for it.
 * Handlers belong to an owner object, which lets the manager match them for removal and drop them
 * when the owner is destroyed. Call counters and recorded types show what arrived.
 */
#include <gtest/gtest.h>

#include "platform/display/Shape.h"
#include "platform/input/InputRouter.h"
#include "sdk/data/KeyCode.h"
#include "sdk/events/EventTrans.h"
#include "sdk/events/InputTextFieldEvent.h"
#include "sdk/events/PlayerStateEvent.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/support/Framework.h"

using namespace sdk::managers;
using platform::Handler;
using platform::Value;
using sdk::data::KeyCode;

namespace {

// A bus client whose handlers are tracked and removable by identity.
struct Listener : sdk::core::BaseObject {
    int calls = 0;
    std::vector<std::string> types;
    // Handles bus events and shortcuts alike, so calls counts both together.
    void onEvent(platform::Event& e) { ++calls, types.push_back(e.type()); }
    Handler handler() { return Handler::of(this, &Listener::onEvent); }
};

// Simulates single key strokes with a given modifier state. A handler runs before press or release
// returns, so a test can check its counter on the next line.
struct Keys {
    explicit Keys(platform::Stage& stage) : router(stage) {}
    void release(unsigned code, bool alt = false, bool ctrl = false, bool shift = false) {
        // Set anew on every stroke, in the order alt, ctrl, shift, so that modifiers from an
        // earlier call don't carry over to this key.
        router.setModifiers({alt, ctrl, shift});
        router.keyUp(code);
    }
    void press(unsigned code, bool alt = false, bool ctrl = false, bool shift = false) {
        router.setModifiers({alt, ctrl, shift});
        router.keyDown(code);
    }
    platform::InputRouter router;
};

}  // namespace

TEST(GlobalEventMgrTest, shortcutIdsFollowKeyCodeAndModifierDigits) {
    test::Framework fw;
    auto& bus = GlobalEventMgr::GetInstance();
    // An id is the decimal key code followed by one digit each for Alt, Ctrl and Shift. S is 83,
    // and Ctrl with Shift gives 011, hence "83011"; the F3 in that list contributes nothing.
    // Modifiers may be left out, given as a single code or given as a list.
    struct Case {
        unsigned key;
        Value modifiers;
        const char* id;
    } cases[] = {
        {KeyCode::ESCAPE, {}, "27000"},
        {KeyCode::F, KeyCode::SHIFT, "70001"},
        {KeyCode::A, platform::list({KeyCode::CONTROL}), "65010"},
        {KeyCode::ENTER, platform::list({KeyCode::ALTERNATE}), "13110"},  // Alt alone takes Ctrl along
        {KeyCode::ENTER, platform::list({KeyCode::ALTERNATE, KeyCode::SHIFT}), "13101"},
        {KeyCode::CONTROL, platform::list({KeyCode::F3}), "17000"},  // not a modifier: ignored
        {KeyCode::S, platform::list({KeyCode::CONTROL, KeyCode::F3, KeyCode::SHIFT}), "83011"},
    };
    for (const auto& c : cases) EXPECT_EQ(bus.GetInputEventID(c.key, c.modifiers), c.id) << c.id;
    // The Enter case with Alt alone gets its Ctrl digit silently in the id, so the log line is the
    // only notice to the caller.
    EXPECT_TRUE(fw.log.contains("Ctrl has been added"));
}

TEST(GlobalEventMgrTest, keysReachTheirShortcutsByKindAndModifiers) {
    test::Framework fw;
    auto& bus = GlobalEventMgr::GetInstance();
    Keys keys(*fw.stage);
    Listener escape, altEnter, shiftF;
    bus.AddInputEventListener(KeyCode::ESCAPE, {}, escape.handler());
    // Registered under 13110, because Alt alone brings Ctrl along. A release with only Alt held
    // makes 13100 and finds no handler; Alt with Ctrl makes 13110 and does.
    bus.AddInputEventListener(KeyCode::ENTER, KeyCode::ALTERNATE, altEnter.handler());
    bus.AddInputEventListener(KeyCode::F, KeyCode::SHIFT, shiftF.handler(), GlobalEventMgr::KEY_DOWN);

    keys.press(KeyCode::ESCAPE);
    EXPECT_EQ(escape.calls, 0);  // shortcuts default to key release
    keys.release(KeyCode::ESCAPE);
    EXPECT_EQ(escape.calls, 1);

    keys.release(KeyCode::ENTER, /*alt*/ true);
    EXPECT_EQ(altEnter.calls, 0);  // Alt alone is not enough
    keys.release(KeyCode::ENTER, true, /*ctrl*/ true);
    EXPECT_EQ(altEnter.calls, 1);

    keys.release(KeyCode::F, false, false, true);
    EXPECT_EQ(shiftF.calls, 0);
    keys.press(KeyCode::F, false, false, true);
    EXPECT_EQ(shiftF.calls, 1);
    // Without Shift the id is 70000 rather than 70001, so the count stays at 1.
    keys.press(KeyCode::F);
    EXPECT_EQ(shiftF.calls, 1);
}

TEST(GlobalEventMgrTest, aShortcutAddedTwiceFiresTwiceAndOneRemovalTakesBoth) {
    test::Framework fw;
    auto& bus = GlobalEventMgr::GetInstance();
    Keys keys(*fw.stage);
    Listener l;
    bus.AddInputEventListener(KeyCode::SPACE, {}, l.handler());
    // Shortcuts keep duplicates, unlike addEventListener on the same bus, which ignores a second
    // registration of the same handler.
    bus.AddInputEventListener(KeyCode::SPACE, {}, l.handler());
    keys.release(KeyCode::SPACE);
    EXPECT_EQ(l.calls, 2);

    bus.RemoveInputEventListener(KeyCode::SPACE, {}, l.handler());
    EXPECT_FALSE(bus.HasInputEventListener(KeyCode::SPACE, {}));
    keys.release(KeyCode::SPACE);
    EXPECT_EQ(l.calls, 2);
    // The list still exists, so removing again is silent.
    bus.RemoveInputEventListener(KeyCode::SPACE, {}, l.handler());
    EXPECT_FALSE(fw.log.contains("not found"));
}

TEST(GlobalEventMgrTest, removingAnUnknownShortcutLogsAndWrongModifiersAreRefused) {
    test::Framework fw;
    auto& bus = GlobalEventMgr::GetInstance();
    Listener l;
    // The expected message lists the key first, 81 for Q, then the modifiers in the order given,
    // 17 for Ctrl and 16 for Shift, then the kind of value passed as handler and the event type,
    // which defaults to keyUp.
    bus.RemoveInputEventListener(KeyCode::Q, platform::list({KeyCode::CONTROL, KeyCode::SHIFT}), l.handler());
    ASSERT_EQ(fw.log.bodies().size(), 1u);
    EXPECT_EQ(fw.log.bodies()[0],
              "sdk.managers::GlobalEventMgr > ERROR: Input event listener [81,17,16,function,keyUp] not found. "
              "Remove failed.");

    bus.AddInputEventListener(KeyCode::Q, "ctrl", l.handler());
    EXPECT_TRUE(fw.log.contains("ERROR: Wrong \"modifiers\" param type"));
    // A modifiers value of the wrong type must not fall back to "no modifiers"; otherwise the
    // handler would sit under plain Q.
    EXPECT_FALSE(bus.HasInputEventListener(KeyCode::Q, {}));
}

TEST(GlobalEventMgrTest, aHandlerRemovedByAnEarlierOneIsNotCalled) {
    test::Framework fw;
    auto& bus = GlobalEventMgr::GetInstance();
    Keys keys(*fw.stage);
    // Declared before first, so it is destroyed after it: the closure owned by first refers to
    // second.
    Listener second;
    Listener first;
    Handler closing = Handler::owned(
        first, [&](platform::Event&) { bus.RemoveInputEventListener(KeyCode::ESCAPE, {}, second.handler()); });
    bus.AddInputEventListener(KeyCode::ESCAPE, {}, closing);
    bus.AddInputEventListener(KeyCode::ESCAPE, {}, second.handler());
    // Both handlers are registered when the key arrives. The first removes the second during the
    // dispatch, so the manager must check again before each call rather than run through a list
    // fixed at the start.
    keys.release(KeyCode::ESCAPE);
    EXPECT_EQ(second.calls, 0);
}

TEST(GlobalEventMgrTest, busDeliversInOrderAndIgnoresASecondRegistration) {
    test::Framework fw;
    auto& bus = GlobalEventMgr::GetInstance();
    std::vector<int> order;
    Listener a, b;
    Handler ha = Handler::owned(a, [&](platform::Event&) { order.push_back(1); });
    Handler hb = Handler::owned(b, [&](platform::Event&) { order.push_back(2); });
    bus.addEventListener("add_book_page", ha);
    bus.addEventListener("add_book_page", hb);
    bus.addEventListener("add_book_page", ha);
    bus.dispatchEvent(sdk::events::EventTrans("add_book_page", "page1"));
    // The repeated add of ha neither appends a second call, which would give 1, 2, 1, nor moves it
    // behind hb, which would give 2, 1.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(GlobalEventMgrTest, destroyReleasesEveryListenerAndShortcutOfTheObject) {
    test::Framework fw;
    auto& bus = GlobalEventMgr::GetInstance();
    Keys keys(*fw.stage);
    Listener l;
    bus.addEventListener("game_pause", l.handler());
    // A closure has no identity of its own that l could use to remove it later; naming l as owner
    // is what lets Destroy release it along with the member handlers.
    bus.addEventListener("show_hint", Handler::owned(l, [&](platform::Event&) { ++l.calls; }));
    bus.AddInputEventListener(KeyCode::ESCAPE, {}, l.handler());
    l.Destroy();
    bus.dispatchEvent(sdk::events::EventTrans("game_pause", true));
    bus.dispatchEvent(sdk::events::EventTrans("show_hint"));
    keys.release(KeyCode::ESCAPE);
    EXPECT_EQ(l.calls, 0);
    EXPECT_FALSE(bus.hasEventListener("game_pause"));
    EXPECT_FALSE(bus.hasEventListener("show_hint"));
    EXPECT_FALSE(bus.HasInputEventListener(KeyCode::ESCAPE, {}));
}

TEST(GlobalEventMgrTest, anEditableFieldBecomesActiveAndLosesTheFocusAtOnce) {
    test::Framework fw;
    auto& bus = GlobalEventMgr::GetInstance();
    // The manager asks this predicate whether a focused node is editable, so a plain Sprite with
    // the right name can stand for a text field.
    bus.setEditableFieldTest([](const platform::DisplayObject& n) { return n.name() == "input"; });
    auto field = std::make_shared<platform::Sprite>();
    field->setName("input");
    fw.stage->addChild(field);
    std::vector<std::string> heard;
    Listener owner;
    for (const char* type : {sdk::events::InputTextFieldEvent::ACTIVATE, sdk::events::InputTextFieldEvent::DEACTIVATE})
        field->addEventListener(type, Handler::owned(owner, [&](platform::Event& e) { heard.push_back(e.type()); }));

    fw.stage->setFocus(field.get());
    EXPECT_EQ(bus.activeInputField(), field);
    EXPECT_EQ(fw.stage->focus(), nullptr);  // keys keep reaching the stage

    // Only a FOCUS_CHANGE carrying false, the player losing focus, releases the active field; true
    // leaves it in place.
    bus.dispatchEvent(sdk::events::PlayerStateEvent(sdk::events::PlayerStateEvent::FOCUS_CHANGE, true));
    EXPECT_EQ(bus.activeInputField(), field);
    bus.dispatchEvent(sdk::events::PlayerStateEvent(sdk::events::PlayerStateEvent::FOCUS_CHANGE, false));
    EXPECT_EQ(bus.activeInputField(), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"input_activated", "input_deactivated"}));

    // Moving the focus by mouse or by keyboard lets the field go as well.
    platform::InputRouter input(*fw.stage);
    fw.stage->setFocus(field.get());
    input.pointerDown(500, 500);
    EXPECT_EQ(bus.activeInputField(), nullptr);
    fw.stage->setFocus(field.get());
    input.keyDown(KeyCode::TAB);
    EXPECT_EQ(bus.activeInputField(), nullptr);
    // Three rounds of activation and release, by player focus, pointer and Tab key, each add one
    // activated and one deactivated entry.
    EXPECT_EQ(heard.size(), 6u);
}
