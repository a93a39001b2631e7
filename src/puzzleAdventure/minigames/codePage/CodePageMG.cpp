/*
 * Runs the board from opening to closing: initGraphics() builds 25 symbols over the scene's clips,
 * loadGame() lays the stored colours over the start colours, and closeView() stores them again.
 * The symbols change themselves and their neighbours through one shared grid; after a tap the
 * minigame is told once and checks for all green. A full board switches the symbols off and moves
 * the final animation on, whose last label uncovers the code. That label also steers the buttons
 * and the inventory, so progress is read from the item and not from a flag kept here.
 */
#include "puzzleAdventure/minigames/codePage/CodePageMG.h"

#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/RecordList.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/codePage/CodePageData.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::minigames::codePage {

using platform::Value;
using tools::Constants;

CodePageMG::CodePageMG() = default;
CodePageMG::~CodePageMG() = default;

std::unique_ptr<data::LocationData> CodePageMG::getNewSave() const { return std::make_unique<CodePageData>(); }

CodePageData* CodePageMG::codePageRecord() const { return dynamic_cast<CodePageData*>(getSaveData()); }

// An item that is missing or of another type gives an empty string, so callers compare labels
// without a null check.
std::string CodePageMG::labelOf(const char* item) const {
    auto stated = std::dynamic_pointer_cast<items::StatedItem>(getItem(item));
    return stated ? stated->getCurrentLabelName() : std::string();
}

std::vector<int> CodePageMG::board() const {
    std::vector<int> out;
    for (const auto& symbol : codeSymbolsList) out.push_back(symbol->state());
    return out;
}

bool CodePageMG::allGreen() const {
    // The loop below finds no fault with an empty list and would call it won, so the count comes
    // first. The list is empty when the scene lacked a clip.
    if (codeSymbolsList.size() != static_cast<size_t>(NUM_SYMBOLS)) return false;
    for (const auto& symbol : codeSymbolsList)
        if (symbol->state() != CodeSymbol::GREEN) return false;
    return true;
}

// --- opening ---

void CodePageMG::initGraphics() {
    ActivatingMinigame::initGraphics();
    finalAnimItem_ = std::dynamic_pointer_cast<items::StatedItem>(getItem(NAME_FINAL_ANIM_ITEM));
    room = view ? view->getLocationMov() : nullptr;
    gameCont = room ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(room->getChildByName(NAME_GAME_CONT))
                    : nullptr;
    codeSymbolsList.clear();
    symbolChanges_.clear();
    if (!gameCont) {
        LogError("The code page's scene has no \"" + std::string(NAME_GAME_CONT) + "\"; its symbols stay dead.");
        return;
    }
    // Each symbol gets the grid while it is still being filled; because it is shared, the first
    // symbol also sees the cells set after it. The grid holds plain pointers, and codeSymbolsList
    // owns the symbols.
    matrCodeSymbols = std::make_shared<CodeSymbol::Grid>(SIDE, std::vector<CodeSymbol*>(SIDE, nullptr));
    for (int i = 0; i < SIDE; ++i) {
        for (int j = 0; j < SIDE; ++j) {
            // Numbers run row by row: row 2, column 3 is 5 * 2 + 3 = 13, so it takes s13, e13 and
            // l13 and the start colour 1, red.
            const std::string k = std::to_string(SIDE * i + j);
            auto clip = [this](const std::string& name) {
                return std::dynamic_pointer_cast<platform::MovieClip>(gameCont->getChildByName(name));
            };
            auto s = clip("s" + k), e = clip("e" + k), l = clip("l" + k);
            if (!s || !e || !l) {
                LogError("The code page has no clips \"s/e/l" + k + "\"; its symbols stay dead.");
                codeSymbolsList.clear();
                symbolChanges_.clear();
                return;
            }
            auto symbol = std::make_shared<CodeSymbol>(services());
            (*matrCodeSymbols)[static_cast<size_t>(i)][static_cast<size_t>(j)] = symbol.get();
            symbol->init(matrCodeSymbols, i, j, s, e, l,
                         START_SYMBOLS_STATE[static_cast<size_t>(i)][static_cast<size_t>(j)]);
            symbolChanges_.push_back(
                symbol->listen(CodeSymbol::CHANGE_STATE, *this, [this](platform::Event&) { onChangeState(); }));
            codeSymbolsList.push_back(symbol);
        }
    }
    const bool revealed = labelOf(NAME_FINAL_ANIM_ITEM) == Constants::FINAL;
    // Only taps are switched off: setState() does not ask whether a symbol is enabled, so
    // loadGame() can still colour a solved page.
    if (revealed) enableSymbols(false);
    // The code lies hidden under the page until the final animation has revealed it.
    if (auto code = getItem(NAME_CODE_ITEM); code && code->content()) code->content()->setVisible(revealed);
    // Runs after the symbols have their start colours, which stay wherever the record has no
    // usable value. No CHANGE_STATE is sent, so loading starts no win check.
    loadGame();
    if (finalAnimItem_)
        finalAnimChanged_ = finalAnimItem_->listen(items::StatedItem::LABEL_CHANGED_EVENT, *this,
                                                   [this](platform::Event&) { onFinalAnimLabel(); });
    if (freeMode)
        if (auto start = room->getChildByName(NAME_START_ANIM_ITEM)) start->setVisible(false);
}

// --- play ---

void CodePageMG::enableSymbols(bool on) {
    for (const auto& symbol : codeSymbolsList) symbol->setEnabled(on);
}

