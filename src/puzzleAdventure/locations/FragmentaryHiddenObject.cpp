/*
 * Runs a hidden-object scene in which fragments lie in the game panel and fade as their objects
 * are found. Setting up the graphics moves each unfound object's fragment clip from the room into
 * the panel's list clip. Finding an object sends a trail to its fragment, which glows and fades,
 * and the end of a fade may take the final item without a press by the player. The panel is shared
 * with the rest of the game, so closeView has to stop the fades, take the fragments out and undo
 * the panel lock.
 */
#include "puzzleAdventure/locations/FragmentaryHiddenObject.h"

#include <algorithm>

#include "platform/display/Filters.h"
#include "platform/display/MovieClip.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/locations/LocationPresentation.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/tools/HiddenObjectEffect.h"
#include "puzzleAdventure/tools/PropertyChanger.h"

namespace puzzleAdventure::locations {

FragmentaryHiddenObject::FragmentaryHiddenObject() { listsObjects_ = false; }

// Links a fragment clip to its object by name: the first occurrence of the suffix is cut out, and
// a name without it comes back unchanged.
std::string FragmentaryHiddenObject::objectNameOf(const std::string& fragmentName) {
    std::string name = fragmentName;
    if (const size_t at = name.find(TOOL_SUFFIX); at != std::string::npos)
        name.erase(at, std::string(TOOL_SUFFIX).size());
    return name;
}

void FragmentaryHiddenObject::initializeItems(std::shared_ptr<sdk::data::Xml> roomFile, bool readRecord) {
    // Kept before the pointer is moved on to the base, because setUpFragments reads the fragment
    // list from it later.
    roomDoc_ = roomFile;
    HiddenObjLocationLogic::initializeItems(std::move(roomFile), readRecord);
}

void FragmentaryHiddenObject::initGraphics() {
    // Leftovers of an earlier entry are cleared first; a finalTaken_ still set would block the
    // final item this time.
    finalTaken_ = false;
    fragments_.clear();
    fading_.clear();
    HiddenObjLocationLogic::initGraphics();
    if (logicType == 0) setUpFragments();
    // Entered with only the final item left, no fade is to come that would take it.
    if (!additionalSet.empty() && itemsLeft == static_cast<int>(additionalSet.size())) takeFinalItem();
}

void FragmentaryHiddenObject::setUpFragments() {
    pugi::xml_node tools = roomDoc_ ? roomDoc_->node().child(TOOLS_GROUP) : pugi::xml_node();
    auto room = view ? view->getLocationMov() : nullptr;
    auto holder = listArtClip();
    if (!tools || !room) return;
    if (!holder) {
        LogError("Scene \"" + id + "\": the panel has no list clip; its fragments stay in the scene.");
        return;
    }
    size_t read = 0;
    for (pugi::xml_node entry : tools.children()) {
        if (entry.type() != pugi::node_element) continue;
        // Counts every element read, including those skipped below, so the bound limits the work
        // and not just the fragments kept.
        if (++read > MAX_FRAGMENTS) {
            LogError("Scene \"" + id + "\": more than " + std::to_string(MAX_FRAGMENTS) +
                     " fragments; the rest are left out.");
            break;
        }
        const std::string name = entry.attribute("name").value();
        auto clip = name.empty() ? nullptr : room->getChildByName(name);
        if (!clip) {
            LogError("Scene \"" + id + "\": the fragment \"" + name + "\" has no clip in the scene; skipped.");
            continue;
        }
        auto object = getItem(objectNameOf(name));
        if (!object) {
            LogError("Scene \"" + id + "\": the fragment \"" + name + "\" stands for no object of the scene; skipped.");
            continue;
        }
        // Fragments of objects found before stay where the art has them.
        if (object->isFound()) continue;
        fragments_.push_back(clip);
        // The position is read in the room before the clip changes parent, then shifted by the
        // alignment constants to suit the list clip.
        const double x = clip->x(), y = clip->y();
        holder->addChild(clip);
        clip->setPosition(x - X_ALIGNMENT, y - Y_ALIGNMENT);
    }
}

void FragmentaryHiddenObject::createBtnBack() {
    HiddenObjLocationLogic::createBtnBack();
    // The base call above has to come first, since it creates the button that is moved here.
    if (const auto& back = presentation().createdBackButton()) back->setY(BACK_Y);
}

void FragmentaryHiddenObject::onItemRemoveAnimStart(items::IDynamicItem& item) {
    HiddenObjLocationLogic::onItemRemoveAnimStart(item);
    auto fragment = std::find_if(fragments_.begin(), fragments_.end(),
                                 [&](const auto& clip) { return objectNameOf(clip->name()) == item.getName(); });
    // An object without a fragment gets the base handling alone, with no trail, fade or lock.
    if (fragment == fragments_.end()) return;
    const std::shared_ptr<platform::DisplayObject> clip = *fragment;
    onNeedMoveItem(*clip, item);
    // Brings the fragment in front of its siblings, so that they do not cover its glow.
    if (auto* parent = clip->parent()) parent->setChildIndex(clip.get(), parent->numChildren() - 1);
    platform::GlowFilter glow;
    glow.color = GLOW_COLOUR;
    glow.alpha = 1;
    glow.blurX = glow.blurY = GLOW_BLUR;
    glow.strength = GLOW_STRENGTH;
    glow.quality = 1;
    glow.inner = true;
    glow.knockout = false;
    clip->setFilters({glow});
    startFade(clip);
    // Only the final item is left: nothing may be touched while the last fragment fades.
    if (itemsLeft == 1 && !additionalSet.empty()) {
        if (auto* panel = gamePanel()) {
            panel->setEnabled(false);
            // Remembers that this scene disabled the panel, so closeView enables it only in that
            // case.
            panelLocked_ = true;
        }
        if (view) view->setEnabled(false);
    }
}

void FragmentaryHiddenObject::onNeedMoveItem(const platform::DisplayObject& fragment, const items::IDynamicItem& item) {
    auto* panel = gamePanel();
    auto panelClip = panel ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(panel->content()) : nullptr;
    const auto& object = item.content();
    // The trail is decoration: if either end cannot be placed on the stage, it is left out and the
    // fade still runs.
    if (!panelClip || !object || !object->parent() || !fragment.parent()) return;
    // From the bottom left of the object's clip to the fragment, both on the stage; the path
    // ends its fixed offset right of the point it is given, so that point is moved back by it.
    const platform::Point from = object->parent()->localToGlobal({object->x(), object->y() + object->height()});
    platform::Point to = fragment.parent()->localToGlobal({fragment.x(), fragment.y()});
    to.x -= STAR_TRAIL_END_OFFSET;
    std::vector<platform::Point> path = calculateItemPath(from, to);
    // The path is worked out in stage coordinates but drawn inside the panel clip, so each point
    // is converted.
    for (auto& point : path) point = panelClip->globalToLocal(point);
    tools::HiddenObjectEffect::getInstance().startAnimation(panelClip, std::move(path));
}

void FragmentaryHiddenObject::startFade(const std::shared_ptr<platform::DisplayObject>& fragment) {
    auto& tweens = tools::PropertyChanger::getInstance();
    // A fade already running on this fragment is stopped and the alpha restored, so the new one
    // starts from fully visible.
    tweens.stopAnimation(fragment);
    fragment->setAlpha(1);
    if (std::find(fading_.begin(), fading_.end(), fragment) == fading_.end()) fading_.push_back(fragment);
    // The tween may finish after the scene is gone, so the callback checks this watch before it
    // touches the scene.
    auto alive = lifetime().watch();
    // Serves only as an identity to find the entry in fading_; it is never dereferenced.
    const platform::DisplayObject* raw = fragment.get();
    tweens.startAnimation(fragment, {"alpha"}, {0}, FADE_TIME, 0, [this, alive, raw] {
        if (!alive.expired()) onFadeEnd(raw);
    });
}

void FragmentaryHiddenObject::onFadeEnd(const platform::DisplayObject* fragment) {
    // The fragment stays in the panel, transparent.
    fading_.erase(std::remove_if(fading_.begin(), fading_.end(), [&](const auto& f) { return f.get() == fragment; }),
                  fading_.end());
    // Several fades can end while one item is left; finalTaken_ makes the later calls do nothing.
    if (itemsLeft == 1 && !additionalSet.empty()) takeFinalItem();
}

void FragmentaryHiddenObject::takeFinalItem() {
    if (finalTaken_ || !isOpen()) return;
    for (const auto& item : additionalSet) {
        if (item->isFound()) continue;
        // Set before the item's action runs, so a call arriving during it returns at once. If all
        // items are already found, the flag stays false.
        finalTaken_ = true;
        Log("Scene \"" + id + "\" takes its final item \"" + item->getName() + "\"");
        stopCaptionReports();
        // The item is enabled first, then given the same action as a mouse press.
        item->setEnabled(true);
        item->onMouseAction();
        checkAchievement();
        return;
    }
}

void FragmentaryHiddenObject::cheat_onShowAdditionalSet() {
    HiddenObjLocationLogic::cheat_onShowAdditionalSet();
    if (!additionalSet.empty()) takeFinalItem();
}

void FragmentaryHiddenObject::removeFragments() {
    // The panel's clip outlives the scene: fragments left there would pile up on it.
    for (const auto& fragment : fragments_)
        if (auto* parent = fragment->parent()) parent->removeChild(fragment.get());
}

void FragmentaryHiddenObject::closeView() {
    auto& tweens = tools::PropertyChanger::getInstance();
    // Fades are stopped before the fragments are let go, so none keeps running on a clip taken out
    // of the panel.
    for (const auto& fragment : fading_) tweens.stopAnimation(fragment);
    fading_.clear();
    removeFragments();
    fragments_.clear();
    if (auto* panel = gamePanel(); panel && panelLocked_) panel->setEnabled(true);
    panelLocked_ = false;
    // The base closes last, after the panel has been cleared and unlocked.
    HiddenObjLocationLogic::closeView();
}

}  // namespace puzzleAdventure::locations
