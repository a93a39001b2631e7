/*
 * Chooses the picture by how many activators are used, not by which ones. The map built in
 * parseParams serves both the picture and the end of the item: a count leads to a label, and a
 * missing next count means completion. The story state is set when a label change is reported, not
 * when the picture is chosen. Picture updates work only between setContent and the closing of the
 * location.
 */
#include "puzzleAdventure/items/ActivatedItemWithAnim.h"

#include <cstdlib>

#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/items/ItemWorld.h"
#include "puzzleAdventure/tools/AnimationLabel.h"

namespace puzzleAdventure::items {

void ActivatedItemWithAnim::parseParams(pugi::xml_node xml) {
    ActivatedItem::parseParams(xml);
    countLabels.clear();
    // States without a count stay out of the map. Going through a number gives "02" and "2" the
    // same key.
    for (pugi::xml_node state : xml.children("state"))
        if (pugi::xml_attribute count = state.attribute("activatorsCount"))
            countLabels[std::to_string(count.as_int(-1))] = state.attribute("label").value();
}

std::string ActivatedItemWithAnim::getCurrentLabelName() const {
    auto label = countLabels.find(std::to_string(usedCount()));
    return label == countLabels.end() ? std::string() : label->second;
}

bool ActivatedItemWithAnim::isItemFindWithoutAllActivators() const {
    // Asked after the use is recorded. In the vase example one flower looks for "2" and goes on;
    // two look for "3", find none, and the item completes with one flower left.
    return countLabels.count(std::to_string(usedCount() + 1)) == 0;
}

void ActivatedItemWithAnim::setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) {
    // The base class calls updateVisualState while binding; the flag turns that call into a no-op,
    // and the picture is set once, below.
    bUpdateAvailable = false;
    ActivatedItem::setContent(std::move(clip));
    bUpdateAvailable = true;
    updateVisualState(tools::AnimationLabel::LABEL_END);
}

void ActivatedItemWithAnim::onLocationWasClosed() {
    bUpdateAvailable = false;
    ActivatedItem::onLocationWasClosed();
}

void ActivatedItemWithAnim::updateVisualState(int animType) {
    if (!bUpdateAvailable) return;
    if (content_)
        for (const std::string& lower : hActivators)
            if (auto part = content_->getChildByName(lower)) part->setVisible(isItemUsed(lower));
    const std::string label = getCurrentLabelName();
    if (label.empty() || !labelesLogic) return;
    labelesLogic->activateLabel(label, animType == tools::AnimationLabel::LABEL_END
                                           ? tools::AnimationLabel::LABEL_END
                                           : tools::AnimationLabel::LABEL_START);
}

void ActivatedItemWithAnim::onLabelChanged(platform::Event&) {
    auto ended = labelesLogic ? labelesLogic->getActiveLabel() : nullptr;
    if (ended)
        if (auto story = hGameStates.find(ended->name); story != hGameStates.end())
            if (auto* record = profile()) record->setState(std::strtod(story->second.c_str(), nullptr));
    checkItemEffects();
}

void ActivatedItemWithAnim::removeAnimated() {
    ActivatedItem::removeAnimated();
    playGameSound(CLICK_SOUND);
}

}  // namespace puzzleAdventure::items
