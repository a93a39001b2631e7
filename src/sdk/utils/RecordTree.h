#pragma once
// Turns value trees into record elements and back: flags, numbers and texts
// become attributes (texts percent-encoded), records and lists become child
// elements, lists under the names "0", "1", ...; nothing is left out.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Value.h"
#include "sdk/data/Xml.h"

namespace sdk::utils {

class RecordTree {
public:
    /// Receives a line about an entry that could not be written (bad key, cycle, too deep).
    using Problem = std::function<void(const std::string&)>;

    /// Builds an element named `name` from a record or list; entries that cannot be written are reported and skipped.
    static std::shared_ptr<data::Xml> toElement(const platform::Value& tree, const std::string& name,
                                                const Problem& problem = nullptr);
    /// Most entries one element gives its record; far more than any stored record holds.
    static constexpr size_t kMaxEntries = 10000;

    /// Adds the entries read from `element` to `target` (a record): child elements
    /// over attributes, the first in document order among equals; "true"/"false" become flags.
    /// Elements deeper than the record text allows, and entries of an element past
    /// kMaxEntries, are left out and reported once each.
    static void fill(pugi::xml_node element, const platform::Value& target, const Problem& problem = nullptr);
    /// The attribute value as a record entry: a flag for "true"/"false", else the decoded text.
    static platform::Value attributeValue(const char* raw);
};

}  // namespace sdk::utils
