#pragma once
// The code page from the meadow: the code paper goes into its container, the page opens, and
// 5 x 5 symbols show red, yellow or green. A tap advances the tapped symbol and its orthogonal
// neighbours one colour; all 25 green play "finalAnim", which reveals the code, and taking the
// code wins. The board is kept at every closing. From the extras a finished board closes it.

#include <memory>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/ActivatingMinigame.h"
#include "puzzleAdventure/minigames/codePage/CodePageLayout.h"
#include "puzzleAdventure/minigames/codePage/CodeSymbol.h"

namespace platform {
class MovieClip;
class DisplayObjectContainer;
}  // namespace platform
namespace puzzleAdventure::items {
class StatedItem;
}

namespace puzzleAdventure::minigames::codePage {

class CodePageData;

class CodePageMG : public ActivatingMinigame {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.minigames.codePage.CodePageMG";
    static constexpr const char* NAME_GAME_CONT = "gameContainer";
    static constexpr const char* NAME_FINAL_ANIM_ITEM = "finalAnim";
    static constexpr const char* NAME_START_ANIM_ITEM = "startAnim";
    static constexpr const char* NAME_CODE_ITEM = "code";

    CodePageMG();
    ~CodePageMG() override;

    void initGraphics() override;
    void closeView() override;
    void replay() override;
    void onWinCheatPressed() override;
    void skipGame() override;
    bool canShowSkipBtn() const override;
    bool isBtnReplay() const override;
    bool needHideInventory() const override;

    // --- read by the tests and the scenario's checks ---
    const std::vector<std::shared_ptr<CodeSymbol>>& symbols() const { return codeSymbolsList; }
    /// The colours, row by row.
    std::vector<int> board() const;
    bool allGreen() const;

protected:
    std::unique_ptr<data::LocationData> getNewSave() const override;

private:
    CodePageData* codePageRecord() const;
    std::string labelOf(const char* item) const;
    void onChangeState();
    void onFinalAnimLabel();
    void enableSymbols(bool on);
    void saveGame();
    void loadGame();

    std::shared_ptr<items::StatedItem> finalAnimItem_;
    std::shared_ptr<platform::DisplayObjectContainer> room, gameCont;
    std::vector<std::shared_ptr<CodeSymbol>> codeSymbolsList;
    std::shared_ptr<CodeSymbol::Grid> matrCodeSymbols;
    std::vector<platform::ListenerHandle> symbolChanges_;
    platform::ListenerHandle finalAnimChanged_;
};

}  // namespace puzzleAdventure::minigames::codePage
