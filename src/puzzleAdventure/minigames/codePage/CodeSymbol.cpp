/*
 * Keeps one symbol's colour, clips and pointer listeners together. init() must come first: it
 * takes the clips and the shared grid, starts the listening and shows the first colour. A tap
 * moves this symbol and its grid neighbours on through nextState() and setState(), then reports
 * once to whoever listens. destroy() ends the listening and lets go of the clips and the grid.
 */
#include "puzzleAdventure/minigames/codePage/CodeSymbol.h"

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"
#include "sdk/managers/AnimationMgr.h"

namespace puzzleAdventure::minigames::codePage {

using sdk::managers::AnimationMgr;
using tools::CursorController;
using tools::CursorType;

CodeSymbol::CodeSymbol(MinigameServices& services) : services_(&services) {}

CodeSymbol::~CodeSymbol() = default;

void CodeSymbol::init(std::shared_ptr<const Grid> grid, int row, int column, Clip symbol, Clip effect, Clip highlight,
                      int state) {
    grid_ = std::move(grid);
    row_ = row;
    column_ = column;
    symbol_ = std::move(symbol);
    effect_ = std::move(effect);
    highlight_ = std::move(highlight);
    if (symbol_) symbol_->setMouseChildren(false);
    if (effect_) {
        effect_->setMouseEnabled(false);
        effect_->setMouseChildren(false);
        effect_->gotoAndStop(1);
    }
    if (highlight_) {
        highlight_->setMouseEnabled(false);
        highlight_->setMouseChildren(false);
        highlight_->setVisible(false);
    }
    selection_ = false;
    setEnabled(true);
    setState(state, false);
}

void CodeSymbol::destroy() {
    // Stopped first, while the clip is still held here.
    if (effect_ && AnimationMgr::IsAnimation(*effect_)) AnimationMgr::GetInstance().Stop(effect_);
    setEnabled(false);
    clickSound_.release();
    hoverSound_.release();
    grid_.reset();
    symbol_.reset();
    effect_.reset();
    highlight_.reset();
}

void CodeSymbol::setState(int value, bool animate) {
    if (value < RED || value > GREEN) return;
    state_ = value;
    if (symbol_) symbol_->gotoAndStop(value);
    if (highlight_) highlight_->gotoAndStop(value);
    // The effect plays frames 1 to 22, so a shorter clip changes colour without it.
    if (animate && effect_ && effect_->totalFrames() >= EFFECT_FRAMES)
        AnimationMgr::GetInstance().Play(effect_, platform::record({{"frames", "1..22"}}));
}

void CodeSymbol::nextState() { setState(state_ >= GREEN ? RED : state_ + 1); }

void CodeSymbol::setEnabled(bool on) {
    if (!on) {
        // Only a symbol that was live resets the cursor; switching it off again leaves the cursor
        // alone.
        if (enabled_) CursorController::setCursorByType(CursorType::DEFAULT);
        listeners_.clear();
        enabled_ = false;
        return;
    }
    enabled_ = true;
    // Enabling twice must not listen twice, or one tap would advance the symbols two colours.
    if (!symbol_ || !listeners_.empty()) return;
    using platform::MouseEvent;
    listeners_.push_back(symbol_->listen(MouseEvent::CLICK, *this, [this](platform::Event&) { onClick(); }));
    listeners_.push_back(symbol_->listen(MouseEvent::ROLL_OVER, *this, [this](platform::Event&) { onOver(); }));
    listeners_.push_back(symbol_->listen(MouseEvent::ROLL_OUT, *this, [this](platform::Event&) { onOut(); }));
}

void CodeSymbol::setSelection(bool on) {
    if (on == selection_) return;
    selection_ = on;
    if (highlight_) highlight_->setVisible(on);
}

void CodeSymbol::onClick() {
    if (!enabled_) return;
    nextState();
    if (grid_) {
        // Left, below, right, above: the order the effects start in.
        const int around[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        for (const auto& step : around) {
            const int r = row_ + step[0], c = column_ + step[1];
            // Tested while still signed, since -1 cast to size_t would be a huge index. In corner
            // (0, 0) only below and right remain: from the start colours, a tap turns the symbol
            // from 3 to 1, the one below from 1 to 2 and the right one from 2 to 3.
            if (r < 0 || c < 0 || r >= static_cast<int>(grid_->size())) continue;
            const auto& line = (*grid_)[static_cast<size_t>(r)];
            if (c >= static_cast<int>(line.size()) || !line[static_cast<size_t>(c)]) continue;
            // Calls nextState() and not onClick(), so the change stops at the direct neighbours.
            line[static_cast<size_t>(c)]->nextState();
        }
    }
    // Sent after the loop, so the listener sees the board with the whole tap done.
    platform::Event changed(CHANGE_STATE);
    dispatchEvent(changed);
    // The listener may have closed the page: the sound belongs to a live symbol only.
    if (services_ && symbol_) clickSound_.play(*services_, CLICK_SOUND);
}

void CodeSymbol::onOver() {
    if (!enabled_) return;
    setSelection(true);
    CursorController::setCursorByType(CursorType::HAND_TOUCH);
    if (services_) hoverSound_.play(*services_, HOVER_SOUND);
}

void CodeSymbol::onOut() {
    setSelection(false);
    CursorController::setCursorByType(CursorType::DEFAULT);
}

}  // namespace puzzleAdventure::minigames::codePage
