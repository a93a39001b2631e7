/*
 * Turns a remark request into a queue of text lines and walks one message panel through them. A
 * bus event leads to showRequest, which finds the message through lookUp, fills the queue and
 * starts the first line. From there a cycle runs: putLine takes a line off the queue, showPanel
 * plays it in, onShown starts the timer, onTimer plays it out, and onHidden either repeats this or
 * calls hideHint. The methods share the showing flag, the queue and the selected panel id, so a
 * panel has to be hidden before another id is selected.
 */
#include "puzzleAdventure/gamePanel/HintMgr.h"

#include <algorithm>
#include <string_view>

#include "platform/core/Utf8.h"
#include "platform/text/TextField.h"
#include "platform/time/Timer.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/ItemHintData.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/PanelLocation.h"
#include "puzzleAdventure/gamePanel/PanelRooms.h"
#include "puzzleAdventure/items/IDynamicItem.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "sdk/core/SingleInstance.h"
#include "sdk/data/Xml.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/AnimationMgr.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/SettingsMgr.h"
#include "sdk/ui/WindowUtils.h"
#include "sdk/utils/NameList.h"
#include "sdk/utils/timers/TimerPauseable.h"

namespace puzzleAdventure::gamePanel {

using data::HintData;
using platform::MovieClip;
using sdk::managers::AnimationMgr;

namespace {
using Nodes = std::vector<pugi::xml_node>;

// Returns the pointer by reference, so that getInstance can fill the slot and destroy can empty
// it.
std::shared_ptr<HintMgr>& single() {
    static std::shared_ptr<HintMgr> instance;
    return instance;
}

// Gives an empty node, which tests false, when the table cannot be read. A pugi node is only a
// handle, so the table's document must outlive it.
pugi::xml_node table(const char* name) {
    auto xml = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(name));
    return xml ? xml->node() : pugi::xml_node();
}

// Gathers matches from all the parents in document order, so several sections of the same name act
// together as one.
Nodes childrenNamed(const Nodes& parents, const std::string& name) {
    Nodes out;
    for (pugi::xml_node parent : parents)
        for (pugi::xml_node child : parent.children(name.c_str())) out.push_back(child);
    return out;
}

// Text and comments do not count, so a group holding only whitespace is as good as empty.
bool hasElements(pugi::xml_node node) {
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element) return true;
    return false;
}

bool anyFilled(const Nodes& groups) { return std::any_of(groups.begin(), groups.end(), hasElements); }

// Looks only at direct child elements and ignores their tag names; an element without an id is
// compared as "". The empty node means that nothing matched.
template <class Match>
pugi::xml_node firstMessage(const Nodes& containers, Match match) {
    for (pugi::xml_node container : containers)
        for (pugi::xml_node message : container.children())
            if (message.type() == pugi::node_element && match(std::string(message.attribute("id").value())))
                return message;
    return {};
}

pugi::xml_node messageById(const Nodes& containers, const std::string& id) {
    return firstMessage(containers, [&id](const std::string& own) { return own == id; });
}

// "section.group.m1": the parts before the last dot are elements step by step from the root.
pugi::xml_node messageByPath(pugi::xml_node root, const std::string& path) {
    // For "Hall.door.m1" the last dot is at 9: the loop steps into "Hall", then "door", stops at
    // that dot, and "m1" is sought as an id. Since the start never passes the last dot, the search
    // for the next one always succeeds.
    const std::size_t last = path.rfind('.');
    if (last == std::string::npos) return {};
    Nodes nodes{root};
    std::size_t start = 0, parts = 0;
    for (;;) {
        const std::size_t dot = path.find('.', start);
        // Only the element steps are counted, not the id: a path with a 17th step finds nothing.
        if (++parts > HintMgr::MAX_PATH_PARTS) return {};
        nodes = childrenNamed(nodes, path.substr(start, dot - start));
        if (dot == last || nodes.empty()) break;
        start = dot + 1;
    }
    return messageById(nodes, path.substr(last + 1));
}

