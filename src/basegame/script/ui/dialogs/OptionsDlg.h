#pragma once
// The options: a volume slider and a mute box for sound (types 2, 0 and 4 together)
// and for music (types 3 and 1), the publisher's support, terms and privacy pages, and
// during a game the difficulty. Every change acts at once on what plays; the settings
// record is written when the dialog closes (Close, Escape or Enter).
//
//   auto options = DialogMgr::GetInstance().CreateDialogWindow<OptionsDlg>(
//       Value(OptionsDlg::SYMBOL), {}, {}, record({{"name", OptionsDlg::CONTENT_NAME}}), window);
//   options->addEventListener(OptionsDlg::DESTROY_OPTIONS, ...);  // closing has started
//
// Releasing the music slider during a game plays "music_test" on the game music, one at
// a time; closing stops it. A "chbFullScreen" box, where the art has one, switches full
// screen through the game settings.

#include <memory>
#include <string>

#include "basegame/script/ui/GameDialog.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/tools/SoundConstants.h"
#include "sdk/managers/data/SoundChannelData.h"
#include "sdk/ui/controls/ButtonInscribed.h"
#include "sdk/ui/controls/CheckboxBase.h"
#include "sdk/ui/controls/SliderBase.h"

namespace basegame::script {
class GameWindow;
}

namespace basegame::script::ui::dialogs {

class OptionsDlg : public GameDialog {
public:
    static constexpr const char* SYMBOL = "mcOptionsDlg";
    static constexpr const char* CONTENT_NAME = "OptionsDlg";
    static constexpr int ID_SOUND = 0;
    static constexpr int ID_MUSIC = 1;
    /// The difficulty dialog's answer, on itself: the mode as text, or nothing when cancelled.
    static constexpr const char* CLOSE_MODE = "closeMode";
    /// Announced on the dialog when its closing starts.
    static constexpr const char* DESTROY_OPTIONS = "destroyOptions";
    static constexpr const char* MUSIC_TEST = "music_test";
    static constexpr const char* FX_TEST = puzzleAdventure::tools::SoundConstants::SND5;
    static constexpr const char* MODE_SYMBOL = "dlg_GameMode";
    static constexpr const char* MODE_CONTENT_NAME = "SelectModeDlg";
    /// Where Privacy stands outside a game (layout units).
    static constexpr double PRIVACY_X_IN_MENU = 490;

    OptionsDlg(Content content, platform::Value params, GameWindow& window);

    /// The stage alignment of the dialogs created afterwards (the start screen sets it while it exists).
    static void SetNeedStageStage(bool flag) { needStageScale = flag; }
    static bool GetNeedStageStage() { return needStageScale; }

    /// Releases the controls and keys, then the dialog's teardown; announces "menu_popup_closed".
    void Destroy() override;
    using sdk::ui::WindowBase::Destroy;

    sdk::ui::controls::SliderBase* slider(int id) const { return sliders_[id].get(); }
    sdk::ui::controls::CheckboxBase* muteBox(int id) const { return muteBoxes_[id].get(); }
    sdk::ui::controls::CheckboxBase* fullScreenBox() const { return chbFullScreen_.get(); }
    sdk::ui::controls::ButtonInscribed* changeDifficultyButton() const { return btnChangeDifficult_.get(); }
    /// The music test playing, or none.
    const std::shared_ptr<sdk::managers::data::SoundChannelData>& musicTest() const { return musicTest_; }
    /// The difficulty dialog while it is open.
    const std::shared_ptr<GameDialog>& modeDialog() const { return modeDialog_; }

protected:
    /// Whether the cutscene player holds a video (a test answers for it).
    virtual bool isVideoAttached() const;
    /// Sets up what depends on the subclass (the cutscene check), once built.
    void onConstructed() override;

private:
    template <class W>
    std::shared_ptr<W> makeControl(const char* childName, const platform::Value& params);
    void createControls();
    void loadValues();

    void onCloseClick(platform::Event& event);
    void onCloseKey(platform::KeyboardEvent& event);
    void onSoundSliderMove(platform::Event& event);
    void onSoundSliderRelease(platform::Event& event);
    void onMusicSliderMove(platform::Event& event);
    void onMusicSliderRelease(platform::Event& event);
    void onMuteSoundClick(platform::Event& event);
    void onMuteMusicClick(platform::Event& event);
    void onFullScreenClick(platform::Event& event);
    void onSupportClick(platform::Event& event);
    void onTermsClick(platform::Event& event);
    void onPrivacyClick(platform::Event& event);
    void onChangeDifficultClick(platform::Event& event);
    void onModeClosed(platform::Event& event);

    void stopMusicTest();
    void close();

    static inline bool needStageScale = false;

    GameWindow& window_;
    bool inGame_ = false;
    std::shared_ptr<sdk::ui::controls::ButtonInscribed> btnClose_, btnSupport_, btnTerms_, btnPrivacy_,
        btnChangeDifficult_;
    std::shared_ptr<sdk::ui::controls::SliderBase> sliders_[2];
    std::shared_ptr<sdk::ui::controls::CheckboxBase> muteBoxes_[2];
    std::shared_ptr<sdk::ui::controls::CheckboxBase> chbFullScreen_;
    std::shared_ptr<sdk::managers::data::SoundChannelData> musicTest_;
    std::shared_ptr<GameDialog> modeDialog_;
    bool closing_ = false;
};

}  // namespace basegame::script::ui::dialogs
