/*
 * Runs a four-button order puzzle that starts once two sockets are final. A click on a button that
 * is going down sets a watch on its animation, the end of that animation records the button's
 * index, and the fourth record is judged as a whole. The right order moves "bkg" on and stops the
 * clicks; a wrong one empties the record and sends the buttons back. State lives in the item
 * labels, so `initGraphics` works out from them where the puzzle stands at each opening.
 */
#include "puzzleAdventure/puzzleframes/unique/Closet.h"

#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpParts.h"
#include "puzzleAdventure/sound/PlayersMgr.h"

namespace puzzleAdventure::puzzleframes::unique {

using items::StatedItem;

namespace {
// A press is accepted in `DOWN` only; `BACK_UP` is where a wrong order sends the buttons.
constexpr const char* UP = "act_1";
constexpr const char* DOWN = "act_2";
constexpr const char* BACK_UP = "act_3";
}  // namespace

void Closet::initGraphics() {
    PuzzleFrameBase::initGraphics();
    navigationHintEffect.create(*this, roomClip());
    closetContainer1 = statedItem(*this, "closetContainer1");
    closetContainer2 = statedItem(*this, "closetContainer2");
    bkg = statedItem(*this, "bkg");
    if (!closetContainer1 || !closetContainer2 || !bkg)
        LogError("Close-up \"" + id + "\": its file lacks one of \"closetContainer1\", \"closetContainer2\", \"bkg\".");
    socketChanged_.clear();
    // A socket that is already final has nothing more to report, so it gets no listener.
    for (const auto& socket : {closetContainer1, closetContainer2})
        if (socket && labelOf(socket) != "final")
            socketChanged_.push_back(socket->listen(StatedItem::LABEL_CHANGED_EVENT, *this,
                                                    [this](platform::Event&) { onSocketChanged(); }));
    // With the closet already open no buttons are collected, so `btns` stays empty and no press is
    // heard.
    if (labelOf(bkg) == "final") return;
    collectButtons();
    // Sockets filled at an earlier opening send no change now, so the buttons are made ready here.
    if (socketsFilled()) {
        enableButtons(true);
        setButtonsUp();
    }
}

bool Closet::socketsFilled() const {
    return labelOf(closetContainer1) == "final" && labelOf(closetContainer2) == "final";
}

void Closet::collectButtons() {
    btns.clear();
    // A missing button still takes its place as null, which keeps the index in `btns` equal to the
    // number in the name; `judgeOrder` compares these indexes.
    for (size_t i = 0; i < BTNS_VALUE; ++i) {
        auto button = statedItem(*this, "btn" + std::to_string(i));
        if (!button) LogError("Close-up \"" + id + "\": its file has no button \"btn" + std::to_string(i) + "\".");
        btns.push_back(button);
    }
}

// Old listeners go first in both cases, so enabling twice does not make one click count twice.
// Press watches still waiting are dropped with them.
void Closet::enableButtons(bool enable) {
    pressed_.clear();
    for (auto& watch : down_) watch.reset();
    if (!enable) return;
    for (size_t i = 0; i < btns.size(); ++i)
        if (btns[i])
            pressed_.push_back(btns[i]->listen(items::ItemBase::MOUSE_CLICK, *this,
                                               [this, i](platform::Event&) { onButtonClick(i); }));
}

void Closet::setButtonsUp() {
    for (const auto& button : btns) moveTo(button, UP);
}

// Either socket can be the last one filled; the first to finish is turned away here because the
// other is not final yet.
void Closet::onSocketChanged() {
    if (!socketsFilled() || labelOf(bkg) == "final") return;
    if (btns.empty()) collectButtons();
    enableButtons(true);
    setButtonsUp();
}

void Closet::onButtonClick(size_t index) {
    // The item's own action has run: a press from up leaves it going down.
    if (index >= btns.size() || labelOf(btns[index]) != DOWN || down_[index].connected()) return;
    // The `connected` test above keeps a second click during the same animation from recording the
    // button twice.
    down_[index] = btns[index]->listen(StatedItem::LABEL_CHANGED_EVENT, *this,
                                       [this, index](platform::Event&) { onButtonDown(index); });
}

void Closet::onButtonDown(size_t index) {
    down_[index].reset();
    clicks.push_back(index);
    judgeOrder();
}

// Nothing is judged before four presses, so a wrong start is not revealed early. For example 0, 1,
// 2, 3 opens the closet, while 0, 2, 1, 3 fails at k = 1, where the record holds 2.
void Closet::judgeOrder() {
    if (clicks.size() != BTNS_VALUE) return;
    bool inOrder = true;
    for (size_t k = 0; k < BTNS_VALUE; ++k) inOrder = inOrder && clicks[k] == k;
    if (inOrder) {
        enableButtons(false);
        moveTo(bkg, "act_1");
        return;
    }
    clicks.clear();
    sound::PlayersMgr::instance().playSound(tools::SoundConstants::SND144);
    for (const auto& button : btns) moveTo(button, BACK_UP);
}

void Closet::onEnabledHintClick() {
    if (labelOf(closetContainer1) != "initial" && labelOf(closetContainer2) != "initial" && labelOf(bkg) == "initial") {
        navigationHintEffect.show(*this, HINT_X, HINT_Y);
        return;
    }
    PuzzleFrameBase::onEnabledHintClick();
}

// This can be asked before `initGraphics` has filled the members, so a null member is looked up by
// name instead.
bool Closet::canDoAnything() const {
    const auto one = closetContainer1 ? closetContainer1 : statedItem(*this, "closetContainer1");
    const auto two = closetContainer2 ? closetContainer2 : statedItem(*this, "closetContainer2");
    if (labelOf(one) != "initial" && labelOf(two) != "initial" && !recordSolved()) return true;
    return PuzzleFrameBase::canDoAnything();
}

void Closet::closeView() {
    navigationHintEffect.remove();
    socketChanged_.clear();
    // Buttons left down come back up, and are saved so.
    if (labelOf(bkg) != "final" && labelOf(statedItem(*this, "cache")) == "final") setButtonsUp();
    // The next opening starts with an empty order. `btns` is emptied only after `setButtonsUp`
    // above, which walks through it.
    clicks.clear();
    enableButtons(false);
    btns.clear();
    PuzzleFrameBase::closeView();
}

}  // namespace puzzleAdventure::puzzleframes::unique
