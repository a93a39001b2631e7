/*
 * Builds menu rooms out of the loaded configuration: each matching entry becomes a button whose
 * click opens a room, plays a video or, for hidden-object scenes, first asks for a visit. The
 * shared base checks the cheats, then calls the menu's buildButtons, which fills buttons_ and
 * clicks_ through makeButton and afterwards positions the buttons. Closing a menu empties both
 * lists before the base location closes. Choosing a visit also writes to the story state and to
 * saved items before the scene is entered, so it changes the current profile.
 */
#include "puzzleAdventure/locations/DeveloperMenus.h"

#include <algorithm>
#include <cmath>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/SerializeableData.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationPresentation.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/SettingsMgr.h"

namespace puzzleAdventure::locations {

using platform::MovieClip;

namespace {

std::shared_ptr<MovieClip> makeClip(const std::string& symbol) {
    auto definition = sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(symbol);
    // Null covers both a missing symbol and one that is not a movie clip; callers test for it.
    return definition ? std::dynamic_pointer_cast<MovieClip>(definition.create()) : nullptr;
}

void caption(MovieClip& button, const std::string& text) {
    if (auto field = std::dynamic_pointer_cast<platform::TextField>(button.getChildByName("txt")))
        tools::Auxx::setText(*field, text);
}

}  // namespace

// --- what the menus share ---

bool JumpMenu::isAvailable(double state) const {
    return tools::GameProbe::developerCheats() && LocationBase::isAvailable(state);
}

std::vector<JumpMenu::Entry> JumpMenu::configuredEntries(const std::string& prefix) {
    std::vector<Entry> entries;
    auto config = sdk::data::Xml::from(
        sdk::managers::DataMgr::GetInstance().GetData(sdk::managers::SettingsMgr::CONFIG_STORAGE_NAME));
    if (!config) return entries;
    pugi::xml_node game = config->node().child("resources").child("game");
    // While the chapter is being played, its documents are read from a node nested in the game
    // node, in place of the main game's own list.
    if (tools::GameProbe::get().playingChapter()) game = game.child("brimwald");
    for (pugi::xml_node xml : game.child("xmls").children("xml")) {
        const std::string name = xml.attribute("name").value();
        // A search limited to position 0 is a prefix test: "mg" accepts "mgLocks" but not
        // "oldmgLocks".
        if (name.rfind(prefix, 0) != 0) continue;
        // The bound counts matching entries only, since names with another prefix were passed over
        // above.
        if (entries.size() == MAX_ENTRIES) break;
        entries.push_back({name, xml.attribute("displayName").value()});
    }
    return entries;
}

void JumpMenu::initGraphics() {
    LocationBase::initGraphics();
    // Repeats the test of isAvailable, so a menu whose graphics are set up without asking it still
    // gets no buttons.
    if (!tools::GameProbe::developerCheats()) {
        LogError("The developer menu \"" + id + "\" needs the developer cheats; it shows nothing.");
        return;
    }
    buildButtons();
}

std::shared_ptr<MovieClip> JumpMenu::makeButton(const std::string& text, std::function<void()> onClick) {
    auto room = view ? view->getLocationMov() : nullptr;
    auto button = makeClip(BUTTON_SYMBOL);
    if (!room || !button) {
        LogError(std::string("No symbol \"") + BUTTON_SYMBOL + "\" in the loaded packages: the menu has no buttons.");
        return nullptr;
    }
    caption(*button, text);
    button->setName(text);
    room->addChild(button);
    // The handle is stored beside the button, and releaseButtons empties both lists together.
    clicks_.push_back(button->listen(platform::MouseEvent::CLICK, *this,
                                     [onClick = std::move(onClick)](platform::Event&) { onClick(); }));
    buttons_.push_back(button);
    return button;
}

// Every cell takes the size of the first button. With 3 per column, cells of 100 by 40 and gaps of
// 25 and 10, button 7 (counted from 0) falls in column 2, row 1, at x = 200 + 75 = 275 and y = 40
// + 20 = 60.
void JumpMenu::placeInGrid(double gapX, double gapY, int perColumn, int columns) {
    if (buttons_.empty()) return;
    const double w = buttons_.front()->width(), h = buttons_.front()->height();
    for (std::size_t k = 0; k < buttons_.size(); ++k) {
        // The lower bound of 1 keeps a perColumn of 0 from dividing by zero.
        const int i = static_cast<int>(k) / std::max(perColumn, 1), j = static_cast<int>(k) % std::max(perColumn, 1);
        // A column limit of 0 means no limit. Otherwise the first button past the last column ends
        // the layout, and it and all after it are hidden.
        if (columns > 0 && i >= columns) {
            LogError("The developer menu \"" + id + "\" has more buttons than its grid; " +
                     std::to_string(buttons_.size() - k) + " are not shown.");
            for (std::size_t rest = k; rest < buttons_.size(); ++rest) buttons_[rest]->setVisible(false);
            return;
        }
        buttons_[k]->setPosition(i * w + (i + 1) * gapX, j * h + (j + 1) * gapY);
    }
}

void JumpMenu::releaseButtons() {
    clicks_.clear();
    for (const auto& button : buttons_)
        if (button->parent()) button->parent()->removeChild(button.get());
    buttons_.clear();
}

void JumpMenu::closeView() {
    releaseButtons();
    LocationBase::closeView();
}

// --- minigames and close-ups ---

void AllMinigames::buildList(const std::string& prefix) {
    auto entries = configuredEntries(prefix);
    // One entry without a display name is enough to keep document order for the whole list, since
    // sorting would mix display names with blanks. The stable sort leaves entries with equal names
    // in document order.
    const bool allNamed = !entries.empty() && std::all_of(entries.begin(), entries.end(),
                                                          [](const Entry& e) { return !e.displayName.empty(); });
    if (allNamed)
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.displayName < b.displayName; });
    for (const Entry& entry : entries) {
        // Drops the two-letter prefix, so "mgLocks" reads "Locks". The entries passed the prefix
        // test, so with "mg" or "pf" the name has at least two characters and substr cannot throw.
        const std::string text = entry.displayName.empty() ? entry.name.substr(2) : entry.displayName;
        // The name is copied into the handler because the entry list is gone by the time of a
        // click.
        makeButton(text, [this, name = entry.name] {
            if (auto* rooms = registry()) rooms->setActiveRoom(name);
        });
    }
}

