/*
 * Drives the tutorial by turning a trigger, given as a kind and a key, into at most one bubble or
 * the opening question. showMessage applies the gates and finds the event, showEvent clears the
 * old bubble and writes the new one into the save record, and showBubble builds and places the
 * clips. removeBubble is the way back: it marks the event done and, when chaining, feeds the
 * removed event's id in again as the next trigger. The question takes the same path with an empty
 * clip in bubble_, so "something is up" reads the same for both. The steps share eventId_,
 * bubble_, targets_ and the record, and much of the ordering below exists because removal still
 * needs the old values.
 */
#include "puzzleAdventure/gamePanel/TutorialMgr.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <pugixml.hpp>

#include "platform/text/TextField.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/PanelJournal.h"
#include "puzzleAdventure/gamePanel/PanelLocation.h"
#include "puzzleAdventure/gamePanel/PanelRooms.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/data/Xml.h"
#include "sdk/events/EventTrans.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/ui/controls/ButtonInscribed.h"
#include "sdk/utils/NameList.h"
#include "sdk/utils/RecordTree.h"

// Event ids up to MAX_STATE are passed to the record as flag numbers, so the two limits must
// change together; a mismatch stops the build.
static_assert(puzzleAdventure::gamePanel::TutorialMgr::MAX_STATE ==
              static_cast<int>(puzzleAdventure::data::FullSave::MAX_TUTORIAL_EVENT));

