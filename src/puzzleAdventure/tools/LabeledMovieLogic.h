#pragma once
// Plays a labelled clip one segment at a time, one segment per frame label,
// with at most one further request pending (the latest wins). Sends
// "labelActivated" when a segment starts and "labelChanged" when it ends; the
// ended segment is still the active one during "labelChanged".

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/tools/AnimationLabel.h"
#include "sdk/core/BaseObject.h"

namespace puzzleAdventure::tools {

class LabeledMovieLogic : public sdk::core::BaseObject {
public:
    static constexpr const char* LABEL_ACTIVATED = "labelActivated";
    static constexpr const char* LABEL_CHANGED = "labelChanged";

    ~LabeledMovieLogic() override;

    /// Binds the clip, stops its own playback and builds the segments; null is only stored.
    void setContent(std::shared_ptr<platform::MovieClip> clip);
    /// Rebuilds the segments of the bound clip and empties the pending request.
    void initLabels();
    /// Starts the segment, makes it pending while another plays, or lets it run on
    /// when it is the one playing; false when the clip has no such label.
    bool activateLabel(const std::string& name, int animType = AnimationLabel::LABEL_START, double fps = 25);
    /// Ends the current segment; false cuts it short without "labelChanged".
    void stopAnim(bool notify = true);
    /// Releases the segments and the clip; the clip keeps the frame it shows.
    void deleteLogic();

    std::shared_ptr<AnimationLabel> getActiveLabel() const { return activeLabel_; }
    bool isAnimPlayed() const { return animPlay_; }
    const std::shared_ptr<platform::MovieClip>& getContent() const { return content_; }

private:
    struct SchedulerParam {
        std::string labelName;
        int animType = AnimationLabel::LABEL_START;
        double fps = 25;
    };

    std::map<std::string, std::shared_ptr<AnimationLabel>> labels_;
    std::shared_ptr<AnimationLabel> activeLabel_;
    std::optional<SchedulerParam> scheduled_;
    std::shared_ptr<platform::MovieClip> content_;
    bool animPlay_ = false;
};

}  // namespace puzzleAdventure::tools
