/*
 * Keeps an item's labelled clip in step with its enabled flag, and lets label playback and the
 * hint bar restrict its hits and glow. setContent binds the clip to the label player, subscribes
 * to the player and the bar, and shows the first look; after that setEnabled starts labels and the
 * player's events return through onLabelChanged. Closing the location unbinds the player but keeps
 * it, while destroy drops it, so methods test the pointer before use.
 */
#include "puzzleAdventure/items/LabeledItem.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/items/ItemHints.h"
#include "puzzleAdventure/items/ItemWorld.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "puzzleAdventure/tools/GameProbe.h"

namespace puzzleAdventure::items {

using tools::AnimationLabel;
using tools::LabeledMovieLogic;

LabeledItem::LabeledItem() : labelesLogic(std::make_shared<LabeledMovieLogic>()) {}

LabeledItem::~LabeledItem() = default;

void LabeledItem::setEnabled(bool flag, bool updateLabel) {
    // Binding shows the look itself, and an unchanged flag has nothing to animate.
    if (!bContentInited || flag == enabled) updateLabel = false;
    // The old flag has to be compared above, before this call hands the new one to the base.
    ItemBase::setEnabled(flag);
    if (labelesLogic && labelesLogic->getContent() && updateLabel)
        labelesLogic->activateLabel(flag ? LABEL_ENABLED : LABEL_DISABLED);
}

bool LabeledItem::checkHitTest(platform::Point point) {
    // Free mode skips both refusals and leaves the answer to the base test.
    if (!tools::GameProbe::get().freeMode()) {
        if (labelesLogic && labelesLogic->isAnimPlayed()) return false;
        if (isHintFromMirrorShowed()) {
            std::string upper = name;
            std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
            // The way back stays usable while the upper panel speaks.
            if (upper != tools::Constants::BACK_HO) return false;
        }
    }
    return ItemBase::checkHitTest(point);
}

void LabeledItem::setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) {
    ItemBase::setContent(clip);
    if (!labelesLogic) return;
    // A clip that is not a MovieClip becomes null here; the item can still change its flag, but
    // has no labels to play.
    labelesLogic->setContent(std::dynamic_pointer_cast<platform::MovieClip>(clip));
    labelActivated_ = labelesLogic->listen(LabeledMovieLogic::LABEL_ACTIVATED, *this,
                                           [this](platform::Event& e) { onLabelActivated(e); });
    labelChanged_ = labelesLogic->listen(LabeledMovieLogic::LABEL_CHANGED, *this,
                                         [this](platform::Event& e) { onLabelChanged(e); });
    // Comes after the two listen calls so that this item hears the events of its own first look.
    // Jumping to the label's end shows the state without playing its animation.
    labelesLogic->activateLabel(enabled ? LABEL_ENABLED : LABEL_DISABLED, AnimationLabel::LABEL_END);
    if (auto* bar = hints()) {
        hintShowed_ = bar->hintEvents().listen(ItemHints::HINT_WAS_SHOWED, *this,
                                               [this](platform::Event& e) { onHintWasShowed(e); });
        hintHided_ = bar->hintEvents().listen(ItemHints::HINT_WAS_HIDED, *this,
                                              [this](platform::Event& e) { onHintWasHided(e); });
    }
}

ItemHints* LabeledItem::hints() const {
    auto* game = world();
    return game ? game->hints() : nullptr;
}

int LabeledItem::currentHintPanel() const {
    auto* bar = hints();
    // The lower panel as the default makes both glow handlers return early when there is no bar.
    return bar ? bar->currentPanelID() : PANEL_LOWER_ID;
}

bool LabeledItem::isHintFromMirrorShowed() const {
    auto* bar = hints();
    return bar && bar->isHintFromMirrorShowed();
}

void LabeledItem::onLocationWasClosed() {
    ItemBase::onLocationWasClosed();
    if (labelesLogic) labelesLogic->deleteLogic();
    labelActivated_.reset();
    labelChanged_.reset();
    hintShowed_.reset();
    hintHided_.reset();
}

void LabeledItem::destroy() {
    // The listeners go before the player is torn down, so nothing it sends meanwhile reaches an
    // item being destroyed.
    labelActivated_.reset();
    labelChanged_.reset();
    hintShowed_.reset();
    hintHided_.reset();
    if (labelesLogic) labelesLogic->deleteLogic();
    labelesLogic.reset();
    ItemBase::destroy();
}

void LabeledItem::pause(bool paused) {
    if (labelesLogic && labelesLogic->getActiveLabel()) labelesLogic->getActiveLabel()->pause(paused);
}

void LabeledItem::onLabelChanged(platform::Event&) {
    // A label may bring another hit area or glow child.
    getActiveMovie();
    checkItemEffects();
}

void LabeledItem::onHintWasShowed(platform::Event&) {
    if (currentHintPanel() != PANEL_UPPER_ID) return;
    if (auto glow = glowChild()) glow->setVisible(false);
}

void LabeledItem::onHintWasHided(platform::Event&) {
    if (currentHintPanel() != PANEL_UPPER_ID) return;
    // The glow is set from the game mode, not from what it was before the hint: outside casual
    // mode it stays hidden.
    if (auto glow = glowChild())
        glow->setVisible(tools::GameModeMgr::instance().mode() == tools::GameModeMgr::GAME_MODE_CASUAL);
}

}  // namespace puzzleAdventure::items
