/*
 * Checks which remarks and locked-object sounds an item gives, depending on the hand, the state
 * and whether the player really tapped. A fixture writes a hall full of items built from a few XML
 * pieces, sets what the pointer carries and keeps each hint sent over the global event manager.
 * The tests tap items or ask them quietly, then compare the hints as short strings together with
 * the sounds and the state reached. The last test moves states with the room open and closed, to
 * tell a played state from one merely shown at an opening.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/items/ItemWithMessages.h"
#include "puzzleAdventure/items/StatedItemWithMessages.h"
#include "puzzleAdventure/items/StatedItemWithMessagesAndSound.h"
#include "puzzleAdventure/items/WrongItemUsedWithSound.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "sdk/core/ClassRegistry.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/support/Packages.h"

using puzzleAdventure::data::HintData;
using puzzleAdventure::items::ItemBase;
using puzzleAdventure::locations::GameFlowMgr;

namespace {

// Keeps the sounds a kind starts instead of playing them.
template <class Base>
class Recording : public Base {
public:
    std::vector<std::string> sounds;
    // Gives the tests the current state's index. The base depends on the template parameter, so
    // the inherited name is found only through this->.
    int state() const { return this->getStateIndex(); }

protected:
    void playGameSound(const std::string& soundId) override { sounds.push_back(soundId); }
};
using Lock = Recording<puzzleAdventure::items::StatedItemWithMessagesAndSound>;
using WrongSoundLock = Recording<puzzleAdventure::items::WrongItemUsedWithSound>;
using Talker = Recording<puzzleAdventure::items::StatedItemWithMessages>;

// The state has no name, so its remarks answer for whatever state the item is in: e1 for an empty
// hand, w1 for a wrong item.
constexpr const char* kRemarks =
    R"(<messages><state><emptyClick messages="e1"/><wrongItem messages="w1"/></state></messages>)";

// Builds an item with three states in which only the first varies. That state decides the kind of
// lock: with an activator it needs an item, without one it is open.
std::string lockItem(const std::string& name, const std::string& cls, const std::string& first) {
    return "<item name=\"" + name + "\" class=\"" + cls + "\">" + first + "<state label=\"act_1\"/>" +
           "<state label=\"final\"/>" + kRemarks + "</item>";
}

class RemarkItemsTest : public ::testing::Test, public test::RoomsGame {
protected:
    RemarkItemsTest() {
        auto& classes = sdk::core::ClassRegistry::instance();
        classes.add("test.Lock", [] { return std::make_shared<Lock>(); });
        classes.add("test.WrongSoundLock", [] { return std::make_shared<WrongSoundLock>(); });
        classes.add("test.Talker", [] { return std::make_shared<Talker>(); });
        dir.write("hall/package.xml",
                  test::scenePackage("hall", {"shelf_mc", "lock", "bolt", "open", "openW", "jumpy", "chest", "box"}));
        dir.write("cellar/package.xml", test::scenePackage("cellar", {}));
        put("inventory", R"(<inventory><tools><item name="key"/><item name="rope"/></tools></inventory>)");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="cellar" swfPath="cellar" class="puzzleAdventure.locations.LocationBase"/>
          </rooms>)");
        // The activator carries the room's id, and a carried item named just "key" satisfies it,
        // as the last row of the lock table shows.
        const std::string keyed = R"(<state label="initial" nextStateActivator="hall.key"/>)";
        // The "__setState_" name ties a remark to entering the state "final", while the one under
        // "initial" answers a tap in that state.
        const std::string talker = R"(<state label="initial"/><state label="act_1"/><state label="final"/>
            <messages><state name="initial"><emptyClick messages="closed"/></state>
                      <state name="__setState_final"><emptyClick messages="opened"/></state></messages>)";
        // The shelf's name and its clip's name differ on purpose, so a test can see which of them
        // a remark is sent under.
        put("hall",
            "<items><items>"
            "<item name=\"shelf\" movName=\"shelf_mc\" class=\"puzzleAdventure.items.ItemWithMessages\">" +
                std::string(kRemarks) + "</item>" + lockItem("lock", "test.Lock", keyed) +
                lockItem("bolt", "test.WrongSoundLock", keyed) +
                lockItem("open", "test.Lock", R"(<state label="initial"/>)") +
                lockItem("openW", "test.WrongSoundLock", R"(<state label="initial"/>)") +
                lockItem("jumpy", "test.Lock",
                         R"(<state label="initial" nextStateActivator="key" emptyClickState="1"/>)") +
                "<item name=\"chest\" class=\"test.Talker\">" + talker + "</item>" +
                "<item name=\"box\" class=\"test.Talker\">" + talker + "</item>" + "</items></items>");
        put("cellar", "<items/>");
        hints_ = sdk::managers::GlobalEventMgr::GetInstance().listen(HintData::SHOW_HINT, listener_,
                                                                     [this](platform::Event& e) {
                                                                         if (auto* t = e.as<sdk::events::EventTrans>())
                                                                             shown.push_back(HintData::from(t->data()));
                                                                     });
    }
    // The source set by carry() refers to this fixture, so it must not stay behind after the test.
    ~RemarkItemsTest() override { ItemBase::setMouseItemSource(nullptr); }

    template <class T>
    static std::shared_ptr<T> item(const std::string& name) {
        return std::dynamic_pointer_cast<T>(GameFlowMgr::getInstance().getRoom("hall")->getItem(name));
    }
    // Sets what the pointer holds; an empty name means an empty hand. The item is kept in the
    // member because the source returns only a raw pointer to it.
    void carry(const std::string& name) {
        if (name.empty()) {
            ItemBase::setMouseItemSource(nullptr);
            return;
        }
        carried = std::make_shared<ItemBase>();
        carried->setName(name);
        ItemBase::setMouseItemSource([this] { return carried.get(); });
    }
    // Writes each hint as type, item and message id, as in "5 shelf_mc w1". Type 4 is the remark
    // for an empty hand and 5 the one for a wrong item.
    std::vector<std::string> remarks() const {
        std::vector<std::string> out;
        for (const auto& h : shown) out.push_back(std::to_string(h->type) + " " + h->item + " " + h->msgID);
        return out;
    }

    std::shared_ptr<ItemBase> carried;
    // Stands before the listener handle, so on destruction the listening ends before the list it
    // fills goes away.
    std::vector<std::shared_ptr<HintData>> shown;
    sdk::core::BaseObject listener_;
    platform::ListenerHandle hints_;
};

using V = std::vector<std::string>;

}  // namespace

TEST_F(RemarkItemsTest, anItemWithMessagesRemarksOnEveryTapAndNeverTakesOne) {
    start();
    shown.clear();  // the entry remark
    auto shelf = item<puzzleAdventure::items::ItemWithMessages>("shelf");
    ASSERT_TRUE(shelf && shelf->content());
    // Without an argument the call only asks whether the item fits, and must have no side effect.
    // The calls with true stand for taps, and those alone may remark.
    EXPECT_FALSE(shelf->isCorrectMouseItem()) << "an ordering question";
    carry("rope");
    EXPECT_FALSE(shelf->isCorrectMouseItem());
    EXPECT_TRUE(shown.empty()) << "no remark without a tap";
    EXPECT_FALSE(shelf->isCorrectMouseItem(true));
    carry("");
    EXPECT_FALSE(shelf->isCorrectMouseItem(true));
    EXPECT_EQ(remarks(), (V{"5 shelf_mc w1", "4 shelf_mc e1"})) << "under the clip's name";
    EXPECT_EQ(shown[0]->getLocation()->getId(), "hall");
    EXPECT_TRUE(shown[0]->skipCurrent);
}

// The locks of the family: which taps click and which remark. A wrong-item lock sounds once a tap.
TEST_F(RemarkItemsTest, aLockClicksAndRemarksByTheFamilyTable) {
    start();
    // Each row names an item and what is carried, whether to tap or only ask, the number of
    // sounds, the remarks and the state index afterwards. The game is started once for all rows,
    // so a state change lasts: the row that opens "lock" with the key has to come after the rows
    // that need it locked.
    const struct {
        const char* item;
        const char* carried;
        bool click;
        std::size_t sounds;
        V remarks;
        int stateAfter;
    } cases[] = {
        {"lock", "", true, 1, {"4 lock e1"}, 0},
        {"lock", "rope", true, 1, {"5 lock w1"}, 0},
        {"lock", "rope", false, 0, {}, 0},
        {"bolt", "", true, 1, {"4 bolt e1"}, 0},
        {"bolt", "rope", true, 1, {"5 bolt w1"}, 0},
        {"open", "rope", true, 0, {"5 open w1"}, 0},
        {"openW", "rope", true, 1, {"5 openW w1"}, 0},
        // The single unnamed state also answers the entered state's "__setState_" lookup.
        {"jumpy", "", true, 0, {"4 jumpy e1", "4 jumpy e1"}, 1},
        {"lock", "key", true, 0, {"4 lock e1"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " with \"" + c.carried + "\"" + (c.click ? "" : ", no tap"));
        // The two kinds of lock are separate classes, so the cast to one fails for the other and
        // the second is tried. Just one of the pointers is set for each row.
        auto it = item<Lock>(c.item);
        std::shared_ptr<WrongSoundLock> other = it ? nullptr : item<WrongSoundLock>(c.item);
        ASSERT_TRUE(it || other);
        std::vector<std::string>& sounds = it ? it->sounds : other->sounds;
        // Items and hints carry over from the row before, so both lists are emptied before the row
        // acts.
        sounds.clear();
        shown.clear();
        carry(c.carried);
        if (c.click) {
            it ? it->onMouseUpEvent() : other->onMouseUpEvent();
        } else {
            it ? it->isCorrectMouseItem() : other->isCorrectMouseItem();
        }
        EXPECT_EQ(sounds.size(), c.sounds);
        for (const auto& s : sounds) EXPECT_EQ(s, "click_on_locked_object");
        EXPECT_EQ(remarks(), c.remarks);
        EXPECT_EQ(it ? it->state() : other->state(), c.stateAfter);
    }
}

TEST_F(RemarkItemsTest, aStateEntryRemarkIsSentOnlyWhenTheStateIsPlayed) {
    start();
    auto chest = item<Talker>("chest");
    auto box = item<Talker>("box");
    // Hints must be allowed at this point, or the silence checked further down would have another
    // cause.
    ASSERT_TRUE(chest && box && chest->hintsAllowed());
    // The entry remark has type 1 and neither item nor message id, which leaves the two spaces
    // after the number.
    ASSERT_EQ(remarks(), V{"1  "}) << "only the entry remark: the opening shows the saved state at its end";
    shown.clear();

    // Index 2 is "final" in the list initial, act_1, final, so its entry remark is the one
    // expected.
    chest->activateNextState(2);
    EXPECT_EQ(remarks(), V{"4 chest opened"});
    EXPECT_TRUE(shown[0]->skipCurrent);

    // Entering the same state by the opening says nothing; a closed location says nothing.
    auto& flow = GameFlowMgr::getInstance();
    // The cellar becomes active before the hall is closed, so a room is open throughout.
    flow.setActiveRoom("cellar");
    flow.getRoom("hall")->closeView();
    fw.run(1000);
    EXPECT_FALSE(box->hintsAllowed());
    shown.clear();
    // The state changes while the hall is closed. It is kept without a remark, and the reopened
    // hall shows it, as the label checked at the end proves.
    box->activateNextState(2);
    flow.setActiveRoom("hall");
    fw.run(1000);
    ASSERT_TRUE(chest->content());
    // Both items now stand in "final", whose entry has a remark, yet reopening the hall sends none
    // for either of them.
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(box->getCurrentLabelName(), "final");
}