namespace puzzleAdventure::gamePanel {

using platform::DisplayObjectContainer;
using platform::Event;
using platform::Value;
using tools::GameModeMgr;

namespace {
// A function-local static is made on first use, so callers do not depend on the initialization
// order of globals.
std::unique_ptr<TutorialMgr>& single() {
    static std::unique_ptr<TutorialMgr> instance;
    return instance;
}

sdk::managers::GlobalEventMgr& bus() { return sdk::managers::GlobalEventMgr::GetInstance(); }

bool hardcore() { return GameModeMgr::instance().mode() == GameModeMgr::GAME_MODE_HARDCORE; }

/// A whole decimal number in 0..MAX_STATE; none otherwise.
std::optional<int> eventNumber(const std::string& text) {
    // Three digits at most keep std::stoi from overflowing, and the digit test refuses signs and
    // blanks. "35" gives 35 and "007" gives 7, while "36", "-1" and "" give none.
    if (text.empty() || text.size() > 3 || !std::all_of(text.begin(), text.end(), ::isdigit)) return std::nullopt;
    int n = std::stoi(text);
    if (n > TutorialMgr::MAX_STATE) return std::nullopt;
    return n;
}

// Lower-case digits without prefix or padding: 0xFF becomes "ff".
std::string hexOf(unsigned colour) {
    char text[16];
    std::snprintf(text, sizeof text, "%x", colour);
    return text;
}

// Null both when there is no child of that name and when it has another type, so callers test a
// single result.
template <class T>
std::shared_ptr<T> child(DisplayObjectContainer& parent, const char* name) {
    return std::dynamic_pointer_cast<T>(parent.getChildByName(name));
}
}  // namespace

// --- the single instance ---

TutorialMgr& TutorialMgr::getInstance() {
    // Empty services have no save, so the constructor returns early and this driver stays disabled
    // until create() replaces it.
    if (!single()) single() = std::make_unique<TutorialMgr>(Services{});
    return *single();
}

// Asks without making a driver, which getInstance() would do.
bool TutorialMgr::exists() { return static_cast<bool>(single()); }

// References taken from getInstance() before this call are dangling afterwards.
TutorialMgr& TutorialMgr::create(Services services) {
    // The old driver goes first, so its listeners and clips are gone before the new one reads the
    // profile.
    if (single()) single()->destroy();
    single() = std::make_unique<TutorialMgr>(std::move(services));
    return *single();
}

// In free mode or without a record nothing is set up: enabled stays false and difficulty changes
// are not listened for.
TutorialMgr::TutorialMgr(Services services) : services_(std::move(services)) {
    if (services_.freeMode) return;
    data::FullSave* record = save();
    if (!record) return;
    state_ = static_cast<int>(record->getTutorialMainState());
    // Hardcore has no tutorial, so the profile is written as finished at once, and a later load in
    // another mode also finds it finished.
    if (hardcore()) {
        eventId_ = MAX_STATE;
        record->setTutorialEventState(MAX_STATE);
        record->setTutorialMainState(MAX_STATE);
        state_ = MAX_STATE;
    }
    // A saved main state of 12 leaves the tutorial on outside hardcore and the bonus chapter; 35
    // leaves it off.
    enabled = !hardcore() && state_ < MAX_STATE && !services_.extraGame;
    difficulty_ =
        bus().listen(GamePanelLogic::GAME_DIFFICULT_CHANGED, *this, [this](Event& e) { onDifficultyChanged(e); });
}

// These callbacks capture this, so they are released before the other members go.
TutorialMgr::~TutorialMgr() {
    difficulty_.reset();
    pauseWait_.reset();
    confirmClosed_.reset();
    skipClick_.reset();
}

// Takes everything down without marking the event done. The record still says which bubble was up,
// which lets showSavedMessage bring it back in the next driver.
void TutorialMgr::destroy() {
    difficulty_.reset();
    pauseWait_.reset();
    putOff_.reset();
    if (confirm_) {
        // The listener is dropped before the box is destroyed, so that closing it here is not
        // taken for an answer.
        confirmClosed_.reset();
        if (!confirm_->destroyed()) confirm_->Destroy();
        confirm_.reset();
    }
    removeBubble(nullptr, false, false);
    baseMovie_.reset();
    // The pending legend call is tied to the old Lifetime; replacing that cancels the call.
    legend_ = std::make_unique<platform::Lifetime>();
    // Last: it ends this object.
    if (single().get() == this) single().reset();
}

std::shared_ptr<PanelLocation> TutorialMgr::activeRoom() const {
    return services_.rooms ? services_.rooms->activeLocation() : nullptr;
}

// Null without a provider or a profile, so callers check it. The raw pointer does not keep the
// record alive; its owner has to hold it during use.
data::FullSave* TutorialMgr::save() const { return services_.save ? services_.save().get() : nullptr; }

void TutorialMgr::send(const char* type) {
    Event event(type);
    bus().dispatchEvent(event);
}

// --- the events file ---

std::string TutorialMgr::TutorialEvent::text(const std::string& name) const {
    // Attributes are stored as typed values, so a bool is turned back into its word. A missing
    // attribute gives "" just like an empty one; has() tells them apart.
    for (const auto& [key, value] : attributes)
        if (key == name) return value.isBool() ? (value.asBool() ? "true" : "false") : value.asString();
    return "";
}

// Only a value that was read as a bool can be true; a number or other text counts as false.
bool TutorialMgr::TutorialEvent::flag(const std::string& name) const {
    for (const auto& [key, value] : attributes)
        if (key == name) return value.isBool() && value.asBool();
    return false;
}

bool TutorialMgr::TutorialEvent::has(const std::string& name) const {
    return std::any_of(attributes.begin(), attributes.end(), [&name](const auto& a) { return a.first == name; });
}

// The first item of that kind whose eventItemName or locationActive equals the key wins. If its id
// is unusable the search ends there and does not try a later item. The data is read again on each
// call, so nothing cached can go stale.
std::optional<TutorialMgr::TutorialEvent> TutorialMgr::findEvent(const std::string& kind,
                                                                 const std::string& key) const {
    auto xml = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(EVENTS_DATA));
    if (!xml) return std::nullopt;
    size_t seen = 0;
    for (pugi::xml_node group : xml->node().children(kind.c_str()))
        for (pugi::xml_node item : group.children("item")) {
            // Items are counted before they are compared, so the 501st ends the search even if it
            // would match.
            if (++seen > MAX_EVENTS) return std::nullopt;
            if (key != item.attribute("eventItemName").value() && key != item.attribute("locationActive").value())
                continue;
            TutorialEvent event;
            for (pugi::xml_attribute a : item.attributes())
                event.attributes.emplace_back(a.name(), sdk::utils::RecordTree::attributeValue(a.value()));
            auto id = eventNumber(event.text("eventId"));
            if (!id) {
                LogError("Tutorial event \"" + kind + "\" \"" + key + "\" has the id \"" + event.text("eventId") +
                         "\", not one of 0 to " + std::to_string(MAX_STATE) + "; it is left out.");
                return std::nullopt;
            }
            event.id = *id;
            return event;
        }
    return std::nullopt;
}

