/*
 * Turns the item children of an XML list into entries, stopping at a fixed bound.
 */
#include "puzzleAdventure/locations/ReverseSceneLists.h"

namespace puzzleAdventure::locations {

std::vector<ReverseSceneEntry> readReverseEntries(pugi::xml_node list, bool& truncated) {
    std::vector<ReverseSceneEntry> out;
    truncated = false;
    for (pugi::xml_node entry : list.children("item")) {
        // Tested before adding: exactly 500 items leave truncated false, a 501st sets it.
        if (out.size() >= REVERSE_LIST_MAX_ENTRIES) {
            truncated = true;
            break;
        }
        // A missing attribute becomes an empty string.
        out.push_back({entry.attribute("proof_id").value(), entry.attribute("proof_display_name").value(),
                       entry.attribute("remove_after_interaction_with").value()});
    }
    return out;
}

}  // namespace puzzleAdventure::locations
