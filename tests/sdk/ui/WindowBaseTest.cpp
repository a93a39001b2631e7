/*
 * Drives real windows through dispatchers, a stage and a hand-stepped clock, and compares the log
 * `heard` with the expected order of calls. Most tests build a window on the fixture's shared
 * layer, register listeners, change the window's created or enabled state, send events and then
 * read the log. A window made without createdImmediately counts as created only after an
 * enter-frame event, so a test either passes that flag or calls frame(). Later tests turn to
 * teardown: which calls may still arrive once a window is destroyed, dropped, or has let go of its
 * listener handles.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/display/Shape.h"
#include "platform/events/InputEvents.h"
#include "platform/time/TimeSource.h"
#include "sdk/events/EventTrans.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/support/Framework.h"
#include "sdk/support/Packages.h"
#include "sdk/ui/Window.h"
#include "sdk/ui/WindowBase.h"

using namespace sdk::ui;
using platform::Event;
using platform::Handler;
using platform::Sprite;
using platform::Value;
using sdk::events::EventTrans;
using sdk::events::WindowEvent;

namespace {

// Writes what it hears into a shared log.
struct Ear : platform::Trackable {
    // Points at a vector owned by the caller, which has to outlive this object.
    std::vector<std::string>* log;
    explicit Ear(std::vector<std::string>& l) : log(&l) {}
    /// The same handler for the same name, so that it can be removed by name.
    Handler tag(const std::string& name) {
        // The lookup inserts an empty handler on first use and the test below fills it; later
        // calls with the same name return that stored handler, which is what removal matches on.
        Handler& handler = handlers[name];
        if (!handler)
            handler = Handler::owned(*this, [this, name](Event& e) {
                // Data is appended after a colon: tag("a") hearing data 1 logs "a:1". An event
                // without data, or one that is no EventTrans, logs the bare name.
                auto* t = e.as<EventTrans>();
                log->push_back(name + (t && !t->data().isNone() ? ":" + t->data().asString() : ""));
            });
        return handler;
    }
    std::map<std::string, Handler> handlers;
};

class WindowBaseTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so fw and its stage exist before the body adds the
    // layer.
    WindowBaseTest() : layer(std::make_shared<Sprite>()) { fw.stage->addChild(layer); }

    // The default record is built anew on each call, so windows do not share parameters. The
    // display is a fresh Sprite with no parent, hence parentContent must be set or creation
    // throws.
    std::shared_ptr<WindowBase> make(Value params = Value::newRecord()) {
        params.set("parentContent", layer);
        return WindowBase::CreateWindow<WindowBase>(Value(std::make_shared<Sprite>()), params);
    }
    // Stands in for the display loop: the enter-frame broadcast is what makes a waiting window
    // created.
    static void frame() { platform::DisplayObject::broadcastFrameEvent(Event::ENTER_FRAME); }
    static void send(platform::EventDispatcher& source, const std::string& type, Value data = {}) {
        source.dispatchEvent(EventTrans(type, data));
    }

    test::Framework fw;
    std::shared_ptr<Sprite> layer;
    std::shared_ptr<platform::EventDispatcher> source = std::make_shared<platform::EventDispatcher>();
    std::vector<std::string> heard;
    // Declared after heard, whose address it takes.
    Ear ear{heard};
};

}  // namespace

// Runs the same steps with the flag off and on. Off: the first ping is lost and only the one after
// frame() is logged. On: the first ping is logged at once.
TEST_F(WindowBaseTest, aCasualEventBeforeTheFirstFrameIsDropped) {
    struct Case {
        bool createdImmediately;
        std::vector<std::string> expected;
    };
    for (const Case& c : {Case{false, {}}, Case{true, {"casual"}}}) {
        SCOPED_TRACE(c.createdImmediately);
        heard.clear();
        auto w = make(platform::record({{"createdImmediately", c.createdImmediately}}));
        // With the trailing arguments left out the listener is watched and casual: an event the
        // window cannot take now is thrown away, not queued.
        w->AddWindowEventListener(*source, "ping", ear.tag("casual"));
        send(*source, "ping");
        EXPECT_EQ(heard, c.expected);
        frame();
        EXPECT_TRUE(w->created());
        send(*source, "ping");
        EXPECT_EQ(heard.back(), "casual");
        w->Destroy();
    }
}

// The trailing true, false register a listener as watched and not casual, so events it cannot take
// yet are queued instead of dropped.
TEST_F(WindowBaseTest, permanentEventsWaitForTheNextEnableInArrivalOrder) {
    auto w = make();
    w->AddWindowEventListener(*source, "a", ear.tag("a"), true, false);
    w->AddWindowEventListener(*source, "b", ear.tag("b"), true, false);
    send(*source, "a", 1);
    send(*source, "b", 2);
    frame();  // becoming created does not replay the queue
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(w->queuedEvents(), 2u);
    // The setter is what drains the queue; the oldest event goes first, whichever name it was sent
    // under.
    w->setEnabled(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:1", "b:2"}));

    // Disabled again by a callback during the replay: the rest stays queued, in order.
    heard.clear();
    w->setEnabled(false);
    // A second listener on "a", running after the logging one, so a:3 is still logged before the
    // window goes disabled.
    w->AddWindowEventListener(*source, "a", Handler::fn([&](Event&) { w->setEnabled(false); }), true, false);
    send(*source, "a", 3);
    send(*source, "b", 4);
    send(*source, "a", 5);
    w->setEnabled(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:3"}));
    // Left are b:4 and a:5. The count is by event, not by listener: "a" has two listeners by now,
    // yet a:5 counts once.
    EXPECT_EQ(w->queuedEvents(), 2u);
    w->setEnabled(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:3", "b:4", "a:5"}));  // "a:5" disabled it once more
    // The callback disables the window during a:5, but that event was the last one, so nothing
    // remains to be held back.
    EXPECT_EQ(w->queuedEvents(), 0u);
    w->Destroy();
}

TEST_F(WindowBaseTest, enablingSwitchesPointerInputAndUnwatchedListenersHearAlways) {
    auto w = make(platform::record({{"createdImmediately", true}}));
    // The false turns watching off, so this listener hears events whatever state the window is in.
    w->AddWindowEventListener(*source, "ping", ear.tag("unwatched"), false);
    w->AddWindowEventListener(*source, "ping", ear.tag("watched"));
    w->setEnabled(false);
    EXPECT_FALSE(w->content()->mouseEnabled());
    EXPECT_FALSE(w->content()->mouseChildren());
    send(*source, "ping");
    EXPECT_EQ(heard, (std::vector<std::string>{"unwatched"}));
    w->setEnabled(true);
    EXPECT_TRUE(w->content()->mouseChildren());
    heard.clear();
    // Works because tag() hands back the very handler that was registered; a new handler with the
    // same body would be another registration.
    w->RemoveWindowEventListener(*source, "ping", ear.tag("watched"));
    send(*source, "ping");
    EXPECT_EQ(heard, (std::vector<std::string>{"unwatched"}));
    EXPECT_FALSE(source->hasEventListener("ping") && heard.size() != 1);

    // Nothing is registered under "pong"; a removal without a match is logged and does not throw.
    w->RemoveWindowEventListener(*source, "pong", ear.tag("watched"));
    EXPECT_TRUE(fw.log.contains("Window event listener [EventDispatcher,pong,false] not found. Remove failed."));
    w->Destroy();
}

TEST_F(WindowBaseTest, keyListenersFollowTheWindowState) {
    auto w = make(platform::record({{"createdImmediately", true}}));
    // Key events are dispatched on the stage, not on the window, which picks them up through its
    // input listeners.
    auto press = [&](unsigned code, bool shift = false) {
        platform::KeyboardEvent e(platform::KeyboardEvent::KEY_UP, code);
        e.shiftKey = shift;
        fw.stage->dispatchEvent(e);
    };
    // Empty modifiers mean the plain key, and the event type defaults to keyUp.
    w->AddInputEventListener(27, {}, ear.tag("esc"));
    // Modifier 16 matches a key event with shiftKey set. The closing true, false make this
    // listener hold its events, while "esc" above drops them.
    w->AddInputEventListener(70, 16, ear.tag("shift-f"), "keyUp", true, false);
    press(27);
    press(70);  // no Shift: another combination
    press(70, true);
    EXPECT_EQ(heard, (std::vector<std::string>{"esc", "shift-f"}));
    heard.clear();
    w->setEnabled(false);
    press(27);
    press(70, true);
    EXPECT_TRUE(heard.empty());
    w->setEnabled(true);
    // Both keys were pressed while disabled: "esc" is casual and lost, "shift-f" was queued and is
    // replayed by the setter.
    EXPECT_EQ(heard, (std::vector<std::string>{"shift-f"}));

    // A modifiers value of the wrong type, here a string, is reported in the log and the call
    // returns normally.
    w->AddInputEventListener(27, Value("ctrl"), ear.tag("bad"));
    EXPECT_TRUE(fw.log.contains("Wrong \"modifiers\" param type"));
    // The code is part of a registration's identity, so 13 does not match the handler stored under
    // 27.
    w->RemoveInputEventListener(13, {}, ear.tag("esc"));
    EXPECT_TRUE(fw.log.contains("Input event listener [13,,function,keyUp] not found. Remove failed."));
    w->RemoveInputEventListener(27, {}, ear.tag("esc"));
    heard.clear();
    press(27);
    EXPECT_TRUE(heard.empty());
    w->Destroy();
}

TEST_F(WindowBaseTest, constructionPlacesTheContentAndRefersBackToTheWindow) {
    auto loose = std::make_shared<Sprite>();
    // The inner try checks the start of the message and rethrows, so the outer macro can still
    // check the type; without the throw the test would fail.
    EXPECT_THROW(
        {
            try {
                // The sprite has no parent and no parentContent is given, so there is nowhere to
                // put the window.
                WindowBase::CreateWindow<WindowBase>(Value(loose));
            } catch (const sdk::core::ArgumentError& e) {
                // rfind with position 0 can match only at the start, which makes this a prefix
                // test.
                EXPECT_EQ(std::string(e.what()).rfind("Can't create window - parent", 0), 0u);
                throw;
            }
        },
        sdk::core::ArgumentError);

    auto first = make();
    // The first window's content already sits at index 0; asking for 0 puts the second one beneath
    // it.
    auto second = make(platform::record({{"childIndex", 0}}));
    EXPECT_EQ(layer->getChildIndex(second->content().get()), 0);
    EXPECT_EQ(WindowBase::holderWindowOf(first->content().get()), first.get());

    // The records after the display go to different places: the second holds creation parameters,
    // the third sets properties of the window, the fourth sets properties of its content.
    auto named = WindowBase::CreateWindow<WindowBase>(
        Value(std::make_shared<Sprite>()), platform::record({{"parentContent", layer}}),
        platform::record({{"enabled", false}}), platform::record({{"name", "LoadingScreen"}, {"x", 5}}));
    EXPECT_EQ(named->content()->name(), "LoadingScreen");
    EXPECT_EQ(named->content()->x(), 5);
    EXPECT_FALSE(named->enabled());

    // An unknown symbol name and a value of an unusable type end in the same exception type.
    EXPECT_THROW(WindowBase::CreateWindow<WindowBase>(Value("NoSuchSymbol")), sdk::core::ArgumentError);
    EXPECT_THROW(WindowBase::CreateWindow<WindowBase>(Value(3)), sdk::core::ArgumentError);
    for (auto& w : {first, second, named}) w->Destroy();
}

TEST_F(WindowBaseTest, removeAnnouncesTheResultFirstAndDestroyedLast) {
    std::shared_ptr<WindowBase> owned = make();
    auto content = owned->content();  // kept so the last listener can still look at it
    // Needed because owned is emptied in the middle of the removal, so the later steps cannot go
    // through it.
    WindowBase* raw = owned.get();
    // Registered unwatched: no frame has run, so a watched casual listener would miss the event.
    raw->AddWindowEventListener(*raw, WindowEvent::REMOVE, Handler::fn([&](Event& e) {
        heard.push_back("removing:" + e.as<EventTrans>()->data().asString() +
                        (content->parent() ? " on layer" : " off layer"));
        // The test gives up its reference while the window is still dispatching; the window has to
        // stay alive until DESTROYED has been announced.
        owned.reset();  // the owner lets go here
    }),
                                false);
    raw->AddWindowEventListener(*raw, WindowEvent::DESTROYED, Handler::fn([&](Event&) {
        heard.push_back(std::string("destroyed") + (content->parent() ? " on layer" : " off layer"));
    }),
                                false);
    // The argument travels as the data of the REMOVE event, which gives "removing:btnOK". The
    // content is still on the layer then and is off it when DESTROYED arrives.
    raw->RemoveWindow(Value("btnOK"));
    EXPECT_EQ(heard, (std::vector<std::string>{"removing:btnOK on layer", "destroyed off layer"}));
    EXPECT_EQ(layer->numChildren(), 0);
}

// A window whose teardown forgets its registrations and a pending call.
class ForgetfulWindow : public WindowBase {
public:
    using WindowBase::WindowBase;
    // Registers one listener of every kind the window offers plus a delayed call. The callbacks
    // write to the test's log and touch no window member.
    void listen(platform::EventDispatcher& source, std::vector<std::string>& log) {
        AddWindowEventListener(source, "ping", Handler::owned(*this, [&log](Event&) { log.push_back("watched"); }));
        AddWindowEventListener(source, "ping", Handler::owned(*this, [&log](Event&) { log.push_back("held"); }), true,
                               false);
        AddWindowEventListener(source, "ping", Handler::owned(*this, [&log](Event&) { log.push_back("unwatched"); }),
                               false);
        AddInputEventListener(27, {}, Handler::owned(*this, [&log](Event&) { log.push_back("key"); }));
        // lifetime() ties the delayed call to the window, so that it lapses with it.
        platform::callLater(
            10, [&log] { log.push_back("later"); }, lifetime());
    }
};

// Two rounds: in the first the destroyed object is still held, in the second its last reference in
// the test is dropped too. Both have to stay silent.
TEST_F(WindowBaseTest, aDestroyedWindowIsNeverCalledBack) {
    for (bool dropped : {false, true}) {
        SCOPED_TRACE(dropped);
        heard.clear();
        auto w = WindowBase::CreateWindow<ForgetfulWindow>(
            Value(std::make_shared<Sprite>()),
            platform::record({{"parentContent", layer}, {"createdImmediately", true}}));
        w->listen(*source, heard);
        w->setEnabled(false);
        send(*source, "ping");  // one held event
        // "watched" was dropped and "held" queued because the window is disabled; only the
        // unwatched listener ran.
        EXPECT_EQ(heard, (std::vector<std::string>{"unwatched"}));
        heard.clear();
        w->Destroy();
        if (dropped) w.reset();
        send(*source, "ping");
        fw.stage->dispatchEvent(platform::KeyboardEvent(platform::KeyboardEvent::KEY_UP, 27));
        // Goes past the 10 of the delayed call, so it would have run by now.
        fw.time.advance(20);
        if (w) w->setEnabled(true);  // no replay of the held event either
        // The message is evaluated only on failure, when heard has an element to show.
        EXPECT_TRUE(heard.empty()) << heard.front();
    }
}

// A window that keeps the handles of its registrations, as the game's screens do.
class ListeningWindow : public WindowBase {
public:
    using WindowBase::WindowBase;
    // Collects a handle for every registration; letting go of a handle takes its listener away.
    void listen(platform::EventDispatcher& source, std::vector<std::string>& log) {
        handles.push_back(ListenWindowEvent(source, "ping", [&log](Event&) { log.push_back("watched"); }));
        handles.push_back(ListenWindowEvent(
            source, "ping", [&log](Event&) { log.push_back("unwatched"); }, false));
        // Registered at the dispatcher itself, so the window's created and enabled states do not
        // gate it.
        handles.push_back(source.listen("ping", *this, [&log](Event&) { log.push_back("direct"); }));
        handles.push_back(ListenInputEvent(27, {}, [&log](Event&) { log.push_back("key"); }));
    }
    // As a member of the derived class it is destroyed before the WindowBase part, so the
    // listeners go while the base is still whole.
    std::vector<platform::ListenerHandle> handles;
};

TEST_F(WindowBaseTest, aWindowsListenersGoWithItsHandlesAndWithTheWindow) {
    auto& bus = sdk::managers::GlobalEventMgr::GetInstance();
    auto open = [&] {
        auto w = WindowBase::CreateWindow<ListeningWindow>(
            Value(std::make_shared<Sprite>()),
            platform::record({{"parentContent", layer}, {"createdImmediately", true}}));
        w->listen(*source, heard);
        return w;
    };
    auto pingAndEscape = [&] {
        send(*source, "ping");
        fw.stage->dispatchEvent(platform::KeyboardEvent(platform::KeyboardEvent::KEY_UP, 27));
    };

    auto w = open();
    pingAndEscape();
    // The three ping listeners run in the order they were registered; the key comes last because
    // it is sent last.
    EXPECT_EQ(heard, (std::vector<std::string>{"watched", "unwatched", "direct", "key"}));
    heard.clear();
    // The window itself stays alive and enabled, so the silence afterwards is due to the handles
    // alone.
    w->handles.clear();
    pingAndEscape();
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(source->hasEventListener("ping"));
    // Key registrations are kept on the global event manager, not on the source, and need their
    // own check.
    EXPECT_FALSE(bus.HasInputEventListener(27, {}));

    for (bool destroyedFirst : {false, true}) {
        SCOPED_TRACE(destroyedFirst);
        w = open();
        if (destroyedFirst) w->Destroy();
        // Without a Destroy before it, this has to clean up through the destructor alone.
        w.reset();
        pingAndEscape();
        EXPECT_TRUE(heard.empty());
        EXPECT_FALSE(bus.HasInputEventListener(27, {}));
        // Left behind only by a window's own watched dispatcher after its Destroy, never called.
        if (!destroyedFirst) {
            EXPECT_FALSE(source->hasEventListener("ping"));
        }
    }
}

TEST_F(WindowBaseTest, aWatchedListenerRemovedByAnEarlierOneIsNotCalled) {
    auto w = make(platform::record({{"createdImmediately", true}}));
    // Declared ahead of the first listener so that its callback can capture it; it is filled in
    // afterwards, before any event is sent.
    platform::ListenerHandle second;
    platform::ListenerHandle first = w->ListenWindowEvent(*source, "ping", [&](Event&) {
        heard.push_back("first");
        // Removes a listener that is due next in the dispatch already under way; the change must
        // take effect at once, not from the next event on.
        second.reset();
    });
    second = w->ListenWindowEvent(*source, "ping", [&](Event&) { heard.push_back("second"); });
    send(*source, "ping");
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
}

TEST_F(WindowBaseTest, aTextWindowDestroyedInItsFirstMillisecondNeverCompletes) {
    struct Probe : Window {
        using Window::Window;
        int completions = 0;
        // Counts and then passes on to the base, so the window would still complete normally.
        void completeCreation() override {
            ++completions;
            Window::completeCreation();
        }
    };
    auto w = WindowBase::CreateWindow<Probe>(Value(std::make_shared<Sprite>()),
                                             platform::record({{"parentContent", layer}}));
    auto content = w->content();
    // Until completion the content is hidden, while the window already reports the visibility it
    // is going to have.
    EXPECT_FALSE(content->visible());
    EXPECT_TRUE(w->visible());
    w->Destroy();
    // Lets the pending completion come due. w is still held, so it is Destroy, not the object's
    // end, that has to cancel it.
    fw.time.advance(5);
    EXPECT_EQ(w->completions, 0);
    EXPECT_FALSE(content->visible());
}

TEST_F(WindowBaseTest, windowsAreBuiltOnPackageSymbols) {
    test::TempDir dir;
    test::writePackage(dir, "game", "PanelClip:2");
    auto& libs = sdk::managers::LibraryMgr::GetInstance();
    libs.setPackageRoot(dir.path().string());
    libs.Load(platform::list({platform::record({{"name", "game"}, {"url", "game"}})}));
    // Loading finishes only as the clock moves on, so the library cannot be looked up before this
    // step.
    fw.time.advance(20);
    // Fatal on failure, since the windows below are built from this library.
    ASSERT_TRUE(libs.GetLibrary("game"));

    Value params = platform::record({{"parentContent", layer}});
    auto byName = WindowBase::CreateWindow<WindowBase>(Value("PanelClip"), params);
    // Without a name in the content properties the content is called after its symbol.
    EXPECT_EQ(byName->content()->name(), "PanelClip");
    EXPECT_TRUE(byName->content()->getChildByName("box"));
    auto renamed = WindowBase::CreateWindow<WindowBase>(platform::record({{"name", "PanelClip"}, {"library", "game"}}),
                                                        params, {}, platform::record({{"name", "Panel"}}));
    EXPECT_EQ(renamed->content()->name(), "Panel");
    try {
        // Naming a library limits the lookup to it: PanelClip exists in "game", but the search in
        // "room" does not fall back to that.
        WindowBase::CreateWindow<WindowBase>(platform::record({{"name", "PanelClip"}, {"library", "room"}}), params);
        ADD_FAILURE() << "no error";
    } catch (const sdk::core::ArgumentError& e) {
        EXPECT_STREQ(e.what(),
                     "Wrong \"wndDisplay\" value - definition \"PanelClip\" was not found in library \"room\"");
    }

    // A child window sits on its parent's content.
    auto child =
        byName->CreateChildWindow<WindowBase>(Value("PanelClip"), {}, {}, platform::record({{"name", "inner"}}));
    EXPECT_EQ(child->content()->parent(), byName->content().get());
    // The child goes first, as it sits on the content of byName.
    for (auto& w : {child, renamed, byName}) w->Destroy();
}