// An id that contains a dot is already a full path and overrides section and item. Otherwise
// "Hall", "door" and "m1" give "Hall.door.m1". The empty result has no dot, so messageByPath finds
// nothing for it.
std::string itemPath(const std::string& section, const HintData& request) {
    if (request.msgID.find('.') != std::string::npos) return request.msgID;
    if (section.empty()) return {};
    return section + "." + request.item + "." + request.msgID;
}

std::string decimal(const platform::Value& v) {
    if (v.isNumber()) return platform::Value::numberToString(v.asNumber());
    return v.asString();
}

// Only messages from "Mirror" are restricted: they need showAutomatically to be exactly "true", so
// leaving the attribute out blocks them.
bool passesShowAutomatically(pugi::xml_node message) {
    if (std::string(message.attribute("source").value()) != "Mirror") return true;
    return std::string(message.attribute("showAutomatically").value()) == "true";
}

bool hasLabel(const MovieClip& clip, const std::string& label) {
    return AnimationMgr::GetAnimationFrameByLabel(clip, label) > 0;
}

// Stop is called only for a clip in the running list, so callers may use this at any time, also
// with no clip.
void stopAnimation(const std::shared_ptr<MovieClip>& clip) {
    if (!clip) return;
    auto running = AnimationMgr::GetInstance().GetAnimationsList();
    if (std::find(running.begin(), running.end(), clip) != running.end()) AnimationMgr::GetInstance().Stop(clip);
}

// Plays label `from` to `to` once; without both labels the segment is over at once.
void playSegment(const std::shared_ptr<MovieClip>& clip, const char* from, const char* to,
                 std::function<void()> onEnd) {
    // Here the callback runs before this function returns, so callers must have their state ready
    // before they call.
    if (!clip || !hasLabel(*clip, from) || !hasLabel(*clip, to)) {
        onEnd();
        return;
    }
    const int a = AnimationMgr::GetAnimationFrameByLabel(*clip, from);
    const int b = AnimationMgr::GetAnimationFrameByLabel(*clip, to);
    AnimationMgr::GetInstance().Play(clip, platform::record({{"frames", std::to_string(a) + ".." + std::to_string(b)}}),
                                     [onEnd = std::move(onEnd)](const AnimationMgr::Clip&) { onEnd(); });
}
}  // namespace

// Creates a new bar whenever the slot is empty, also after destroy(). Fetch the bar again instead
// of keeping the reference across that call.
HintMgr& HintMgr::getInstance() {
    if (!single()) {
        single() = std::make_shared<HintMgr>();
        // Tests start from a fresh framework, bus included: the bar goes with it.
        sdk::core::SingleInstances::onDrop([] { single().reset(); });
    }
    return *single();
}

// Lets callers ask without creating and subscribing a bar, which getInstance would do.
bool HintMgr::exists() { return static_cast<bool>(single()); }

HintMgr::HintMgr() {
    auto& bus = sdk::managers::GlobalEventMgr::GetInstance();
    showHint_ = bus.listen(SHOW_HINT, *this, [this](platform::Event& e) { onShowHint(e); });
    // The bus event does nothing while the bar is idle, whereas a direct hideHint() call sends
    // "hintHided" even then.
    hideHint_ = bus.listen(HIDE_HINT, *this, [this](platform::Event&) {
        if (showing_) hideHint();
    });
    // One timer serves all lines; onShown gives it a new delay for each.
    timer_ = std::make_shared<sdk::utils::timers::TimerPauseable>(1, "game_pause", 1);
    timerTick_ = timer_->listen(platform::TimerEvent::TIMER, *this, [this](platform::Event&) { onTimer(); });
}

HintMgr::~HintMgr() {
    showHint_.reset();
    hideHint_.reset();
    timerTick_.reset();
    // The timer is already gone if destroy() ran first.
    if (timer_) timer_->Destroy();
}

