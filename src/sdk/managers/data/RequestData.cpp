/*
 * Turns the accepted forms of a load list into one flat queue of name and url entries, in the
 * order listed, and caps its length. appendEntries only adds to the queue, so bound has to run
 * after it.
 */
#include "sdk/managers/data/RequestData.h"

#include "sdk/data/Xml.h"
#include "sdk/utils/FilePathUtils.h"

namespace sdk::managers::data {

using platform::Value;

namespace {
void addElementEntries(pugi::xml_node element, std::deque<RequestData::Entry>& out,
                       const std::function<std::string(std::string)>& elementUrl) {
    for (pugi::xml_node child : element.children()) {
        // Text and comments between the child elements are nodes as well and are skipped. Only
        // direct children are read, and a missing attribute gives an empty string while the entry
        // is still added.
        if (child.type() != pugi::node_element) continue;
        std::string url = child.attribute("url").as_string();
        out.push_back({child.attribute("name").as_string(), elementUrl ? elementUrl(std::move(url)) : url});
    }
}

RequestData::Entry recordEntry(const Value& v) { return {v.get("name").asString(), v.get("url").asString()}; }
}  // namespace

bool RequestData::appendEntries(const Value& urlList, std::deque<Entry>& out,
                                const std::function<std::string(std::string)>& elementUrl) {
    using sdk::data::Xml;
    if (urlList.isString()) {
        out.push_back({utils::FilePathUtils::getFileName(urlList.stringRef()), urlList.stringRef()});
    } else if (auto xml = Xml::from(urlList)) {
        addElementEntries(xml->node(), out, elementUrl);
    } else if (urlList.isList()) {
        for (const Value& item : urlList.list()->items()) {
            // Members that are neither element nor record are passed over and the answer is still
            // true, so a list may end up with no entries.
            if (auto element = Xml::from(item)) addElementEntries(element->node(), out, elementUrl);
            else if (item.isRecord()) out.push_back(recordEntry(item));
        }
    } else if (urlList.isRecord()) {
        out.push_back(recordEntry(urlList));
    } else {
        return false;
    }
    return true;
}

std::string RequestData::bound(std::deque<Entry>& entries, const char* what) {
    if (entries.size() <= kMaxEntries) return {};
    // The line is built before the cut because it names the first entry dropped: of 1200 entries,
    // 0 to 999 stay and the url of entry 1000 is shown.
    std::string line = std::to_string(entries.size()) + " " + what + " listed in one load; only the first " +
                       std::to_string(kMaxEntries) + " are loaded (the rest from \"" + entries[kMaxEntries].url +
                       "\" on are left out).";
    entries.resize(kMaxEntries);
    return line;
}

}  // namespace sdk::managers::data