// Called once a tap, after the tapped symbol and its neighbours have all changed, so a board that
// is green only halfway through a tap does not count.
void CodePageMG::onChangeState() {
    if (!allGreen()) return;
    // Symbols left live would let a later all-green check play the final animation again.
    enableSymbols(false);
    if (freeMode) {
        onFinalAnimEnd();
        return;
    }
    hideBtnReplay();
    hideQuestionMark();
    hideSkipButton();
    hideInventory();
    // Moves the animation on from its first label only; one already under way is not pushed a step
    // further.
    if (finalAnimItem_ && finalAnimItem_->getCurrentLabelName() == Constants::INITIAL)
        finalAnimItem_->activateNextState();
}

void CodePageMG::onFinalAnimLabel() {
    if (!finalAnimItem_ || finalAnimItem_->getCurrentLabelName() != Constants::FINAL) return;
    if (auto code = getItem(NAME_CODE_ITEM); code && code->content()) code->content()->setVisible(true);
    changeBtnBack(false);
    hideBtnReplay();
    showInventory();
    hideSkipButton();
    hideQuestionMark();
}

void CodePageMG::replay() {
    // Each symbol is set alone, without its neighbours, and no win check follows. The record keeps
    // the old board until closing.
    for (const auto& symbol : codeSymbolsList)
        symbol->setState(
            START_SYMBOLS_STATE[static_cast<size_t>(symbol->row())][static_cast<size_t>(symbol->column())]);
}

void CodePageMG::skipGame() {
    // setState() sends no CHANGE_STATE, so onChangeState() does not run and the steps towards the
    // final animation are taken here.
    for (const auto& symbol : codeSymbolsList) symbol->setState(CodeSymbol::GREEN);
    enableSymbols(false);
    hideBtnReplay();
    hideQuestionMark();
    hideSkipButton();
    if (finalAnimItem_ && finalAnimItem_->getCurrentLabelName() == Constants::INITIAL)
        finalAnimItem_->activateNextState();
}

void CodePageMG::onWinCheatPressed() {
    if (freeMode || labelOf(NAME_FINAL_ANIM_ITEM) != Constants::INITIAL) return;
    skipGame();
}

// --- the framework's questions ---

bool CodePageMG::canShowSkipBtn() const {
    const std::string fin = labelOf(NAME_FINAL_ANIM_ITEM);
    if (fin == Constants::FINAL) return false;
    // The start animation is over and the final one has not begun: the board is in play, whatever
    // the base class would answer.
    if (labelOf(NAME_START_ANIM_ITEM) == Constants::FINAL && fin == Constants::INITIAL) return true;
    return ActivatingMinigame::canShowSkipBtn();
}

bool CodePageMG::isBtnReplay() const {
    const std::string fin = labelOf(NAME_FINAL_ANIM_ITEM);
    if (fin == Constants::FINAL) return false;
    if (labelOf(NAME_START_ANIM_ITEM) == Constants::FINAL && fin == Constants::INITIAL) return true;
    return areContainersFilled();
}

bool CodePageMG::needHideInventory() const {
    if (labelOf(NAME_FINAL_ANIM_ITEM) == Constants::FINAL) return false;
    return ActivatingMinigame::needHideInventory();
}

// --- the record ---

void CodePageMG::saveGame() {
    auto* record = codePageRecord();
    // An incomplete board is not written, so a scene without its clips leaves the earlier stored
    // colours alone.
    if (!record || codeSymbolsList.size() != static_cast<size_t>(NUM_SYMBOLS)) return;
    Value board = Value::newRecord();
    for (size_t k = 0; k < codeSymbolsList.size(); ++k)
        board.set("s" + std::to_string(k), Value(codeSymbolsList[k]->state()));
    record->setPosition(board);
}

void CodePageMG::loadGame() {
    auto* record = codePageRecord();
    if (!record) return;
    const Value board = record->getPosition();
    if (board.isNone()) return;
    if (!board.isRecord()) {
        LogError("The code page's stored board is no record; it starts from its start colours.");
        return;
    }
    int refused = 0;
    for (size_t k = 0; k < codeSymbolsList.size(); ++k) {
        const auto value = data::RecordList::number(board.get("s" + std::to_string(k)));
        // Whole numbers from 1 to 3 pass. 2.5 is refused because the cast makes it 2, and 0 or 4
        // lie outside the colours. Refusals are counted for one message after the loop.
        if (!value || *value != static_cast<int>(*value) || *value < CodeSymbol::RED || *value > CodeSymbol::GREEN) {
            ++refused;
            continue;
        }
        codeSymbolsList[k]->setState(static_cast<int>(*value), false);
    }
    if (refused > 0)
        LogError("The code page's stored board lacks or damages " + std::to_string(refused) +
                 " symbols; they keep their start colours.");
}

// --- closing ---

void CodePageMG::closeView() {
    showInventory();
    finalAnimChanged_.reset();
    // Must come before the list is cleared, since saveGame() needs all 25 symbols. A game from the
    // extras writes nothing and so leaves the stored board as it was.
    if (!freeMode) saveGame();
    symbolChanges_.clear();
    for (const auto& symbol : codeSymbolsList) symbol->destroy();
    codeSymbolsList.clear();
    matrCodeSymbols.reset();
    gameCont.reset();
    room.reset();
    finalAnimItem_.reset();
    ActivatingMinigame::closeView();
}

}  // namespace puzzleAdventure::minigames::codePage