// Both panels are hidden here because hideHint touches only the selected one. The lower id is set
// before that call, so the upper panel's branch, which changes the visibility of the game panel's
// content, is not taken.
void HintMgr::setMovies(std::shared_ptr<MovieClip> lower, std::shared_ptr<MovieClip> upper) {
    lower_ = std::move(lower);
    upper_ = std::move(upper);
    for (const auto& panel : {lower_, upper_})
        if (panel) panel->setVisible(false);
    panelId_ = PANEL_LOWER_ID;
    hideHint();
}

void HintMgr::destroy() {
    // The instance may be the last owner of this object: keep it alive to the end of the call.
    std::shared_ptr<HintMgr> keep = single() && single().get() == this ? single() : nullptr;
    // Only the registered bar empties the slot; a bar constructed separately leaves it alone.
    if (keep) single().reset();
    queue_.clear();
    // Must come before the panels are released, as panelOf reads them. No "hintHided" is sent on
    // this way out.
    stopAnimation(panelOf(panelId_));
    lower_.reset();
    upper_.reset();
    showHint_.reset();
    hideHint_.reset();
    timerTick_.reset();
    if (timer_) timer_->Destroy();
    timer_.reset();
    showing_ = false;
    current_.reset();
    requesting_.reset();
    rooms_.reset();
}

// Goes by the clip's visibility, not by the showing flag, so it stays true through the "hide"
// segment until hideHint runs.
bool HintMgr::isHintFromMirrorShowed() const { return upper_ && upper_->visible(); }

// --- requests ---

void HintMgr::onShowHint(platform::Event& event) {
    auto* trans = event.as<sdk::events::EventTrans>();
    // An event of another type, or data that yields no request, is dropped silently.
    if (auto request = trans ? HintData::from(trans->data()) : nullptr) showRequest(request);
}

// Everything that can refuse a request (busy bar, no message, no text field) is tested before the
// current remark is touched, so a refused request leaves it running.
void HintMgr::showRequest(const std::shared_ptr<HintData>& request) {
    if (showing_) {
        // Two requests are the same when item and message id agree; location and kind are not
        // compared. A repeat does not restart its remark even with skipCurrent, and a request
        // without that flag is dropped, not queued.
        const bool same = current_ && current_->item == request->item && current_->msgID == request->msgID;
        if (!request->skipCurrent || same) return;
    }
    pugi::xml_node message = lookUp(*request);
    if (!message) return;
    const std::string source = message.attribute("source").value();
    // No source selects the lower panel and "Mirror" the upper one; any other source stays on the
    // panel selected last.
    const int panelId = source.empty() ? PANEL_LOWER_ID : source == "Mirror" ? PANEL_UPPER_ID : panelId_;
    if (!textFieldOf(panelOf(panelId))) return;
    // Runs while panelId_ still names the old panel, so that this is the one hidden. It also
    // clears the queue and may clear requesting_, so the new values are set after it.
    if (showing_) hideHint();
    // Only a request that found its message takes the place of the current one.
    current_ = request;
    requesting_ = request;
    panelId_ = panelId;
    std::size_t lines = 0;
    for (pugi::xml_node line : message.children()) {
        if (line.type() != pugi::node_element) continue;
        if (++lines > MAX_LINES) {
            LogError("Message \"" + request->msgID + "\": more than " + std::to_string(MAX_LINES) +
                     " lines; the rest are left out.");
            break;
        }
        std::string text = line.text().get();
        if (text.size() > MAX_LINE_BYTES) {
            LogError("Message \"" + request->msgID + "\": a line of " + std::to_string(text.size()) +
                     " bytes is cut to " + std::to_string(MAX_LINE_BYTES) + ".");
            // The cut counts bytes and may split a UTF-8 character; displayText then turns the
            // broken end into U+FFFD.
            text.resize(MAX_LINE_BYTES);
        }
        queue_.push_back(std::move(text));
    }
    // Comes before the text replacement, because it may remove the first line and the pattern must
    // be sought in the line that is really shown first.
    applyLinkedItem(message, *request);
    // The linked item may have taken the only line: then nothing shows and no "hintShowed" is
    // sent.
    if (queue_.empty()) return;
    // An empty pattern would match at position 0 and put the replacement in front of the line.
    // Only the first match in the first line is replaced.
    if (request->type == HintData::MESSAGE_WITH_TEXT_REPLACE && !request->pattern.empty()) {
        std::string& first = queue_.front();
        if (const std::size_t at = first.find(request->pattern); at != std::string::npos)
            first.replace(at, request->pattern.size(), request->replacement);
    }
    // Must be set before showPanel: on a panel without the labels onShown runs at once, and it
    // gives up when nothing is showing.
    showing_ = true;
    putLine();
    showPanel();
}

