/*
 * Runs a puzzle in which clicks step lamps through pictures until all of them match WIN_COMB. The
 * lamps form two groups, odd and even numbers, and only the group chosen by state_ is lit and
 * takes clicks; the selector swaps the groups. Clip handlers lead to onSelector or onLampActive,
 * which change state_ or positions_ before they set the lamps' frames. A win is tested after each
 * accepted lamp click and reported to the host.
 */
#include "Brimwald/script/minigames/lamps/LampsLogic.h"

#include "Brimwald/script/minigames/lamps/LampsMG.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"

namespace Brimwald::script::minigames::lamps {

using puzzleAdventure::tools::CursorController;
using puzzleAdventure::tools::CursorType;

LampsLogic::LampsLogic(LampsMG* host, std::vector<std::shared_ptr<platform::MovieClip>> lamps,
                       std::shared_ptr<platform::MovieClip> selector)
    : host_(host), lamps_(std::move(lamps)), selector_(std::move(selector)) {
    // Missing clips become null and surplus ones are dropped, so an index below LAMPS_NUMBER fits
    // the vector until clearMemoryLogic empties it.
    lamps_.resize(LAMPS_NUMBER);
    if (selector_) selector_->gotoAndStop(1);
    resetPositions();
    for (const auto& lamp : lamps_) listen(lamp, true);
    listen(selector_, false);
    changeLight();
}

LampsLogic::~LampsLogic() = default;

void LampsLogic::listen(const std::shared_ptr<platform::MovieClip>& clip, bool lamp) {
    if (!clip) return;
    using platform::MouseEvent;
    // The handlers capture a plain pointer, so they do not keep the clip they are attached to
    // alive.
    platform::MovieClip* raw = clip.get();
    listeners_.push_back(clip->listen(MouseEvent::CLICK, *this, [this, raw, lamp](platform::Event&) {
        if (lamp) onLampActive(raw->name());
        else onSelector();
    }));
    listeners_.push_back(clip->listen(MouseEvent::ROLL_OVER, *this, [this, raw, lamp](platform::Event&) {
        const int n = lamp ? lampNumber(raw->name()) : -1;
        if (!lamp || (n >= 0 && isActive(n))) CursorController::setCursorByType(CursorType::HAND_TOUCH);
    }));
    listeners_.push_back(clip->listen(
        MouseEvent::ROLL_OUT, *this, [](platform::Event&) { CursorController::setCursorByType(CursorType::DEFAULT); }));
}

void LampsLogic::resetPositions() {
    for (auto& flags : positions_) {
        flags.fill(false);
        flags[0] = true;
    }
}

void LampsLogic::replay() {
    if (selector_) selector_->gotoAndStop(1);
    resetPositions();
    state_ = BLACK_LAMP_ACT;
    changeLight();
}

void LampsLogic::clearMemoryLogic() {
    // The handlers go before the clips they point to.
    listeners_.clear();
    lamps_.clear();
    selector_.reset();
    resetPositions();
}

bool LampsLogic::isBlack(int lamp) { return lamp % 2 != 0; }

bool LampsLogic::isActive(int lamp) const {
    // Odd numbers are black: lamp 3 answers in BLACK_LAMP_ACT, lamp 4 in WHITE_LAMP_ACT.
    return (state_ == BLACK_LAMP_ACT && isBlack(lamp)) || (state_ == WHITE_LAMP_ACT && !isBlack(lamp));
}

int LampsLogic::position(int lamp) const {
    if (lamp < 0 || lamp >= LAMPS_NUMBER) return 0;
    for (int p = 0; p < PICTURE_NUMBER; ++p)
        if (positions_[lamp][p]) return p;
    return 0;
}

int LampsLogic::lampNumber(const std::string& clipName) {
    static const std::string prefix = "lamp";
    // One or two digits must follow the prefix: "lamp7" and "lamp07" both read as 7, while "lamp"
    // and "lamp123" give -1.
    if (clipName.size() <= prefix.size() || clipName.size() > prefix.size() + 2 || clipName.rfind(prefix, 0) != 0)
        return -1;
    int n = 0;
    for (size_t i = prefix.size(); i < clipName.size(); ++i) {
        if (clipName[i] < '0' || clipName[i] > '9') return -1;
        n = n * 10 + (clipName[i] - '0');
    }
    return n < LAMPS_NUMBER ? n : -1;
}

void LampsLogic::changeLight() {
    // Frame 1 is the unlit look, so a lit lamp's picture is shifted by one: picture 2 sits on
    // frame 3.
    for (int n = 0; n < LAMPS_NUMBER && n < static_cast<int>(lamps_.size()); ++n)
        if (lamps_[n]) lamps_[n]->gotoAndStop(isActive(n) ? picture(n) + 1 : 1);
}

void LampsLogic::onSelector() {
    if (state_ == WHITE_LAMP_ACT) {
        state_ = BLACK_LAMP_ACT;
        if (selector_) selector_->gotoAndStop(1);
    } else {
        state_ = WHITE_LAMP_ACT;
        if (selector_) selector_->gotoAndStop(2);
    }
    changeLight();
}

void LampsLogic::onLampActive(const std::string& clipName) {
    const int n = lampNumber(clipName);
    if (n < 0 || !isActive(n)) return;
    int next = position(n);
    // Every row has one skipped position, so this takes two steps at most.
    for (int step = 0; step < PICTURE_NUMBER; ++step) {
        next = (next + 1) % PICTURE_NUMBER;
        if (ALL_FRAMES[n][next] != NOT_FRAME) break;
    }
    // Clearing the row first keeps a single flag set, as position returns the first one it finds.
    positions_[n].fill(false);
    positions_[n][next] = true;
    if (n < static_cast<int>(lamps_.size()) && lamps_[n]) lamps_[n]->gotoAndStop(picture(n) + 1);
    if (isWinning() && host_) host_->epicWin(WIN);
}

bool LampsLogic::isWinning() const {
    // Lamps of the unlit group count as well, though their clips show frame 1.
    for (int n = 0; n < LAMPS_NUMBER; ++n)
        if (picture(n) != WIN_COMB[n]) return false;
    return true;
}

}  // namespace Brimwald::script::minigames::lamps