void AllMinigames::buildButtons() {
    buildList("mg");
    if (buttons_.empty()) return;
    const double w = buttons_.front()->width(), h = buttons_.front()->height();
    // The size is a divisor below, so an empty button clip must stop here.
    if (w <= 0 || h <= 0) return;
    // A column runs down the 800 rows; the columns across the 1280.
    placeInGrid(w / STEP, h / STEP, static_cast<int>(std::ceil(800 / h)), static_cast<int>(std::ceil(1280 / w)));
}

void AllPuzzleFrames::buildButtons() {
    // The menu can be built again, and the new buttons start unscrolled.
    position_ = 0;
    buildList("pf");
    if (buttons_.empty()) return;
    const double w = buttons_.front()->width(), h = buttons_.front()->height();
    if (w <= 0 || h <= 0) return;
    const double g = w / HORIZ_STEP, v = h / VERT_STEP;
    const int perColumn = static_cast<int>(std::ceil(800 / h)) + 1;
    // Every column is placed; those beyond the window come in by scrolling.
    placeInGrid(g, v, perColumn, 0);
    // Division rounded up: 35 buttons at 17 per column give (35 + 16) / 17 = 3 columns.
    const int columns = (static_cast<int>(buttons_.size()) + perColumn - 1) / perColumn;
    // With buttons 200 wide this is floor(6.4 + 1) = 7 columns, so a list of 9 columns can scroll
    // 2 steps.
    const int visible = static_cast<int>(std::floor(1280 / w + 1));
    largest_ = std::max(0, columns - visible);
    // One scroll step moves the list by a column and its gap, the same distance placeInGrid puts
    // between columns.
    pitch_ = w + g;
    auto hover = [this](const std::shared_ptr<MovieClip>& button) {
        cursorHooks_.push_back(button->listen(platform::MouseEvent::ROLL_OVER, *this, [](platform::Event&) {
            tools::CursorController::setCursorByType("handTouch");
        }));
        cursorHooks_.push_back(button->listen(platform::MouseEvent::ROLL_OUT, *this, [](platform::Event&) {
            tools::CursorController::setCursorByType("default");
        }));
    };
    for (const auto& button : buttons_) hover(button);
    // Taken before the arrows are made, because makeButton appends them to buttons_. Cutting the
    // list back to this length keeps scroll from moving the arrows along with the list.
    const std::size_t listed = buttons_.size();
    prev_ = makeButton("prev", [this] { scroll(-1); });
    next_ = makeButton("next", [this] { scroll(1); });
    for (const auto& arrow : {prev_, next_})
        if (arrow) hover(arrow);
    // The two scroll buttons are not part of the list.
    buttons_.resize(listed);
    if (prev_) prev_->setPosition(5 * w + 6 * g, 10 * h + 11 * v);
    if (next_) next_->setPosition(6 * w + 7 * g, 10 * h + 11 * v);
    if (prev_) prev_->setVisible(false);
    if (next_) next_->setVisible(largest_ > 0);
}

