/*
 * Fills the whole gallery once, in the constructor, and afterwards only reacts to the pointer and
 * to closing. The profile's slot number selects a saved record, its list of locations becomes a
 * set, and each cell is lit if its entry in LOCATIONS is in that set. Without a profile or a
 * readable record the set stays empty and the dialog still opens, with nothing lit. The button,
 * Escape and Enter all lead to close(), which asks for removal, while Destroy releases the
 * listeners and controls.
 */
#include "basegame/script/ui/dialogs/CollectablesDlg.h"

#include <set>
#include <string>

#include "basegame/script/managers/GameUsersMgr.h"
#include "basegame/script/ui/dialogs/ScrollingList.h"
#include "basegame/script/utils/Strings.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/AbstractSave.h"
#include "puzzleAdventure/data/FullSave.h"
#include "sdk/data/KeyCode.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/ui/controls/ButtonInscribed.h"
#include "sdk/ui/controls/ScrollBase.h"
#include "sdk/ui/controls/WindowScrollableBase.h"

namespace basegame::script::ui::dialogs {

using platform::Event;
using platform::Value;
using puzzleAdventure::data::FullSave;
using sdk::data::KeyCode;

// The position is the cell number and also picks the texts: "porch" is entry 6, so it lights
// "cell_6" and shows "cane6". Reordering the list would light the wrong cells. An entry left out
// would be a null pointer, from which the set lookup can't build a string.
const char* const CollectablesDlg::LOCATIONS[CELLS] = {
    "agentsWard",   "diningRoom",      "hallway",          "tycoonsWard",   "tycoonsMind", "tycoonsMind2",
    "porch",        "kitchen",         "livingRoom",       "actressesWard", "balcony",     "garden",
    "gardenCliff",  "actressesMind",   "actressesMind2",   "office",        "boysWard",    "backyard",
    "swimmingPool", "secondFloor",     "boysMind",         "boysMind2",     "loft",        "bridge",
    "meadow",       "pharmacistsMind", "pharmacistsMind2", "river",         "cave",        "laboratory",
    "pit"};

namespace {
// Gives null for a missing parent, a missing child or a child that is no container, so callers
// need a single test.
std::shared_ptr<platform::DisplayObjectContainer> childBox(const platform::DisplayObjectContainer* parent,
                                                           const char* name) {
    if (!parent) return nullptr;
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(parent->getChildByName(name));
}
// The list's steps move by this share of its whole length.
constexpr double kScrollStep = 0.05;
}  // namespace

CollectablesDlg::CollectablesDlg(Content content, Value params, GameWindow&) : GameDialog(std::move(content), params) {
    btnClose_ = createButton("btnClose");
    if (btnClose_)
        listeners_.push_back(
            ListenWindowEvent(*btnClose_, sdk::ui::controls::ButtonEvent::CLICK, [this](Event&) { close(); }));
    // this-> is needed: the parameter of the same name was moved into the base class and no longer
    // holds the clip.
    message_ = std::dynamic_pointer_cast<platform::TextField>(this->content()->getChildByName("message"));
    message2_ = std::dynamic_pointer_cast<platform::TextField>(this->content()->getChildByName("message2"));
    // Clears whatever text the symbol carries, so nothing is described until the pointer reaches a
    // lit cell.
    showText("", "");

    auto scrolling = ScrollingList::make(*this, this->content().get(), kScrollStep);
    list_ = std::move(scrolling.list);
    scroll_ = std::move(scrolling.scroll);

    // Read by the store's name: the record store's current store stays whatever it was.
    std::set<std::string> places;
    // -1 stands for no profile and skips the loading altogether.
    int slot = -1;
    if (const auto* user = managers::GameUsersMgr::GetInstance().getUserData()) slot = user->saveNum;
    if (slot >= 0) {
        Value tree = Value::newRecord();
        int code = sdk::managers::SaveMgr::LOAD_DATA_EMPTY;
        // If the read throws, code keeps LOAD_DATA_EMPTY, so a broken record is logged and then
        // treated like an empty one.
        try {
            code = sdk::managers::SaveMgr::GetInstance().LoadData(0, tree, "settings" + std::to_string(slot));
        } catch (const std::exception& e) {
            LogError(std::string("The collectables' record can't be read: ") + e.what());
        }
        if (code == sdk::managers::SaveMgr::LOAD_DATA_OK) {
            // The list is held in a local so that it lasts for the whole loop. The set drops
            // duplicates, so a location saved twice counts once.
            const Value list = FullSave::listOf(tree.get(FullSave::DT_POSTCARDS_LOCATION));
            for (const Value& v : list.list()->items()) places.insert(puzzleAdventure::data::AbstractSave::textOf(v));
        }
    }
    auto holder = list_ ? list_->scrollableContent() : nullptr;
    for (unsigned n = 0; n < CELLS; ++n) {
        auto cell =
            holder ? std::dynamic_pointer_cast<platform::MovieClip>(holder->getChildByName("cell_" + std::to_string(n)))
                   : nullptr;
        // A cell absent from the symbol is skipped before the count, so found_ is the number of
        // lit cells, not of saved locations.
        if (!cell) continue;
        cell->gotoAndStop(1);
        // Cells not found stay on frame 1 and get no listeners, so they reveal neither name nor
        // description.
        if (!places.count(LOCATIONS[n])) continue;
        cell->gotoAndStop(2);
        ++found_;
        // Each listener keeps its own copy of the number, since n moves on and is gone when the
        // pointer arrives.
        const std::string index = std::to_string(n);
        listeners_.push_back(ListenWindowEvent(*cell, platform::MouseEvent::ROLL_OVER, [this, index](Event&) {
            showText(utils::getString("Canes", "cane" + index), utils::getString("Canes", "descriptionCane" + index));
        }));
        listeners_.push_back(
            ListenWindowEvent(*cell, platform::MouseEvent::ROLL_OUT, [this](Event&) { showText("", ""); }));
    }
    // Only the leading number is computed here; the rest comes from the string table and does not
    // follow CELLS.
    if (auto counter = std::dynamic_pointer_cast<platform::TextField>(this->content()->getChildByName("record_txt")))
        counter->setText(std::to_string(found_) + " " + utils::getString("Postcard", "of") + " " +
                         utils::getString("Postcard", "record"));

    listeners_.push_back(ListenInputEvent(KeyCode::ESCAPE, {}, [this](Event&) { close(); }));
    listeners_.push_back(ListenInputEvent(KeyCode::ENTER, {}, [this](Event&) { close(); }));
    // Both switches are needed: the first covers only the container itself, the second its
    // children. With both off, these decorations can't take the pointer from the cells beneath
    // them.
    for (const char* name : {"plasesContainer", "downLimit", "upLimit"})
        if (auto decoration = childBox(this->content().get(), name)) {
            decoration->setMouseEnabled(false);
            decoration->setMouseChildren(false);
        }
}

CollectablesDlg::~CollectablesDlg() = default;

void CollectablesDlg::showText(const std::string& name, const std::string& description) {
    if (message_) message_->setText(name);
    if (message2_) message2_->setText(description);
}

// The flag is set before RemoveWindow, so a second key press or click while the dialog is going
// away does nothing.
void CollectablesDlg::close() {
    if (closing_ || destroyed()) return;
    closing_ = true;
    RemoveWindow();
}

// The local keep holds the dialog alive to the end of the method, even if a release below drops
// its last outside owner. The listeners go first because they capture this, then the controls, and
// the base class last.
void CollectablesDlg::Destroy() {
    if (destroyed()) return;
    auto keep = weak_from_this().lock();
    listeners_.clear();
    if (btnClose_) {
        btnClose_->Destroy();
        btnClose_.reset();
    }
    if (list_) {
        list_->Destroy();
        list_.reset();
    }
    if (scroll_) {
        scroll_->Destroy();
        scroll_.reset();
    }
    GameDialog::Destroy();
}

}  // namespace basegame::script::ui::dialogs
