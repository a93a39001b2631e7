#pragma once
// The strategy guide: a book of spreads turned with the page turner "spinPages", the
// contents first. The contents' chapter buttons jump to a chapter's first page, "btnHome"
// returns to the contents, a tap on a picture shows it enlarged in "pictureFrame", and
// "btnClose", Escape or Enter close the guide. The spread shown is kept in the game's
// progress record for the next opening in the same game. In developer builds F1 switches
// to an edit mode in which a tap on a picture opens the layout editor instead.
//
//   DialogMgr::GetInstance().CreateDialogWindow<StrategyGuideDlg>(
//       Value(StrategyGuideDlg::SYMBOL), {}, {}, record({{"name", StrategyGuideDlg::CONTENT_NAME}}), window);

#include <memory>
#include <string>
#include <vector>

#include "basegame/script/ui/GameDialog.h"
#include "basegame/script/ui/strategyGuide/EditParamsDlg.h"
#include "basegame/script/ui/strategyGuide/GuidePages.h"
#include "puzzleAdventure/minigames/book/SpinPages.h"
#include "sdk/ui/controls/ButtonInscribed.h"

namespace basegame::script {
class GameWindow;
}

namespace basegame::script::ui::strategyGuide {

class GuideSpinningPages;

class StrategyGuideDlg : public GameDialog {
public:
    static constexpr const char* SYMBOL = "StrategyGuideDlg";
    static constexpr const char* CONTENT_NAME = "StrategyGuideDlg";
    static constexpr const char* PACKAGE_NAME = "StrategyGuideDlg";
    static constexpr const char* STRINGS_STORAGE_NAME = "strategyGuideStrings";
    static constexpr const char* STORAGE_NAME = "strategyGuide";
    static constexpr const char* PICTURE_FRAME = "pictureFrame";

    /// `writer`: where the layout editor's document goes; none writes nothing (logged).
    StrategyGuideDlg(Content content, platform::Value params, GameWindow& window, EditParamsDlg::Writer writer = {});

    static void SetNeedStageStage(bool flag) { needStageScale = flag; }
    static bool GetNeedStageStage() { return needStageScale; }
    /// The page list index of the first page of the chapter whose title is exactly `name`;
    /// 0 (the contents) when none is.
    static int chapterIndex(const std::string& name, const std::vector<std::string>& pages);

    /// The sheet's pages, the turner's range over them, then the remembered spread.
    void setAvailablePages(const std::vector<std::string>& pages);
    void onCloseClick();
    void onClosePictureClick();

    puzzleAdventure::minigames::book::SpinPages* turner() const { return turner_.get(); }
    GuidePages* sheet() const;
    sdk::ui::controls::ButtonInscribed* homeButton() const { return btnHome_.get(); }
    sdk::ui::controls::ButtonInscribed* closeButton() const { return btnClose_.get(); }
    const std::shared_ptr<platform::DisplayObjectContainer>& pictureFrame() const { return pictureFrame_; }
    EditParamsDlg* editor() const { return editor_.get(); }
    bool editMode() const { return editMode_; }
    const std::vector<std::string>& chapterNames() const { return chapterNames_; }

    void Destroy() override;
    using sdk::ui::WindowBase::Destroy;

private:
    void onSpread(platform::Event& event);
    void onBookClick(platform::Event& event);
    void openEditor(const std::shared_ptr<platform::DisplayObject>& picture);
    void showPicture(int number);
    void onCloseKey(platform::Event& event);

    static inline bool needStageScale = false;

    GameWindow& window_;
    EditParamsDlg::Writer writer_;
    std::shared_ptr<sdk::ui::controls::ButtonInscribed> btnClose_, btnHome_;
    std::shared_ptr<puzzleAdventure::minigames::book::SpinPages> turner_;
    std::vector<std::string> pages_;
    std::vector<std::string> chapterNames_;
    std::shared_ptr<platform::DisplayObjectContainer> pictureFrame_;
    platform::ListenerHandle pictureFrameClose_;
    std::shared_ptr<EditParamsDlg> editor_;
    platform::ListenerHandle editorRemoved_;
    platform::ListenerHandle escape_, enter_, f1_, homeClick_, closeClick_, spread_, bookClick_;
    bool editMode_ = false;
    bool closing_ = false;
};

}  // namespace basegame::script::ui::strategyGuide