// --- showing ---

std::optional<TutorialMgr::Question> TutorialMgr::findQuestion() const {
    // Searches the groups of every kind, because the question can hang on any trigger, and returns
    // that trigger so showEvent can record it as the one shown.
    auto xml = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(EVENTS_DATA));
    if (!xml) return std::nullopt;
    size_t seen = 0;
    for (pugi::xml_node group : xml->node().children())
        for (pugi::xml_node item : group.children("item")) {
            // Unlike in findEvent, the count here runs over all kinds together.
            if (++seen > MAX_EVENTS) return std::nullopt;
            if (std::string(item.attribute("messageItemName").value()) != CONFIRM_DLG) continue;
            std::string key = item.attribute("eventItemName").value();
            if (key.empty()) key = item.attribute("locationActive").value();
            // The first event under that kind and key is the one that shows.
            auto event = findEvent(group.name(), key);
            // Looking the pair up again covers duplicates: if an earlier item with the same kind
            // and key is an ordinary bubble, there is no question to ask.
            if (!event || event->text("messageItemName") != CONFIRM_DLG) return std::nullopt;
            return Question{group.name(), key, std::move(*event)};
        }
    return std::nullopt;
}

bool TutorialMgr::showMessage(const std::string& kind, const std::string& key) {
    // showBubble uses the base movie without a check of its own and relies on this one.
    if (hardcore() || !enabled || !baseMovie_) return false;
    // While the question is open or waits for a pause, no trigger may end it or show a bubble.
    if (confirm_ || putOff_) return false;
    auto event = findEvent(kind, key);
    if (!event) return false;
    data::FullSave* record = save();
    // An event already marked done is not shown again, whichever trigger brings it.
    if (!record || record->getTutorialEventState(static_cast<unsigned>(event->id))) return false;
    // A finished location skips the question because it shows nothing itself; showEvent uses it
    // just to take the old bubble down.
    if (kind != EVENT_LOCATION_FINISH && event->text("messageItemName") != CONFIRM_DLG)
        if (auto question = findQuestion();
            question && !record->getTutorialEventState(static_cast<unsigned>(question->event.id))) {
            // No bubble before the player has said whether to play the tutorial: whatever
            // trigger comes first asks, and its own bubble may come again later.
            Log("Tutorial trigger \"" + kind + "\" \"" + key + "\" comes before the question: it asks first.");
            return showEvent(question->kind, question->key, question->event);
        }
    return showEvent(kind, key, *event);
}

