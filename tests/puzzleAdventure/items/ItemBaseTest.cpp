/*
 * Exercises how an item finds its picture in a room, decides whether the pointer hits it, answers
 * clicks and keeps its record in a location. The usual path is a name, then a room: setRoom()
 * looks the clip up by the name given before, hit tests and clicks then work on that clip, and
 * onLocationWasClosed() lets it go. Records take another path, through load() with a location, and
 * need no clip. The carried item's source, the game mode and the "settings0" storage outlive a
 * single item, so the tests that touch them reset them. Many tests loop over a table of cases,
 * with SCOPED_TRACE telling which row failed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/data/SerializeableData.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationRecord.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/support/Framework.h"

using platform::MovieClip;
using platform::Point;
using platform::Sprite;
using puzzleAdventure::data::ItemData;
using puzzleAdventure::data::LocationData;
using puzzleAdventure::items::ItemBase;
using puzzleAdventure::locations::LocationBase;
using puzzleAdventure::tools::GameModeMgr;

namespace {

// The rectangle is drawn at (x, y) inside the sprite, whose own position is left alone. fillAlpha
// belongs to the drawn pixels and is separate from the sprite's node alpha, which the hit tests
// vary on its own.
std::shared_ptr<Sprite> box(const std::string& name, double x, double y, double w, double h, double fillAlpha = 1) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->graphics().beginFill(0xff0000, fillAlpha);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

std::shared_ptr<MovieClip> clip(const std::string& name) {
    auto c = std::make_shared<MovieClip>();
    c->setName(name);
    return c;
}

// A location whose record is stored under `type` of "settings0".
class RecordedLocation : public LocationBase {
public:
    // type_ is set before the body runs, and a virtual call made from the body already reaches
    // this class's getNewSave(), so a record created here can carry the right storage id.
    explicit RecordedLocation(unsigned type) : type_(type) {
        // A record of its own, registered nowhere, as in free mode.
        LocationBase::record().initLocationSave(true);
        saved = getSaveData();
    }
    // Storage id and name together address the record, so two locations built with the same type
    // share one stored entry. That is how a second location can read what the first one saved.
    std::unique_ptr<LocationData> getNewSave() const override {
        auto made = std::make_unique<LocationData>();
        made->setStorageId(type_);
        made->setStorageName("settings0");
        return made;
    }
    // A plain pointer that this class never deletes, kept so tests can save and load the record
    // directly.
    LocationData* saved = nullptr;

private:
    unsigned type_;
};

// Records what the base asks of its kinds.
class ProbeItem : public ItemBase {
public:
    void onMouseAction() override { calls.push_back("action"); }
    // Hooks and listeners write to this one list, so comparing it checks their order as well as
    // which of them ran.
    std::vector<std::string> calls;
    bool keepsRecord = true;
    // Switchable per item, so one test can put an item that is written to storage beside one that
    // is not.
    bool isSaveNecessary() const override { return keepsRecord; }

protected:
    void onClickWhileNotAvailable() override { calls.push_back("notAvailable"); }
};

class ItemBaseTest : public ::testing::Test {
protected:
    ItemBaseTest() {
        room->setName("room");
        fw.stage->addChild(room);
    }
    // The source is static and tests install lambdas that capture their locals by reference. Those
    // locals are gone once a test body ends, so the source must be cleared before another test
    // asks for the carried item.
    ~ItemBaseTest() override { ItemBase::setMouseItemSource(nullptr); }

    /// An item bound to a clip at (x, y) in the room, drawn by `fill`.
    std::shared_ptr<ProbeItem> bound(const std::string& name, std::shared_ptr<MovieClip> picture, double x = 0,
                                     double y = 0) {
        picture->setName(name);
        picture->setPosition(x, y);
        room->addChild(picture);
        auto item = std::make_shared<ProbeItem>();
        item->setName(name);
        // Comes last: the lookup needs the item's name, and the clip must already be in the room
        // under that same name.
        item->setRoom(room);
        return item;
    }

    // Declared before room, so it is built first and destroyed last.
    test::Framework fw;
    std::shared_ptr<MovieClip> room = std::make_shared<MovieClip>();
};

}  // namespace

TEST_F(ItemBaseTest, aClipPathBindsByInstanceNamesAndTheWayBackBindsTheClipBack) {
    auto desk = clip("desk");
    auto drawer = clip("drawer");
    desk->addChild(drawer);
    room->addChild(desk);
    auto back = clip("back");
    room->addChild(back);
    auto clown = clip("PUZZLE=CLOWN");
    auto tool = clip("tool3");
    clown->addChild(tool);
    room->addChild(clown);

    // The path is the prefix, if any, then movName or, when that is empty, name, joined by dots:
    // "PUZZLE=CLOWN" and "tool3" give "PUZZLE=CLOWN.tool3". The "BACK" row keeps its own spelling
    // as its path yet still binds the clip named "back".
    struct Case {
        const char* name;
        const char* movName;
        const char* prefix;
        std::string path;
        std::shared_ptr<platform::DisplayObject> bound;
    } cases[] = {
        {"drawer", "desk.drawer", "", "desk.drawer", drawer},
        {"desk", "", "", "desk", desk},
        {"tool3", "", "PUZZLE=CLOWN", "PUZZLE=CLOWN.tool3", tool},
        {"back", "", "", "back", back},
        {"BACK", "", "", "BACK", back},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ItemBase item;
        item.setName(c.name, c.movName, c.prefix);
        EXPECT_EQ(item.getName(), c.name);
        EXPECT_EQ(item.getClipName(), c.path);
        item.setRoom(room);
        EXPECT_EQ(item.content(), c.bound);
        EXPECT_TRUE(item.isContentInited());
        // Closing the location drops the clip and the inited flag together, while the clip itself
        // stays in the room for the next row.
        item.onLocationWasClosed();
        EXPECT_FALSE(item.content());
        EXPECT_FALSE(item.isContentInited());
    }
}

TEST_F(ItemBaseTest, aMissingClipIsLoggedAndBindsNothingButAMissingWayBackIsQuiet) {
    room->addChild(clip("desk"));
    // Called directly, the lookup throws; reached through setRoom() below, the same failure ends
    // up as a log line naming the item, and the item stays unbound.
    try {
        ItemBase::getMovieByPath(*room, "desk.lid");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "puzzleAdventure.items.ItemBase::getMovieByPath, Can't resolve \"desk.lid\" for movie room");
    }

    ItemBase lid;
    lid.setName("lid", "desk.lid");
    lid.setRoom(room);
    EXPECT_FALSE(lid.content());
    EXPECT_FALSE(lid.checkHitTest({1, 1}));
    EXPECT_TRUE(fw.log.contains("Can't resolve \"desk.lid\" for movie room; item \"lid\" has no clip."));

    // Emptied so that the final check sees only what the two ways back write.
    fw.log.lines.clear();
    for (const char* name : {"back", "BACK"}) {
        ItemBase way;
        way.setName(name);
        way.setRoom(room);
        EXPECT_FALSE(way.content());
    }
    EXPECT_TRUE(fw.log.lines.empty());
}

// Fill alpha and node alpha are crossed on purpose. At (70, 20), inside the zone, a fill of 0
// misses while the node alpha is 1, but hits when the node alpha is 0 too, because then the shape
// alone decides. A trace of either alpha, 0.01, is enough for a hit. Once a zone exists, the
// picture beside it no longer counts.
TEST_F(ItemBaseTest, theShapeAndThenThePixelUnderThePointDecideAHit) {
    // The picture covers 0..40; the hit zones cover 50..90, right of it.
    struct Case {
        const char* what;
        double hitFillAlpha;  // < 0: no "hit" child
        double hitAlpha;
        Point point;
        bool hit;
    } cases[] = {
        {"the picture itself", -1, 1, {20, 20}, true},
        {"beside the picture", -1, 1, {45, 20}, false},
        {"a hit zone drawn at alpha 0.01", 0.01, 1, {70, 20}, true},
        {"a hit zone at node alpha 0.01", 1, 0.01, {70, 20}, true},
        {"a fully transparent hit zone", 0, 1, {70, 20}, false},
        {"a transparent zone of an invisible hot spot", 0, 0, {70, 20}, true},
        {"outside the shape of an invisible hot spot", 0, 0, {95, 20}, false},
        {"the picture beside a hit zone", 1, 1, {20, 20}, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto picture = clip("");
        picture->addChild(box("art", 0, 0, 40, 40));
        if (c.hitFillAlpha >= 0) {
            auto zone = box(ItemBase::ACTIVE_MOVIE_NAME, 50, 0, 40, 40, c.hitFillAlpha);
            zone->setAlpha(c.hitAlpha);
            picture->addChild(zone);
        }
        // Each case in its own row of the room, below the others.
        const double top = 50.0 * n++;
        auto item = bound("thing" + std::to_string(n), picture, 0, top);
        EXPECT_EQ(item->checkHitTest({c.point.x, c.point.y + top}), c.hit);
        if (c.hitFillAlpha >= 0) {
            EXPECT_EQ(item->getActiveMovie()->name(), ItemBase::ACTIVE_MOVIE_NAME);
            EXPECT_FALSE(picture->mouseEnabled()) << "the hit zone alone takes the pointer";
        }
    }
}

// With an item carried, its box replaces the pointer. The door covers 0..40; a key at x 30 and 20
// wide covers 30..50, so 10 units overlap. At 0.5 wide it still lies over the door but is too thin
// to count.
TEST_F(ItemBaseTest, aCarriedItemHitsWhereverTheBoxesOverlap) {
    auto target = bound("door", [] {
        auto c = clip("");
        c->addChild(box("art", 0, 0, 40, 40));
        return c;
    }());
    struct Case {
        const char* what;
        double x, width;
        bool hit;
    } cases[] = {
        {"overlapping", 30, 20, true},
        {"apart", 100, 20, false},
        {"overlapping but under one unit wide", 30, 0.5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto key = std::make_shared<ItemBase>();
        auto picture = clip("key");
        picture->addChild(box("art", 0, 0, c.width, 10));
        picture->setPosition(c.x, 10);
        auto layer = std::make_shared<Sprite>();
        layer->addChild(picture);
        fw.stage->addChild(layer);
        key->setName("key");
        key->setRoom(layer);
        // The key is bound in a layer outside the room, so the two boxes can only be compared in
        // coordinates common to both.
        ItemBase::setMouseItemSource([&key] { return key.get(); });
        EXPECT_EQ(target->checkHitTest({500, 500}), c.hit) << "the pointer is far from both";
        // A hit does not mean acceptance: the base refuses a carried item even where the boxes
        // overlap.
        EXPECT_FALSE(target->isCorrectMouseItem());
        fw.stage->removeChild(layer.get());
    }
    // The key of the last round no longer exists, so the source goes before the door is asked
    // again. With nothing carried, the far pointer decides and misses.
    ItemBase::setMouseItemSource(nullptr);
    EXPECT_FALSE(target->checkHitTest({500, 500}));
    EXPECT_TRUE(target->isCorrectMouseItem());
}

TEST_F(ItemBaseTest, anAcceptedClickActsThenSendsMouseClickAndOthersDoNot) {
    auto picture = clip("");
    picture->addChild(box("art", 0, 0, 40, 40));
    auto item = bound("drawer", picture);
    item->addEventListener(ItemBase::MOUSE_CLICK,
                           platform::Handler::fn([&item](platform::Event&) { item->calls.push_back("mouseClick"); }));
    ItemBase carried;
    // available is also the expected result of onMouseUpEvent(). The refusing row shows that true
    // does not mean something happened: the item is available, but neither the action nor the
    // event follows, and the not-available hook stays silent too.
    struct Case {
        const char* what;
        bool enabled, visible, carrying;
        bool available;
        std::vector<std::string> calls;
    } cases[] = {
        {"available", true, true, false, true, {"action", "mouseClick"}},
        {"refusing the carried item", true, true, true, true, {}},
        {"disabled", false, true, false, false, {"notAvailable"}},
        {"hidden", true, false, false, false, {"notAvailable"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        item->calls.clear();
        item->setEnabled(c.enabled);
        picture->setVisible(c.visible);
        ItemBase::setMouseItemSource([&] { return c.carrying ? &carried : nullptr; });
        EXPECT_EQ(item->isAvailable(), c.available);
        EXPECT_EQ(item->onMouseUpEvent(), c.available);
        EXPECT_EQ(item->calls, c.calls);
    }
}

TEST_F(ItemBaseTest, theRecordIsTheLocationsEntryUnderTheClipPathAndReadsBack) {
    puzzleAdventure::tools::UniqueIDGenerator::clearIds();
    // Storage and ids are shared by the whole process, so leftovers must go first or the
    // "notFound" check could read an earlier record.
    sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
    {
        RecordedLocation hall(2);
        ProbeItem drawer, unsaved;
        drawer.setName("drawer", "desk.drawer");
        unsaved.setName("exit");
        unsaved.keepsRecord = false;
        drawer.load(hall);
        unsaved.load(hall);
        EXPECT_EQ(drawer.owner(), &hall);
        ASSERT_TRUE(drawer.getSaveData());
        // Comparing addresses proves that the item holds the location's own entry; the factory is
        // there for a key with no entry yet.
        EXPECT_EQ(drawer.getSaveData(), &hall.saved->getItemData("desk.drawer", [] {
            return std::make_unique<ItemData>();
        })) << "keyed by the clip path";
        EXPECT_EQ(drawer.getCurrentLabelName(), "notFound");
        drawer.getSaveData()->setFound(true);
        ASSERT_TRUE(unsaved.getSaveData());
        unsaved.getSaveData()->setFound(true);
        hall.saved->save();
        // Destroyed after the save, so the item forgets its owner and reads as not found while the
        // stored record keeps the found state.
        drawer.destroy();
        EXPECT_FALSE(drawer.owner());
        EXPECT_FALSE(drawer.isFound());
    }
    RecordedLocation again(2);
    ProbeItem drawer, unsaved;
    drawer.setName("drawer", "desk.drawer");
    unsaved.setName("exit");
    unsaved.keepsRecord = false;
    drawer.load(again);
    unsaved.load(again);
    // Loaded after both items are attached, so the found state has to reach the drawer through the
    // record it already holds.
    again.saved->load();
    EXPECT_TRUE(drawer.isFound());
    EXPECT_EQ(drawer.getCurrentLabelName(), "found");
    EXPECT_FALSE(unsaved.isFound()) << "an item that keeps no record starts afresh";
}

TEST_F(ItemBaseTest, theElementGivesTheHintFlagHintPointDirectionAndClickSound) {
    // Hints are on by default and only the exact text "false" turns them off; "False" leaves them
    // on.
    struct Case {
        const char* xml;
        bool hint;
        bool hasPoint;
        const char* nav;  // null: none
        const char* sound;
    } cases[] = {
        {"<item/>", true, false, nullptr, ""},
        {"<item showHint=\"false\"/>", false, false, nullptr, ""},
        {"<item showHint=\"False\"/>", true, false, nullptr, ""},
        {"<item><hintEffect x=\"12\" y=\"34\"/><navHintType>leftDown</navHintType>"
         "<clickSound>button_mouse_click</clickSound><effect type=\"stars\"/></item>",
         true, true, "leftDown", "button_mouse_click"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        // Declared before the item so that it outlives it: pugixml nodes are handles into their
        // document.
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(c.xml));
        ItemBase item;
        item.setParams(doc.first_child());
        EXPECT_EQ(item.isHintAvailable(), c.hint);
        // An ASSERT, since the lines below dereference the optional.
        ASSERT_EQ(item.getHintEffectPoint().has_value(), c.hasPoint);
        if (c.hasPoint) {
            EXPECT_EQ(item.getHintEffectPoint()->x, 12);
            EXPECT_EQ(item.getHintEffectPoint()->y, 34);
        }
        EXPECT_EQ(item.getNavHintType().has_value(), c.nav != nullptr);
        if (c.nav) {
            EXPECT_EQ(*item.getNavHintType(), c.nav);
        }
        EXPECT_EQ(item.getClickSound(), c.sound);
        // hasPoint doubles as the expected value here because the row with a hint point is also
        // the one with an effect element.
        EXPECT_EQ(bool(item.getEffectXML()), c.hasPoint);
    }
}

TEST_F(ItemBaseTest, theGlowShowsInCasualModeOnlyAndOnlyWhileEnabled) {
    struct Case {
        unsigned mode;
        bool enabled;
        bool glowVisible;
    } cases[] = {
        {GameModeMgr::GAME_MODE_CASUAL, true, true},
        {GameModeMgr::GAME_MODE_CASUAL, false, false},
        {GameModeMgr::GAME_MODE_ADVANCED, true, false},
        {GameModeMgr::GAME_MODE_HARDCORE, true, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n);
        GameModeMgr::instance().setMode(c.mode);
        auto picture = clip("");
        auto glow = clip("effect");
        picture->addChild(glow);
        auto item = std::make_shared<ProbeItem>();
        item->setName("lamp" + std::to_string(n++));
        picture->setName(item->getName());
        room->addChild(picture);
        // Set before the clip is bound, unlike in the click test, so binding itself has to apply
        // the enabled state to the picture and the glow.
        item->setEnabled(c.enabled);
        item->setRoom(room);
        EXPECT_EQ(glow->visible(), c.glowVisible);
        EXPECT_FALSE(glow->mouseEnabled()) << "the glow never catches taps";
        EXPECT_EQ(picture->mouseEnabled(), c.enabled);
        EXPECT_FALSE(glow->isPlaying()) << "effects wait for the view to show";
    }
    // The mode lives in a shared instance, so the loop's last value, hardcore, must not leak into
    // later tests.
    GameModeMgr::instance().setMode(GameModeMgr::GAME_MODE_CASUAL);
}

// Items are compared by name, not by object: keyAgain is a separate object, yet using the key on
// it does not drop the key.
TEST_F(ItemBaseTest, theCarriedItemsDropRules) {
    ItemBase key, keyAgain, door;
    key.setName("key");
    keyAgain.setName("key");
    door.setName("door");
    EXPECT_TRUE(key.mustBeDroppedAfterInteract(door));
    EXPECT_FALSE(key.mustBeDroppedAfterInteract(keyAgain));
    EXPECT_TRUE(key.mustDropOnPause());
    key.setMustDropOnPause(false);
    EXPECT_FALSE(key.mustDropOnPause());
}

TEST_F(ItemBaseTest, theCentreIsTheNamedChildsThenTheHintPointThenTheHitAreas) {
    auto picture = clip("");
    picture->addChild(box("art", 0, 0, 40, 20));
    auto marker = box("hintMarker", 100, 100, 10, 10);
    picture->addChild(marker);
    auto dot = std::make_shared<Sprite>();  // draws nothing
    dot->setName("dot");
    dot->setPosition(8, 4);
    picture->addChild(dot);
    auto item = bound("chest", picture, 200, 100);
    fw.stage->setSize(2048, 1536);

    // The marker's box is centred at (105, 105) in the clip, and the clip stands at (200, 100),
    // which gives (305, 205).
    EXPECT_EQ(item->getChildCenterCoords("hintMarker").value(), (Point{305, 205}));
    // With nothing drawn there is no box to centre, so the position is used: (208, 104) on the
    // stage, halved to (104, 52) at this stage size.
    EXPECT_EQ(item->getChildCenterCoords("dot").value(), (Point{104, 52})) << "its place, on the layout";
    // Art and marker together span 0..110 both ways, so the centre is (55, 55) plus the clip's
    // (200, 100).
    EXPECT_EQ(item->getChildCenterCoords().value(), (Point{255, 155})) << "the clip's box";

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<item><hintEffect x=\"12\" y=\"34\"/></item>"));
    item->setParams(doc.first_child());
    // The hint point is returned as written, without the clip's position added. It stands in for a
    // missing child, for no name and for a closed location, but a child that is found still wins.
    EXPECT_EQ(item->getChildCenterCoords("missing").value(), (Point{12, 34}));
    EXPECT_EQ(item->getChildCenterCoords("hintMarker").value(), (Point{305, 205}));
    item->onLocationWasClosed();
    EXPECT_EQ(item->getChildCenterCoords().value(), (Point{12, 34}));
    ItemBase unbound;
    EXPECT_FALSE(unbound.getChildCenterCoords());
}

TEST_F(ItemBaseTest, storyStatesReachTheItemOnlyWhileItIsBound) {
    class Listening : public ItemBase {
    public:
        int changes = 0;

    protected:
        void onStateChanged(platform::Event&) override { ++changes; }
    } item;
    room->addChild(clip("door"));
    item.setName("door");
    auto send = [] {
        platform::Event changed(puzzleAdventure::data::FullSave::STATE_CHANGED);
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(changed);
    };
    // Sent three times: before binding, while bound and after closing. Only the middle one may
    // count, so both the subscribing and the unsubscribing are checked.
    send();
    item.setRoom(room);
    send();
    item.onLocationWasClosed();
    send();
    EXPECT_EQ(item.changes, 1);
}
