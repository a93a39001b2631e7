#pragma once
// The text form of saved records: a small strict reader and writer of the one
// XML-like layout records are kept in. Unlike XML 1.0 it allows element and
// attribute names that begin with digits (list positions, numeric ids), which
// general XML parsers refuse. Read elements land in a pugixml document, which
// holds such names without complaint.

#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace sdk::utils {

class RecordText {
public:
    /// Deepest element nesting the reader accepts; deeper texts are refused as damaged.
    static constexpr int kMaxDepth = 256;

    /// Writes `element` in the record layout: two blanks of indentation a level,
    /// "/>" for elements without children, no line feed after the last line.
    static std::string write(pugi::xml_node element);

    /// Reads exactly one element (comments, processing instructions and blanks
    /// around and between elements are skipped). None on any other input, with
    /// the reason in `error`. Never throws.
    static std::shared_ptr<pugi::xml_document> read(std::string_view text, std::string* error = nullptr);

    /// True when `name` can stand as an element or attribute name in a record text.
    static bool isName(std::string_view name);

    /// Percent-encodes a UTF-8 text by UTF-16 code units: letters, digits and @*_+-./
    /// stay; other units below 256 become %XX, the rest %uXXXX.
    static std::string escape(std::string_view utf8);
    /// Inverse of `escape`; anything that is not a complete %XX or %uXXXX stays as it is.
    static std::string unescape(std::string_view text);
};

}  // namespace sdk::utils
