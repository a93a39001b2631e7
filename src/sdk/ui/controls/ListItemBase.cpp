/*
 * Fills a row's text fields from its parameters and reads them back by field name. Both directions
 * look the field up in the clip at each call, so no pointer to a field is kept.
 */
#include "sdk/ui/controls/ListItemBase.h"

#include "platform/text/TextField.h"
#include "sdk/ui/WindowUtils.h"
#include "sdk/utils/CommonUtils.h"

namespace sdk::ui::controls {

using platform::Value;

namespace {
// Null when the row has no content, no child of that name, or a child that is not a text field.
// The pointer does not own the field, so use it at once.
platform::TextField* fieldOf(const WindowBase& row, const std::string& name) {
    if (!row.content()) return nullptr;
    return dynamic_cast<platform::TextField*>(row.content()->getChildByName(name).get());
}
}  // namespace

ListItemBase::ListItemBase(Content content, const Value& params) : RadioButtonBase(std::move(content), params) {
    Value itemValue = utils::CommonUtils::getFieldSafe(params, "itemValue");
    // The number 7 puts "7" into "text"; a record with name "Anna" and score 7 fills the fields
    // "name" and "score". Other kinds of value write nothing.
    if (itemValue.isString() || itemValue.isNumber()) {
        SetValue(itemValue);
    } else if (auto* fields = itemValue.record()) {
        for (const auto& [name, text] : fields->entries()) SetValue(text, name);
    }
}

void ListItemBase::SetValue(const Value& value, const std::string& fieldName) {
    auto* field = fieldOf(*this, fieldName);
    if (!field) {
        Log("Can't set item text - text field \"" + fieldName + "\" was not found.");
        return;
    }
    WindowUtils::setText(*field, value.asString());
}

Value ListItemBase::GetValue(const std::string& fieldName) const {
    auto* field = fieldOf(*this, fieldName);
    if (!field) {
        Log("Can't get item text - text field \"" + fieldName + "\" was not found.");
        return {};
    }
    return field->text();
}

}  // namespace sdk::ui::controls