// Order matters here: whether the bubble was already counted is read before removeBubble, which
// clears those fields, and eventId_ changes after it, because removal marks the old id done.
bool TutorialMgr::showEvent(const std::string& kind, const std::string& key, const TutorialEvent& found) {
    data::FullSave* record = save();
    if (!record || record->getTutorialEventState(static_cast<unsigned>(found.id))) return false;
    const TutorialEvent* event = &found;
    auto active = activeRoom();
    const std::string location = event->text("location");
    // A bubble bound to another location is not shown now. If the record says a bubble was up,
    // that location is made active, so its own trigger can bring the bubble back.
    if (!location.empty() && (!active || active->getId() != location)) {
        if (record->getTutorialMsgShown() && services_.rooms) services_.rooms->setActive(location);
        return false;
    }
    // A bubble the record holds as up was counted when it first showed.
    const bool counted =
        record->getTutorialMsgShown() && record->getTutorialMsgEvent() == kind && record->getTutorialMsgItem() == key;
    // Its follow-up would show a bubble of its own beside this one.
    removeBubble(nullptr, true, false);
    // Returns false even when a bubble was removed, since nothing new was put up.
    if (kind == EVENT_LOCATION_FINISH) return false;
    // Has to follow removeBubble, which enables the panel again on every call.
    if (key == "lockpick")
        if (auto* panel = panel_) panel->setEnabled(false);
    // An item held by the mouse keeps its own cursor.
    if (!items::ItemDrag::getInstance().getMouseItem()) tools::CursorController::setGameDefaultCursor();
    const std::string targets = event->text("messageItemName");
    if (event->has("messageItemName")) {
        // No bubble for something already found. The check gets the whole attribute, before it is
        // split into names.
        if (active && active->isItemFound(targets)) return false;
        targets_ = sdk::utils::NameList::split(targets);
    } else {
        // An empty list means that any name removes the bubble, see isMessageItem.
        targets_.clear();
    }
    eventId_ = event->id;
    messageStringId_ = event->text("messageStringId");
    // Written before the question opens too, so that a load while it is open or put off can ask it
    // again.
    record->setTutorialMsgShown(true);
    record->setTutorialMsgEvent(kind);
    record->setTutorialMsgItem(key);
    if (targets == CONFIRM_DLG) {
        openConfirm(kind, key);
        // True also when the question was only put off by a pause. The question does not advance
        // state_.
        return true;
    }
    showBubble(*event);
    Log("Tutorial bubble " + std::to_string(eventId_) + " \"" + messageStringId_ + "\" shown.");
    // With state_ at 4 a new bubble makes it 5 and saves that. After a load the same bubble is
    // found in the record, so state_ stays 5.
    if (!counted) {
        ++state_;
        // Kept with the bubble, so that showing it again after a load counts nothing.
        record->setTutorialMainState(state_);
    }
    if (event->flag("showGamePanel"))
        if (auto* panel = panel_) panel->showTemporary();
    // Sent last, so listeners find the bubble, its targets and the record already in place.
    send(TUTORIAL_MSG_SHOWN_EVENT);
    return true;
}

