/*
 * Chooses which object a hint points at and puts one or two markers over it. The candidate list
 * set beforehand feeds both the choice of target and the rule on spending hints. What the player
 * carries decides the target and whether the marker shows the object itself or the place where it
 * belongs. The second marker is created on first use, faded in and out with the hint, and thrown
 * away when the view closes.
 */
#include "puzzleAdventure/locations/hint/HiddenObjLocationHintLogic.h"

#include "platform/display/MovieClip.h"
#include "platform/time/Random.h"
#include "puzzleAdventure/items/ComplexItem.h"
#include "puzzleAdventure/items/DragableItem.h"
#include "puzzleAdventure/locations/hint/HintedLocation.h"
#include "puzzleAdventure/tools/PropertyChanger.h"

namespace puzzleAdventure::locations::hint {

using platform::MovieClip;

// Keeps the order of the list and stops at MAX_CANDIDATES, so objects further down become
// candidates only once earlier ones drop out and the list is set again. The pointers kept do not
// own the items.
void HiddenObjLocationHintLogic::setObjectsList(const std::vector<std::shared_ptr<items::IDynamicItem>>& list) {
    std::vector<items::ItemBase*> kept;
    for (const auto& item : list) {
        auto* base = dynamic_cast<items::ItemBase*>(item.get());
        if (!base || base->isFound() || !base->getEnabled() || base->isFindAnimationPlaying()) continue;
        kept.push_back(base);
        if (kept.size() == MAX_CANDIDATES) break;
    }
    tmpItemsList = std::move(kept);
}

void HiddenObjLocationHintLogic::setHintsCount(double count) {
    // Only a decrease is refused while there is nothing to point at: with no candidates 3 stays 3
    // when 2 is asked for, but 4 is passed on.
    if (count < getHintsCount() && (!tmpItemsList || tmpItemsList->empty())) return;
    HintLogic::setHintsCount(count);
}

// Needs a list that is set and not empty, which startHighlightByHint checks first. A carried
// DragableItem leads to the first complex entry that accepts it, or else to the last candidate.
// Any other carried item leads to the candidate of the same name, and null means no hint.
items::ItemBase* HiddenObjLocationHintLogic::chooseTarget() const {
    const auto& list = *tmpItemsList;
    items::ItemBase* carried = items::ItemBase::getMouseItem();
    if (dynamic_cast<items::DragableItem*>(carried)) {
        for (auto* candidate : list)
            if (auto* complex = dynamic_cast<items::ComplexItem*>(candidate); complex && complex->isCorrectMouseItem())
                return complex;
        return list.back();
    }
    if (carried) {
        for (auto* candidate : list)
            if (candidate->getName() == carried->getName()) return candidate;
        return nullptr;
    }
    // Never the same object twice in a row, unless it is the only one.
    const int n = static_cast<int>(list.size());
    // A draw of 0.8 with four candidates gives 3.2, so index 3; the min keeps the index inside the
    // list. The tries are bounded, so after 64 repeats the last draw stands.
    int index = 0;
    for (int tries = 0; tries < 64; ++tries) {
        index = std::min(n - 1, static_cast<int>(platform::Random::next() * n));
        if (n == 1 || list[index] != hintItem) break;
    }
    return list[index];
}

void HiddenObjLocationHintLogic::startHighlightByHint(HintedLocation*) {
    if (!tmpItemsList || tmpItemsList->empty() || !hintEffect) return;
    items::ItemBase* target = chooseTarget();
    if (!target) return;
    hintItem = target;
    // The returns above come before this line, so a call that finds no target costs no hint.
    setHintsCount(getHintsCount() - 1);

    auto* complex = dynamic_cast<items::ComplexItem*>(target);
    const auto clip = target->getContent();
    const char* place = clip && clip->getChildByName(HINT_MOVIE_NAME_3) ? HINT_MOVIE_NAME_3 : HINT_MOVIE_NAME_2;
    // True when the player already has the object in hand or the complex entry counts as found;
    // the marker then goes to the destination instead of the object.
    const bool onPlace =
        dynamic_cast<items::DragableItem*>(items::ItemBase::getMouseItem()) || (complex && complex->isFoundItem());
    // A complex entry drawn without a marker of that name points at the component to tap.
    auto pointFor = [&](const char* marker, bool toPlace) {
        if (complex && !(clip && clip->getChildByName(marker)))
            if (auto component = complex->componentHintPoint(toPlace)) return component;
        return target->getChildCenterCoords(marker);
    };
    std::optional<platform::Point> point = pointFor(onPlace ? place : HINT_MOVIE_NAME, onPlace);
    if (!point) return;
    placeAt(*hintEffect, *target, *point);
    // A complex entry not yet at that stage gets two markers: the first on the object, the second
    // on its destination. If the second point cannot be found, the first is shown alone.
    if (complex && !onPlace)
        if (auto second = pointFor(place, true)) showSecondMarker(*second);
    showHint();
}

void HiddenObjLocationHintLogic::placeAt(MovieClip& marker, items::ItemBase& target, platform::Point point) {
    const auto clip = target.getContent();
    // An object whose clip has any of the three named markers is drawn over in the upper layer;
    // the others get the marker in the game window's content.
    const bool ownMarkers = clip && (clip->getChildByName(HINT_MOVIE_NAME) || clip->getChildByName(HINT_MOVIE_NAME_2) ||
                                     clip->getChildByName(HINT_MOVIE_NAME_3));
    auto into = ownMarkers ? upperLayer() : gameWindowContent();
    if (!into) return;
    // The stage point of the object, wherever the marker's layer stands.
    place(marker, *into, into->globalToLocal(stagePointOf(point)));
}

void HiddenObjLocationHintLogic::showSecondMarker(platform::Point point) {
    // Created once and reused for later hints until onCloseView. It starts at alpha 0 so the first
    // showing fades in, and it ignores the mouse so clicks reach what lies beneath.
    if (!hintEffect2) {
        hintEffect2 = makePanelClip(MARKER_SYMBOL);
        if (!hintEffect2) return;
        hintEffect2->setName(HINT_MOVIE_NAME_2);
        hintEffect2->setBlendMode(platform::BlendMode::Add);
        hintEffect2->setMouseEnabled(false);
        hintEffect2->setMouseChildren(false);
        hintEffect2->setAlpha(0);
    }
    auto upper = upperLayer();
    if (!upper) return;
    place(*hintEffect2, *upper, upper->globalToLocal(stagePointOf(point)));
    hintEffect2->gotoAndPlay(1);
    auto& tweens = tools::PropertyChanger::getInstance();
    // A fade-out begun by hideHint may still be running, and two tweens must not drive the same
    // alpha.
    tweens.stopAnimation(hintEffect2);
    tweens.startAnimation(hintEffect2, {"alpha"}, {1}, SHOW_HINT_TIME, 0, nullptr, tools::TweenerBase::FLAG_UNPAUSED);
}

void HiddenObjLocationHintLogic::hideHint() {
    HintLogic::hideHint();
    if (!hintEffect2 || hintEffect2->alpha() == 0) return;
    auto& tweens = tools::PropertyChanger::getInstance();
    tweens.stopAnimation(hintEffect2);
    // The weak pointer keeps the tween's callback from holding the clip alive; if the clip is gone
    // when the fade ends, nothing happens.
    std::weak_ptr<MovieClip> weak = hintEffect2;
    tweens.startAnimation(
        hintEffect2, {"alpha"}, {0}, SHOW_HINT_TIME, 0,
        [weak] {
            if (auto faded = weak.lock()) faded->stop();
        },
        tools::TweenerBase::FLAG_UNPAUSED);
}

// The tween is stopped before the clip is detached and released. The candidates are dropped too,
// since their raw pointers must not outlive the items.
void HiddenObjLocationHintLogic::onCloseView() {
    if (hintEffect2) {
        tools::PropertyChanger::getInstance().stopAnimation(hintEffect2);
        if (hintEffect2->parent()) hintEffect2->parent()->removeChild(hintEffect2.get());
    }
    hintEffect2.reset();
    tmpItemsList.reset();
    HintLogic::onCloseView();
}

}  // namespace puzzleAdventure::locations::hint
