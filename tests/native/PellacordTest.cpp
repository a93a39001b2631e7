/*
 * Checks the Pellacord bridge from both sides: calls going out to an installed NativeExtension,
 * and status messages coming back as PellacordEvents. The fixture puts a FakeExtension in place of
 * the native library and drops the single instances, so a test's first getInstance() builds a new
 * bridge. Outgoing calls are read from the fake's list, and its answers are set by name
 * beforehand. Incoming statuses are queued, so a test has to name a dispatcher to the bridge,
 * register a listener and then advance the fake time before it looks at what was received.
 */
#include "native/Pellacord.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

#include "native/PellacordEvent.h"
#include "platform/native/NativeExtension.h"
#include "platform/support/FakeTime.h"
#include "sdk/core/SingleInstance.h"

using namespace platform;
using native::Pellacord;
using native::PellacordEvent;

namespace {

// Records every call and answers what the test put in `answers`.
class FakeExtension : public NativeExtension {
public:
    // The call is recorded first, then the hook runs, and the answer is looked up last, so a hook
    // can still change the answer for the call in progress. A name with no entry answers Value();
    // find() is used so that asking does not add an entry.
    Value call(const std::string& name, const std::vector<Value>& args) override {
        calls.push_back({name, args});
        if (onCall) onCall(name);
        auto it = answers.find(name);
        return it == answers.end() ? Value() : it->second;
    }
    // Lets a test raise a status from outside, as the native side would. It adds nothing to
    // `calls`.
    void status(const std::string& code, const std::string& level) { sendStatus(code, level); }

    std::vector<std::pair<std::string, std::vector<Value>>> calls;
    std::map<std::string, Value> answers;
    // Runs inside call(), while the bridge is still waiting for its answer; an empty function is
    // skipped. This is how a test raises a status in the middle of an operation.
    std::function<void(const std::string&)> onCall;
};

// Gives every test its own extension, dispatcher and fake clock, with no bridge left over from the
// test before.
class PellacordTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, so `extension` can be installed here.
    // Dropping the instances makes the next getInstance() start with this extension instead of
    // keeping a bridge made under an earlier one.
    PellacordTest() {
        NativeExtension::install(extension);
        sdk::core::SingleInstances::dropAllForTesting();
    }
    // The bridge goes first, while its extension is still installed; after that the extension is
    // taken out so that nothing of this test stays behind in the global slot.
    ~PellacordTest() override {
        sdk::core::SingleInstances::dropAllForTesting();
        NativeExtension::install(nullptr);
    }

    /// Listens on a fresh dispatcher and names it to the bridge.
    void listen(const std::string& type) {
        // Only the listener is registered here; a test that expects events calls
        // setEventDispatcher itself, before or after. An event is kept as type, slash, param, for
        // example "onColdStart/status". An event of another class would show up as a readable
        // mismatch instead of a null access.
        dispatcher->addEventListener(type, Handler::fn([this](Event& e) {
                                         auto* p = e.as<PellacordEvent>();
                                         received.push_back(e.type() + "/" + (p ? p->param : "(not a PellacordEvent)"));
                                     }));
    }

    // Declared first, so it is built before the other members and destroyed after them.
    test::FakeTime time;
    // The fixture keeps its own share, so a test can still read `calls` after another extension,
    // or none, has been installed.
    std::shared_ptr<FakeExtension> extension = std::make_shared<FakeExtension>();
    std::shared_ptr<EventDispatcher> dispatcher = std::make_shared<EventDispatcher>();
    std::vector<std::string> received;
};

}  // namespace