void TutorialMgr::showBubble(const TutorialEvent& event) {
    const bool advanced = GameModeMgr::instance().mode() == GameModeMgr::GAME_MODE_ADVANCED;
    std::string movie = event.text("bubbleMovieName");
    std::string textId = messageStringId_;
    // Clip and text fall back separately: an event may name just one of the two for advanced mode
    // and keep the normal other.
    if (advanced && !event.text("bubbleMovieNameAM").empty()) movie = event.text("bubbleMovieNameAM");
    if (advanced && !event.text("messageStringIdAM").empty()) textId = event.text("messageStringIdAM");
    auto& libraries = sdk::managers::LibraryMgr::GetInstance();
    auto definition = libraries.GetDefinitionFromLibrary(movie, LIBRARY);
    bubble_ = std::dynamic_pointer_cast<DisplayObjectContainer>(definition ? definition.create() : nullptr);
    // bubble_ also serves as the sign that a message is up, so a missing clip is replaced rather
    // than left null; the gates and the removal keep working.
    if (!bubble_) {
        LogError("No bubble \"" + movie + "\" in the package \"" + LIBRARY + "\"; an empty one takes its place.");
        bubble_ = std::make_shared<platform::MovieClip>();
    }
    bubble_->setName(movie.empty() ? "tutorialBubble" : movie);
    auto skipDefinition = libraries.GetDefinitionFromLibrary(SKIP_SYMBOL, LIBRARY);
    auto skipClip = skipDefinition ? skipDefinition.create() : nullptr;
    if (!skipClip) {
        LogError(std::string("No \"") + SKIP_SYMBOL + "\" in the package \"" + LIBRARY + "\"; a bare one is used.");
        skipClip = std::make_shared<platform::MovieClip>();
    }
    skipClip->setName(SKIP_SYMBOL);
    // Without game content the button stays here on the base movie.
    baseMovie_->addChild(skipClip);
    skip_ = sdk::ui::WindowBase::CreateWindow<sdk::ui::controls::ButtonInscribed>(
        Value(skipClip), platform::record({{"createdImmediately", true}}));
    if (services_.getString) skip_->setText(services_.getString("GamePanel", "btn_skipTutorial"));
    skipClick_ = skip_->listen(sdk::ui::controls::ButtonEvent::CLICK, *this, [this](Event&) { skip(); });
    // The button sits right below the hint bar: a bar at y 10 with height 40 puts it at 50.
    // Without a panel or bar it is at the top.
    double skipY = 0;
    if (auto* panel = panel_)
        if (const auto& bar = panel->getHintPanel()) skipY = bar->y() + bar->height();
    skipClip->setPosition(SKIP_X, skipY);
    if (services_.gameContent) services_.gameContent->addChild(skipClip);
    if (textId == "legend") {
        // Each legend bubble gets a fresh Lifetime, so a call left from an earlier one cannot
        // touch these clips.
        legend_ = std::make_unique<platform::Lifetime>();
        platform::callLater(
            LEGEND_DELAY,
            [this] {
                if (services_.swapMap && bubble_ && skip_) services_.swapMap(bubble_, skip_->content());
            },
            *legend_);
    }
    // The offset wins as soon as the attribute is present, and each axis chooses on its own.
    const std::string x =
        event.has("bubblePositionOffsetX") ? event.text("bubblePositionOffsetX") : event.text("bubblePositionX");
    const std::string y =
        event.has("bubblePositionOffsetY") ? event.text("bubblePositionOffsetY") : event.text("bubblePositionY");
    if (event.flag("isFloat")) {
        // Over a caption of the hidden-object text list; without one, the top left of the layout.
        bubble_->setPosition(0, 0);
    } else {
        // A file position of 400, 300 becomes 272, 268. Missing or unreadable text counts as 0 and
        // gives -128, -32, which keepOnScreen then corrects.
        bubble_->setPosition(std::atof(x.c_str()) - MARGIN_X, std::atof(y.c_str()) - MARGIN_Y);
    }
    // The texts go in before the bounds are measured, because the text field resizes to its
    // content.
    placeTexts(*bubble_, textId);
    // A position the file gets wrong must not put the bubble off the screen.
    const platform::Point wanted{bubble_->x(), bubble_->y()};
    const platform::Point at =
        keepOnScreen(wanted, bubble_->getBounds(bubble_.get()), platform::Rectangle{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT});
    if (at.x != wanted.x || at.y != wanted.y) Log("Tutorial bubble \"" + movie + "\" is moved to stay on the screen.");
    bubble_->setPosition(at.x, at.y);
    // The bubble takes no mouse input, so that it does not block the targets beneath it.
    bubble_->setMouseEnabled(false);
    bubble_->setMouseChildren(false);
    if (services_.gameContent) services_.gameContent->addChild(bubble_);
    // Starts transparent and fades in; removeBubble stops the animation if the bubble goes
    // earlier.
    bubble_->setAlpha(0);
    tools::PropertyChanger::getInstance().startAnimation(bubble_, {"alpha"}, {1}, FADE_TIME);
}

