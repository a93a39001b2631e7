#pragma once
// A scene item whose clip is driven by frame labels: it shows "enabled" or
// "disabled" to match its flag, takes no hits while a label animation plays or
// while the upper message panel speaks (the way-back items excepted), and hides
// its glow while that panel shows.

#include <memory>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/tools/LabeledMovieLogic.h"

namespace puzzleAdventure::items {

class ItemHints;

class LabeledItem : public ItemBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.LabeledItem";
    static constexpr const char* LABEL_ENABLED = "enabled";
    static constexpr const char* LABEL_DISABLED = "disabled";
    static constexpr int PANEL_LOWER_ID = 0;
    static constexpr int PANEL_UPPER_ID = 1;

    LabeledItem();
    ~LabeledItem() override;

    /// Plays "enabled" or "disabled" from its start when the bound item's flag changes and `updateLabel` holds.
    void setEnabled(bool enabled, bool updateLabel = true) override;
    bool checkHitTest(platform::Point globalPoint) override;
    void setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) override;
    void onLocationWasClosed() override;
    void destroy() override;
    /// Pauses or resumes the running label segment.
    void pause(bool paused) override;
    /// The item's labelled-clip player; none after `destroy`.
    const std::shared_ptr<tools::LabeledMovieLogic>& getLabelsLogic() const { return labelesLogic; }
    bool isLabelAnimationPlaying() const override { return labelesLogic && labelesLogic->isAnimPlayed(); }

protected:
    /// A label segment has ended (or a label was shown at its end).
    virtual void onLabelChanged(platform::Event& event);
    virtual void onLabelActivated(platform::Event& event) { (void)event; }
    /// The message bar's "hintShowed" and "hintHided".
    virtual void onHintWasShowed(platform::Event& event);
    virtual void onHintWasHided(platform::Event& event);
    /// The message bar's current panel; the lower one while there is no bar.
    virtual int currentHintPanel() const;
    virtual bool isHintFromMirrorShowed() const;
    /// The hint bar of the running game; none without one.
    ItemHints* hints() const;

    std::shared_ptr<tools::LabeledMovieLogic> labelesLogic;

private:
    platform::ListenerHandle labelActivated_;
    platform::ListenerHandle labelChanged_;
    platform::ListenerHandle hintShowed_, hintHided_;
};

}  // namespace puzzleAdventure::items
