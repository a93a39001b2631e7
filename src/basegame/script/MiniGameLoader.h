#pragma once
// Loads a location's or minigame's package and, optionally, its document,
// keeps the document in the named data store under its name, and announces
// once that both are there, with the package's content root. Short-lived:
// create it, listen, drop it.
//
//   loader_ = std::make_unique<MiniGameLoader>(record({{"name", "mgQuiz"}, {"url", "quiz.zip"}}),
//                                              record({{"name", "mgQuiz"}, {"url", "basegame/xml/quiz.xml"}}));
//   loader_->addEventListener(MiniGameLoaderEvent::COMPLETE, ...);
//   loader_->addEventListener(MiniGameLoaderEvent::ERROR, ...);  // a file failed: go on without it
//
// Exactly one of "complete" and "error" is sent, after both loads have ended.

#include <map>
#include <string>
#include <vector>

#include "platform/core/Value.h"
#include "sdk/core/BaseObject.h"

namespace basegame::script {

class MiniGameLoader : public sdk::core::BaseObject {
public:
    /// Each request is a {name, url} record; `document` may be none.
    MiniGameLoader(const platform::Value& package, const platform::Value& document = {});
    ~MiniGameLoader() override;

    /// Mean fraction loaded over the files asked for.
    double getProgress() const;
    const std::string& miniGameName() const { return miniGameName_; }
    /// Files that failed to load (or, for the document, to parse).
    const std::vector<std::string>& failedFiles() const { return failed_; }

private:
    void onProgress(platform::Event& event, const std::string& name, const platform::Value& payload);
    void onEnd(bool errorOccured);

    std::map<std::string, double> fileLoadingProgress_;
    unsigned filesCount_ = 0;
    unsigned filesLeft_ = 0;
    unsigned requestsLeft_ = 0;
    bool packageArrived_ = false;
    bool documentArrived_ = false;
    std::string miniGameName_;
    std::vector<std::string> failed_;
    std::vector<std::string> asked_;
};

}  // namespace basegame::script
