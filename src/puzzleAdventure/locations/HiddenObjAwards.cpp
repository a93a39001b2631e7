/*
 * Closes one hidden-object visit by granting achievements, advancing the profile's entry count and
 * saving the scene's record; chapter play only marks the record solved and saves it.
 */
#include "puzzleAdventure/locations/HiddenObjAwards.h"

#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/data/SavePoints.h"
#include "puzzleAdventure/tools/GameProbe.h"

namespace puzzleAdventure::locations {

void HiddenObjAwards::visitEnded(data::FullSave* progress, data::HiddenObjLocationData* record, int visit, int visits) {
    const auto& probe = tools::GameProbe::get();
    const bool chapter = probe.playingChapter();
    if (!chapter && record && !record->getHint()) probe.addAchievement(EAGLE_EYE);
    // Visits count from 0: of 3, visit 2 is the last.
    const bool last = visit >= visits - 1;
    if (!chapter && last && progress) progress->setEntry(progress->getEntry() + 1);
    if (record) {
        if (chapter || last) record->setSolved(true);
        data::SavePoints::markOwnSave("visit ended");
        record->save();
    }
    // Compares the count already raised above, so the scene that completes HO_COUNT earns it.
    if (!chapter && last && progress && progress->getEntry() == HO_COUNT && !progress->getHint())
        probe.addAchievement(EXPERT_EAGLE_EYE);
}

}  // namespace puzzleAdventure::locations