void AllPuzzleFrames::scroll(int step) {
    // Keeps position_ between 0 and largest_; a step past either end changes nothing.
    if ((step > 0 && position_ >= largest_) || (step < 0 && position_ <= 0)) return;
    position_ += step;
    // A step of 1 moves the buttons left. Positions are shifted, not recomputed, so position_ and
    // the buttons must change together.
    for (const auto& button : buttons_) button->setX(button->x() - step * pitch_);
    if (prev_) prev_->setVisible(position_ > 0);
    if (next_) next_->setVisible(position_ < largest_);
}

// --- videos ---

void AllVideos::buildButtons() {
    auto& store = sdk::managers::DataMgr::GetInstance();
    auto list = sdk::data::Xml::from(store.GetData("videosConfig"));
    if (!list) return;
    double x = START_X, y = START_Y;
    int inColumn = 0;
    for (pugi::xml_node video : list->node().children()) {
        const std::string videoId = video.attribute("id").value();
        // Only the videos whose cue documents are loaded.
        if (videoId.empty() || store.GetData(videoId).isNone()) continue;
        if (buttons_.size() == MAX_ENTRIES) break;
        auto button = makeButton(videoId, [this, videoId] { presentation().playSplashVideo(videoId); });
        // A failure means that the room clip or the button symbol is missing, which would fail for
        // the remaining videos too.
        if (!button) return;
        // The wrap happens before placing, so the seventh button opens the second column. With
        // buttons 100 by 40, the first six stand at x = 20 and y = 20, 70 and so on to 270; the
        // seventh goes to x = 20 + 100 + 10 = 130, y = 20.
        if (inColumn == MAX_BTNS_IN_COL) {
            inColumn = 0;
            x += button->width() + STEP_H;
            y = START_Y;
        }
        button->setPosition(x, y);
        y += button->height() + STEP_V;
        ++inColumn;
    }
}

// --- hidden-object scenes ---

void AllHiddenObjects::buildButtons() {
    for (const Entry& entry : configuredEntries("ho")) {
        makeButton("ho" + (entry.displayName.empty() ? entry.name : entry.displayName),
                   [this, scene = entry.name] { showVisits(scene); });
    }
    if (buttons_.empty()) return;
    const double w = buttons_.front()->width(), h = buttons_.front()->height();
    if (w <= 0 || h <= 0) return;
    placeInGrid(w / STEP, h / STEP, static_cast<int>(std::ceil(800 / h)), static_cast<int>(std::ceil(1280 / w)));
}

void AllHiddenObjects::setButtonsEnabled(bool enabled) {
    // Both flags are needed: one covers the button itself, the other the clips inside it.
    for (const auto& button : buttons_) button->setMouseEnabled(enabled), button->setMouseChildren(enabled);
}

