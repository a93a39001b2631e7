#pragma once
// The tycoon's typewriter. First its containers take the five missing key caps and the eraser;
// once "cache" stands at "final" the machine starts. Each of its 23 keys runs three steps 300 ms
// apart (its form, its colour, its number), each moving the carriage a slot, doing nothing or
// striking a letter into the slot under the carriage. The lever undoes the last key press, the
// replay button wipes the paper. The paper showing "Rupert Brads" wins: the film
// "vTypewritter_01", then the tycoon's mind decides where the story goes. The whole machine is
// kept at every closing, so a game left half-typed comes back as it stood.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "platform/time/Timer.h"
#include "puzzleAdventure/minigames/ActivatingMinigame.h"
#include "puzzleAdventure/minigames/typewriter/TypewriterLayout.h"

namespace platform {
class DisplayObject;
class MovieClip;
}  // namespace platform
namespace puzzleAdventure::items {
class StatedItem;
}

namespace puzzleAdventure::minigames::typewriter {

class Button;
class TypewriterData;

class TypewriterMG : public ActivatingMinigame {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.minigames.typewriter.TypewriterMG";
    static constexpr const char* VIDEO_ID_1 = "vTypewritter_01";
    static constexpr const char* MIND = "tycoonsMind";
    static constexpr const char* TEXT_BACK = "textBack";
    static constexpr const char* SPACE = "space";
    /// At most this many entries are read of a stored list.
    static constexpr size_t MAX_STORED = 16;

    TypewriterMG();
    ~TypewriterMG() override;

    void initGraphics() override;
    void closeView() override;
    void replay() override;
    void onWinCheatPressed() override;
    void skipGame() override;
    void onAllContainersFilled() override;
    /// The win's bookkeeping, once: on a solved record it does nothing.
    void winGame() override;

    /// The remark of an item's message id, as a hint request of this minigame.
    void showHint(const std::string& itemName, const std::string& msgID);
    /// The win's film: recorded as shown and the profile saved before it plays.
    void playVideo(const std::string& videoId);
    /// The win, taken once.
    void corectName();

    // --- the machine (public for the tests and the scenario's checks) ---
    /// A key press, as the key's "click" runs it; `index` is the key's place in `aButton`.
    void onClick(size_t index);
    /// The lever's click: undoes the last key press.
    void onEnter();
    void startTypewriter();
    void resetText();
    void updateCursor();
    bool checkWin();

    int getCurrentPosition() const { return currentPosition; }
    /// The label each slot shows.
    const std::vector<std::string>& getText() const { return aLabel; }
    const std::vector<std::vector<std::string>>& getTextBack() const { return aTextBack; }
    const std::vector<std::shared_ptr<Button>>& getButtons() const { return aButton; }
    bool hasSnapshot() const { return isLastClick; }
    bool isWon() const { return isWin; }
    bool sequenceRunning() const { return textTimer && textTimer->running(); }
    bool keysLive() const;
    bool leverLive() const { return !enterListeners_.empty(); }
    bool resetRunning() const { return isReset; }
    /// The imprint clips a slot holds, oldest first.
    size_t imprintClips(size_t slot) const { return slot < imprints_.size() ? imprints_[slot].size() : 0; }

protected:
    std::unique_ptr<data::LocationData> getNewSave() const override;

private:
    using Clip = std::shared_ptr<platform::MovieClip>;

    TypewriterData* typewriterRecord() const;
    std::shared_ptr<items::StatedItem> stated(const std::string& name) const;
    void setStated(const std::string& name, const std::string& label) const;
    static std::string labelOf(const std::shared_ptr<items::StatedItem>& item);

    // the machine
    void checkForm();
    void checkColor();
    void checkValue();
    void moveLeft();
    void moveRight();
    void strike(const std::string& letter, const std::string& stroke, bool imprint);
    void setSlot(size_t slot, const std::string& label);
    void createTextBack(const std::string& label, int slot);
    void removeChilds(size_t slot);
    void clearPaper();
    void timerClick();
    void endSequence();
    void savePosition();
    void playValve(int from, int to);
    void onValveEnd();
    void resetValveLeft();
    void resetValveRight();
    void checkButon();
    void checkEnter();
    void textDestroy();
    void updateButtonListeners(bool on);
    void updateEnterListeners(bool on);
    static int frameOf(const Clip& clip, const std::string& label);
    static bool atLabel(const Clip& clip, const std::string& label);
    bool busy() const;

    // the minigame
    void activateGame();
    void onChangedContainer();
    void onVideoPlaybackFinished();
    void loadGame();
    void saveGame();
    void stopWatchers();

    std::vector<std::shared_ptr<Button>> aButton;
    std::vector<Clip> aText;
    std::vector<std::string> aLabel;
    std::vector<std::vector<std::string>> aTextBack;
    std::vector<std::vector<std::shared_ptr<platform::DisplayObject>>> imprints_;
    int currentPosition = 1;
    std::string formButton, colorButton;
    int valueButton = 0;
    std::shared_ptr<platform::Timer> textTimer;
    int timerIndex = 1;
    bool isButton5 = false;
    size_t buttonIndex = 0;
    bool isButtonMoving = false;
    bool listenersOn = false;
    bool isEnter = false;
    bool isAnimationEnter = false;
    bool isReset = false;
    bool isText = false;
    bool isLastClick = false;
    std::vector<std::string> aTextReserve;
    std::vector<std::vector<std::string>> aTextBackReserve;
    int currentPositionReserve = 0;
    bool isWin = false;
    bool isLoadSave = false;
    /// The machine has started in this opening (keys may be live).
    bool started_ = false;

    Clip enter, valve, textEffect;
    bool valveAnimating_ = false, wipeAnimating_ = false;
    bool watchLeft_ = false, watchRight_ = false;
    sdk::managers::SoundMgr::SoundRecord soundFontFire;

    std::vector<platform::ListenerHandle> keyClicks_, enterListeners_;
    platform::ListenerHandle tick_, keyWatch_, enterWatch_, wipeWatch_, cacheChanged_, hintChanged_, videoFinished_;
};

}  // namespace puzzleAdventure::minigames::typewriter