// Runs a table of operations against one bridge and compares the name and arguments that reach the
// extension. A new operation needs a row here to be covered.
TEST_F(PellacordTest, everyOperationCallsItsNativeNameWithItsArgumentsInOrder) {
    struct Case {
        std::function<void(Pellacord&)> op;
        std::string name;
        std::vector<Value> args;
    };
    // reportGameEvent has two rows because its second parameter may be left out: the call must
    // still carry two arguments, the second being Value::null(), and not shrink to one.
    const Case cases[] = {
        {[](Pellacord& p) { p.initialize(); }, "initialize", {}},
        {[](Pellacord& p) { p.getDeviceLanguage(); }, "getDeviceLanguage", {}},
        {[](Pellacord& p) { p.getAppVersion(); }, "getAppVersion", {}},
        {[](Pellacord& p) { p.logMessage("hello"); }, "logMessage", {"hello"}},
        {[](Pellacord& p) { p.reportGameEvent("logLevelStart", "hoRiver"); },
         "reportGameEvent",
         {"logLevelStart", "hoRiver"}},
        {[](Pellacord& p) { p.reportGameEvent("logMainMenuShown"); },
         "reportGameEvent",
         {"logMainMenuShown", Value::null()}},
        {[](Pellacord& p) { p.showSupport(); }, "showSupport", {}},
        {[](Pellacord& p) { p.showTerms(); }, "showTerms", {}},
        {[](Pellacord& p) { p.showPrivacy(); }, "showPrivacy", {}},
        {[](Pellacord& p) { p.showMoreGames(); }, "showMoreGames", {}},
        {[](Pellacord& p) { p.startAds(); }, "startAds", {}},
        {[](Pellacord& p) { p.stopAds(); }, "stopAds", {}},
        {[](Pellacord& p) { p.isNewsletterSent(); }, "isNewsletterSent", {}},
        {[](Pellacord& p) { p.showNewsletter(); }, "showNewsletter", {}},
        {[](Pellacord& p) { p.canShowMainMenuRateButton(); }, "canShowMainMenuRateButton", {}},
        {[](Pellacord& p) { p.mainMenuRateApp(); }, "mainMenuRateApp", {}},
        {[](Pellacord& p) { p.mainMenuGiveFeedback(); }, "mainMenuGiveFeedback", {}},
        {[](Pellacord& p) { p.userDidSignificantEvent(); }, "userDidSignificantEvent", {}},
        {[](Pellacord& p) { p.launchStrategyGuide("guide-de"); }, "launchStrategyGuide", {"guide-de"}},
        {[](Pellacord& p) { p.logMemoryUse(); }, "logMemoryUse", {}},
        {[](Pellacord& p) { p.isExpansionFileNeeded(); }, "isExpansionFileNeeded", {}},
        {[](Pellacord& p) { p.isNetworkReachable(); }, "isNetworkReachable", {}},
        {[](Pellacord& p) { p.getMainObbExpansionFilePath(); }, "getMainObbExpansionFilePath", {}},
        {[](Pellacord& p) { p.getExternalStoragePath(); }, "getExternalStoragePath", {}},
        {[](Pellacord& p) { p.showSideloader(); }, "showSideloader", {}},
        {[](Pellacord& p) { p.canShowForum(); }, "canShowForum", {}},
        {[](Pellacord& p) { p.showForum("velzora"); }, "showForum", {"velzora"}},
        {[](Pellacord& p) { p.getVideoVolume(); }, "getVideoVolume", {}},
        {[](Pellacord& p) { p.setVideoVolume(0.5); }, "setVideoVolume", {0.5}},
        {[](Pellacord& p) { p.hasExternalVideoPlayer(); }, "hasExternalVideoPlayer", {}},
        {[](Pellacord& p) { p.setExternalVideoViewport(1, 2, 3, 4); }, "setExternalVideoViewport", {1, 2, 3, 4}},
        {[](Pellacord& p) { p.playExternalVideo("video/intro.mp4"); }, "playExternalVideo", {"video/intro.mp4"}},
        {[](Pellacord& p) { p.getExternalVideoTime(); }, "getExternalVideoTime", {}},
        {[](Pellacord& p) { p.seekExternalVideo(12.5); }, "seekExternalVideo", {12.5}},
        {[](Pellacord& p) { p.pauseExternalVideo(); }, "pauseExternalVideo", {}},
        {[](Pellacord& p) { p.stopExternalVideo(); }, "stopExternalVideo", {}},
        {[](Pellacord& p) { p.isExternalVideoCompleted(); }, "isExternalVideoCompleted", {}},
    };
    Pellacord& bridge = Pellacord::getInstance();
    for (const Case& c : cases) {
        // Emptied before the operation, so a size of 1 proves that this operation made exactly one
        // call.
        extension->calls.clear();
        c.op(bridge);
        // An ASSERT, because the next lines index calls[0], which does not exist if nothing was
        // called.
        ASSERT_EQ(extension->calls.size(), 1u) << c.name;
        EXPECT_EQ(extension->calls[0].first, c.name);
        EXPECT_EQ(extension->calls[0].second, c.args) << c.name;
        // A none parameter must reach the library as none, not as the empty text.
        for (size_t i = 0; i < c.args.size(); ++i)
            EXPECT_EQ(extension->calls[0].second[i].kind(), c.args[i].kind()) << c.name << " argument " << i;
    }
}

