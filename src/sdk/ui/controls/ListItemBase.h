#pragma once
// The default row of a list: a radio button whose texts go into named child
// text fields ("text", also the button's label, unless told otherwise).

#include <string>

#include "sdk/ui/controls/RadioButtonBase.h"

namespace sdk::ui::controls {

class ListItemBase : public RadioButtonBase {
public:
    static constexpr const char* DEFAULT_TEXT_FIELD_NAME = "text";

    /// params.itemValue: a text or number for "text", or a record of field name to text.
    ListItemBase(Content content, const platform::Value& params = {});

    /// Writes the value as text into the child field of that name; a missing field is logged.
    virtual void SetValue(const platform::Value& value, const std::string& fieldName = DEFAULT_TEXT_FIELD_NAME);
    /// The field's text, or none (logged) when there is no such field.
    virtual platform::Value GetValue(const std::string& fieldName = DEFAULT_TEXT_FIELD_NAME) const;
};

}  // namespace sdk::ui::controls
