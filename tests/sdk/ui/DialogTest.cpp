/*
 * Exercises the dialog stack: which dialog is enabled, where a new one is inserted, when its
 * events reach listeners, and how it gets its position and texts. The fixture adds a layer to the
 * Framework's stage and gives it to the shared dialog manager as the container, and open creates
 * named dialogs there. A new dialog goes on top unless its parameters say otherwise, and removing
 * the top one enables the next beneath it. Removal takes effect at once, while texts and first
 * display wait for the fake clock.
 */
#include <gtest/gtest.h>

#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "sdk/data/Xml.h"
#include "sdk/events/EventTrans.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/support/Framework.h"
#include "sdk/ui/Dialog.h"

using namespace sdk::ui;
using platform::Event;
using platform::Handler;
using platform::Sprite;
using platform::Value;
using sdk::events::WindowEvent;
using sdk::managers::DialogMgr;

namespace {

// Differs from a plain Dialog in the last constructor argument alone, which centres it on the
// stage instead of the configured layout.
class StageDialog : public Dialog {
public:
    StageDialog(Content content, Value params) : Dialog(std::move(content), std::move(params), true) {}
};

class DialogTest : public ::testing::Test {
protected:
    // The manager is initialised here, after fw is built, because the Framework's constructor
    // drops the earlier instances.
    DialogTest() : layer(std::make_shared<Sprite>()) {
        fw.stage->addChild(layer);
        mgr().Init(platform::record({{"dialogsContainer", layer}}));
    }
    static DialogMgr& mgr() { return DialogMgr::GetInstance(); }
    // The name ends up on the content sprite, which is what the layer's children and the lookup by
    // content name show.
    std::shared_ptr<Dialog> open(const std::string& name, Value params = {}) {
        return mgr().CreateDialogWindow<Dialog>(Value(std::make_shared<Sprite>()), params, {},
                                                platform::record({{"name", name}}));
    }

    test::Framework fw;
    std::shared_ptr<Sprite> layer;
};

}  // namespace