void AllHiddenObjects::showVisits(const std::string& scene) {
    // Only one visit panel may be open; panel_ doubles as the flag for that.
    if (panel_) return;
    auto room = view ? view->getLocationMov() : nullptr;
    auto panel = makeClip("bkgSets");
    if (!room || !panel) {
        LogError("No symbol \"bkgSets\" in the loaded packages: no visit can be chosen.");
        return;
    }
    auto roomFile = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(scene));
    int visits = roomFile ? roomFile->node().attribute("numberOfCalls").as_int(0) : 0;
    // The count comes from the room file, so it is bounded: 80 becomes 50, and a negative number
    // becomes 0, which leaves a panel without visit buttons.
    visits = std::clamp(visits, 0, MAX_VISITS);
    // The menu's buttons rest while the panel is open, until closeVisits enables them again. This
    // follows the checks above, so a failed opening leaves the menu usable.
    setButtonsEnabled(false);
    panel->setName("bkgSets");
    // Centres the panel in the 1280 by 800 window.
    panel->setPosition(640 - panel->width() / 2, 400 - panel->height() / 2);
    room->addChild(panel);
    panel_ = panel;
    for (int k = 1; k <= visits; ++k) {
        auto button = makeClip("btnSetHO");
        if (!button) break;
        caption(*button, "set" + std::to_string(k));
        button->setName("set" + std::to_string(k));
        // Leaves room at the top of the panel: with buttons 30 high, the first visit stands at y =
        // 90 and the second at 120.
        button->setPosition(panel->width() / 2 - button->width() / 2, button->height() * (k + 2));
        panel->addChild(button);
        panelClicks_.push_back(button->listen(platform::MouseEvent::CLICK, *this,
                                              [this, scene, k](platform::Event&) { openVisit(scene, k); }));
    }
    if (auto close = panel->getChildByName("btnClose"))
        panelClicks_.push_back(
            close->listen(platform::MouseEvent::CLICK, *this, [this](platform::Event&) { closeVisits(); }));
}

void AllHiddenObjects::closeVisits() {
    panelClicks_.clear();
    if (panel_ && panel_->parent()) panel_->parent()->removeChild(panel_.get());
    panel_.reset();
    setButtonsEnabled(true);
}

void AllHiddenObjects::openVisit(const std::string& scene, int visit) {
    if (!registry()) return;
    auto& flow = *registry();
    auto location = flow.getRoom(scene);
    if (!location) {
        LogError("No hidden-object scene \"" + scene + "\" in the room list.");
        return;
    }
    // The visits' groups "state_<story state>", in number order; each one's first item is its final object.
    std::vector<std::pair<int, Item>> finals;
    const auto& groups = location->getHItemByGroups();
    // Counting upwards puts the visits in numeric order and allows gaps: groups for states 2, 5
    // and 9 become visits 1, 2 and 3.
    for (int state = 0; state < MAX_STATE; ++state) {
        auto group = groups.find("state_" + std::to_string(state));
        if (group == groups.end()) continue;
        // An empty group still takes a place with a null item, so that later visits keep their
        // numbers.
        finals.emplace_back(state, group->second.empty() ? nullptr : group->second.front());
    }
    if (visit < 1 || visit > static_cast<int>(finals.size())) {
        LogError("Scene \"" + scene + "\" has no visit " + std::to_string(visit) + "; it opens as it stands.");
    } else {
        // The story state is only ever raised: for a visit at state 5, a record at 3 moves to 5,
        // while one at 7 stays.
        if (const auto& record = flow.profileRecord(); record && record->getState() < finals[visit - 1].first)
            record->setState(finals[visit - 1].first);
        for (std::size_t k = 0; k < finals.size(); ++k) {
            auto* item = dynamic_cast<items::ItemBase*>(finals[k].second.get());
            // Marks every visit's final object found except the chosen one, which is cleared even
            // if it was found before. Visit 2 of 3 gives found, not found, found.
            if (auto* save = item ? item->getSaveData() : nullptr) save->setFound(static_cast<int>(k) != visit - 1);
        }
    }
    closeVisits();
    flow.setActiveRoom(scene);
    closeView();
}

bool isDeveloperMenuRoom(const sdk::data::Xml* roomList, const std::string& id) {
    if (!roomList || id.empty()) return false;
    static const char* const kMenus[] = {"AllMinigames", "AllPuzzleFrames", "AllVideos", "AllHiddenObjects"};
    std::size_t seen = 0;
    for (pugi::xml_node room : roomList->node().children()) {
        if (++seen > 10000) break;  // far beyond any room list
        // The first room with this id decides, even if a later one repeats it.
        if (id != room.attribute("id").value()) continue;
        std::string cls = room.attribute("class").value();
        // Without a dot, find_last_of gives npos, and adding 1 wraps to 0, so the whole class name
        // is compared.
        const std::string last = cls.substr(cls.find_last_of('.') + 1);
        return std::find(std::begin(kMenus), std::end(kMenus), last) != std::end(kMenus);
    }
    return false;
}

void AllHiddenObjects::closeView() {
    // The panel goes first, while the menu's buttons still exist to be enabled again.
    closeVisits();
    JumpMenu::closeView();
}

}  // namespace puzzleAdventure::locations