// Picks the message by the kind of request; an empty node means there is nothing to say. The
// request's own section wins over the id of its location.
pugi::xml_node HintMgr::lookUp(const HintData& request) const {
    pugi::xml_node root = table(tools::GameProbe::get().playingChapter() ? TABLE_BW : TABLE);
    if (!root) return {};
    std::string section = request.loc;
    if (section.empty())
        if (auto location = rooms_ ? rooms_->locationOf(request) : nullptr) section = location->getId();
    // Without a section this list is empty and the lookups based on it fail, but dotted paths and
    // "ItemTaken" start from the root and still work.
    const Nodes sections = section.empty() ? Nodes{} : childrenNamed({root}, section);
    auto group = [&sections](const char* name) { return childrenNamed(sections, name); };
    pugi::xml_node found;
    // Set by the kinds that respect showAutomatically; the others show a "Mirror" message
    // regardless.
    bool automaticTest = false;
    switch (request.type) {
        case HintData::SIMPLE_MESSAGE:
            found = messageById(sections, request.msgID);
            automaticTest = true;
            break;
        case HintData::ON_LOCATION_ENTERED: {
            const Nodes visit = group("visit");
            // The fallback depends on whether "visit" has elements, not on whether the id is
            // there: a filled "visit" without this id finds nothing, even if the section itself
            // has it.
            found = messageById(anyFilled(visit) ? visit : sections, "MSG_ENTERED_VISIT_" + decimal(request.param));
            automaticTest = true;
            break;
        }
        case HintData::ON_ALL_HIDDEN_OBJECTS_FOUND:
            found = messageById(group("clickMirror"), "MSG_ALL_ITEMS_FOUND");
            break;
        case HintData::ON_CLICK_WHILE_NO_HIDDEN_OBJECTS:
            found = messageById(group("visit"), "MSG_EMPTY_LOCATION_CLICK");
            break;
        case HintData::ON_NO_ITEM_USED:
        case HintData::ON_WRONG_ITEM_USED: found = messageByPath(root, itemPath(section, request)); break;
        case HintData::ON_ITEM_TAKEN:
            // Taken items have a section of their own, with one group per item, whatever the
            // location.
            found = messageById(childrenNamed(childrenNamed({root}, "ItemTaken"), request.item), "MSG_ITEM_TAKEN");
            break;
        case HintData::ON_ALL_CONTAINERS_FILLED:
            found = messageById(group("clickMirror"), "MSG_ALL_CONTAINERS_FILLED");
            break;
        case HintData::ON_MINIGAME_RESULT_ITEM_AVAILABLE:
            found = messageById(group("visit"), "MSG_MINIGAME_RESULT_ITEM_AVAILABLE");
            break;
        case HintData::ON_MIRROR_CLICKED_ON_LOCATION: {
            const Nodes mirror = group("clickMirror");
            found = messageById(anyFilled(mirror) ? mirror : sections, "MSG_ALL_CONTAINERS_FILLED");
            break;
        }
        case HintData::ON_LOCATION_CLOSED: {
            const Nodes visit = group("visit");
            const Nodes mirror = group("clickMirror");
            // The first filled group is searched alone: "visit", then "clickMirror", then the
            // section itself.
            found = messageById(anyFilled(visit) ? visit : anyFilled(mirror) ? mirror : sections, "MSG_CLOSED_ANIM");
            automaticTest = true;
            break;
        }
        case HintData::ON_MGM_SOLVED:
            found = messageById(group("clickMirror"), "MSG_MGM_SOLVED");
            automaticTest = true;
            break;
        case HintData::ON_CONFIRM_TUTORIAL:
            // No part of the game sends this kind: the tutorial asks its question in a box of its own.
            found = firstMessage(group("confirmTutorial"),
                                 [](const std::string& id) { return id.size() == 2 && id[0] == 'm'; });
            break;
        case HintData::CRASH_CURSOR:
            // The section comes from `loc` alone.
            found = request.loc.empty() ? pugi::xml_node() : messageByPath(root, itemPath(request.loc, request));
            break;
        case HintData::MESSAGE_WITH_TEXT_REPLACE:
            found = messageById(sections, request.msgID);
            automaticTest = true;
            break;
        case HintData::ON_HINT_MGM: found = messageById(group("clickHint"), "ON_HINT_MGM"); break;
        default: return {};  // ON_NO_HINT and kinds that do not exist
    }
    if (found && automaticTest && !passesShowAutomatically(found)) return {};
    return found;
}

