#pragma once
// The wagon on the hill: the pickaxe frees it, and once the blow has played the close-up
// closes by itself; the hill's trolley follows as the wagon comes to rest.

#include <memory>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"

namespace puzzleAdventure::items {
class StatedItem;
}

namespace Brimwald::script::puzzleframes {

class WagonPF : public puzzleAdventure::puzzleframes::PuzzleFrameBase {
public:
    static constexpr const char* CLASS_NAME = "Brimwald.script.puzzleframes.WagonPF";

    void initGraphics() override;
    void closeView() override;

private:
    void onPickaxeChanged();

    std::shared_ptr<puzzleAdventure::items::StatedItem> pickaxeContainer;
    platform::ListenerHandle changed_;
};

}  // namespace Brimwald::script::puzzleframes