TEST_F(DialogTest, onlyTheTopOfTheStackIsEnabled) {
    auto lower = open("Lower");
    auto upper = open("Upper");
    EXPECT_FALSE(lower->enabled());
    EXPECT_TRUE(upper->enabled());
    EXPECT_EQ(mgr().queueLength(), 2u);

    // Removing the lower one first leaves the top as it is.
    lower->RemoveWindow();
    EXPECT_TRUE(upper->enabled());
    // Indices count from the bottom, so upper moves from 1 to 0 when lower goes.
    EXPECT_EQ(mgr().GetWindowIndexInQueue(upper.get()), 0);

    auto top = open("Top");
    EXPECT_FALSE(upper->enabled());
    top->RemoveWindow();
    EXPECT_TRUE(upper->enabled());
    // The test's shared pointer keeps the removed dialog alive, so it can still be asked about.
    EXPECT_FALSE(mgr().IsWindowInQueue(top.get()));
    upper->RemoveWindow();
    EXPECT_EQ(mgr().queueLength(), 0u);
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(DialogTest, insertingBelowTheTopShowsTheDialogBeneathItDisabled) {
    auto bottom = open("Bottom");
    auto top = open("Top");
    // A negative index counts back from the top: with Bottom and Top stacked, −1 inserts before
    // Top, at index 1. The child index 5 is beyond the layer's children, and the display order
    // still follows the stack.
    auto loading = open("Loading", platform::record({{"indexInQueue", -1}, {"childIndex", 5}}));
    EXPECT_EQ(mgr().GetWindowIndexInQueue(loading.get()), 1);
    EXPECT_FALSE(loading->enabled());
    EXPECT_TRUE(top->enabled());
    std::vector<std::string> order;
    for (auto& child : layer->children()) order.push_back(child->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Bottom", "Loading", "Top"}));

    // An index at or above the length goes on top; a child index cannot put it beneath the others.
    Value params = platform::record({{"indexInQueue", 10}, {"childIndex", 0}});
    auto above = open("Above", params);
    EXPECT_FALSE(top->enabled());
    EXPECT_TRUE(above->enabled());
    EXPECT_EQ(layer->getChildIndex(above->content().get()), layer->numChildren() - 1);
    // The manager takes the key out of the caller's own record, since copies of a record Value
    // share it. Parameters used for a second dialog would need childIndex set again.
    EXPECT_FALSE(params.has("childIndex"));
    for (auto& d : {above, top, loading, bottom}) d->RemoveWindow();
}

TEST_F(DialogTest, removingADialogAnnouncesBeforeItLeavesTheStackAndDestroyedComesLast) {
    auto lower = open("Lower");
    auto dlg = open("Confirm");
    std::vector<std::string> steps;
    // Reads the state at the moment of the event, not afterwards. The content may already be gone
    // when DESTROYED arrives, hence the null check.
    auto describe = [&](const std::string& what) {
        return what + (mgr().IsWindowInQueue(dlg.get()) ? " stacked" : " unstacked") +
               (lower->enabled() ? " lower-enabled" : " lower-disabled") +
               (layer->contains(dlg->content() ? dlg->content().get() : nullptr) ? " shown" : "");
    };
    // The dialog listens to itself, with false for an unwatched handler, so the call does not
    // depend on its place in the stack.
    dlg->AddWindowEventListener(*dlg, WindowEvent::REMOVE,
                                Handler::fn([&](Event&) { steps.push_back(describe("removing")); }), false);
    dlg->AddWindowEventListener(*dlg, WindowEvent::DESTROYED,
                                Handler::fn([&](Event&) { steps.push_back(describe("destroyed")); }), false);
    dlg->RemoveWindow(Value("btnYes"));
    // During REMOVE the dialog is still stacked and shown, so a handler can use its content. By
    // DESTROYED it has left the stack and the lower dialog is enabled again.
    EXPECT_EQ(steps,
              (std::vector<std::string>{"removing stacked lower-disabled shown", "destroyed unstacked lower-enabled"}));
    lower->RemoveWindow();
}

TEST_F(DialogTest, anOwnerBeneathHearsTheResultOnlyUnwatched) {
    auto owner = open("Owner", platform::record({{"createdImmediately", true}}));
    auto child = open("Child");
    std::vector<std::string> heard;
    // Watched by default. The owner is still disabled when the child announces its removal, so
    // this handler is skipped, and the result is not delivered later either.
    owner->AddWindowEventListener(*child, WindowEvent::REMOVE,
                                  Handler::fn([&](Event&) { heard.push_back("watched"); }));
    owner->AddWindowEventListener(*child, WindowEvent::REMOVE, Handler::fn([&](Event& e) {
        // The event's data is the value that was given to RemoveWindow, here the name of the
        // button.
        heard.push_back("unwatched:" + e.as<sdk::events::EventTrans>()->data().asString());
    }),
                                  false);
    child->RemoveWindow(Value("btnOK"));
    EXPECT_EQ(heard, (std::vector<std::string>{"unwatched:btnOK"}));
    EXPECT_TRUE(owner->enabled());

    // A permanent registration holds the result until the owner is the top again.
    heard.clear();
    auto next = open("Next");
    owner->AddWindowEventListener(*next, WindowEvent::REMOVE, Handler::fn([&](Event& e) {
        heard.push_back("held:" + e.as<sdk::events::EventTrans>()->data().asString() +
                        (owner->enabled() ? " enabled" : " disabled"));
    }),
                                  true, false);
    next->RemoveWindow(Value("btnCancel"));
    // The held event is delivered within RemoveWindow, with no clock step, and after the owner has
    // been enabled.
    EXPECT_EQ(heard, (std::vector<std::string>{"held:btnCancel enabled"}));
    EXPECT_EQ(owner->queuedEvents(), 0u);
    owner->RemoveWindow();
}

TEST_F(DialogTest, lookupsAndFaultsOfTheStack) {
    // Called with an empty stack: this is logged and does not throw.
    mgr().RemoveWindowFromQueue();
    EXPECT_TRUE(fw.log.contains("Can't remove window from the queue - item not found."));
    auto first = open("Twin");
    auto second = open("Twin");
    // Names may repeat; the lookup gives the one opened first, which is lower in the stack.
    EXPECT_EQ(mgr().GetWindowByContentName("Twin"), first.get());
    EXPECT_EQ(mgr().GetWindowByContentName("None"), nullptr);
    second->RemoveWindow();
    first->RemoveWindow();
}

TEST_F(DialogTest, dialogsAreCentredOnTheLayoutOrOnTheStage) {
    auto plain = open("Plain");
    // The shipped layout is 1280 × 800 and the visible area 1024 × 768, so x = (1024 − 1280) / 2 =
    // −128 and y = (768 − 800) / 2 = −16.
    EXPECT_EQ(plain->content()->x(), -128);
    EXPECT_EQ(plain->content()->y(), -16);
    // One pixel off the layout in each direction, to get halves: (1279 − 1280) / 2 = −0.5 and (801
    // − 800) / 2 = 0.5. Halves go up, whereas std::round would turn −0.5 into −1.
    auto stage = std::make_shared<platform::Stage>(1279, 801);
    sdk::managers::PlayerInteractionMgr::GetInstance().Init(platform::record({{"stage", stage}}));
    auto aligned = mgr().CreateDialogWindow<StageDialog>(Value(std::make_shared<Sprite>()));
    EXPECT_EQ(aligned->content()->x(), 0);  // −0.5 rounds up
    EXPECT_EQ(aligned->content()->y(), 1);  // 0.5 rounds up
    aligned->RemoveWindow();
    plain->RemoveWindow();
}

TEST_F(DialogTest, textsComeFromTheStringTableOneMillisecondAfterCreation) {
    // Texts are found by the dialog's name and then the child's name. The Other section has a
    // txtCaption too, so a lookup that ignored the dialog could pick the wrong one. The %0A is
    // turned into a line break.
    sdk::managers::DataMgr::GetInstance().SetData(
        "strings", sdk::data::Xml::parse("<strings><PauseScreen><txtCaption>Paused%0Afor now</txtCaption>"
                                         "<btnResume>Resume</btnResume></PauseScreen><Other><txtCaption>No</txtCaption>"
                                         "</Other></strings>"));
    auto content = std::make_shared<Sprite>();
    auto caption = std::make_shared<platform::TextField>();
    caption->setName("txtCaption");
    caption->setText("?");
    auto button = std::make_shared<Sprite>();
    button->setName("btnResume");
    auto label = std::make_shared<platform::TextField>();
    // A button's text goes into its child named "text", although the table lists it under the
    // button's name.
    label->setName("text");
    button->addChild(label);
    content->addChild(caption);
    content->addChild(button);
    auto dlg = mgr().CreateDialogWindow<Dialog>(Value(content), {}, {}, platform::record({{"name", "PauseScreen"}}));
    // The dialog already reports itself visible while its content is hidden, which keeps the
    // placeholder text off the screen until the real texts are set.
    EXPECT_FALSE(content->visible());
    EXPECT_TRUE(dlg->visible());
    EXPECT_EQ(caption->text(), "?");
    fw.time.advance(1);
    EXPECT_EQ(caption->text(), "Paused\nfor now");
    EXPECT_EQ(label->text(), "Resume");
    EXPECT_TRUE(content->visible());

    // Hidden before completion: stays hidden.
    dlg->RemoveWindow();
    auto hidden = mgr().CreateDialogWindow<Dialog>(Value(std::make_shared<Sprite>()));
    // Completion shows the content if the dialog is still meant to be visible, so hiding it before
    // the first millisecond must last.
    hidden->setVisible(false);
    fw.time.advance(1);
    EXPECT_FALSE(hidden->content()->visible());
    hidden->RemoveWindow();
}
