#pragma once
// Filling the text fields of a display tree from string-table elements by
// child names, and setting one field's text with its format kept.

#include <memory>
#include <string>

#include "platform/core/Value.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"

namespace sdk::ui {

class WindowUtils {
public:
    /// `stringsXML`: an XML element or a list of them; none does nothing. A field takes the
    /// elements named like it below those named like its parents; a field named "text" takes
    /// its parent's. Throws ArgumentError for a value of another kind.
    static void setChildrenTexts(const std::shared_ptr<platform::DisplayObjectContainer>& container,
                                 const platform::Value& stringsXML);
    /// Sets the percent-decoded text in the field's first character format ("" becomes " ")
    /// and sends "child_text_changed" on the field's parent.
    static void setText(platform::TextField& textField, const std::string& text);
    /// "%XX" → that character, "%uXXXX" → that UTF-16 unit; anything else stays. Answers UTF-8.
    static std::string decodeText(const std::string& text);
};

}  // namespace sdk::ui
