#pragma once
// The small HTML subset of text fields: <b> <strong> <i> <em> <u>,
// <font face size color letterSpacing>, <p align>, <br>, <textformat leading
// indent leftmargin rightmargin>, and the entities &amp; &lt; &gt; &quot;
// &apos; &nbsp; &#NN; &#xHH;. Other tags are skipped with their content kept;
// broken markup never fails, it only loses what it cannot read.

#include <string>
#include <vector>

#include "platform/text/TextFormat.h"

namespace platform {

struct StyledText {
    std::u32string chars;
    std::vector<TextFormat> formats;  // one per character
};

/// Reads `html` over the fully set format `base`. Without `multiline`, <br> and
/// paragraph ends add no line break.
StyledText parseHtml(const std::string& html, const TextFormat& base, bool multiline);
/// Writes characters and their fully set formats back as the same subset.
std::string toHtml(const std::u32string& chars, const std::vector<TextFormat>& formats);

}  // namespace platform
