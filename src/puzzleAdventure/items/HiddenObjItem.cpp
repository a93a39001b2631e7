/*
 * Builds a hidden-object entry from specially named children of its clip, looked up afresh at each
 * use. setContent() prepares them with the values parseParams() stored, so parsing has to come
 * first. getActiveMovie() then offers the hit zone for taps, and removeAnimated() switches to the
 * full picture before the base animation starts. In inspection mode hit tests still give their
 * normal result but are also reported on the bus.
 */
#include "puzzleAdventure/items/HiddenObjItem.h"

#include "platform/text/TextField.h"
#include "puzzleAdventure/tools/LabeledMovieLogic.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"

namespace puzzleAdventure::items {

using platform::DisplayObject;
using platform::DisplayObjectContainer;

namespace {
// The length check must come first, since the unsigned subtraction would wrap for a shorter text.
// For "vase_F" and "_F" the comparison starts at index 6 - 2 = 4.
bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void sendOnBus(const char* type, platform::Value data = {}) {
    sdk::events::EventTrans event(type, std::move(data));
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(event);
}
}  // namespace

void HiddenObjItem::parseParams(pugi::xml_node xml) {
    FindableItem2::parseParams(xml);
    displayName = xml.child("proof_display_name").text().as_string();
    disappearBehaviour = xml.attribute("disappearBehaviour").as_string();
}

std::shared_ptr<DisplayObject> HiddenObjItem::childBySuffix(const std::string& suffix) const {
    if (!content_) return nullptr;
    for (const auto& child : content_->children())
        if (endsWith(child->name(), suffix)) return child;
    return nullptr;
}

// The result is never null. A matching child that is not a container also gives a new empty
// sprite, and changes made to that sprite do not reach the clip.
std::shared_ptr<DisplayObjectContainer> HiddenObjItem::getObjectBySuffix(const std::string& suffix) const {
    if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(childBySuffix(suffix))) return container;
    return std::make_shared<platform::Sprite>();
}

void HiddenObjItem::setContent(std::shared_ptr<DisplayObjectContainer> clip) {
    FindableItem2::setContent(std::move(clip));
    if (!content_) return;
    if (auto caption = std::dynamic_pointer_cast<platform::TextField>(content_->getChildByName("caption")))
        caption->setText(displayName.empty() ? name : displayName);
    // The full picture stays hidden until removeAnimated() shows it.
    if (auto full = childBySuffix(FULL_OBJECT_SUFFIX)) full->setVisible(false);
    if (auto zone = childBySuffix(HIT_ZONE_OBJECT_SUFFIX)) zone->setAlpha(HIT_ZONE_ALPHA);
    // An empty behaviour leaves the animation settings as they are.
    if (!disappearBehaviour.empty()) setAnimProps(content_, disappearBehaviour);
}

std::shared_ptr<DisplayObject> HiddenObjItem::getActiveMovie() {
    auto zone = childBySuffix(HIT_ZONE_OBJECT_SUFFIX);
    if (!zone) return FindableItem2::getActiveMovie();
    // The change is announced only when the zone differs from the current movie, so repeated calls
    // stay silent. The member is updated first, and `previous` keeps the old movie alive during
    // the call.
    if (zone != activeMovie) {
        std::shared_ptr<DisplayObject> previous = std::move(activeMovie);
        activeMovie = zone;
        onActiveMovieChanged(previous, zone);
    }
    return activeMovie;
}

void HiddenObjItem::removeAnimated() {
    // Without a clip there is nothing to animate, so the bookkeeping runs directly.
    if (!content_) {
        onItemFind();
        return;
    }
    setEnabled(false);
    if (auto full = childBySuffix(FULL_OBJECT_SUFFIX)) {
        // The full picture is itself one of these children, so it must be shown after the loop.
        // The caption and hit zone stay hidden.
        for (const auto& child : content_->children()) child->setVisible(false);
        full->setVisible(true);
    }
    FindableItem2::removeAnimated();
}

void HiddenObjItem::playClickSound() { playGameSound(CLICK_SOUND); }

bool HiddenObjItem::onMouseUpEvent(platform::Event* event) {
    if (bCheat || (labelesLogic && labelesLogic->isAnimPlayed())) return false;
    return FindableItem2::onMouseUpEvent(event);
}

bool HiddenObjItem::checkHitTest(platform::Point globalPoint) {
    const bool hit = FindableItem2::checkHitTest(globalPoint);
    if (bCheat) sendCheatText(hit ? "true" : "false");
    return hit;
}

void HiddenObjItem::setCheatMode(bool on) {
    // Setting the same mode again sends nothing, so show and hide events alternate.
    if (on == bCheat) return;
    bCheat = on;
    if (on) {
        sendOnBus(SHOW_CHEAT_TEXT);
        // The text reads "unknown" until the first hit test replaces it.
        sendCheatText("unknown");
    } else {
        sendOnBus(HIDE_CHEAT_TEXT);
    }
}

// For an item named "vase" that was hit, the text is "vase hitTest: true".
void HiddenObjItem::sendCheatText(const std::string& result) {
    sendOnBus(UPDATE_CHEAT_TEXT, platform::record({{"text", name + " hitTest: " + result}}));
}

}  // namespace puzzleAdventure::items
