#pragma once
// The trio logic of the cards minigame: three rows of ten cards ("r0".."r9", "g0".."g9",
// "y0".."y9" on the room clip), one open card a row. Three open cards of one number stay face up
// for good after the delay; otherwise all three turn back. The delay is a game timer, so a pause
// lengthens it by its own length. Ten matched trios send "winGame"; opening the tenth sends
// "scipBtn" first.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Value.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class DisplayObjectContainer;
}
namespace puzzleAdventure::tools {
class GameTimer;
}

namespace Brimwald::script::minigames::cards {

class Card;

class CardController : public sdk::core::BaseObject {
public:
    static constexpr double DELAY = 500;
    static constexpr unsigned NUM_CARDS = 10;
    static constexpr unsigned NUM_SELECT = 3;
    static constexpr unsigned NUM_RED = 0;
    static constexpr unsigned NUM_GREEN = 1;
    static constexpr unsigned NUM_YELLOW = 2;
    static constexpr const char* WIN_GAME = "winGame";
    static constexpr const char* SCIP_BTN = "scipBtn";
    static constexpr const char* TRIO_SOUND = "SND426_cards_trueClick";
    /// The row prefixes of the card clips and of the stored keys, by row.
    static constexpr std::array<const char*, NUM_SELECT> PREFIXES = {"r", "g", "y"};
    /// The stored open-card index of each row.
    static constexpr std::array<const char*, NUM_SELECT> INDEX_KEYS = {"indR", "indG", "indY"};
    static constexpr const char* KEY_MATCHED = "numUn";

    using Table = std::array<std::array<unsigned, NUM_CARDS>, NUM_SELECT>;

    explicit CardController(puzzleAdventure::minigames::MinigameServices& services);
    ~CardController() override;

    /// False when a card clip is missing: the rows are then left empty and nothing plays.
    bool init(platform::DisplayObjectContainer& room);
    void destroy();
    void addListeners();
    void removeListeners();
    void setStartPosition(const Table& table);
    void startCheckForUnraveling();
    void setEnabledCards(bool flag);
    bool enabled() const { return enabled_; }
    void setEnabled(bool flag) { enabled_ = flag; }

    /// The save value without "isWin".
    platform::Value cardsState() const;
    /// Restores a value `checkState` accepted.
    void setCardsState(const platform::Value& state);
    /// Why a stored value cannot be restored, or none when it can: every card's entry, faces of
    /// 1..10, open indexes of -1..9 naming a face-up card, a count of 0..10.
    static std::optional<std::string> checkState(const platform::Value& state);

    // What it holds, for tests.
    Card* card(unsigned row, unsigned index) const;
    Card* openCard(unsigned row) const { return row < NUM_SELECT ? open_[row] : nullptr; }
    unsigned matched() const { return matched_; }
    bool delayRunning() const;

private:
    void onCardClick(unsigned row, Card& card);
    void startDelay(bool match);
    void stopDelay();
    void onCompleteDelayUnravel();
    void onCompleteNotUnravel();
    void resolve(bool match);
    bool openNumbersEqual() const;
    void emptySlots() { open_ = {nullptr, nullptr, nullptr}; }
    void send(const char* type);

    puzzleAdventure::minigames::MinigameServices& services_;
    std::array<std::vector<std::shared_ptr<Card>>, NUM_SELECT> rows_;
    std::array<std::vector<platform::ListenerHandle>, NUM_SELECT> handlers_;
    std::array<Card*, NUM_SELECT> open_ = {nullptr, nullptr, nullptr};
    unsigned matched_ = 0;
    bool enabled_ = false;
    std::shared_ptr<puzzleAdventure::tools::GameTimer> timer_;
    platform::ListenerHandle delayEnd_;
    puzzleAdventure::minigames::HeldSound trioSound_;
};

}  // namespace Brimwald::script::minigames::cards
