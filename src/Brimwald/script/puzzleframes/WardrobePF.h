#pragma once
// The shed's wardrobe: a gold and a silver part fitted open the collar's drawer. Once both are
// in, their clips go, on this and every later opening (visibility is not saved).

#include "puzzleAdventure/puzzleframes/unique/LinkedItemsCloseUp.h"

namespace Brimwald::script::puzzleframes {

class WardrobePF : public puzzleAdventure::puzzleframes::unique::LinkedItemsCloseUp {
public:
    static constexpr const char* CLASS_NAME = "Brimwald.script.puzzleframes.WardrobePF";

protected:
    void linkItems() override;
    void onOpened() override;
    void settle() override;

private:
    void hideFittedParts();

    Stated gold_, silver_;
};

}  // namespace Brimwald::script::puzzleframes
