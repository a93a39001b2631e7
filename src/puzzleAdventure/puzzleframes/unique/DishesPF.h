#pragma once
// The dishes corner of the kitchen: the sponge washes the dishes and uncovers a key, a button
// lies ready, and the coffee grinder gives its powder once its handle is fitted, the beans are
// in and the crank is turned. A turn without beans opens the grinder's drawer empty.

#include <memory>

#include "puzzleAdventure/puzzleframes/unique/LinkedItemsCloseUp.h"

namespace puzzleAdventure::items {
class StatedItem;
}

namespace puzzleAdventure::puzzleframes::unique {

class DishesPF : public LinkedItemsCloseUp {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.DishesPF";
    /// The crank's states by index.
    static constexpr int CRANK_ACT_1 = 1, CRANK_ACT_3 = 3, CRANK_ACT_4 = 4;
    /// The drawer's states by index.
    static constexpr int DRAWER_ACT_1 = 1;

    /// The crank is no hint target while it turns but the beans are not in yet.
    void onEnabledHintClick() override;
    bool canDoAnything() const override;

private:
    void linkItems() override;
    /// Left while grinding: the powder waits in the open drawer.
    void settle() override;
    void onCrank();

    Stated shuhlyada, cache, dishesContainer3;
    bool ground_ = false;  // the grinding turn is heard once an opening
};

}  // namespace puzzleAdventure::puzzleframes::unique
