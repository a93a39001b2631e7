/*
 * Checks what the data store keeps, drops and announces when a value is set, and when it takes two
 * values for the same. The tests that set values create a test::Framework, attach a Changes
 * recorder to the global bus and call SetData; announcements travel over the bus into
 * Changes::seen, whose size tells which calls counted as a change. The tests of document equality
 * call DataMgr::sameValue directly and use neither the bus nor the framework.
 */
#include <gtest/gtest.h>

#include "sdk/data/Xml.h"
#include "sdk/events/DataStorageChangedEvent.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/support/Framework.h"

using namespace sdk::managers;
using platform::Value;
using sdk::events::DataStorageChangedEvent;

namespace {
struct Changes : platform::Trackable {
    std::vector<std::pair<std::string, Value>> seen;
    // Points at the dispatched event itself, not at a copy. It can be read after the handler
    // returns because DataMgr announces with one reused object.
    DataStorageChangedEvent* kept = nullptr;
    void onChange(DataStorageChangedEvent& e) {
        seen.emplace_back(e.key(), e.data());
        kept = &e;
    }
    void listen() {
        GlobalEventMgr::GetInstance().addEventListener(DataStorageChangedEvent::DATA_CHANGED,
                                                       platform::Handler::of(this, &Changes::onChange));
    }
};
}  // namespace

TEST(DataMgrTest, falseValuesRemoveTheKeySilently) {
    test::Framework fw;
    auto& data = DataMgr::GetInstance();
    Changes changes;
    changes.listen();
    // Each round starts with the key absent, so storing "v" is announced again, and the falsy
    // value then removes it without an announcement. Six values therefore leave six entries in
    // seen.
    for (Value falsy : {Value(), Value(nullptr), Value(false), Value(0), Value(std::nan("")), Value("")}) {
        data.SetData("k", "v");
        data.SetData("k", falsy);
        EXPECT_TRUE(data.GetData("k").isUndefined());
    }
    // Only the stores were announced, never a removal.
    EXPECT_EQ(changes.seen.size(), 6u);
    // Empty lists and records are values like any other.
    data.SetData("list", Value::newList());
    EXPECT_TRUE(data.GetData("list").isList());
}

TEST(DataMgrTest, aNewValueIsAnnouncedOnceWithItsKeyOnTheReusedEvent) {
    test::Framework fw;
    auto& data = DataMgr::GetInstance();
    Changes changes;
    changes.listen();
    data.SetData("strings", "a");
    data.SetData("strings", "a");  // equal: nothing
    ASSERT_EQ(changes.seen.size(), 1u);
    EXPECT_EQ(changes.seen[0].first, "strings");
    EXPECT_EQ(changes.seen[0].second, Value("a"));
    DataStorageChangedEvent* first = changes.kept;
    data.SetData("other", 2);
    EXPECT_EQ(changes.kept, first);
    EXPECT_EQ(first->key(), "other");  // a kept event shows the latest announcement
    // Taken while the event still says "other", so the next announcement moves the shared event on
    // to "third" and leaves the copy as it was.
    auto copy = first->clone();
    data.SetData("third", 3);
    EXPECT_EQ(static_cast<DataStorageChangedEvent&>(*copy).key(), "other");
}

TEST(DataMgrTest, documentsCompareByContentRecordsByIdentity) {
    test::Framework fw;
    auto& data = DataMgr::GetInstance();
    Changes changes;
    changes.listen();
    data.SetData("doc", sdk::data::Xml::parse("<a x='1'><b>t</b></a>"));
    data.SetData("doc", sdk::data::Xml::parse("<a x='1'><b>t</b></a>"));
    data.SetData("doc", sdk::data::Xml::parse("<a x='2'><b>t</b></a>"));
    Value rec = platform::record({{"a", 1}});
    data.SetData("rec", rec);
    data.SetData("rec", rec);
    data.SetData("rec", platform::record({{"a", 1}}));
    // Four changes: the first document, the one with x='2', rec, and the second record, which has
    // equal content but is another object. The reparsed document and the repeated rec add nothing.
    EXPECT_EQ(changes.seen.size(), 4u);
}

TEST(DataMgrTest, documentsAreEqualByNamesAttributeSetAndChildOrder) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"<a x='1' y='2'><b/></a>", "<a y='2' x='1'><b/></a>", true},
        {"<a x='1' y='2'/>", "<a x='1'/>", false},
        {"<a x='1'/>", "<a x='1' y=''/>", false},
        {"<a x='1'/>", "<a y='1'/>", false},
        {"<a><b/><c/></a>", "<a><c/><b/></a>", false},
        {"<a><b>t</b></a>", "<a><b>u</b></a>", false},
        {"<a><b/></a>", "<a><b/><b/></a>", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataMgr::sameValue(sdk::data::Xml::parse(c.a), sdk::data::Xml::parse(c.b)), c.same)
            << c.a << " vs " << c.b;
    }
}

TEST(DataMgrTest, deeplyNestedDocumentsCompareWithoutExhaustingTheStack) {
    auto nested = [](const char* innermost) {
        std::string s;
        for (int i = 0; i < 100000; ++i) s += "<n>";
        s += innermost;
        for (int i = 0; i < 100000; ++i) s += "</n>";
        return s;
    };
    // The two texts differ only beneath 100000 nested tags, so a comparison must reach the
    // innermost level to tell them apart. One recursive call per level could use up the stack on
    // the way.
    std::string deep = nested(""), other = nested("<m/>");
    auto a = sdk::data::Xml::parse(deep);
    ASSERT_TRUE(a);
    EXPECT_TRUE(DataMgr::sameValue(a, sdk::data::Xml::parse(deep)));
    EXPECT_FALSE(DataMgr::sameValue(a, sdk::data::Xml::parse(other)));
}
