#pragma once
// The spread window of the guide's page turner: it holds the sheet on its clip "pageLeft",
// opens page n of the sheet for the turner's value n and tells the turner the numbers of
// the spread's two book pages (2n + 1 and 2n + 2).
//
// params.additionalParams of the turner's "spinningContent": `prefix`, the language folder.

#include <memory>
#include <string>
#include <vector>

#include "basegame/script/ui/strategyGuide/GuidePages.h"
#include "sdk/ui/controls/WindowSpinningBase.h"

namespace basegame::script::ui::strategyGuide {

class GuideSpinningPages : public sdk::ui::controls::WindowSpinningBase {
public:
    static constexpr const char* SHEET_NAME = "pageLeft";

    GuideSpinningPages(Content content, const platform::Value& params = {});

    void setAvailablePages(std::vector<std::string> pages);
    /// The sheet, or none when the spread has no "pageLeft".
    GuidePages* guideSheet() const { return sheet_.get(); }

    void Destroy() override;
    using WindowBase::Destroy;

protected:
    void onSpinValueChange(platform::Event& event) override;

private:
    std::shared_ptr<GuidePages> sheet_;
};

}  // namespace basegame::script::ui::strategyGuide
