#pragma once
// The developer's picture layout editor of the guide (developer builds only, after F1 in
// the guide): a plain window over the guide that shows a picture's placement, applies
// typed values on Enter (the page is composed again and the placement document in memory
// takes them), switches the picture's side with "btnFloat" and hands the whole placement
// document to its writer with "btnSaveXml".
//
// The writer is handed in: the guide's writes to one fixed file of the user data folder
// (FILE_NAME); no path ever comes from content.
//
//   auto editor = CreateChildWindow<EditParamsDlg>(Value("dlg_EditParams"), record({{"pageId", "PAGE_0"}}),
//                                                  {}, {}, *sheet, element, writer);

#include <functional>
#include <memory>
#include <string>

#include "basegame/script/ui/strategyGuide/GuidePages.h"
#include "sdk/ui/WindowBase.h"

namespace platform {
class TextField;
}

namespace basegame::script::ui::strategyGuide {

class EditParamsDlg : public sdk::ui::WindowBase {
public:
    static constexpr const char* SYMBOL = "dlg_EditParams";
    static constexpr const char* FILE_NAME = "strategyGuide.xml";
    /// Writes the placement document's text; false when it could not.
    using Writer = std::function<bool(const std::string& xmlText)>;

    /// params: `pageId`, the key of the page shown. `element`: the tapped picture's flow element.
    EditParamsDlg(Content content, const platform::Value& params, GuidePages& sheet,
                  std::shared_ptr<platform::InlinePicture> element, Writer writer);

    /// Enter: the fields into the picture, the page composed again, the values into the document.
    void apply();
    /// "btnFloat": the other side, the page composed again; the document waits for Enter.
    void switchSide();
    /// "btnSaveXml": the whole placement document, indented, to the writer.
    bool saveXml();
    /// The place of the picture's paragraph in the page's paragraph list, or −1.
    int paragraphIndex() const;
    /// The placement document as the writer gets it.
    static std::string documentText();

    void Destroy() override;
    using WindowBase::Destroy;

private:
    platform::TextField* field(const char* name) const;
    void fill();
    double read(const char* name) const;

    GuidePages& sheet_;
    std::shared_ptr<platform::InlinePicture> element_;
    Writer writer_;
    std::string pageId_;
    int pictureNumber_ = 0;
    platform::ListenerHandle enter_, floatClick_, closeClick_, saveClick_;
};

}  // namespace basegame::script::ui::strategyGuide
