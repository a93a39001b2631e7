/*
 * Plays trios over three rows of cards: clicks fill one open slot a row, and the third filled slot
 * starts a delay that ends in resolve(), where the trio either stays up for good or turns back.
 * init() has to succeed before anything else has cards to work on; dealing or restoring then
 * follows. The open slots are plain pointers into the rows, which own the cards, so they are
 * emptied whenever the cards are torn down or dealt anew. Progress is announced by events, and the
 * whole position can be written to a record, checked and read back.
 */
#include "Brimwald/script/minigames/cards/CardController.h"

#include <cmath>
#include <set>

#include "Brimwald/script/minigames/cards/Card.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/time/Timer.h"
#include "puzzleAdventure/data/AbstractSave.h"
#include "puzzleAdventure/data/RecordList.h"
#include "puzzleAdventure/tools/GameTimer.h"

namespace Brimwald::script::minigames::cards {

using platform::Value;
using puzzleAdventure::data::AbstractSave;
using puzzleAdventure::data::RecordList;

namespace {
// One key serves as both the clip's name and the stored entry's name: row 1, index 4 gives "g4".
std::string cardKey(unsigned row, unsigned index) { return CardController::PREFIXES[row] + std::to_string(index); }

// 3.0 gives 3, while 2.5, NaN and infinity give none; the finite test comes before the cast, which
// has no defined result for them.
std::optional<long> wholeNumber(const Value& v) {
    const auto n = RecordList::number(v);
    if (!n || !std::isfinite(*n) || *n != std::floor(*n)) return std::nullopt;
    return static_cast<long>(*n);
}
}  // namespace

CardController::CardController(puzzleAdventure::minigames::MinigameServices& services) : services_(services) {}

CardController::~CardController() { destroy(); }

// Starts with destroy(), so a second call drops the old listeners and timer before the new cards
// are built.
bool CardController::init(platform::DisplayObjectContainer& room) {
    destroy();
    for (unsigned row = 0; row < NUM_SELECT; ++row) {
        rows_[row].clear();
        for (unsigned i = 0; i < NUM_CARDS; ++i) {
            auto clip = std::dynamic_pointer_cast<platform::MovieClip>(room.getChildByName(cardKey(row, i)));
            if (!clip) {
                LogError("The cards' room has no card \"" + cardKey(row, i) + "\"; the cards cannot be played.");
                // Rows built before the gap go too, so card(0, 0) is null after a failure; CardsMG
                // tests just that.
                for (auto& r : rows_) r.clear();
                return false;
            }
            auto card = std::make_shared<Card>();
            card->init(clip, services_, 1);
            rows_[row].push_back(card);
        }
    }
    timer_ = std::make_shared<puzzleAdventure::tools::GameTimer>(DELAY, 1);
    emptySlots();
    enabled_ = true;
    setEnabledCards(true);
    addListeners();
    return true;
}

// May be called repeatedly: init(), the destructor and CardsMG all do so. The open slots are lost
// here, so a position worth keeping must be read with cardsState() beforehand.
void CardController::destroy() {
    // Has to come while timer_ is still set, since stopDelay() stops the timer through it.
    stopDelay();
    if (timer_) timer_->Destroy();
    timer_.reset();
    for (unsigned row = 0; row < NUM_SELECT; ++row) {
        handlers_[row].clear();
        for (const auto& card : rows_[row]) card->destroy();
    }
    trioSound_.release();
    emptySlots();
}

// Attaches the click handlers and also lays each newly attached card face down, enabled and
// without highlight.
void CardController::addListeners() {
    for (unsigned row = 0; row < NUM_SELECT; ++row) {
        handlers_[row].resize(rows_[row].size());
        for (size_t i = 0; i < rows_[row].size(); ++i) {
            // A card still connected is skipped whole, its flags included. To reset all cards,
            // removeListeners() must run first.
            if (handlers_[row][i].connected()) continue;
            Card* card = rows_[row][i].get();
            handlers_[row][i] = card->listen(Card::CHANGE_STATE, *this,
                                             [this, row, card](platform::Event&) { onCardClick(row, *card); });
            card->setBackSide(true);
            card->setSelection(false);
            card->setEnabled(true);
        }
    }
}

// Besides dropping the click handlers this sets the trio count back to zero, which
// setStartPosition() does not do.
void CardController::removeListeners() {
    matched_ = 0;
    for (auto& row : handlers_) row.clear();
}

void CardController::setEnabledCards(bool flag) {
    for (const auto& row : rows_)
        for (const auto& card : row) card->setEnabled(flag);
}

// Deals the given faces and cancels a running delay, so an old trio can't be resolved against the
// new deal. The matched count and each card's enabled flag stay as they were; a replay resets them
// through removeListeners() and addListeners().
void CardController::setStartPosition(const Table& table) {
    stopDelay();
    for (unsigned row = 0; row < NUM_SELECT; ++row)
        for (unsigned i = 0; i < rows_[row].size() && i < NUM_CARDS; ++i) {
            Card& card = *rows_[row][i];
            card.setNumber(table[row][i]);
            card.setBackSide(true);
            card.setSelection(false);
        }
    emptySlots();
    enabled_ = true;
}

Card* CardController::card(unsigned row, unsigned index) const {
    if (row >= NUM_SELECT || index >= rows_[row].size()) return nullptr;
    return rows_[row][index].get();
}

// The timer outlives a single delay, so the listener tells whether one is pending: it is attached
// by startDelay() and dropped when the delay ends or is stopped.
bool CardController::delayRunning() const { return timer_ && delayEnd_.connected(); }

// --- play ---

void CardController::onCardClick(unsigned row, Card& card) {
    // enabled_ goes false with the third open card and true again once the trio is resolved, so
    // clicks during the delay leave the position alone.
    if (!enabled_ || row >= NUM_SELECT) return;
    // The clicked card turns first, whichever case follows; the branches below only settle the
    // slots and the other cards.
    card.invertCard();
    if (!open_[row]) {
        open_[row] = &card;
    } else if (open_[row] == &card) {
        // A second click on the open card has just turned it face down, so its slot is freed.
        open_[row] = nullptr;
    } else {
        // Another card of the row: the whole try starts again from this card.
        open_[row]->invertCard();
        open_[row] = &card;
        // With r3 and g5 open, a click on r7 turns both back and leaves r7 as the only open card.
        for (unsigned other = 0; other < NUM_SELECT; ++other) {
            if (other == row || !open_[other]) continue;
            open_[other]->invertCard();
            open_[other] = nullptr;
        }
    }
    // Nothing is judged until every row has an open card.
    if (!open_[0] || !open_[1] || !open_[2]) return;
    std::weak_ptr<const void> alive = lifetime().watch();
    // With nine trios gone from rows that hold each face once, the last three cards must match, so
    // the event can go out before they are compared.
    if (matched_ == NUM_CARDS - 1) send(SCIP_BTN);
    // A listener may destroy this controller during the event; the watch was taken beforehand so
    // that no member is touched afterwards.
    if (alive.expired()) return;
    enabled_ = false;
    // Fixed now and carried into the timer's callback, so the delay ends with the result found at
    // the click.
    const bool match = openNumbersEqual();
    startDelay(match);
    if (match) trioSound_.play(services_, TRIO_SOUND);
}

bool CardController::openNumbersEqual() const {
    return open_[0] && open_[1] && open_[2] && open_[0]->number() == open_[1]->number() &&
           open_[1]->number() == open_[2]->number();
}

// Replaces a pending delay with a fresh one; without a timer, as after destroy(), it does nothing.
void CardController::startDelay(bool match) {
    stopDelay();
    if (!timer_) return;
    delayEnd_ = timer_->listen(platform::TimerEvent::TIMER_COMPLETE, *this, [this, match](platform::Event&) {
        // The win may close the minigame and tear the timer down while it still reports.
        auto keep = timer_;
        // Dropped before the trio is resolved, so listeners of the win event no longer find a
        // delay running.
        delayEnd_.reset();
        if (match) onCompleteDelayUnravel();
        else onCompleteNotUnravel();
    });
    // The same timer serves each try, so its count from the last run has to be cleared before it
    // can complete again.
    timer_->reset();
    timer_->start();
}

void CardController::stopDelay() {
    if (timer_) timer_->stop();
    delayEnd_.reset();
}

// The win event goes last, when slots, count and enabled_ are settled, because its listener may
// close the minigame.
void CardController::onCompleteDelayUnravel() {
    resolve(true);
    enabled_ = true;
    if (matched_ == NUM_CARDS) send(WIN_GAME);
}

void CardController::onCompleteNotUnravel() {
    resolve(false);
    enabled_ = true;
    if (matched_ == NUM_CARDS) send(WIN_GAME);
}

// Ends a try for the three open cards. A match loses its highlight and is disabled face up, which
// is also how checkState() recognises matched cards; otherwise invertCard() lays each card face
// down again.
void CardController::resolve(bool match) {
    for (Card* card : open_) {
        if (!card) continue;
        if (match) {
            card->setSelection(false);
            card->setEnabled(false);
        } else {
            card->invertCard();
        }
    }
    // The cap holds the count within the 0 to 10 that checkState() accepts.
    if (match && matched_ < NUM_CARDS) ++matched_;
    emptySlots();
}

// Meant for a position just restored: three open cards mean it was saved during the delay. With
// fewer than three open the try simply goes on.
void CardController::startCheckForUnraveling() {
    if (!open_[0] || !open_[1] || !open_[2]) return;
    std::weak_ptr<const void> alive = lifetime().watch();
    if (matched_ == NUM_CARDS - 1) send(SCIP_BTN);
    if (alive.expired()) return;
    // Left open at the last closing: settled at once and silently.
    resolve(openNumbersEqual());
    if (matched_ == NUM_CARDS) send(WIN_GAME);
}

void CardController::send(const char* type) {
    platform::Event event(type);
    dispatchEvent(event);
}

// --- the record ---

Value CardController::cardsState() const {
    // Reads the position without changing it, so it can be taken in the middle of a try or of the
    // delay; the open cards are then stored as open.
    Value state = Value::newRecord();
    for (unsigned row = 0; row < NUM_SELECT; ++row) {
        for (unsigned i = 0; i < rows_[row].size(); ++i) {
            const Card& card = *rows_[row][i];
            Value entry = Value::newRecord();
            entry.set("enable", Value(card.enabled()));
            entry.set("number", Value(static_cast<double>(card.number())));
            entry.set("back", Value(card.backSide()));
            entry.set("selection", Value(card.selection()));
            state.set(cardKey(row, i), entry);
        }
        // Stays -1 when the row has no open card; otherwise the slot's pointer is turned into the
        // card's place in its row, since a pointer can't be stored.
        double index = -1;
        for (unsigned i = 0; i < rows_[row].size(); ++i)
            if (rows_[row][i].get() == open_[row]) index = i;
        state.set(INDEX_KEYS[row], Value(index));
    }
    state.set(KEY_MATCHED, Value(static_cast<double>(matched_)));
    return state;
}

// Checks card entries, then the matched trios, then the open cards, and returns the first fault
// found. It is static and touches no card, so a bad record can be refused before anything is
// restored.
std::optional<std::string> CardController::checkState(const Value& state) {
    if (!state.isRecord()) return "it is no record";
    struct Stored {
        unsigned number;
        bool enable, back, selection;
    };
    std::array<std::array<Stored, NUM_CARDS>, NUM_SELECT> cards{};
    std::array<std::set<unsigned>, NUM_SELECT> matchedNumbers;
    for (unsigned row = 0; row < NUM_SELECT; ++row) {
        std::set<unsigned> faces;
        for (unsigned i = 0; i < NUM_CARDS; ++i) {
            const Value entry = state.get(cardKey(row, i));
            if (!entry.isRecord()) return "card " + cardKey(row, i) + " is missing";
            const auto number = wholeNumber(entry.get("number"));
            if (!number || *number < 1 || *number > 10) return "card " + cardKey(row, i) + " has no face of 1 to 10";
            Stored& s = cards[row][i];
            s = {static_cast<unsigned>(*number), AbstractSave::flagOf(entry.get("enable")),
                 AbstractSave::flagOf(entry.get("back")), AbstractSave::flagOf(entry.get("selection"))};
            faces.insert(s.number);
            if (!s.enable) {
                if (s.back || s.selection) return "the matched card " + cardKey(row, i) + " is not face up";
                matchedNumbers[row].insert(s.number);
            }
        }
        // Ten cards with faces of 1 to 10 give ten different values only if each face occurs once.
        if (faces.size() != NUM_CARDS) return "a row does not hold each face once";
    }
    const auto count = wholeNumber(state.get(KEY_MATCHED));
    if (!count || *count < 0 || *count > static_cast<long>(NUM_CARDS)) return "the matched count is out of range";
    // Each row must have matched the same faces, as many as the count says. With a count of 2, {3,
    // 7} in two rows and {3, 8} in the third is refused.
    for (unsigned row = 0; row < NUM_SELECT; ++row)
        if (matchedNumbers[row] != matchedNumbers[0] || matchedNumbers[row].size() != static_cast<size_t>(*count))
            return "the matched cards are no trios";
    for (unsigned row = 0; row < NUM_SELECT; ++row) {
        const auto index = wholeNumber(state.get(INDEX_KEYS[row]));
        if (!index || *index < -1 || *index >= static_cast<long>(NUM_CARDS)) return "an open card is out of range";
        for (unsigned i = 0; i < NUM_CARDS; ++i) {
            const Stored& s = cards[row][i];
            if (!s.enable) continue;
            // An enabled card must be face up and highlighted if it is the row's open card, and
            // face down without highlight if not. An index of -1 therefore demands that all
            // enabled cards lie face down.
            const bool open = static_cast<long>(i) == *index;
            if (s.back == open || s.selection != open) return "card " + cardKey(row, i) + " lies the wrong way";
        }
    }
    return std::nullopt;
}

// Sets cards, slots and count directly, without events or delay. Callers follow it with
// startCheckForUnraveling(), which settles a trio restored open.
void CardController::setCardsState(const Value& state) {
    for (unsigned row = 0; row < NUM_SELECT; ++row) {
        for (unsigned i = 0; i < rows_[row].size(); ++i) {
            const Value entry = state.get(cardKey(row, i));
            Card& card = *rows_[row][i];
            card.setEnabled(AbstractSave::flagOf(entry.get("enable")));
            if (const auto number = wholeNumber(entry.get("number")); number && *number >= 1)
                card.setNumber(static_cast<unsigned>(*number));
            card.setBackSide(AbstractSave::flagOf(entry.get("back")));
            card.setSelection(AbstractSave::flagOf(entry.get("selection")));
        }
        const auto index = wholeNumber(state.get(INDEX_KEYS[row]));
        // The stored index becomes a pointer into this controller's own row; -1 or an index beyond
        // the row leaves the slot empty.
        open_[row] = index && *index >= 0 && *index < static_cast<long>(rows_[row].size())
                         ? rows_[row][static_cast<size_t>(*index)].get()
                         : nullptr;
    }
    const auto count = wholeNumber(state.get(KEY_MATCHED));
    matched_ = count && *count >= 0 && *count <= static_cast<long>(NUM_CARDS) ? static_cast<unsigned>(*count) : 0;
}

}  // namespace Brimwald::script::minigames::cards