// Reads the same getters twice, first with answers of the fitting type and then with answers of a
// wrong type.
TEST_F(PellacordTest, answersAreConvertedAndAnswersOfAnotherTypeGiveFalseEmptyOrZero) {
    Pellacord& bridge = Pellacord::getInstance();
    extension->answers = {{"getDeviceLanguage", "DE"},     {"getAppVersion", "2.1"}, {"isNewsletterSent", true},
                          {"canShowForum", true},          {"getVideoVolume", 0.75}, {"getExternalVideoTime", 31.5},
                          {"getExternalStoragePath", "/x"}};
    EXPECT_EQ(bridge.getDeviceLanguage(), "DE");
    EXPECT_EQ(bridge.getAppVersion(), "2.1");
    EXPECT_TRUE(bridge.isNewsletterSent());
    EXPECT_TRUE(bridge.canShowForum());
    EXPECT_DOUBLE_EQ(bridge.getVideoVolume(), 0.75);
    EXPECT_DOUBLE_EQ(bridge.getExternalVideoTime(), 31.5);
    EXPECT_EQ(bridge.getExternalStoragePath(), "/x");

    // Texts for flags and numbers, numbers for texts, nothing at all: no guessing.
    extension->answers = {{"getDeviceLanguage", 7},
                          {"getAppVersion", Value()},
                          {"isNewsletterSent", "true"},
                          {"canShowForum", 1},
                          {"getVideoVolume", "0.5"},
                          {"getExternalVideoTime", true},
                          {"isNetworkReachable", Value::null()}};
    // The number 7 is not turned into the text "7". The result is also not "EN", which is kept for
    // the case where no extension is installed.
    EXPECT_EQ(bridge.getDeviceLanguage(), "");
    EXPECT_EQ(bridge.getAppVersion(), "");
    EXPECT_FALSE(bridge.isNewsletterSent());
    // The number 1 does not count as true, just as the text "true" does not for the flag above.
    EXPECT_FALSE(bridge.canShowForum());
    EXPECT_FALSE(bridge.isNetworkReachable());
    EXPECT_DOUBLE_EQ(bridge.getVideoVolume(), 0);
    // The reverse case: the flag true does not become the number 1.
    EXPECT_DOUBLE_EQ(bridge.getExternalVideoTime(), 0);
}

TEST_F(PellacordTest, withoutAnExtensionEveryOperationAnswersItsDefault) {
    // Taken out before the first getInstance(), so the bridge is built with no extension at all.
    NativeExtension::install(nullptr);
    Pellacord& bridge = Pellacord::getInstance();
    bridge.setEventDispatcher(dispatcher);
    // These defaults differ from the results for an answer of a wrong type: language "EN" against
    // "", version "0.0" against "", volume 1 against 0.
    EXPECT_EQ(bridge.getDeviceLanguage(), "EN");
    EXPECT_EQ(bridge.getAppVersion(), "0.0");
    EXPECT_DOUBLE_EQ(bridge.getVideoVolume(), 1);
    EXPECT_DOUBLE_EQ(bridge.getExternalVideoTime(), 0);
    EXPECT_EQ(bridge.getMainObbExpansionFilePath(), "");
    EXPECT_EQ(bridge.getExternalStoragePath(), "");
    // The braced list is filled before the loop starts, so all seven queries run even if the first
    // check fails.
    for (bool answer : {bridge.isNewsletterSent(), bridge.canShowMainMenuRateButton(), bridge.isExpansionFileNeeded(),
                        bridge.isNetworkReachable(), bridge.canShowForum(), bridge.hasExternalVideoPlayer(),
                        bridge.isExternalVideoCompleted()})
        EXPECT_FALSE(answer);
    listen(PellacordEvent::PELLACORD_COLD_START);
    bridge.initialize();
    bridge.reportGameEvent("logMainMenuShown");
    bridge.showSideloader();
    // Gives a queued event ample time to arrive, so an empty list means that nothing was sent and
    // not that it is still waiting.
    time.advance(100);
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(extension->calls.empty());
}

