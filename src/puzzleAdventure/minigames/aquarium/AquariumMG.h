#pragma once
// The aquarium in the living room, a two-stage minigame. First a scene: the fish and the
// octopus take their toys, the lamp its bulb, the polish is taken, the rope's holders take the
// string and the nickel coin, and the rope lowers the coin. Then the physics of the wide tank:
// the player drags the coin, which pulls the magnet, past the geysers; the camera follows the
// coin. The magnet in the win zone opens the cache, which hands out the magnet and wins it.
// Its record keeps both bodies and the scroll as the last closing left them.

#include <memory>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/ActivatingMinigame.h"
#include "puzzleAdventure/minigames/aquarium/AquariumData.h"
#include "puzzleAdventure/minigames/aquarium/PhysicalWorld.h"

namespace platform {
class DisplayObjectContainer;
}
namespace puzzleAdventure::items {
class StatedItem;
}

namespace puzzleAdventure::minigames::aquarium {

class ChinaCoin;
class GeyzerController;
class Magnetto;

class AquariumMG : public ActivatingMinigame {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.minigames.aquarium.AquariumMG";
    static constexpr const char* WIN_GAME = PhysicalWorld::WIN_GAME;
    static constexpr const char* NAME_POLISH = "polish";
    static constexpr const char* DOOR_ANIM = "doorAnim";
    static constexpr const char* FISH_ANIM = "fishAnim";
    static constexpr const char* OCTOPUS_ANIM = "octopusAnim";
    static constexpr const char* NAME_TERRAIN = "terrain";
    static constexpr const char* NAME_GROUND = "ground";
    static constexpr const char* NAME_MAGNETTO = "magnetto";
    static constexpr const char* NAME_CACHE = "cache";
    static constexpr const char* ROPE_ANIM = "ropeAnim";
    static constexpr const char* CACHE_POLISH = "cachePolish";
    static constexpr const char* BANKA = "banka";
    static constexpr const char* SKIN_MAGNET = "skinMagnet";
    static constexpr const char* SKIN_COIN = "skinCoin";
    static constexpr const char* SKIN_HANDLE = "skinHandle";
    static constexpr const char* ROPE = "rope";
    static constexpr const char* LIGHT_ANIM = "lightAnim";
    static constexpr const char* WIN_AREA = "winArea";
    static constexpr unsigned GEYZERS_COUNT = 11;
    /// Where a skip leaves the bodies, out of the scene.
    static constexpr BodyState CLEARED_COIN{-70, 20, 0};
    static constexpr BodyState CLEARED_MAGNET{-75, 20, 26};

    AquariumMG();
    ~AquariumMG() override;

    void initGraphics() override;
    void closeView() override;
    void replay() override;
    void onWinCheatPressed() override;
    void skipGame() override;
    bool canShowSkipBtn() const override;
    bool isBtnReplay() const override;
    bool needHideInventory() const override;
    bool canDoAnything() const override;

    /// The containers are filled: the camera follows the coin.
    bool isStartGame() const { return areContainersFilled(); }
    /// Set at the opening when the cache stands open, and by the win.
    bool isWin = false;

    // What it holds, for tests.
    PhysicalWorld* physicalWorld() const { return world_.get(); }
    Magnetto* magnet() const { return magnetto_.get(); }
    ChinaCoin* coin() const { return coin_.get(); }
    GeyzerController* geysers() const { return geysers_.get(); }

protected:
    std::unique_ptr<data::LocationData> getNewSave() const override;

private:
    /// The world with its terrain and ground, the magnet, the coin at its start and the geysers.
    void buildWorld(const std::shared_ptr<platform::DisplayObjectContainer>& room);
    void destroyWorld();
    void putCoinAtStart();
    void onWinGame();
    void makeWinActions();
    void unblockMainGame();
    void cleanAqurium();
    bool cacheOpen() const;
    std::shared_ptr<items::StatedItem> stated(const char* name) const;
    AquariumData* aquariumRecord() const;
    /// The stored position, or none (one log line when it is damaged).
    std::optional<AquariumPosition> storedPosition() const;

    std::shared_ptr<platform::DisplayObjectContainer> room_;
    std::unique_ptr<PhysicalWorld> world_, retiredWorld_;
    std::unique_ptr<Magnetto> magnetto_;
    std::unique_ptr<ChinaCoin> coin_;
    std::unique_ptr<GeyzerController> geysers_;
    PushedWorldBody pushedCoin_, pushedMagnet_;
    std::shared_ptr<platform::DisplayObject> skinCoin_;
    platform::ListenerHandle ropeChanged_, polishFound_, doorChanged_, winGame_;
};

}  // namespace puzzleAdventure::minigames::aquarium
