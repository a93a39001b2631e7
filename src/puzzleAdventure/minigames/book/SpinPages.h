#pragma once
// A book's page turner: a spinner whose buttons "btnDec" and "btnInc" turn one spread back
// or on, play the page sound on every turn, and show the numbers of the two pages of the
// spread that its content announces with "update_spin_buttons_text" (a list of two texts).
//
//   auto turner = CreateWindow<SpinPages>(Value(clip), record({
//       {"spinningContent", record({{"logicClass", WindowClass::of<GuideSpinningPages>()}})}}));

#include "sdk/ui/controls/SpinBase.h"

namespace puzzleAdventure::minigames::book {

class SpinPages : public sdk::ui::controls::SpinBase {
public:
    static constexpr const char* UPDATE_SPIN_BUTTONS_TEXT = "update_spin_buttons_text";

    /// params: those of SpinBase; the buttons are captioned buttons with the default button sounds.
    SpinPages(Content content, const platform::Value& params = {});

    void Destroy() override;
    using WindowBase::Destroy;

protected:
    void onIncBtnClick(platform::Event& event) override;
    void onDecBtnClick(platform::Event& event) override;

private:
    static platform::Value withCaptionedButtons(const platform::Value& params);
    void onUpdateButtonsText(platform::Event& event);

    platform::ListenerHandle buttonsText_;
};

}  // namespace puzzleAdventure::minigames::book
