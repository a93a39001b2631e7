/*
 * Builds the map over the game window's layer and turns a tap on a mark into a change of the
 * active room. open() checks the art and creates the dialog, then build() wires the buttons and
 * global events and fills the pages: legend, marks with their arrows, then circles, an order that
 * matters because the circles look up finished marks. Travelling and the back button both end in
 * onCloseClick(), which latches closed_ and removes the window a moment later. Destroy() undoes
 * what build() switched, such as the game panel and the cursor. The Services struct is the shared
 * link to the game, and its members may be empty.
 */
#include "basegame/script/ui/dialogs/GameMapDlg.h"

#include <cmath>

#include "basegame/script/AppShell.h"
#include "basegame/script/Game.h"
#include "basegame/script/GameWindow.h"
#include "basegame/script/events/GameEvent.h"
#include "basegame/script/ui/dialogs/CMapItem.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/items/CustomCursor4Item.h"
#include "puzzleAdventure/items/ItemTutorial.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/minigames/book/GoalsLogic.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/effects/Blurator.h"
#include "sdk/data/KeyCode.h"
#include "sdk/events/EventTrans.h"
#include "sdk/events/GameResizedEvent.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/SettingsMgr.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/ui/controls/ButtonInscribed.h"

namespace basegame::script::ui::dialogs {

using platform::Event;
using platform::Value;
using puzzleAdventure::items::ItemTutorial;
using puzzleAdventure::locations::GameFlowMgr;
using puzzleAdventure::tools::CursorController;

namespace {

// Each string is both the name of a text field in the art and the key of its text, so the spelling
// has to stay as it is in both places.
constexpr const char* kLegend[] = {"curentLocation", "locationAvailable", "locationCompleted", "currentlyObjectives",
                                   "locationPatientsMind"};
// The second name of each pair is the first with "2" added; buildCircles() relies on the same
// naming when it turns a circle's name into two locations.
constexpr std::pair<const char*, const char*> kMindPairs[] = {{"tycoonsMind", "tycoonsMind2"},
                                                              {"actressesMind", "actressesMind2"},
                                                              {"boysMind", "boysMind2"},
                                                              {"pharmacistsMind", "pharmacistsMind2"}};

// Null both when the child is missing and when it is no container, so callers need one check only.
std::shared_ptr<platform::DisplayObjectContainer> child(const platform::DisplayObjectContainer& parent,
                                                        const char* name) {
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(parent.getChildByName(name));
}

// A missing registry, an unknown id and a room without a save record all count as not visited.
bool visited(const GameFlowMgr* rooms, const std::string& id) {
    if (!rooms) return false;
    auto room = rooms->getRoom(id);
    auto* record = room ? room->getSaveData() : nullptr;
    return record && record->isVisited();
}

/// The name less its suffix, or empty when it does not end so.
std::string stem(const std::string& name, const std::string& suffix) {
    // A name that is nothing but the suffix gives empty too: "boysMind_circle" less "_circle" is
    // "boysMind", while "_circle" alone is no longer than the suffix and is turned down.
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return {};
    return name.substr(0, name.size() - suffix.size());
}

}  // namespace

// Creation and filling are two steps, since build() needs a dialog that DialogMgr already holds:
// it registers listeners on it and moves its content. The caller gets null, with a log line, when
// the art is missing or an exception comes out of either step.
std::shared_ptr<GameMapDlg> GameMapDlg::open(Services services) {
    auto& libraries = sdk::managers::LibraryMgr::GetInstance();
    // Asked before the window is created, so that missing art costs one log line and no half-made
    // dialog.
    if (!libraries.GetDefinitionFromLibrary(SYMBOL, NAME_LIB_MAP)) {
        libraries.LogError("The map's art \"mcMapDlg\" is not loaded; the map stays closed.");
        return nullptr;
    }
    try {
        auto map = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<GameMapDlg>(
            platform::record({{"name", SYMBOL}, {"library", NAME_LIB_MAP}}), {}, {},
            platform::record({{"name", DISPLAY_NAME}}));
        map->build(std::move(services));
        return map;
    } catch (const std::exception& e) {
        libraries.LogError(std::string("The map can't open: ") + e.what());
        return nullptr;
    }
}

GameMapDlg::GameMapDlg(Content content, Value params) : GameDialog(std::move(content), params) {}

// Defined here because the header only forward declares the types behind its unique_ptr members,
// and deleting them needs the full types.
GameMapDlg::~GameMapDlg() = default;

void GameMapDlg::build(Services services) {
    // Stored before anything else: fit() aside, the steps below and the callbacks they register
    // read services_.
    services_ = std::move(services);
    auto root = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(content());
    if (!root) return;
    fit();
    // Over the running game, where a pause screen comes above it; over the menu it stays a dialog.
    if (services_.window && services_.window->getGame() && services_.window->gameLayer())
        services_.window->gameLayer()->addChild(content());
    // The dialogs' own alignment after a resize puts the map back where a full-size dialog stands.
    resized_ = sdk::managers::GlobalEventMgr::GetInstance().listen(sdk::events::GameResizedEvent::GAME_RESIZED, *this,
                                                                   [this](Event&) { fit(); });
    pause_ = sdk::managers::GlobalEventMgr::GetInstance().listen(events::GameEvent::PAUSE, *this,
                                                                 [this](Event& e) { onPause(e); });
    // Paired with the enablePanel(true) in Destroy(); the callback must therefore stay in
    // services_ for as long as the map lives.
    if (services_.enablePanel) services_.enablePanel(false);
    cursor_ = std::make_unique<puzzleAdventure::items::CustomCursor4Item>();

    back_ = createButton("back");
    if (back_)
        backClick_ =
            ListenWindowEvent(*back_, sdk::ui::controls::ButtonEvent::CLICK, [this](Event&) { onCloseClick(); });
    // Escape is the way back, as in the other dialogs that have one.
    escape_ = ListenInputEvent(sdk::data::KeyCode::ESCAPE, Value(), [this](Event&) { onCloseClick(); });
    // The button is hidden and disabled when there is no window or the shell can't show a forum.
    // The click listener is added either way.
    forum_ = createButton("btnForum", true);
    if (forum_) {
        if (!services_.window || !services_.window->shell().canShowForum()) {
            forum_->setVisible(false);
            forum_->setEnabled(false);
        }
        forumClick_ =
            ListenWindowEvent(*forum_, sdk::ui::controls::ButtonEvent::CLICK, [this](Event&) { onForumClick(); });
    }

    auto pages = child(*root, "mapPages");
    if (!pages) {
        LogError("The map has no \"mapPages\"; it shows no marks.");
        return;
    }
    // Logs from its destructor, at the end of build(), so the count is taken after buildMarks()
    // has filled marks_. The early returns above come before it and log no such line.
    struct Opened {
        GameMapDlg& map;
        ~Opened() { map.Log("The map opens with " + std::to_string(map.marks_.size()) + " marks."); }
    } opened{*this};
    writeLegend(*pages);
    showLegendBubble();
    buildMarks(*pages);
    buildCircles(*pages);
}

// Stretches the content to the layout size and puts it at the layout's origin. With a layout 1280
// wide and a design 1024 wide, aligned.x is floor(128 + 0.5) = 128 and the second term is
// round(-128) = -128, so x is 0. An odd difference cancels as well: for 1025 the terms are 1 and
// -1.
void GameMapDlg::fit() {
    const auto& shown = content();
    const platform::Point size = sdk::managers::PlayerInteractionMgr::GetInstance().originalGameSize();
    const platform::Point design = sdk::managers::SettingsMgr::GetInstance().initialGameSize();
    shown->setWidth(size.x);
    shown->setHeight(size.y);
    // From where a dialog of the design size stands, half the difference back: the map fills
    // the layout space.
    const platform::Point aligned{std::floor((size.x - design.x) / 2 + 0.5), std::floor((size.y - design.y) / 2 + 0.5)};
    shown->setPosition(aligned.x + std::round((design.x - size.x) / 2),
                       aligned.y + std::round((design.y - size.y) / 2));
}

void GameMapDlg::writeLegend(platform::DisplayObjectContainer& pages) {
    // The frame is chosen before any field is looked up, since a movie clip's named children may
    // differ from frame to frame.
    if (auto clip = dynamic_cast<platform::MovieClip*>(&pages)) clip->gotoAndStop(services_.chapter ? 2 : 1);
    // Without a getString callback every text is empty, and the fields are cleared instead of
    // keeping the words drawn in the art.
    auto text = [this](const std::string& key) { return services_.getString ? services_.getString(key) : ""; };
    for (const char* key : kLegend)
        if (auto field = std::dynamic_pointer_cast<platform::TextField>(pages.getChildByName(key)))
            puzzleAdventure::tools::Auxx::setText(*field, text(key));
    // The goals live on the note, so a page without one has no GoalsLogic and goals_ stays null.
    // Without a current save the logic gets an empty Value in place of the book's goals.
    if (auto note = child(pages, "goalsNote")) {
        if (auto title = std::dynamic_pointer_cast<platform::TextField>(note->getChildByName("goalsTitle")))
            puzzleAdventure::tools::Auxx::setText(*title, text("goalsTitle"));
        auto save = services_.window ? services_.window->getCurSave() : nullptr;
        goals_ = std::make_unique<puzzleAdventure::minigames::book::GoalsLogic>(
            note, save ? save->getBookGoals() : Value(), services_.chapter);
    }
    // Kept hidden until a mark is hovered; onMarkOver() then picks its frame and place.
    popup_ = std::dynamic_pointer_cast<platform::MovieClip>(pages.getChildByName("popup"));
    if (popup_) {
        popup_->gotoAndStop(1);
        popup_->setVisible(false);
    }
}

// Asks the callback at each use instead of keeping the pointer, since the tutorial belongs to the
// running game and may be gone by the next call. Null is a normal answer.
ItemTutorial* GameMapDlg::tutorial() const { return services_.tutorial ? services_.tutorial() : nullptr; }

// Shows the legend bubble only while the tutorial is on and the save has no record of
// LEGEND_EVENT. A bubble already on screen is hidden first to make room for this one.
void GameMapDlg::showLegendBubble() {
    auto* guide = tutorial();
    auto save = services_.window ? services_.window->getCurSave() : nullptr;
    if (!guide || !guide->tutorialEnabled() || !save || save->getTutorialEventState(LEGEND_EVENT)) return;
    if (guide->messageShown()) guide->hideBubble();
    if (!guide->showMessage(ItemTutorial::EVENT_MANUAL_EVENT, "legend")) return;
    // The first press on the map puts the bubble away and the listener goes with it, so later
    // presses don't hide bubbles of other tutorial steps.
    legendPress_ = content()->listen(platform::MouseEvent::MOUSE_DOWN, *this, [this](Event&) {
        legendPress_.reset();
        if (auto* shown = tutorial(); shown && shown->messageShown()) shown->hideBubble();
    });
}

// Works in two passes. The first goes through the buttons, makes a CMapItem for each known
// location and hides the arrows; the second shows the arrows whose mark turned out visible.
// Without a "buttons" layer or a room registry the map has no marks.
void GameMapDlg::buildMarks(platform::DisplayObjectContainer& pages) {
    // Circles and arrows are decoration: with the mouse on, they would catch the presses and
    // hovers meant for the marks they overlap.
    if (auto layer = child(pages, "circles")) {
        layer->setMouseEnabled(false);
        layer->setMouseChildren(false);
    }
    if (auto layer = child(pages, "arrows")) {
        layer->setMouseEnabled(false);
        layer->setMouseChildren(false);
        for (int i = 0; i < layer->numChildren() && arrows_.size() < MAX_MARKS; ++i)
            if (auto arrow = std::dynamic_pointer_cast<platform::MovieClip>(layer->getChildAt(i)))
                arrows_.push_back(arrow);
    }
    auto buttons = child(pages, "buttons");
    if (!buttons || !services_.rooms) return;
    auto& flow = *services_.rooms;
    size_t handledArrows = 0;
    for (int i = 0; i < buttons->numChildren(); ++i) {
        if (marks_.size() >= MAX_MARKS) {
            LogError("The map has more than 200 marks; the rest is left out.");
            break;
        }
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(buttons->getChildAt(i));
        if (!clip) continue;
        // Here the index only decides which arrows get reset; which mark an arrow belongs to is
        // settled by name in the second pass. handledArrows ends one past the last arrow reset, so
        // the second pass touches no others.
        if (static_cast<size_t>(i) < arrows_.size()) {
            arrows_[i]->setVisible(false);
            arrows_[i]->gotoAndStop(1);
            handledArrows = static_cast<size_t>(i) + 1;
        }
        auto mark = std::make_shared<CMapItem>(clip, &flow);
        if (!mark->targetLocation()) {
            LogError("The map's mark \"" + mark->id() + "\" names no location of the room list; it is skipped.");
            clip->setVisible(false);
            continue;
        }
        // An unvisited mark is hidden and gets no listeners, but it still goes into marks_, so
        // that findMark() can find it when a mind pair is checked.
        const bool shown = visited(services_.rooms, mark->id());
        clip->setVisible(shown);
        if (shown) {
            const std::string id = mark->id();
            markListeners_.push_back(mark->listen(CMapItem::EVENT_CLICK, *this, [this, id](Event&) { travelTo(id); }));
            // A plain pointer is enough: marks_ keeps the mark alive, and Destroy() clears the
            // listeners before it clears the marks.
            auto* seen = mark.get();
            markListeners_.push_back(
                mark->listen(CMapItem::EVENT_OVER, *this, [this, seen](Event&) { onMarkOver(*seen); }));
            markListeners_.push_back(mark->listen(CMapItem::EVENT_OUT, *this, [this](Event&) { onMarkOut(); }));
            mark->setEnabled(true);
        }
        marks_.push_back(std::move(mark));
    }
    // Waits until all marks exist, as an arrow may belong to a mark at another index.
    // "boysMind_arrow" is shown when the mark "boysMind" is visible; an arrow without such a mark
    // stays hidden.
    for (size_t i = 0; i < handledArrows; ++i) {
        const std::string id = stem(arrows_[i]->name(), "_arrow");
        const auto* mark = markOf(id);
        if (mark && mark->content()->visible()) arrows_[i]->setVisible(true);
    }
}

// Shows one circle per pair of locations, provided either one was visited. It runs after
// buildMarks(), because circlesInMindLocations() searches marks_, and because buildMarks() puts
// the arrows back on frame 1, which would undo the second frame set for a finished pair.
void GameMapDlg::buildCircles(platform::DisplayObjectContainer& pages) {
    auto circles = child(pages, "circles");
    if (!circles) return;
    for (int i = 0; i < circles->numChildren() && i < static_cast<int>(MAX_MARKS); ++i) {
        auto circle = circles->getChildAt(i);
        if (!circle) continue;
        const std::string id = stem(circle->name(), "_circle");
        if (id.empty() || !services_.rooms || !services_.rooms->getRoom(id) || !services_.rooms->getRoom(id + "2")) {
            LogError("The map's circle \"" + circle->name() + "\" names no pair of locations; it is hidden.");
            circle->setVisible(false);
            continue;
        }
        // Either id will do for the check below, which accepts both halves of a pair. If only
        // "boysMind2" was visited, "boysMind_circle" yields "boysMind2" and the circle is shown.
        const std::string seen = visited(services_.rooms, id)         ? id
                                 : visited(services_.rooms, id + "2") ? id + "2"
                                                                      : std::string();
        circle->setVisible(!seen.empty());
        if (seen.empty()) continue;
        // A circle that isn't a movie clip is still shown; it just has no animation to stop or
        // play. The check runs in any case, as it also dims the finished pair.
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(circle);
        // A circle's art may wait on its first frame until the map shows it.
        if (circlesInMindLocations(seen)) {
            if (clip) clip->stop();
        } else if (clip) {
            clip->play();
        }
    }
}

// More than a query: when both marks are completed, it also switches the pair off. An id outside
// the table, a mark that wasn't built or a single unfinished half gives false and changes nothing.
// Calling it again for a finished pair sets the same state once more.
bool GameMapDlg::circlesInMindLocations(const std::string& id) {
    for (const auto& [first, second] : kMindPairs) {
        if (id != first && id != second) continue;
        CMapItem* a = findMark(first);
        CMapItem* b = findMark(second);
        if (!a || !b || a->getStatus() != CMapItem::LOC_STATUS_COMPLETED ||
            b->getStatus() != CMapItem::LOC_STATUS_COMPLETED)
            return false;
        // Disabling alone would leave the mark's own input listeners in place, so they are stopped
        // too. The listeners in markListeners_ stay registered until Destroy().
        for (CMapItem* mark : {a, b}) {
            mark->setEnabled(false);
            mark->stopListening();
            mark->content()->setAlpha(MIND_PAIR_ALPHA);
            if (auto arrow = arrowOf(mark->id())) arrow->gotoAndStop(2);
        }
        return true;
    }
    return false;
}

// A linear search, short enough with at most MAX_MARKS entries. The pointer is owned by marks_ and
// is good until Destroy() clears it.
CMapItem* GameMapDlg::findMark(const std::string& id) const {
    for (const auto& mark : marks_)
        if (mark->id() == id) return mark.get();
    return nullptr;
}

const CMapItem* GameMapDlg::markOf(const std::string& id) const { return findMark(id); }

std::shared_ptr<platform::MovieClip> GameMapDlg::arrowOf(const std::string& id) const {
    for (const auto& arrow : arrows_)
        if (arrow->name() == id + "_arrow") return arrow;
    return nullptr;
}

// Places the popup next to the hovered mark and shows the frame labelled with the mark's id. A map
// without a popup also keeps its cursor unchanged.
void GameMapDlg::onMarkOver(const CMapItem& mark) {
    const auto& root = content();
    if (!popup_ || !root || !mark.content()) return;
    // The map's own offset, read in the mark's space, in the layout's 1024 × 768.
    const platform::Point at = mark.content()->localToGlobal({root->x(), root->y()});
    const platform::Point layout = sdk::managers::PlayerInteractionMgr::GetInstance().originalGameSize();
    const platform::Point design = sdk::managers::SettingsMgr::GetInstance().initialGameSize();
    const auto* stage = root->stage();
    // Stage pixels are scaled to layout units: on a stage 2048 wide with a layout of 1024, an at.x
    // of 600 becomes 300. Without a stage, or with one of no size, the design size stands in,
    // which also avoids a division by zero.
    const double stageWidth = stage && stage->stageWidth() > 0 ? stage->stageWidth() : design.x;
    const double stageHeight = stage && stage->stageHeight() > 0 ? stage->stageHeight() : design.y;
    const double x = at.x * layout.x / stageWidth, y = at.y * layout.y / stageHeight;
    // When no quarter fits the point, the popup is still shown, at the place it had before.
    if (auto quarter = CMapItem::popupQuarter(x, y, root->width(), root->height())) {
        const platform::Point place = CMapItem::popupPosition(*quarter, x, y, popup_->width(), popup_->height());
        popup_->setPosition(place.x, place.y);
    }
    // The popup may cover the mark; if it took the mouse, the mark would get its OUT event at once
    // and the popup would flicker.
    popup_->setMouseEnabled(false);
    popup_->setMouseChildren(false);
    popup_->gotoAndStop(mark.id());
    popup_->setVisible(true);
    CursorController::setCursorByType(POPUP_CURSOR);
}

void GameMapDlg::onMarkOut() {
    if (popup_) popup_->setVisible(false);
    CursorController::setGameDefaultCursor();
}

// The event's data says whether the pause begins or ends; an event that carries none counts as the
// end. The Blurator is made at the first pause and kept for later ones.
void GameMapDlg::onPause(Event& event) {
    auto* trans = dynamic_cast<sdk::events::EventTrans*>(&event);
    const bool paused = trans && trans->data().truthy();
    if (paused) {
        if (blur_ && blur_->overlay()) return;  // one picture a pause
        auto root = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(content());
        if (!root) return;
        if (!blur_)
            blur_ = std::make_unique<puzzleAdventure::tools::effects::Blurator>(
                root, false, [window = services_.window] { return window ? window->gameLayer() : nullptr; });
        blur_->blur();
        // The pause screen, when it came first, stays above the picture.
        if (auto* game = services_.window ? services_.window->getGame() : nullptr) game->swapPauseDlg();
    } else if (blur_) {
        blur_->unblur();
    }
}

bool GameMapDlg::blurred() const { return blur_ && blur_->overlay(); }

// Moves the player and closes the map. Only a known, visited location is accepted, and after the
// map began to close the call does nothing.
void GameMapDlg::travelTo(const std::string& id) {
    if (closed_ || !services_.rooms) return;
    auto& flow = *services_.rooms;
    auto target = flow.getRoom(id);
    if (!target || !visited(services_.rooms, id)) return;
    // A copy of the list, so views that leave the registry while they close don't disturb the
    // loop. The front entry is the player's place; the rest lie above it.
    auto open = flow.getOpenLocations();
    if (!open.empty()) {
        auto here = open.front();
        // What stands above the player's place closes first, the top one first.
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            if (*it != here && (*it)->isOpen()) (*it)->closeView();
        // Choosing the place where the player already stands only closes what lay above it.
        // Otherwise the new room is made active before the old view closes.
        if (here->getId() != id) {
            if (auto* guide = tutorial(); guide && guide->messageShown()) guide->hideBubble();
            flow.setActiveRoom(id);
            if (here->isOpen()) here->closeView();
        }
    } else {
        flow.setActiveRoom(id);
    }
    Log("The map takes the player to \"" + id + "\".");
    onCloseClick();
}

void GameMapDlg::onForumClick() {
    if (services_.window) services_.window->shell().showForum();
}

// Closes once: a second click, Escape or a travel during the short wait finds closed_ set.
void GameMapDlg::onCloseClick() {
    if (closed_) return;
    closed_ = true;
    Log("The map closes.");
    auto* guide = tutorial();
    if (guide && guide->tutorialEnabled() && services_.owner && services_.rooms) {
        // travelTo() has already set the new active room by now, so the bubble goes by the
        // destination and not by the room the player came from.
        auto active = services_.rooms->getActiveRoom();
        if (active && active->getId() == "agentsWard")
            platform::callLater(
                COLLECTABLES_DELAY,
                [ask = services_.tutorial] {
                    // Runs after the map is gone, so it uses its own copy of the callback, not
                    // services_, and asks for the tutorial anew, as the game may have ended
                    // meanwhile.
                    if (auto* later = ask ? ask() : nullptr)
                        later->showMessage(ItemTutorial::EVENT_MANUAL_EVENT, "collectebles");
                },
                *services_.owner);
    }
    backClick_.reset();
    forumClick_.reset();
    escape_.reset();
    if (goals_) goals_->Destroy();
    // Once the tap that closed it is over.
    platform::callLater(
        1, [this] { RemoveWindow(); }, lifetime());
}

void GameMapDlg::Destroy() {
    if (destroyed()) return;
    // Holds the dialog until the end of this method, in case the listeners and children let go of
    // here held the last reference.
    auto keep = weak_from_this().lock();
    pause_.reset();
    resized_.reset();
    legendPress_.reset();
    backClick_.reset();
    forumClick_.reset();
    escape_.reset();
    for (auto* button : {&back_, &forum_}) {
        if (*button && !(*button)->destroyed()) (*button)->Destroy();
        button->reset();
    }
    if (blur_) blur_->destroy();
    blur_.reset();
    // Before the marks, as the hover callbacks hold plain pointers to them.
    markListeners_.clear();
    for (auto& mark : marks_) mark->Destroy();
    marks_.clear();
    arrows_.clear();
    goals_.reset();
    if (cursor_) cursor_->setGameDefaultCursor();
    cursor_.reset();
    // The panel comes back on before services_ is emptied, since the callback is part of it.
    if (services_.enablePanel) services_.enablePanel(true);
    services_ = {};
    GameDialog::Destroy();
}

}  // namespace basegame::script::ui::dialogs