platform::Point TutorialMgr::keepOnScreen(platform::Point wanted, const platform::Rectangle& bounds,
                                          const platform::Rectangle& screen) {
    // `from` is where the bounds start relative to the clip's origin, negative if they reach left
    // of it or above. With at 900, from -20, size 200 and a 1024 screen, the right edge is 1080,
    // so at drops by 56 to 844 and the bubble spans 824 to 1024.
    auto axis = [](double at, double from, double size, double screenFrom, double screenSize) {
        const double left = at + from;
        // With at 50, from 0 and size 1100 this step gives -76, and the next one brings it back to
        // 0.
        if (left + size > screenFrom + screenSize) at -= left + size - (screenFrom + screenSize);
        // Last, so that a bubble wider than the screen keeps its start on it.
        if (at + from < screenFrom) at = screenFrom - from;
        return at;
    };
    return {axis(wanted.x, bounds.x, bounds.width, screen.x, screen.width),
            axis(wanted.y, bounds.y, bounds.height, screen.y, screen.height)};
}

void TutorialMgr::placeTexts(DisplayObjectContainer& bubble, const std::string& textId) const {
    auto strings = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(STRINGS_DATA));
    // A null node reads as empty strings in pugixml, so an unknown id empties the fields instead
    // of failing.
    pugi::xml_node texts = strings && !textId.empty() ? strings->node().child(textId.c_str()) : pugi::xml_node();
    if (!texts) LogError("No tutorial text \"" + textId + "\".");
    std::string main = texts.child("main").text().get();
    // 9 is the length of the placeholder; just its first occurrence is replaced.
    if (auto at = main.find("%%color%%"); at != std::string::npos) main.replace(at, 9, hexOf(COLOR_PUZZLE));
    if (auto field = child<platform::TextField>(bubble, "text")) {
        tools::Auxx::setText(*field, main);
        field->setAutoSize(platform::TextFieldAutoSize::Left);
        // Centres the field on the pattern, using the height it has after resizing: a pattern at y
        // 20 with height 100 and a field of 60 give y 40.
        if (auto pattern = bubble.getChildByName("_textPattern"))
            field->setY(pattern->y() + (pattern->height() - field->height()) / 2);
    }
    if (auto help = child<platform::TextField>(bubble, "text_click"))
        tools::Auxx::setText(*help, texts.child("help").text().get());
}

// Passes the same gates as a new trigger. The record still names the bubble as shown, so showEvent
// does not count it twice.
bool TutorialMgr::showSavedMessage() {
    data::FullSave* record = save();
    if (!record || !record->getTutorialMsgShown()) return false;
    return showMessage(record->getTutorialMsgEvent(), record->getTutorialMsgItem());
}

// --- removing ---

bool TutorialMgr::hideMessage(const std::string* item, bool save) { return removeBubble(item, save, true); }

