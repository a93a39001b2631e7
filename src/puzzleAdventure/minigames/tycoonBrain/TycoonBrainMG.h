#pragma once
// The brain device's minigame: a picture cut into ten vertical strips, each an endless strip of
// two copies that the player drags up and down. Every strip lined up with the first (within 20
// px of one of its copies) starts the finale: the strips glide home one after another, the room's
// "finalAnim" plays, and the win closes it. The patient's hot spot that opened it then runs its
// on-found actions. The three other patients' minigames differ only in their fixed strips and
// their records.

#include <memory>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/MinigameBase.h"

namespace platform {
class MovieClip;
}

namespace puzzleAdventure::minigames::tycoonBrain {

class BrainStripsData;
class Image;

class TycoonBrainMG : public MinigameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.minigames.tycoonBrain.TycoonBrainMG";
    static constexpr int delta = 20;
    static constexpr int screenY = 160;
    static constexpr int screenHeight = 485;
    static constexpr int imagesCount = 10;
    static constexpr double speed = 1.5;
    static constexpr double animDelay = 250;
    static constexpr const char* FIXED_ITEM = "fixed";
    static constexpr const char* FINALE_SOUND = "SND208";
    static constexpr const char* CLOSE_GAME = "close_game";
    static constexpr const char* GAME_PAUSE = "game_pause";

    TycoonBrainMG();
    ~TycoonBrainMG() override;

    void initGraphics() override;
    void closeView() override;
    void onEnabledHintClick() override;
    void replay() override;
    void onWinCheatPressed() override;
    void skipGame() override;
    void winGame() override;

    /// The win test, run at every strip's release.
    bool chekWin();

    // What it holds, for tests.
    const std::vector<std::shared_ptr<Image>>& getImages() const { return images; }
    const std::vector<std::string>& getFixedImg() const { return fixedImg; }
    const std::vector<double>& getStartYPositions() const { return startYPositions; }
    bool isWon() const { return isWin; }
    bool isPaused() const { return isPause; }
    int getAnimCount() const { return animCount; }

protected:
    explicit TycoonBrainMG(std::vector<std::string> fixed);
    std::unique_ptr<data::LocationData> getNewSave() const override;
    virtual void saveGame();
    virtual void loadGame();
    BrainStripsData* brainRecord() const;

    std::vector<std::string> fixedImg;

private:
    void init();
    void startFinalAnimation();
    void startImageAnimation(size_t strip);
    void animationFinish(unsigned finale);
    void hideButtons();
    void stopStrips();
    void stopFinale();
    void onPauseGame(platform::Event& event);
    void onCloseGame();
    void onFinalAnim();
    void enableBook(bool enable);
    void refuseRecord(const std::string& why);

    std::shared_ptr<platform::MovieClip> room;
    std::vector<std::shared_ptr<Image>> images;
    std::vector<double> startYPositions;
    std::shared_ptr<items::StatedItem> finalAnimItem_;
    std::vector<std::shared_ptr<platform::Object>> tweens;
    HeldSound soundLightTurn;
    bool isWin = false;
    bool isPause = false;
    int animCount = 0;
    double animSpeed = 0;
    /// The win's bookkeeping has run for this opening.
    bool winRecorded_ = false;
    /// Counts the finales; a glide's end from an earlier one (a closing came between) is dropped.
    unsigned finale_ = 0;
    /// Guards the finale's ticks; reset to drop the timer.
    std::unique_ptr<platform::Lifetime> timer_;
    std::vector<platform::ListenerHandle> stripStops_;
    platform::ListenerHandle closeGame_, pause_, finalLabel_;
};

}  // namespace puzzleAdventure::minigames::tycoonBrain
