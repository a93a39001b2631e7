#pragma once
// One load request of the document or package loader: the files still to
// load (the head is the one loading), the caller's handlers per event kind,
// the end callback and the error flags.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Value.h"
#include "platform/events/Event.h"

namespace sdk::managers::data {

class RequestData : public platform::Object {
public:
    static constexpr const char* TEXT = "text";
    static constexpr const char* BINARY = "binary";

    struct Entry {
        std::string name;  // the key under which the caller knows the file
        std::string url;   // its path as listed
    };
    /// Called with the event, the head entry's name, and the document text ("complete") or this record.
    using Handler =
        std::function<void(platform::Event& event, const std::string& name, const platform::Value& payload)>;
    using Handlers = std::map<std::string, std::vector<Handler>>;
    using Callback = std::function<void(bool errorOccured)>;

    /// Most files one load list may name: each takes a turn of the clock, and a phase
    /// that loads far more than the game has would hold the player at a loading screen.
    static constexpr size_t kMaxEntries = 1000;

    explicit RequestData(std::string dataType) : dataType(std::move(dataType)) {}

    /// Cuts `entries` to kMaxEntries; the line to log when it did, else empty.
    static std::string bound(std::deque<Entry>& entries, const char* what);

    /// Adds the files a load list names: a path, an element whose child elements carry
    /// `name` and `url`, a list of such elements or of {name, url} records, or one record.
    /// `elementUrl` may rewrite the url of an element's child. Answers false for any other kind.
    static bool appendEntries(const platform::Value& urlList, std::deque<Entry>& out,
                              const std::function<std::string(std::string)>& elementUrl = {});
    std::string className() const override { return "RequestData"; }

    const std::string dataType;
    std::deque<Entry> urlList;
    Handlers eventCallbacksList;
    Callback callback;
    bool abortOnError = false;
    bool errorOccured = false;
};

}  // namespace sdk::managers::data