// Later steps depend on this order: clips and targets go first, then the record, then the event,
// then the chain, so that listeners and the next bubble start with nothing up.
bool TutorialMgr::removeBubble(const std::string* item, bool saving, bool chain) {
    // Comes before the checks, so a call that removes nothing also enables the panel, undoing what
    // the "lockpick" bubble did.
    if (auto* panel = panel_) panel->setEnabled(true);
    if (!bubble_) return false;
    if (item && !isMessageItem(*item)) return false;
    skipClick_.reset();
    if (skip_) Log("Tutorial bubble " + std::to_string(eventId_) + " \"" + messageStringId_ + "\" removed.");
    // The question's placeholder has no skip button, so this part is passed over for it.
    if (skip_) {
        // Held in a local so that the clip can still be taken off its parent once the button is
        // destroyed.
        auto clip = skip_->content();
        if (!skip_->destroyed()) skip_->Destroy(false);
        if (clip && clip->parent()) clip->parent()->removeChild(clip.get());
        skip_.reset();
    }
    tools::PropertyChanger::getInstance().stopAnimation(bubble_.get());
    bubble_->setVisible(false);
    if (bubble_->parent()) bubble_->parent()->removeChild(bubble_.get());
    bubble_.reset();
    targets_.clear();
    legend_ = std::make_unique<platform::Lifetime>();
    // Callers that do not save leave the event undone and the record's bubble in place.
    if (!saving) return true;
    // Event 35 ends the tutorial, whether it was reached normally or set by skip(). Turning
    // enabled off here also stops the chain below.
    if (eventId_ == MAX_STATE) {
        state_ = MAX_STATE;
        enabled = false;
    }
    if (data::FullSave* record = save()) {
        // -1 means no event has been shown yet, and cast to unsigned it would be a huge flag
        // number.
        if (eventId_ >= 0) record->setTutorialEventState(static_cast<unsigned>(eventId_));
        record->setTutorialMainState(state_);
        record->setTutorialMsgShown(false);
        record->setTutorialMsgEvent("");
        record->setTutorialMsgItem("");
    }
    // No location keeps the panel hidden yet, so the panel's shown-on-request mark stays.
    send(TUTORIAL_MSG_REMOVED_EVENT);
    // Removing bubble 7 triggers "closeTutorialDlg" with the key "7"; if the file has no such
    // event, nothing follows.
    if (chain && enabled) showMessage(EVENT_CLOSE_TUTORIAL_DLG, std::to_string(eventId_));
    return true;
}

// Posing as event 35 makes removeBubble finish the tutorial and save that. It works through the
// removal, so a bubble or the question's placeholder has to be up for state_ and enabled to
// change.
void TutorialMgr::skip() {
    eventId_ = MAX_STATE;
    hideMessage();
    if (auto* panel = panel_) panel->enableControls();
    send(TUTORIAL_SKIPPED_EVENT);
}

// --- the gates ---

bool TutorialMgr::isMessageItem(const std::string& name) const {
    if (!bubble_) return false;
    if (targets_.empty()) return true;
    return isCheckItem(name);
}

bool TutorialMgr::isCheckItem(const std::string& name) const {
    return std::find(targets_.begin(), targets_.end(), name) != targets_.end();
}

// The empty test must come first, as front() needs an element.
bool TutorialMgr::isNotNecessaryItem() const { return !targets_.empty() && targets_.front() == NOT_NECESSARY_ITEM; }

// --- the opening question ---

void TutorialMgr::openConfirm(const std::string& kind, const std::string& key) {
    if (services_.paused && services_.paused()) {
        // While this is set showMessage refuses every trigger, so the question keeps its turn.
        putOff_ = std::make_pair(kind, key);
        pauseWait_ = bus().listen(GamePanelLogic::GAME_PAUSE, *this, [this](Event&) {
            pauseWait_.reset();
            // Both the move and the reset come before showMessage, which would refuse as long as
            // putOff_ holds something; a moved-from optional still does. If the game is paused
            // after all, the question is put off again.
            auto request = std::move(putOff_);
            putOff_.reset();
            if (request) showMessage(request->first, request->second);
        });
        return;
    }
    auto strings = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(STRINGS_DATA));
    const std::string message =
        strings ? strings->node().child(CONFIRM_DLG).child("message").text().get() : std::string();
    confirm_ = services_.confirm ? services_.confirm(message) : nullptr;
    if (!confirm_) {
        // No box to ask with: the tutorial plays, as a "Yes" would have it.
        LogError("The tutorial's question can't open; the tutorial starts.");
        // hideMessage does nothing without a bubble, so the "Yes" path needs a placeholder even
        // when no box opened.
        bubble_ = std::make_shared<platform::MovieClip>();
        onConfirmClosed("btnYes");
        return;
    }
    Log("The tutorial asks whether to play it.");
    // Has to be paired with enabling it again: closeConfirm does that after an answer,
    // onDifficultyChanged when the box is withdrawn.
    tools::GameProbe::get().enableEscape(false);
    // Never added to the display. It makes messageShown() true, and with "confirmDlg" as the sole
    // target the gates refuse other names, while isMessageShow() stays false.
    bubble_ = std::make_shared<platform::MovieClip>();
    // An event without text gives an empty answer, which closeConfirm receives as declined.
    confirmClosed_ = confirm_->listen(sdk::events::WindowEvent::REMOVE, *this, [this](Event& e) {
        auto* removing = dynamic_cast<sdk::events::EventTrans*>(&e);
        onConfirmClosed(removing && removing->data().isString() ? removing->data().asString() : std::string());
    });
}

