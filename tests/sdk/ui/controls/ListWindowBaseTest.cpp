/*
 * Checks a scrolling list: how rows stack, how a scroll bar moves them, and how a row gets
 * selected. makeList and makeBar build the two windows separately, AttachScroll joins them, and
 * addRows fills the list with rows whose text is their number. From then on the bar's events move
 * the content, and changes to the rows set the bar's step, value and enabled state. Selection by
 * click is recorded in `heard`, while selection from code must leave it empty.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/InputRouter.h"
#include "sdk/events/ListWindowEvent.h"
#include "sdk/events/SliderEvent.h"
#include "sdk/support/Framework.h"
#include "sdk/ui/controls/ControlClips.h"
#include "sdk/ui/controls/ListBoxBase.h"
#include "sdk/ui/controls/ListItemBase.h"
#include "sdk/ui/controls/ListWindowBase.h"

using namespace sdk::ui::controls;
using namespace test::controls;
using platform::Value;
using sdk::ui::WindowBase;

namespace {

// Not zero, so that a content position can be told from a scroll offset: content scrolled by 120
// lies at 20 − 120 = −100.
constexpr double kViewportY = 20;

class ListWindowBaseTest : public ::testing::Test {
protected:
    ListWindowBaseTest() : layer(std::make_shared<platform::Sprite>()) { fw.stage->addChild(layer); }

    std::shared_ptr<ListWindowBase> makeList(double viewportHeight, Value params = Value::newRecord()) {
        params.set("parentContent", layer);
        auto list =
            WindowBase::CreateWindow<ListWindowBase>(Value(scrollableClip(0, kViewportY, 100, viewportHeight)), params);
        heard.listen(*list, sdk::events::ListWindowEvent::LIST_ITEM_SELECTED);
        return list;
    }
    // A vertical bar 100 long with both arrow buttons. One enter-frame event is sent before it is
    // returned, so tests receive it with its first frame behind it.
    std::shared_ptr<ScrollBase> makeBar(Value params = Value::newRecord()) {
        params.set("parentContent", layer);
        auto bar = WindowBase::CreateWindow<ScrollBase>(Value(sliderClip(100, false, true)), params);
        frame();
        return bar;
    }
    // Numbering restarts at 0 on each call, so rows added by two calls can share the same text.
    static void addRows(ListWindowBase& list, int count, double height) {
        for (int i = 0; i < count; ++i) list.AddItem(Value(rowClip(height)), platform::record({{"itemValue", i}}));
    }
    // Positions are relative to the scrolled content, so the first row is at 0 wherever the
    // viewport lies.
    static std::vector<double> rowYs(const ListWindowBase& list) {
        std::vector<double> ys;
        for (int i = 0; i < list.length(); ++i) ys.push_back(list.GetItem(i)->content()->y());
        return ys;
    }
    // `i` must name an existing row of class ListItemBase, as the result of the cast is used
    // directly.
    static std::string text(const ListWindowBase& list, int i) {
        return std::dynamic_pointer_cast<ListItemBase>(list.GetItem(i))->GetValue().asString();
    }

    // Declared before the other members, so it is destroyed after them.
    test::Framework fw;
    std::shared_ptr<platform::Sprite> layer;
    Heard heard;
};

}  // namespace

TEST_F(ListWindowBaseTest, tenRowsInAShorterViewportScrollByTheBar) {
    auto list = makeList(160);
    auto bar = makeBar();
    list->AttachScroll(bar);
    addRows(*list, 10, 40);
    EXPECT_TRUE(bar->enabled());
    // The step is one row's share of the range: ten rows give 1 / 10.
    EXPECT_DOUBLE_EQ(bar->delta(), 0.1);
    // Sent by hand in place of a drag. The number is the bar's position as a fraction of the
    // scrollable distance, and both RELEASE and MOVE scroll the list.
    bar->dispatchEvent(sdk::events::SliderEvent(sdk::events::SliderEvent::RELEASE, 0.5));
    EXPECT_EQ(list->scrollableContent()->y(), kViewportY - 120);  // (400 − 160) × 0.5
    bar->dispatchEvent(sdk::events::SliderEvent(sdk::events::SliderEvent::MOVE, 1.0));
    EXPECT_EQ(list->scrollableContent()->y(), kViewportY - 240);
    EXPECT_EQ(list->viewport()->y(), kViewportY);
    EXPECT_EQ(list->scrollableContent()->mask(), list->viewport());
    // The list does not own an attached bar, which stays usable and has to be destroyed
    // separately.
    list->Destroy();
    EXPECT_TRUE(bar->enabled());
    bar->Destroy();
}

TEST_F(ListWindowBaseTest, showingARowScrollsTheLeastThatShowsItWhole) {
    // Ten rows of 40 in a viewport of 160: the content scrolls by up to 240.
    auto list = makeList(160);
    auto bar = makeBar();
    list->AttachScroll(bar);
    addRows(*list, 10, 40);
    Heard released;
    released.listen(*bar, sdk::events::SliderEvent::RELEASE);
    struct Case {
        int row;
        double shownFrom;  // the content's offset above the viewport afterwards
    } cases[] = {
        {9, 240},   // the last row: to the end
        {7, 240},   // already whole in view: nothing moves
        {2, 80},    // above the view: its top meets the viewport's
        {5, 80},    // rows 2 to 5 show: nothing moves
        {6, 120},   // below the view: its bottom meets the viewport's
        {-1, 120},  // no such row
        {10, 120},  // past the end
        {0, 0},
    };
    // The cases build on each other, each starting from the offset the last one left. Row 6 covers
    // 240 to 280, so from offset 80 the list moves to 280 − 160 = 120, and the bar to 120 / 240 =
    // 0.5.
    for (const auto& c : cases) {
        list->ShowItem(c.row);
        EXPECT_DOUBLE_EQ(list->scrollableContent()->y(), kViewportY - c.shownFrom) << c.row;
        EXPECT_NEAR(bar->value(), c.shownFrom / 240, 1e-9) << c.row;
    }
    EXPECT_TRUE(released.events.empty()) << "the bar follows silently";
    // A list that needs no scrolling never moves.
    auto shortList = makeList(160);
    auto shortBar = makeBar();
    shortList->AttachScroll(shortBar);
    addRows(*shortList, 3, 40);
    // Three rows take up 120 of the 160 available, so even the last one is in view without
    // scrolling.
    shortList->ShowItem(2);
    EXPECT_EQ(shortList->scrollableContent()->y(), kViewportY);
}

TEST_F(ListWindowBaseTest, rowsThatFitDisableTheBarAndLeaveTheContentAtTheViewport) {
    struct Case {
        int rows;
        bool hideDisabled;
    };
    for (const Case& c : {Case{3, false}, Case{3, true}, Case{4, true}}) {  // 120 or exactly 160 tall
        SCOPED_TRACE(c.rows);
        auto list = makeList(160);
        auto bar = makeBar(platform::record({{"hideDisabled", c.hideDisabled}}));
        // Starts the bar away from 0, so that the 0 expected below proves a reset.
        bar->setValue(0.7);
        list->AttachScroll(bar);
        addRows(*list, c.rows, 40);
        EXPECT_EQ(bar->value(), 0);
        EXPECT_FALSE(bar->enabled());
        EXPECT_EQ(bar->content()->visible(), !c.hideDisabled);
        EXPECT_EQ(list->scrollableContent()->y(), kViewportY);
        list->Destroy();
        bar->Destroy();
    }
}

TEST_F(ListWindowBaseTest, rowsStackWithTheGapAndInsertedRowsPushTheRestDown) {
    auto list = makeList(160, platform::record({{"itemData", platform::record({{"shiftX", 7}, {"shiftY", 5}})}}));
    addRows(*list, 2, 40);
    // The second row starts after the first row's 40 and the gap of 5.
    EXPECT_EQ(rowYs(*list), (std::vector<double>{0, 45}));
    EXPECT_EQ(list->GetItem(0)->content()->x(), 7);
    list->AddItem(Value(rowClip(30)), platform::record({{"itemValue", "new"}}), 0);
    // Rows behind the new one move down by its height of 30 and nothing more: 0 becomes 30 and 45
    // becomes 75.
    EXPECT_EQ(rowYs(*list), (std::vector<double>{0, 30, 75}));
    EXPECT_EQ(text(*list, 0), "new");
    EXPECT_EQ(text(*list, 2), "1");
    list->AddItem(Value(rowClip(10)), {}, 99);  // past the end: appended
    // An appended row does get the gap: the last row ends at 75 + 40 = 115, so the new one starts
    // at 120.
    EXPECT_EQ(rowYs(*list).back(), 115 + 5);
    list->Destroy();
}

TEST_F(ListWindowBaseTest, removingRowsRestacksTheRestAndKeepsTheSelectionIndex) {
    auto list = makeList(160);
    addRows(*list, 3, 40);
    list->setCurrentItemIndex(2);
    auto last = list->GetItem(2);
    list->RemoveItems(1, 1);
    EXPECT_EQ(list->length(), 2);
    EXPECT_EQ(list->GetItem(1), last);
    EXPECT_EQ(rowYs(*list), (std::vector<double>{0, 40}));
    // The index is not adjusted when rows go. With two rows left, index 2 points past the end, so
    // there is no current item.
    EXPECT_EQ(list->currentItemIndex(), 2);
    EXPECT_EQ(list->currentItem(), nullptr);

    addRows(*list, 3, 40);  // five rows: "0", "2", "0", "1", "2"
    // Without a count, everything from index 2 to the end is removed.
    list->RemoveItems(2);
    EXPECT_EQ(list->length(), 2);
    EXPECT_EQ(text(*list, 1), "2");

    list->RemoveItems(Value(list->GetItem(0)), 5);  // a row window as the start; the count runs past the end
    EXPECT_EQ(list->length(), 0);
    list->Destroy();
}

TEST_F(ListWindowBaseTest, wrongRemovalArgumentsAreLoggedAndIgnored) {
    auto list = makeList(160);
    addRows(*list, 2, 40);
    auto stranger =
        WindowBase::CreateWindow<ListItemBase>(Value(rowClip(10)), platform::record({{"parentContent", layer}}));
    list->RemoveItems(Value(stranger));
    EXPECT_TRUE(fw.log.contains("Wrong \"startFromItem\" value ("));
    EXPECT_TRUE(fw.log.contains(") - item was not found."));
    list->RemoveItems(Value("first"));
    EXPECT_TRUE(fw.log.contains("Wrong \"startFromItem\" param type (Number or WindowBase expected)."));
    // A number past the end has a valid type but matches no row, so both rows remain.
    list->RemoveItems(7);
    EXPECT_EQ(list->length(), 2);
    stranger->Destroy();
    list->Destroy();
}

TEST_F(ListWindowBaseTest, anEmptyListGivesItsBarAFiniteWholeRangeStep) {
    auto list = makeList(160);
    auto bar = makeBar();
    list->AttachScroll(bar);
    EXPECT_TRUE(std::isfinite(bar->delta()));
    // With no rows there is no share per row to compute, so the step is expected to be the whole
    // range, not an infinite value.
    EXPECT_DOUBLE_EQ(bar->delta(), 1);
    addRows(*list, 1, 40);
    list->RemoveItems(0);
    EXPECT_DOUBLE_EQ(bar->delta(), 1);
    // The list has no rows to scroll, so the bar is enabled by hand before its arrow is tried.
    bar->setEnabled(true);
    bar->incButton()->dispatchEvent(sdk::events::EventTrans("button_clicked"));
    EXPECT_DOUBLE_EQ(bar->value(), 1);  // one click goes straight to the end
    list->Destroy();
    bar->Destroy();
}

TEST_F(ListWindowBaseTest, aClickedRowIsSelectedAndAnnouncedWhileTheSetterIsSilent) {
    auto list = makeList(160);
    addRows(*list, 3, 40);
    frame();
    // This fixture has no router of its own, so the test makes one for the stage.
    platform::InputRouter router{*fw.stage};
    // Aims at the middle of a row: for row 1 that is 20 + 40 + 20 = 80. The sum holds only while
    // the list is unscrolled and its rows are 40 tall.
    auto clickRow = [&](int i) {  // rows start at the viewport's y
        router.pointerDown(5, kViewportY + 40 * i + 20);
        router.pointerUp(5, kViewportY + 40 * i + 20);
    };
    clickRow(1);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"list_window_item_selected:1"}));
    EXPECT_EQ(list->currentItemIndex(), 1);
    EXPECT_TRUE(list->GetItem(1)->checked());
    clickRow(1);  // already selected: nothing new
    clickRow(2);
    EXPECT_EQ(heard.events.back(), "list_window_item_selected:2");
    // Three clicks but two events, as the repeated click on row 1 sent nothing.
    EXPECT_EQ(heard.events.size(), 2u);
    EXPECT_FALSE(list->GetItem(1)->checked());

    heard.events.clear();
    list->setCurrentItemIndex(0);
    EXPECT_TRUE(list->GetItem(0)->checked());
    EXPECT_FALSE(list->GetItem(2)->checked());
    for (int index : {3, -2}) list->setCurrentItemIndex(index);
    // A negative index reads back as -1 whatever its value, here -2, and leaves no current item.
    EXPECT_EQ(list->currentItemIndex(), -1);
    EXPECT_EQ(list->currentItem(), nullptr);
    EXPECT_TRUE(heard.events.empty());
    list->Destroy();
}

TEST_F(ListWindowBaseTest, aRowClassThatMakesNoRadioButtonIsRefused) {
    auto list = makeList(
        160, platform::record(
                 {{"itemData", platform::record({{"logicClass", WindowClass::of<WindowBase>("WindowBase")}})}}));
    // The row class comes from "logicClass" in the list's item data. One that does not produce a
    // radio button yields null and a log entry, and the list stays empty.
    EXPECT_EQ(list->AddItem(Value(rowClip(40))), nullptr);
    EXPECT_EQ(list->length(), 0);
    EXPECT_TRUE(fw.log.contains("list rows are radio buttons"));
    list->Destroy();
}

TEST_F(ListWindowBaseTest, rowTextsGoToNamedFields) {
    auto clip = rowClip(20);
    auto name = std::make_shared<platform::TextField>();
    name->setName("name");
    clip->addChild(name);
    // A record as the item value fills several fields at once, each key naming the field that
    // takes its text.
    auto row = WindowBase::CreateWindow<ListItemBase>(
        Value(clip), platform::record({{"parentContent", layer},
                                       {"itemValue", platform::record({{"text", "Anna"}, {"name", "7"}})}}));
    // Without a name, GetValue reads the field called "text".
    EXPECT_EQ(row->GetValue().asString(), "Anna");
    EXPECT_EQ(row->GetValue("name").asString(), "7");
    // The row has no field "score", so writing only logs, and reading logs too and returns an
    // empty value.
    row->SetValue("x", "score");
    EXPECT_TRUE(fw.log.contains("Can't set item text"));
    EXPECT_TRUE(fw.log.contains("score"));
    EXPECT_TRUE(row->GetValue("score").isNone());
    EXPECT_TRUE(fw.log.contains("Can't get item text"));
    row->Destroy();
}

TEST_F(ListWindowBaseTest, aClipWithoutItsPartsCannotBeBuilt) {
    for (const char* missing : {"viewportMask", "scrollableContent"}) {
        auto clip = scrollableClip(0, 0, 10, 10);
        clip->removeChild(clip->getChildByName(missing).get());
        try {
            WindowBase::CreateWindow<ListWindowBase>(Value(clip), platform::record({{"parentContent", layer}}));
            // Reached only if no exception was thrown. This failure does not end the test, so the
            // other part is still tried.
            ADD_FAILURE() << missing;
        } catch (const sdk::core::ArgumentError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Child \"") + missing + "\" was not found.");
        }
    }
}

TEST_F(ListWindowBaseTest, aListBoxAttachesItsBarAtZero) {
    auto clip = std::make_shared<platform::Sprite>();
    // The box finds its two parts by the child names "list" and "scroll".
    clip->addChild(named(scrollableClip(0, 0, 100, 80), "list"));
    clip->addChild(named(sliderClip(80, false, true), "scroll"));
    auto box = WindowBase::CreateWindow<ListBoxBase>(Value(clip), platform::record({{"parentContent", layer}}));
    frame();
    auto list = box->GetListWindow();
    auto bar = box->GetScroll();
    EXPECT_EQ(bar->direction(), "vertical");
    EXPECT_FALSE(bar->enabled());
    // Rows totalling 160 exceed the viewport of 80, which is what enables the bar.
    addRows(*list, 4, 40);
    EXPECT_TRUE(bar->enabled());
    EXPECT_DOUBLE_EQ(bar->delta(), 0.25);
    bar->setDelta(0.1);
    // A value below the range is held at 0, and at that end the arrow that would lower it is
    // disabled.
    bar->setValue(-0.1);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_FALSE(bar->decButton()->enabled());
    // Here the box owns both parts and destroys them with itself, unlike a list whose bar was
    // attached from outside.
    box->Destroy();
    EXPECT_TRUE(list->destroyed());
    EXPECT_TRUE(bar->destroyed());
}
