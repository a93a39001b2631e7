#pragma once
// The office table beside the safe: the pencil shows a trace on it, and three letter pieces
// laid on it become the letter, which is taken. The pieces are put together by the file's
// items alone; the class writes the letter's text into its pictures and says when nothing is
// left to do.

#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"

namespace puzzleAdventure::puzzleframes::unique {

class TableOffice : public PuzzleFrameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.TableOffice";
    static constexpr const char* LETTER_SECTION = "Letters";
    static constexpr const char* LETTER_KEY = "letter5";

    void initGraphics() override;
    bool canDoAnything() const override;

private:
    Item letter, letterAnim;
};

}  // namespace puzzleAdventure::puzzleframes::unique
