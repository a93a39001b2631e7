#include "puzzleAdventure/locations/unique/Garden.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/SoundConstants.h"

namespace puzzleAdventure::locations::unique {

using sound::PlayersMgr;

void Garden::initGraphics() {
    LocationBase::initGraphics();
    if (fountain_) sdk::managers::SoundMgr::GetInstance().StopSound(fountain_);
    // A game sound, so it pauses with the game; it loops until the garden closes.
    fountain_ = PlayersMgr::instance().playSound(tools::SoundConstants::SND157, 0, 0, PlayersMgr::GAME_SOUND_TYPE);
}

void Garden::closeView() {
    StorySteps::closeNote(steps_.stated("note3"));
    if (fountain_) sdk::managers::SoundMgr::GetInstance().StopSound(fountain_);
    fountain_.reset();
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