void TutorialMgr::onConfirmClosed(const std::string& answer) {
    Log("The tutorial's question is answered: " + (answer.empty() ? std::string("(none)") : answer) + ".");
    confirmClosed_.reset();
    // Must be empty before closeConfirm, whose chained showMessage would otherwise refuse the
    // first bubble.
    confirm_.reset();
    auto remark = std::make_shared<data::HintData>();
    remark->type = data::HintData::ON_NO_ITEM_USED;
    remark->item = "visitAfterTutorial";
    remark->msgID = "m1";
    // The remark goes out for either answer, and is sent even when there are no rooms to ask.
    if (services_.rooms) services_.rooms->askFromActive(*remark);
    data::HintData::send(remark);
    closeConfirm(answer != "btnYes");
}

void TutorialMgr::closeConfirm(bool declined) {
    // Marked while eventId_ is still the question's; skip() changes it to 35. A declined question
    // with id 1 therefore leaves both 1 and 35 done.
    if (data::FullSave* record = save(); record && eventId_ >= 0)
        record->setTutorialEventState(static_cast<unsigned>(eventId_));
    tools::GameProbe::get().enableEscape(true);
    if (declined) {
        // The placeholder is still up: the skip ends the tutorial with it.
        skip();
    } else {
        // Chains to the first bubble, using the question's id as the key.
        hideMessage();
    }
    send(CONFIRM_DLG_REMOVED);
    addGoalAfterTutorialStart();
}

void TutorialMgr::addGoalAfterTutorialStart() {
    auto active = activeRoom();
    // Without an active location there is no id to give the goal, so none is sent.
    if (!active) return;
    if (services_.journal) services_.journal->sendGoal("afterTutorialStart", "location", {{"id", active->getId()}});
}

void TutorialMgr::onDifficultyChanged(Event& event) {
    auto* trans = dynamic_cast<sdk::events::EventTrans*>(&event);
    // An event of another type, or without a number, reads as -1.
    const double mode = trans ? trans->data().asNumber(-1) : -1;
    if (confirm_) {
        // Declined; the box goes too, so that no answer is left to give.
        confirmClosed_.reset();
        // confirm_ is emptied before the window closes, so code that runs meanwhile sees no open
        // question.
        auto box = std::move(confirm_);
        confirm_.reset();
        if (!box->destroyed()) box->RemoveWindow();
        if (data::FullSave* record = save(); record && eventId_ >= 0)
            record->setTutorialEventState(static_cast<unsigned>(eventId_));
        tools::GameProbe::get().enableEscape(true);
        hideMessage();
        skip();
        send(CONFIRM_DLG_REMOVED);
        addGoalAfterTutorialStart();
    }
    if (mode == GameModeMgr::GAME_MODE_HARDCORE && state_ < MAX_STATE) {
        eventId_ = MAX_STATE;
        // Written directly, because skip() saves nothing when no bubble is up.
        if (data::FullSave* record = save()) {
            record->setTutorialEventState(MAX_STATE);
            record->setTutorialMainState(MAX_STATE);
        }
        skip();
        // Set here as well for the same reason: without a bubble, skip() leaves both values as
        // they were.
        state_ = MAX_STATE;
        enabled = false;
    }
}

}  // namespace puzzleAdventure::gamePanel
