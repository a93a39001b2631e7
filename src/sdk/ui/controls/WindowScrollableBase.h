#pragma once
// A window whose content container ("scrollableContent") is masked by a
// viewport ("viewportMask") and moved by attached scroll bars, at most one per
// direction. The content moves; the viewport stays.
//
// Scroll rule: with d = content length − viewport length, a bar value p puts the
// content at viewport − d × p (nothing moves when d is 0).

#include <map>
#include <memory>
#include <string>

#include "sdk/ui/controls/ScrollBase.h"

namespace sdk::ui::controls {

class WindowScrollableBase : public WindowBase {
public:
    static constexpr const char* VIEWPORT_NAME = "viewportMask";
    static constexpr const char* SCROLLABLE_CONTENT_NAME = "scrollableContent";

    /// Throws ArgumentError when the clip lacks either child.
    WindowScrollableBase(Content content, const platform::Value& params = {});

    /// Detaches every bar (enabling it again), forgets content and viewport, then the window's teardown.
    void Destroy() override;
    using WindowBase::Destroy;

    /// Replaces the bar of that direction (the bar's own by default) and fits it to the content.
    /// The window does not own the bar.
    virtual void AttachScroll(const std::shared_ptr<ScrollBase>& scroll, const std::string& direction = {});
    virtual const std::shared_ptr<platform::DisplayObjectContainer>& scrollableContent() const { return content_; }
    virtual const std::shared_ptr<platform::DisplayObject>& viewport() const { return viewport_; }
    /// The bar attached for a direction, or none.
    std::shared_ptr<ScrollBase> attachedScroll(const std::string& direction) const;

protected:
    virtual void detachScroll(const std::string& direction);
    virtual void onScrollHorizontal(platform::Event& event);
    virtual void onScrollVertical(platform::Event& event);
    virtual void setScrollPercent(double percent, bool vertical);
    /// Content length minus viewport length along a direction.
    virtual double getScrollingDiff(bool vertical) const;
    /// Whether the content is longer than the viewport; fits the attached bar and the content to it.
    virtual bool checkScrollingSuitable(const std::string& direction);

    std::map<std::string, std::weak_ptr<ScrollBase>> scrollAttached;

private:
    platform::Handler scrollHandler(bool vertical);

    std::shared_ptr<platform::DisplayObjectContainer> content_;
    std::shared_ptr<platform::DisplayObject> viewport_;
};

}  // namespace sdk::ui::controls
