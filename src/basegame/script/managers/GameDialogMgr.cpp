/*
 * Opens message boxes from a ready text or from a string-table key. Both entry points accept
 * either a type text or a parameter record and reduce it to one record; the keyed one looks up its
 * text and hands over to the other. A failed creation is logged and gives a null pointer, so
 * callers must check the result.
 */
#include "basegame/script/managers/GameDialogMgr.h"

#include "basegame/script/ui/dialogs/ConfirmDlg.h"
#include "basegame/script/utils/Strings.h"
#include "sdk/core/ArgumentError.h"
#include "sdk/core/SingleInstance.h"
#include "sdk/managers/DialogMgr.h"

namespace basegame::script::managers {

using platform::Value;
using ui::dialogs::ConfirmDlg;

GameDialogMgr& GameDialogMgr::GetInstance() { return sdk::core::SingleInstances::of<GameDialogMgr>(); }

std::shared_ptr<ConfirmDlg> GameDialogMgr::CreateConfirmDlg(const std::string& message, const Value& typeOrParams,
                                                            GameWindow* window) {
    Value params = typeOrParams;
    if (typeOrParams.isString()) {
        params = platform::record({{"dialogType", typeOrParams}});
    } else if (!typeOrParams.isRecord()) {
        if (!typeOrParams.isNone()) LogError("Wrong \"typeOrParams\" param type: expected a type text or a record");
        params = Value::newRecord();
    }
    params.set("message", message);
    // Only a type equal to TYPE_OK picks the OK symbol. With no type given, or an unknown one, the
    // box uses CONFIRM_SYMBOL, and a type that isn't text is logged as "OKCancel".
    Value type = params.get("dialogType");
    const char* symbol =
        type.isString() && type.stringRef() == ConfirmDlg::TYPE_OK ? CONFIRM_OK_SYMBOL : CONFIRM_SYMBOL;
    try {
        auto box = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<ConfirmDlg>(
            Value(symbol), params, {}, platform::record({{"name", CONFIRM_CONTENT_NAME}}), window);
        // What the player is asked, for whoever reads the log afterwards.
        std::string key = params.get("messageKey").isString() ? " (" + params.get("messageKey").asString() + ")" : "";
        Log("Message box " + (type.isString() ? type.asString() : std::string("OKCancel")) + key + ": " + message);
        return box;
    } catch (const sdk::core::ArgumentError& e) {
        LogError(std::string("Can't open the box: ") + e.what());
        return nullptr;
    }
}

std::shared_ptr<ConfirmDlg> GameDialogMgr::CreateConfirmDlgByKey(const std::string& section, const std::string& key,
                                                                 const Value& typeOrParams, GameWindow* window) {
    // Anything but a record is replaced by a fresh one, so CreateConfirmDlg() always gets a record
    // from here and its wrong-type message is never logged on this path. A type text is then added
    // as "dialogType".
    Value params = typeOrParams.isRecord() ? typeOrParams : Value::newRecord();
    if (typeOrParams.isString()) params.set("dialogType", typeOrParams);
    // Stored in the parameters so that the log line can name the key in brackets after the box
    // type.
    params.set("messageKey", key);
    // An empty text is logged by the box, which then shows the key.
    return CreateConfirmDlg(utils::getString(section, key), params, window);
}

}  // namespace basegame::script::managers
