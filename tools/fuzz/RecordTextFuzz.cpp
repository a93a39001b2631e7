// Feeds arbitrary bytes to the saved-record reader. It must never crash, and
// whatever it accepts must write out as a text that reads back to the same text.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "sdk/utils/RecordText.h"
#include "sdk/utils/RecordTree.h"

using sdk::utils::RecordText;
using sdk::utils::RecordTree;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);

    std::string unescaped = RecordText::unescape(text);
    if (RecordText::unescape(RecordText::escape(unescaped)) != unescaped) std::abort();

    auto doc = RecordText::read(text);
    if (!doc) return 0;
    std::string written = RecordText::write(doc->document_element());
    auto again = RecordText::read(written);
    if (!again || RecordText::write(again->document_element()) != written) std::abort();

    platform::Value record = platform::Value::newRecord();
    RecordTree::fill(doc->document_element(), record);
    auto element = RecordTree::toElement(record, "data");
    if (!RecordText::read(RecordText::write(element->node()))) std::abort();
    return 0;
}
