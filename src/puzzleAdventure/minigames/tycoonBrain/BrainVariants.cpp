/*
 * Gives each variant a record class of its own, so that its strips are kept under a separate key;
 * the play itself is inherited from TycoonBrainMG unchanged.
 */
#include "puzzleAdventure/minigames/tycoonBrain/BrainVariants.h"

#include "puzzleAdventure/minigames/tycoonBrain/BrainData.h"

namespace puzzleAdventure::minigames::tycoonBrain {

std::unique_ptr<data::LocationData> ActressBrainMG::getNewSave() const { return std::make_unique<ActressBrainData>(); }
std::unique_ptr<data::LocationData> BoyBrainMG::getNewSave() const { return std::make_unique<BoyBrainData>(); }
std::unique_ptr<data::LocationData> PharmaBrainMG::getNewSave() const { return std::make_unique<PharmaBrainData>(); }

}  // namespace puzzleAdventure::minigames::tycoonBrain
