/*
 * Fills a read-only score list once, in the constructor: it wires the close button and keys, wraps
 * the clip "listHS" in a list control and copies the rows of table 0 into it, so later changes to
 * the table do not reach an open dialog. The ways out share one guarded close, and Destroy lets go
 * of the listeners before the controls they listen to.
 */
#include "basegame/script/ui/dialogs/HighScoresDlg.h"

#include "basegame/script/managers/GameHighScoresMgr.h"
#include "sdk/data/KeyCode.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/ui/controls/ButtonInscribed.h"
#include "sdk/ui/controls/ListWindowBase.h"
#include "sdk/ui/controls/RadioButtonBase.h"

namespace basegame::script::ui::dialogs {

using platform::Event;
using platform::Value;
using sdk::data::KeyCode;

namespace {
struct SeedRow {
    const char* time;
    const char* name;
};
// In the order added; the table's sort by time puts them in order.
constexpr SeedRow kSeed[] = {{"01:00:00", "Player 5"},
                             {"03:00:00", "Player 3"},
                             {"05:00:00", "Player 1"},
                             {"02:00:00", "Player 4"},
                             {"04:00:00", "Player 2"}};
}  // namespace

HighScoresDlg::HighScoresDlg(Content content, Value params, GameWindow&) : GameDialog(std::move(content), params) {
    btnClose_ = createButton("btnClose");
    if (btnClose_)
        closeClicked_ =
            ListenWindowEvent(*btnClose_, sdk::ui::controls::ButtonEvent::CLICK, [this](Event&) { close(); });
    escape_ = ListenInputEvent(KeyCode::ESCAPE, {}, [this](Event&) { close(); });
    enter_ = ListenInputEvent(KeyCode::ENTER, {}, [this](Event&) { close(); });
    if (auto holder =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(this->content()->getChildByName("listHS"))) {
        // A clip that can't become a list is logged and leaves list_ null; the dialog still opens
        // and can be closed.
        try {
            list_ = CreateWindow<sdk::ui::controls::ListWindowBase>(Value(holder));
        } catch (const std::exception& e) {
            LogError(std::string("\"listHS\" can't be a list: ") + e.what());
        }
    } else {
        LogError("The dialog has no list \"listHS\".");
    }

    auto& scores = managers::GameHighScoresMgr::GetInstance();
    auto rows = scores.GetTableData(0);
    if (!rows) {
        // This runs before the check of list_ below, so the table gets its rows even when there is
        // no list to show them. It is read again afterwards because the first read gave nothing.
        scores.AddTable(0, MAX_ROWS, Value("time"));
        for (const SeedRow& seed : kSeed)
            scores.AddTableItem(0, platform::record({{"time", seed.time}, {"name", seed.name}}));
        rows = scores.GetTableData(0);
    }
    if (!list_ || !rows) return;
    int position = 0;
    for (const Value& row : *rows) {
        ++position;
        auto item = list_->AddItem(
            Value(ROW_SYMBOL),
            platform::record({{"itemValue", platform::record({{"itemId", std::to_string(position) + "."},
                                                              {"userName", row.get("name").asString()},
                                                              {"gameTime", row.get("time").asString()}})}}));
        // Rows are for reading only, so each one is disabled. Positions count from 1 in table
        // order: the first row shows "1.".
        if (item) item->setEnabled(false);
    }
}

HighScoresDlg::~HighScoresDlg() = default;

void HighScoresDlg::close() {
    // Button and keys can both ask in the same moment; the flag lets RemoveWindow run once.
    if (closing_ || destroyed()) return;
    closing_ = true;
    RemoveWindow();
}

void HighScoresDlg::Destroy() {
    if (destroyed()) return;
    // Holds the dialog until the end of this method, even if the teardown drops its last other
    // owner.
    auto keep = weak_from_this().lock();
    escape_.reset();
    enter_.reset();
    closeClicked_.reset();
    if (btnClose_) {
        btnClose_->Destroy();
        btnClose_.reset();
    }
    if (list_) {
        list_->Destroy();
        list_.reset();
    }
    GameDialog::Destroy();
}

}  // namespace basegame::script::ui::dialogs
