/*
 * Converts between platform Value trees and pugixml elements. Writing walks the tree with two
 * mutually recursive methods: one turns a scalar into an attribute or opens a child element, the
 * other loops over a list or record and hands its entries back to the first. Reading recurses over
 * an element, attributes first and child elements second, so that a later child can replace an
 * attribute's entry. Both directions stop at the nesting limit of RecordText, and what they leave
 * out goes to the optional problem callback.
 */
#include "sdk/utils/RecordTree.h"

#include <cstring>
#include <unordered_set>
#include <vector>

#include "sdk/utils/RecordText.h"

namespace sdk::utils {

using platform::Value;

namespace {

struct Builder {
    const RecordTree::Problem& problem;
    std::unordered_set<const void*> open;  // containers being written, to stop at cycles

    void report(const std::string& line) {
        if (problem) problem(line);
    }

    // Here depth is the level of the node that receives the entry, with the root at 0. An entry
    // without a value leaves no trace in the output.
    void entry(pugi::xml_node node, const std::string& key, const Value& v, int depth) {
        if (v.isNone()) return;
        if (!RecordText::isName(key)) {
            report("Entry \"" + RecordText::escape(key) + "\" has a key that can't be a name; left out.");
            return;
        }
        switch (v.kind()) {
            case Value::Kind::Bool: node.append_attribute(key.c_str()).set_value(v.asBool() ? "true" : "false"); return;
            case Value::Kind::Number:
                node.append_attribute(key.c_str()).set_value(Value::numberToString(v.asNumber()).c_str());
                return;
            case Value::Kind::String:
                node.append_attribute(key.c_str()).set_value(RecordText::escape(v.stringRef()).c_str());
                return;
            default: break;
        }
        // Scalars have returned by now, so the limit affects containers alone. With kMaxDepth 256,
        // a node at depth 254 may still get a child at 255, while a node at 255 may not.
        if (depth + 1 >= RecordText::kMaxDepth) {
            report("Entry \"" + key + "\" is nested too deeply; left out.");
            return;
        }
        pugi::xml_node child = node.append_child(pugi::node_element);
        child.set_name(key.c_str());
        // A typed object has no free entries of its own: it is written as an empty element.
        if (v.isList() || v.isRecord()) container(child, v, depth + 1);
    }

    void container(pugi::xml_node node, const Value& v, int depth) {
        const void* id = v.isList() ? static_cast<const void*>(v.list()) : static_cast<const void*>(v.record());
        // The set holds the addresses of the containers on the path from the root to here. Finding
        // the address already present means a cycle, which would otherwise recurse until the depth
        // limit.
        if (!open.insert(id).second) {
            report(std::string("Entry \"") + node.name() + "\" refers to a record that holds it; left empty.");
            return;
        }
        if (v.isList()) {
            const auto& items = v.list()->items();
            // The index is the key, and empty items are skipped without renumbering: a list of
            // "a", none, "b" gives the attributes 0 and 2.
            for (size_t i = 0; i < items.size(); ++i) entry(node, std::to_string(i), items[i], depth);
        } else {
            for (const auto& [key, value] : v.record()->entries()) entry(node, key, value, depth);
        }
        // Leaving the path again lets one record appear under two siblings; it is then written out
        // in both places.
        open.erase(id);
    }
};

}  // namespace

std::shared_ptr<data::Xml> RecordTree::toElement(const Value& tree, const std::string& name, const Problem& problem) {
    auto doc = std::make_shared<pugi::xml_document>();
    pugi::xml_node root = doc->append_child(pugi::node_element);
    root.set_name(name.c_str());
    // A tree that is neither list nor record gives an element with a name and no content.
    if (tree.isList() || tree.isRecord()) {
        Builder b{problem, {}};
        b.container(root, tree, 0);
    }
    // The node is merely a handle into the document's memory, so the document is handed over along
    // with it.
    return std::make_shared<data::Xml>(doc, root);
}

// Numbers are not recognised here: a 5 written as an attribute comes back as the text "5".
Value RecordTree::attributeValue(const char* raw) {
    if (std::strcmp(raw, "true") == 0) return Value(true);
    if (std::strcmp(raw, "false") == 0) return Value(false);
    return Value(RecordText::unescape(raw));
}

namespace {

// One instance is passed by reference through the whole recursion, so each kind of problem is
// reported at most once per fill call, not once per element.
struct Reported {
    bool depth = false, entries = false;
};

// Bounded like the record reader: no document can exhaust the stack here.
void fillAt(pugi::xml_node element, const Value& target, int depth, const RecordTree::Problem& problem,
            Reported& reported) {
    platform::Value::Record* rec = target.record();
    if (!rec || !element) return;
    // Among entries of one element, the first of a key in document order wins,
    // and a child element wins over an attribute of the same key.
    std::unordered_set<std::string> fromAttributes, fromChildren;
    size_t entries = 0;
    auto roomFor = [&](const char* key) {
        // A key the record already holds replaces its value and so needs no room. The count covers
        // entries taken from this element, not those the target held before.
        if (rec->has(key) || entries < RecordTree::kMaxEntries) return true;
        if (!reported.entries && problem)
            problem(std::string("Element \"") + element.name() + "\" holds more than " +
                    std::to_string(RecordTree::kMaxEntries) + " entries; those from \"" + key + "\" on are left out.");
        reported.entries = true;
        return false;
    };
    for (pugi::xml_attribute a : element.attributes()) {
        if (!fromAttributes.insert(a.name()).second) continue;
        if (!roomFor(a.name())) break;
        ++entries;
        rec->set(a.name(), RecordTree::attributeValue(a.value()));
    }
    for (pugi::xml_node c : element.children()) {
        if (c.type() != pugi::node_element) continue;
        if (!fromChildren.insert(c.name()).second) continue;
        // Skipping the child before anything is set keeps an attribute of the same key in place.
        if (depth + 1 >= RecordText::kMaxDepth) {
            if (!reported.depth && problem)
                problem("Elements nested deeper than " + std::to_string(RecordText::kMaxDepth) +
                        " levels are left out (\"" + c.name() + "\").");
            reported.depth = true;
            continue;
        }
        // A child that replaces an attribute uses the place already counted for it: attribute x
        // and child x together count as one entry.
        if (!fromAttributes.count(c.name())) {
            if (!roomFor(c.name())) break;
            ++entries;
        }
        // Children always become records, so a written list returns as a record with the keys "0",
        // "1" and so on.
        Value child = Value::newRecord();
        fillAt(c, child, depth + 1, problem, reported);
        rec->set(c.name(), child);
    }
}

}  // namespace

void RecordTree::fill(pugi::xml_node element, const Value& target, const Problem& problem) {
    Reported reported;
    fillAt(element, target, 0, problem, reported);
}

}  // namespace sdk::utils
