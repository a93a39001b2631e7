#pragma once
// The bulbs in the pharmacist's mind: four chess pieces go into their containers, each fading in
// one bulb; with all four the lit path "pathSparks" runs and the bulbs take taps. A tap switches
// the bulb and its neighbours; all twelve lit win, and the story goes on to state 14. The lamps
// are kept after every move, at replay and at closing.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/ActivatingMinigame.h"
#include "puzzleAdventure/minigames/bulbs/Bulb.h"
#include "puzzleAdventure/minigames/bulbs/BulbsLayout.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform
namespace puzzleAdventure::items {
class StatedItem;
}

namespace puzzleAdventure::minigames::bulbs {

class BulbsData;

class BulbsMG : public ActivatingMinigame {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.minigames.bulbs.BulbsMG";
    static constexpr double TWEEN_ALPHA_TIME = 725;
    static constexpr const char* NAME_PATH_ITEM = "pathSparks";
    static constexpr const char* NAME_CACHE_START = "cacheStart";

    BulbsMG();
    ~BulbsMG() override;

    void initGraphics() override;
    void closeView() override;
    void replay() override;
    void onWinCheatPressed() override;
    void skipGame() override;
    void onItemUsed(const std::string& itemName) override;

    // --- read by the tests and the scenario's checks ---
    const Bulb::List& bulbs() const { return bulbsList ? *bulbsList : empty_; }
    std::vector<bool> lamps() const;
    bool moving() const { return moving_; }
    bool isWon() const { return isWin; }
    /// Whether `lamps` can be turned into the start lamps by taps (a foreign record may not).
    static bool reachable(const std::vector<bool>& lamps);

protected:
    std::unique_ptr<data::LocationData> getNewSave() const override;

private:
    BulbsData* bulbsRecord() const;
    std::string labelOf(const std::string& item) const;
    void enableBulbs(bool on);
    void onActivated();
    void finishMove();
    void onPathLabel();
    void onCacheStartClick();
    void saveGame();
    void loadGame();

    std::shared_ptr<platform::DisplayObjectContainer> room;
    std::shared_ptr<items::StatedItem> pathItem, cacheStart;
    std::shared_ptr<Bulb::List> bulbsList;
    /// Bulbs of an earlier opening, kept until the next one: a win closes from a bulb's own callback.
    std::shared_ptr<Bulb::List> retired_;
    Bulb::List empty_;
    std::map<std::string, std::shared_ptr<platform::DisplayObject>> activatetItemsHash;
    bool isWin = false;
    bool moving_ = false;
    std::vector<platform::ListenerHandle> bulbListeners_;
    platform::ListenerHandle pathChanged_, cacheClick_;
};

}  // namespace puzzleAdventure::minigames::bulbs
