#pragma once
// The concept-art gallery: one picture a frame of "images", stepped by "btnPrev" and "btnNext"
// with a 0.5 s cross-fade of a snapshot of the old picture over the new one; a press during the
// fade is ignored. "btnClose", Escape and Enter close it; its package goes when it does.
//
//   LibraryMgr::Load(PACKAGE) → CreateDialogWindow<ConceptsDlg>(Value(SYMBOL), {}, {},
//                                                               record({{"name", CONTENT_NAME}}), window);

#include <memory>
#include <vector>

#include "basegame/script/ui/GameDialog.h"

namespace basegame::script {
class GameWindow;
}
namespace platform {
class MovieClip;
}

namespace basegame::script::ui::dialogs {

class ConceptsDlg : public GameDialog {
public:
    static constexpr const char* PACKAGE = "ConceptsDlg";
    static constexpr const char* SYMBOL = "ConceptsDlg";
    static constexpr const char* CONTENT_NAME = "ConceptsDlg";
    /// Milliseconds.
    static constexpr double TRANSITION = 500;

    ConceptsDlg(Content content, platform::Value params, GameWindow& window);
    ~ConceptsDlg() override;

    void Destroy() override;
    using sdk::ui::WindowBase::Destroy;

    /// The picture shown, from 1; 0 without "images".
    int picture() const;
    bool fading() const { return fading_; }

private:
    void step(int by);
    void startFade();
    void endFade();
    void close();

    std::shared_ptr<platform::MovieClip> images_;
    std::shared_ptr<sdk::ui::controls::ButtonInscribed> btnPrev_, btnNext_, btnClose_;
    std::vector<platform::ListenerHandle> clicks_;
    platform::ListenerHandle escape_, enter_;
    std::shared_ptr<platform::DisplayObjectContainer> fadeHolder_;
    std::shared_ptr<platform::BitmapData> fadeImage_;
    bool fading_ = false;
    bool closing_ = false;
};

}  // namespace basegame::script::ui::dialogs