// Chooses lines by whether the linked item has been found. With lines A, B and C, a found item
// leaves B and C, and one not yet found leaves only A. If the item cannot be located, all lines
// stay.
void HintMgr::applyLinkedItem(pugi::xml_node message, const HintData& request) {
    const std::string linked = message.attribute("linkedItem").value();
    if (linked.empty() || queue_.empty()) return;
    std::shared_ptr<items::IDynamicItem> item;
    // The first dot separates the location from the item, so "Hall.box.key" means "box.key" in
    // "Hall". Without a dot the item is sought in the request's location.
    if (const std::size_t dot = linked.find('.'); dot != std::string::npos) {
        auto room = rooms_ ? rooms_->location(linked.substr(0, dot)) : nullptr;
        if (room) item = room->getItem(linked.substr(dot + 1));
    } else if (auto location = rooms_ ? rooms_->locationOf(request) : nullptr) {
        item = location->getItem(linked);
    }
    if (!item) return;
    if (item->isFound()) {
        queue_.pop_front();
    } else {
        queue_.resize(1);
    }
}

// --- showing ---

std::shared_ptr<platform::TextField> HintMgr::textFieldOf(const std::shared_ptr<MovieClip>& panel) {
    // Null if the panel or either nested child is missing or of another type.
    if (!panel) return nullptr;
    auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(panel->getChildByName("animHintText"));
    return holder ? std::dynamic_pointer_cast<platform::TextField>(holder->getChildByName("hintText")) : nullptr;
}

std::string HintMgr::displayText(const std::string& line) {
    // An empty line still takes its turn, as a single space.
    std::u32string chars = platform::utf8::decode(sdk::ui::WindowUtils::decodeText(line.empty() ? " " : line));
    // Done after the decoding, because an escape such as %00 can itself produce a NUL.
    for (char32_t& c : chars)
        if (c == 0) c = U'\uFFFD';
    return platform::utf8::encode(chars);
}

// The line leaves the queue as it goes on show, so the queue holds only the lines still to come.
void HintMgr::putLine() {
    auto panel = panelOf(panelId_);
    auto field = textFieldOf(panel);
    if (!field || queue_.empty()) return;
    const std::string line = queue_.front();
    queue_.pop_front();
    // Read before the text is replaced: the look of the current first character is made the
    // default, so the next line keeps it.
    const platform::TextFormat format = field->length() > 0 ? field->getTextFormat(0, 1) : field->defaultTextFormat();
    field->setDefaultTextFormat(format);
    field->setHtmlText(displayText(line));
    field->setAutoSize(platform::TextFieldAutoSize::Left);
    // Needs the new text and auto-size in place, since both affect the height. A panel 100 high
    // with a field 30 high puts it at 50 - 15 = 35.
    field->setY(panel->height() / 2 - field->height() / 2);
    Log("Message bar: \"" + field->text() + "\"");
}

