#pragma once
// The slider kit's facade, all that the plane minigame talks to: eight ring sliders of eight
// places each on the room clip's "slider0".."slider7". A released knob moves its slider two
// places toward where it was let go (never past an end) and both ring neighbours one place the
// same way; "winGame" goes out after the release that leaves every slider at 7.

#include <memory>

#include "Brimwald/script/minigames/plane/core/ReusableObject.h"
#include "platform/core/Value.h"
#include "puzzleAdventure/minigames/MinigameServices.h"

namespace Brimwald::script::minigames::plane {

class GameLogicModel;
class GameChangeNeighborController;
class GameView;

class GameLogic : public ReusableObject {
public:
    static constexpr const char* WIN_GAME = "winGame";
    static constexpr unsigned NUM_SLIDERS = 8;
    static constexpr unsigned MAX_POS = 7;
    /// The start table: never changed, copied wherever a fresh table is needed.
    static const platform::Value& START_POSITION();

    explicit GameLogic(puzzleAdventure::minigames::MinigameServices* sounds = nullptr) : sounds_(sounds) {}

    /// [room clip].
    void init(const Params& params = {}) override;
    void destroy() override;
    /// The table the game works on (itself, not a copy); setting it lays every slider out.
    const platform::Value& state() const;
    void setState(platform::Value table);
    /// A knob still held is let go where it stands.
    void replay();

    GameView* getView() const { return view.get(); }

protected:
    void readAndValidateParams(const Params& params) override;

private:
    puzzleAdventure::minigames::MinigameServices* sounds_;
    std::shared_ptr<platform::DisplayObjectContainer> room;
    std::shared_ptr<GameLogicModel> model;
    std::shared_ptr<GameChangeNeighborController> controller;
    std::shared_ptr<GameView> view;
    platform::ListenerHandle viewWin_;
};

}  // namespace Brimwald::script::minigames::plane