TEST_F(PellacordTest, statusEventsArriveOnALaterTickAsPellacordEvents) {
    Pellacord& bridge = Pellacord::getInstance();
    bridge.setEventDispatcher(dispatcher);
    listen(PellacordEvent::PELLACORD_COLD_START);
    listen(PellacordEvent::PELLACORD_SIDELOADER_QUIT);
    // Raises the status while initialize() is still running, which is the case where a direct
    // delivery would re-enter the caller.
    extension->onCall = [this](const std::string& name) {
        if (name == "initialize") extension->status("onColdStart", "status");
    };
    bridge.initialize();
    EXPECT_TRUE(received.empty()) << "delivered inside the call";
    time.advance(1);
    EXPECT_EQ(received, std::vector<std::string>{"onColdStart/status"});

    // A status raised outside any call also needs a tick. Its level travels as the event's param,
    // here "error", and `received` keeps the earlier entry in front.
    extension->status("onSideloaderQuit", "error");
    time.advance(1);
    EXPECT_EQ(received, (std::vector<std::string>{"onColdStart/status", "onSideloaderQuit/error"}));
}

TEST_F(PellacordTest, statusEventsBeforeADispatcherIsNamedAreDropped) {
    // The bridge has to exist before the status is raised; otherwise the test would show a missing
    // bridge and not a missing dispatcher.
    Pellacord& bridge = Pellacord::getInstance();
    listen(PellacordEvent::PELLACORD_COLD_START);
    extension->status("onColdStart", "status");
    // The tick passes before the dispatcher is named, so the delivery comes due with nowhere to
    // go. The long advance further down shows that the status was not stored for later.
    time.advance(1);
    bridge.setEventDispatcher(dispatcher);
    time.advance(100);
    EXPECT_TRUE(received.empty());
    // Named later: the next one arrives.
    extension->status("onColdStart", "status");
    time.advance(1);
    EXPECT_EQ(received, std::vector<std::string>{"onColdStart/status"});
}

TEST_F(PellacordTest, unknownStatusCodesAreResentUnderTheirOwnType) {
    Pellacord& bridge = Pellacord::getInstance();
    bridge.setEventDispatcher(dispatcher);
    listen(PellacordEvent::PELLACORD_COLD_START);
    listen("onSomethingNew");
    // A code without a constant in this test keeps its own text as the event type. The empty level
    // leaves nothing after the slash, and the entry also proves that the event is a
    // PellacordEvent.
    extension->status("onSomethingNew", "");
    // An empty code reaches neither listener, and it does not disturb the delivery of the status
    // raised just before it.
    extension->status("", "status");
    time.advance(1);
    EXPECT_EQ(received, std::vector<std::string>{"onSomethingNew/"});
}

TEST_F(PellacordTest, aSecondInstanceIsRefusedAndADroppedOneStopsListening) {
    Pellacord& bridge = Pellacord::getInstance();
    EXPECT_EQ(&Pellacord::getInstance(), &bridge);
    try {
        // The constructor must throw while an instance exists. If it returned, FAIL would end the
        // test here.
        Pellacord second;
        FAIL() << "a second instance was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "This is a singleton, use getInstance(), do not call the constructor directly.");
    }
    // The refused construction must leave the registered instance in place.
    EXPECT_EQ(&Pellacord::getInstance(), &bridge);

    bridge.setEventDispatcher(dispatcher);
    listen(PellacordEvent::PELLACORD_COLD_START);
    extension->status("onColdStart", "status");
    // Dropped between raising the status and the tick that would deliver it. From here on the test
    // asks getInstance() again and no longer uses `bridge`.
    sdk::core::SingleInstances::dropAllForTesting();
    time.advance(1);  // the pending status finds no bridge
    EXPECT_TRUE(received.empty());

    // A fresh instance takes the extension installed now.
    auto other = std::make_shared<FakeExtension>();
    // Installed before the next getInstance(), since that call builds the new bridge. The old
    // extension's empty list then shows that logMessage went to the new one alone.
    NativeExtension::install(other);
    Pellacord::getInstance().logMessage("hi");
    EXPECT_EQ(other->calls.size(), 1u);
    EXPECT_TRUE(extension->calls.empty());
}