void HintMgr::showPanel() {
    auto panel = panelOf(panelId_);
    if (!panel) return;
    const double k = sdk::managers::PlayerInteractionMgr::GetInstance().originalGameSize().x /
                     sdk::managers::SettingsMgr::GetInstance().initialGameSize().x;
    panel->setScale(k);
    panel->setVisible(true);
    // hideHint reverses this when the upper panel goes.
    if (panelId_ == PANEL_UPPER_ID) setContentVisible(false);
    // The segment may end after the bar is gone; the weak pointer keeps the callback from using it
    // then.
    std::weak_ptr<const void> alive = lifetime().watch();
    playSegment(panel, "show", "shown", [this, alive] {
        if (!alive.expired()) onShown();
    });
    platform::Event shown(HINT_WAS_SHOWED);
    dispatchEvent(shown);
}

void HintMgr::onShown() {
    auto field = textFieldOf(panelOf(panelId_));
    // A segment can end after the bar was hidden or destroyed; no timer may start then.
    if (!timer_ || !showing_) return;
    timer_->reset();
    // A field of 40 characters stays for 110 * 40 = 4400 ms; without a field one character is
    // assumed.
    timer_->setDelay(HINT_DISPLAY_TIME_FACTOR * (field ? field->length() : 1));
    timer_->start();
}

void HintMgr::onTimer() {
    if (timer_) timer_->reset();
    std::weak_ptr<const void> alive = lifetime().watch();
    playSegment(panelOf(panelId_), "hide", "hidden", [this, alive] {
        if (!alive.expired()) onHidden();
    });
}

void HintMgr::onHidden() {
    // The bar may have been hidden during the segment, and "hintHided" must not be sent a second
    // time.
    if (!showing_) return;
    if (queue_.empty()) {
        hideHint();
        return;
    }
    putLine();
    showPanel();
}

// Skips the "hide" segment when another line waits. With none waiting it acts as hideHint,
// including the event on an idle bar.
void HintMgr::hideCurrentHint() {
    if (!showing_ || queue_.empty()) {
        hideHint();
        return;
    }
    // The old line's segment and timer must end first, or they would go on to act on the next
    // line.
    stopAnimation(panelOf(panelId_));
    if (timer_) timer_->reset();
    putLine();
    showPanel();
}

void HintMgr::hideHint() {
    if (panelId_ == PANEL_UPPER_ID) {
        // The request is needed here to find its location, so it is released only afterwards. In a
        // minigame that needs the inventory hidden, the content stays hidden; if no location is
        // found, it is shown again.
        auto location = requesting_ && rooms_ ? rooms_->locationOf(*requesting_) : nullptr;
        if (!(location && location->isMinigame() && location->needHideInventory())) setContentVisible(true);
        requesting_.reset();
    }
    auto panel = panelOf(panelId_);
    // Stopped before the jump to "hidden", so that a running segment cannot move the clip on from
    // there.
    stopAnimation(panel);
    if (timer_) timer_->reset();
    if (panel) {
        if (hasLabel(*panel, "hidden")) panel->gotoAndStop("hidden");
        panel->setVisible(false);
    }
    queue_.clear();
    showing_ = false;
    // Last, so that a listener that asks for the next remark finds the bar free.
    platform::Event hided(HINT_WAS_HIDED);
    dispatchEvent(hided);
}

// Does nothing while no panel is set or the panel has no content clip.
void HintMgr::setContentVisible(bool visible) {
    IGamePanelLogic* content = panel_ ? panel_->getPanelContent() : nullptr;
    if (auto clip = content ? content->getContent() : nullptr) clip->setVisible(visible);
}

// --- remark lists ---

// The item's remark lists name the sections of the bar's own table.
static_assert(std::string_view(HintMgr::TABLE) == data::ItemHintData::MESSAGES_TABLE);

std::vector<std::string> HintMgr::getMessagesArray(const std::string& list) {
    return data::ItemHintData::expandList(list);
}

}  // namespace puzzleAdventure::gamePanel
