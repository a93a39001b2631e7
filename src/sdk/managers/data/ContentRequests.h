#pragma once
// What the document and package loaders share: the building of a load request, which
// paths may be read and the resource path prefix before relative ones, and the
// stepping through a request's files. Each loader keeps one, so its lines carry its
// own class tag and name its own kind of file.
//
//   ContentRequests requests_{"Document", [this](const std::string& l) { LogError(l); }};
//   std::string why;
//   if (auto path = requests_.readablePath(entry.url, why)) read(*path);
//   else fail(request, LoadEvent::SECURITY_ERROR, why);

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Value.h"
#include "platform/events/Event.h"
#include "sdk/managers/data/RequestData.h"

namespace sdk::managers::data {

class ContentRequests {
public:
    using Request = std::shared_ptr<RequestData>;
    using LogLine = std::function<void(const std::string&)>;

    /// `kind` opens the refusal line ("Document", "Package", "Picture").
    ContentRequests(std::string kind, LogLine logError);

    /// A request of `dataType` for the files `urlList` names (RequestData::appendEntries),
    /// cut to RequestData::kMaxEntries with a log line naming them `what`.
    /// Throws core::ArgumentError for a list of any other kind.
    Request make(const char* dataType, const platform::Value& urlList, RequestData::Handlers handlers,
                 RequestData::Callback callback, bool abortOnError, const char* what,
                 const std::function<std::string(std::string)>& elementUrl = {}) const;

    /// The path a listed file is read from: the resource path prefix goes before a relative
    /// url (an unsafe prefix is left out, logged once per value). None when that path may
    /// not be read; `why` then holds the reason, and one line is logged.
    std::optional<std::string> readablePath(const std::string& url, std::string& why);
    /// The same check for a path taken as it stands.
    std::optional<std::string> checkedPath(const std::string& path, std::string& why) const;

    /// Runs the request's handlers of the event's kind with the head file's name.
    static void runHandlers(const Request& request, platform::Event& event, const platform::Value& payload);
    /// The head file is done: it leaves the request; a failure marks the request and, with
    /// abortOnError, takes the files after it out too.
    static void finishHead(const Request& request, bool failed);

private:
    std::string safePrefix();

    std::string kind_;
    LogLine logError_;
    std::string refusedPrefix_;
};

}  // namespace sdk::managers::data
