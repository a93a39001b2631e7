/*
 * Builds load requests, decides which path a listed url is read from, and steps a request from one
 * file to the next. A loader calls make once, then for each head entry a path check, runHandlers
 * for each event and finally finishHead. The head of urlList is the shared state: runHandlers
 * reads its name and finishHead removes it, so that order matters.
 */
#include "sdk/managers/data/ContentRequests.h"

#include "sdk/core/ArgumentError.h"
#include "sdk/managers/SettingsMgr.h"
#include "sdk/utils/FilePathUtils.h"

namespace sdk::managers::data {

using platform::Value;
using utils::FilePathUtils;

namespace {
const char* kWrongUrlList = "Wrong \"urlList\" param type (must be String, Array, XML or Object)!";
}

ContentRequests::ContentRequests(std::string kind, LogLine logError)
    : kind_(std::move(kind)), logError_(std::move(logError)) {}

ContentRequests::Request ContentRequests::make(const char* dataType, const Value& urlList,
                                               RequestData::Handlers handlers, RequestData::Callback callback,
                                               bool abortOnError, const char* what,
                                               const std::function<std::string(std::string)>& elementUrl) const {
    auto request = std::make_shared<RequestData>(dataType);
    if (!RequestData::appendEntries(urlList, request->urlList, elementUrl)) throw core::ArgumentError(kWrongUrlList);
    if (std::string cut = RequestData::bound(request->urlList, what); !cut.empty()) logError_(cut);
    request->eventCallbacksList = std::move(handlers);
    request->callback = std::move(callback);
    request->abortOnError = abortOnError;
    return request;
}

std::string ContentRequests::safePrefix() {
    const std::string& prefix = SettingsMgr::GetInstance().resourcesPathPrefix();
    std::string why;
    if (FilePathUtils::isSafeResourcePath(prefix, &why, true)) return prefix;
    // Only the latest refused prefix is remembered, which keeps a long list of files from logging
    // the same line for each relative url.
    if (refusedPrefix_ != prefix) {
        refusedPrefix_ = prefix;
        logError_("Resource path prefix \"" + prefix + "\" refused: " + why + ".");
    }
    return {};
}

std::optional<std::string> ContentRequests::readablePath(const std::string& url, std::string& why) {
    // Prefix and url are joined as plain text with no separator added: "game/" and "xml/a.xml"
    // give "game/xml/a.xml". The check then sees the joined path, not the two parts.
    return checkedPath(FilePathUtils::isPathRelative(url) ? safePrefix() + url : url, why);
}

std::optional<std::string> ContentRequests::checkedPath(const std::string& path, std::string& why) const {
    // Content comes from the game's own files only: no URL, nothing absolute, nothing
    // that climbs out of the game's folder.
    if (FilePathUtils::isSafeResourcePath(path, &why)) return path;
    logError_(kind_ + " path \"" + path + "\" refused: " + why + ".");
    return std::nullopt;
}

void ContentRequests::runHandlers(const Request& request, platform::Event& event, const Value& payload) {
    auto it = request->eventCallbacksList.find(event.type());
    if (it == request->eventCallbacksList.end() || request->urlList.empty()) return;
    // Copied, because a handler that holds the request could take the head off while later
    // handlers still need its name.
    const std::string name = request->urlList.front().name;
    auto handlers = it->second;  // a handler may not change the list under us
    for (auto& handler : handlers)
        if (handler) handler(event, name, payload);
}

void ContentRequests::finishHead(const Request& request, bool failed) {
    if (failed) {
        // The mark stays for the rest of the request; a later file that loads does not clear it.
        request->errorOccured = true;
        if (request->abortOnError) request->urlList.clear();
    }
    // Clearing the list above has removed the head too, and pop_front on an empty deque is
    // undefined. With three files and a failing first one, abortOnError leaves none, otherwise
    // two.
    if (!request->urlList.empty()) request->urlList.pop_front();
}

}  // namespace sdk::managers::data
