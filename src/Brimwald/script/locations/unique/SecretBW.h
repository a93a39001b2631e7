#pragma once
// The secret room, the chapter's last: the double key (story state 14) and the cages won open
// the chapter's end, the cages won play the room's film (again at the next opening after a game left during it),
// and the final minigame won ends the chapter here (`playVideoOnFinalGamePassed`): the outro
// plays over the game window and the room closes once it has started. A save left with the end
// reached but the outro never started plays it at the next opening, once.

#include <memory>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace Brimwald::script::locations::unique {

class SecretBW : public puzzleAdventure::locations::LocationBase {
public:
    static constexpr const char* CLASS_NAME = "Brimwald.script.locations.unique.SecretBW";
    static constexpr const char* VIDEO_ID = "vSecretBW_01";
    static constexpr const char* OUTRO_ID = "vOutroBW";
    static constexpr const char* CAGES_PF = "pfCages";
    static constexpr const char* FINAL_GAME_BUTTON = "toFinalGameMG";
    static constexpr double DOUBLE_KEY_STATE = 14;

    void initGraphics() override;
    void closeView() override;
    /// The chapter's finale, called by the final minigame's closing after its win: the panel and
    /// the scene go and the game window plays the outro.
    void playVideoOnFinalGamePassed();
    bool waitingForOutro() const { return outroStarted_.connected(); }

private:
    /// Asks the game window for the outro (once while a request is pending) and waits for its start.
    void requestOutro();
    void releaseItems();
    /// The way to the final minigame shows only once the cages are won.
    void applyFinaleRule();
    /// The cages' film, and the remark after it.
    void playCagesFilm();
    puzzleAdventure::locations::unique::StorySteps steps_{*this};
    std::shared_ptr<LocationBase> cages;
    platform::ListenerHandle cagesWon_, keyFound_, outroStarted_;
};

}  // namespace Brimwald::script::locations::unique
