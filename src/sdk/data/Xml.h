#pragma once
// An XML element that can travel in a Value: a node of a parsed document,
// keeping the document alive while any element of it is held.

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "platform/core/Object.h"
#include "platform/core/Value.h"

namespace sdk::data {

class Xml : public platform::Object {
public:
    Xml(std::shared_ptr<pugi::xml_document> document, pugi::xml_node node)
        : document_(std::move(document)), node_(node) {}
    std::string className() const override { return "XML"; }

    /// Parses a document and answers its root element; none on a parse error (with its text in `error`).
    static std::shared_ptr<Xml> parse(const std::string& text, std::string* error = nullptr) {
        auto doc = std::make_shared<pugi::xml_document>();
        pugi::xml_parse_result r = doc->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!r) {
            if (error) *error = std::string(r.description()) + " at offset " + std::to_string(r.offset);
            return nullptr;
        }
        return std::make_shared<Xml>(doc, doc->document_element());
    }

    /// Another element of the same document.
    std::shared_ptr<Xml> wrap(pugi::xml_node node) const {
        return node ? std::make_shared<Xml>(document_, node) : nullptr;
    }

    pugi::xml_node node() const { return node_; }
    const std::shared_ptr<pugi::xml_document>& document() const { return document_; }

    /// The element held by a value, or none.
    static std::shared_ptr<Xml> from(const platform::Value& v) { return v.objectAs<Xml>(); }

private:
    std::shared_ptr<pugi::xml_document> document_;
    pugi::xml_node node_;
};

}  // namespace sdk::data
