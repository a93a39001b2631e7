#pragma once
// The cards minigame of the ladder room. Its scene first takes part in the rope-and-ladder
// chain: the cache reaches "final" once the ladder and the support's coil have moved on, and the
// rope used on the cache moves the ladder on. Then the three decks go into the three containers
// and thirty cards are played by trios (`CardController`); ten trios win.

#include <array>
#include <memory>

#include "Brimwald/script/minigames/cards/CardController.h"
#include "platform/core/Value.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/ActivatingMinigame.h"

namespace puzzleAdventure::items {
class StatedItem;
}

namespace Brimwald::script::minigames::cards {

class CardsData;

class CardsMG : public puzzleAdventure::minigames::ActivatingMinigame {
public:
    static constexpr const char* CLASS_NAME = "Brimwald.script.minigames.cards.CardsMG";
    static constexpr const char* LADDER_ROOM = "ladderBW";
    static constexpr const char* LADDER = "ledderContainer";
    static constexpr const char* SUPPORT_ROOM = "pfSupport";
    static constexpr const char* COIL = "coilContainer";
    static constexpr const char* CACHE = "cache";
    static constexpr const char* BKG = "bkg";
    static constexpr const char* ROPE_LUMP = "ropeLump";
    static constexpr const char* ROPE = "rope1";
    static constexpr double ROPE_REMOVE_DELAY = 300;
    static constexpr std::array<const char*, 3> START_ANIMS = {"startAnim1", "startAnim2", "startAnim3"};
    static constexpr CardController::Table START_STATE = {{
        {7, 3, 6, 8, 10, 2, 4, 9, 5, 1},
        {5, 2, 8, 9, 7, 6, 10, 1, 3, 4},
        {8, 1, 3, 6, 5, 4, 2, 7, 9, 10},
    }};

    CardsMG();
    ~CardsMG() override;

    void initGraphics() override;
    void onAllContainersFilled() override;
    void closeView() override;
    void replay() override;
    void skipGame() override;
    void onWinCheatPressed() override;
    /// The cache rule, before the hint's question whether there is work here.
    void repairBeforeHint() override;
    /// The win's bookkeeping, once an opening and never again once the record is solved.
    void winGame() override;

    CardController* controller() const { return controller_.get(); }
    bool isWon() const { return isWin; }

protected:
    std::unique_ptr<puzzleAdventure::data::LocationData> getNewSave() const override;

private:
    void saveGame();
    platform::Value loadGame();
    void startCards();
    void listenController();
    void applyCacheRule();
    void applyRopeLumpRule();
    void onChangedCache();
    void onChangedBkg();
    void hideStartAnim();
    void removeItem();
    void unblockMainGame();
    void makeWinActions();
    std::shared_ptr<puzzleAdventure::items::StatedItem> ownStated(const char* name) const;
    std::shared_ptr<puzzleAdventure::items::StatedItem> ladder() const;
    std::shared_ptr<puzzleAdventure::items::StatedItem> coil() const;
    CardsData* cardsRecord() const;

    bool isWin = false;
    /// Whether this opening's win has been booked.
    bool winBooked_ = false;
    platform::Value stored_;
    std::shared_ptr<CardController> controller_;
    platform::ListenerHandle cacheChanged_, bkgChanged_, winGame_, scipBtn_;
};

}  // namespace Brimwald::script::minigames::cards
