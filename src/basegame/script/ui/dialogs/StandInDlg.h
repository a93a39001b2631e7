#pragma once
// Stand-in for the screens of the flow that are not built yet: a plain panel naming the screen, closed by its button or
// Escape, so the whole flow can be walked. Its art is drawn here, not taken from a package.
//
//   auto dlg = StandInDlg::open("ExtrasDlg", "dlg_extras");
//   dlg->addEventListener(WindowEvent::REMOVE, ...);   // data: its result record, if any

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Value.h"
#include "sdk/ui/Dialog.h"

namespace platform {
class TextField;
}

namespace basegame::script::ui::dialogs {

class StandInDlg : public sdk::ui::Dialog {
public:
    static constexpr const char* CLOSE_BUTTON = "btnClose";

    /// Opens the stand-in on the dialog stack; `displayName` names its content, `symbol` is
    /// the art the real screen will show. The button sends `result` with "window_removing".
    static std::shared_ptr<StandInDlg> open(const std::string& displayName, const std::string& symbol,
                                            platform::Value result = {});

    StandInDlg(Content content, platform::Value params = {});

    /// A centred, unselectable caption of the stand-ins' plain art.
    static std::shared_ptr<platform::TextField> label(const std::string& text, double size, std::uint32_t color,
                                                      double x, double y, double width);

    void Destroy() override;
    using WindowBase::Destroy;

protected:
    void onConstructed() override;

private:
    void close(const platform::Value& result);

    platform::Value result_;
    bool closing_ = false;
    platform::ListenerHandle closeClicked_;
    platform::ListenerHandle escape_;
};

}  // namespace basegame::script::ui::dialogs
