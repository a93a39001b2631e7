/*
 * Replaces the label step of the silhouette list's set-up, which calls goPanelLabel() before it
 * looks up the counter and the slots, so the layout is chosen and its captions are hidden by then.
 */
#include "puzzleAdventure/gamePanel/hiddenObject/HiddenItemFragmentsList.h"

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/tools/LabeledMovieLogic.h"

namespace puzzleAdventure::gamePanel::hiddenObject {

void HiddenItemFragmentsList::goPanelLabel() {
    if (labeledLogic && !labeledLogic->activateLabel(PANEL_LABEL_FRAGMENTS))
        LogError(std::string("The panel's clip has no \"") + PANEL_LABEL_FRAGMENTS + "\"; the list shows as it is.");
    auto inventory = inventoryClip();
    // The captions sit two levels down, in an "items" clip inside another "items". A missing level
    // leaves the later pointers null, so without "inventory" the loop logs all thirteen captions
    // and hides none.
    auto outer = inventory
                     ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(inventory->getChildByName("items"))
                     : nullptr;
    auto captions =
        outer ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(outer->getChildByName("items")) : nullptr;
    for (int i = 0; i < TOTAL_PLACEHOLDERS_COUNT; ++i) {
        auto caption = captions ? std::dynamic_pointer_cast<platform::MovieClip>(
                                      captions->getChildByName("caption" + std::to_string(i)))
                                : nullptr;
        if (!caption) {
            LogError("The fragments list's art has no caption " + std::to_string(i) + ".");
            continue;
        }
        caption->stop();
        caption->setVisible(false);
    }
}

}  // namespace puzzleAdventure::gamePanel::hiddenObject
