#pragma once
// The dishes corner of the kitchen: the sponge washes the dishes and uncovers a key, a button
// lies ready, and the coffee grinder gives its powder once its handle is fitted, the beans are
// in and the crank is turned. A turn without beans opens the grinder's drawer empty.

#include <memory>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"

namespace puzzleAdventure::items {
class StatedItem;
}

namespace puzzleAdventure::puzzleframes::unique {

class DishesPF : public PuzzleFrameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.DishesPF";
    /// The crank's states by index.
    static constexpr int CRANK_ACT_1 = 1, CRANK_ACT_3 = 3, CRANK_ACT_4 = 4;
    /// The drawer's states by index.
    static constexpr int DRAWER_ACT_1 = 1;

    void initGraphics() override;
    void closeView() override;
    /// The crank is no hint target while it turns but the beans are not in yet.
    void onEnabledHintClick() override;
    bool canDoAnything() const override;

private:
    void onCrank();

    std::shared_ptr<items::StatedItem> shuhlyada, cache, dishesContainer3;
    platform::ListenerHandle crankActivated_;
};

}  // namespace puzzleAdventure::puzzleframes::unique
