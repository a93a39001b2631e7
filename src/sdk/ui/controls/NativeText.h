#pragma once
// The native one-line text input placed in the display tree like any display
// object: a plain container that keeps the input's viewport in step with its
// own position and width, sizes itself from the font's metrics, can draw a
// rounded border, passes the input's settings and events through, and can
// show a still picture of the input instead of the input (`freeze`).
//
//   auto name = platform::DisplayObject::create<NativeText>();
//   name->setFontSize(28);
//   name->setMaxChars(12);
//   name->addEventListener("keyUp", Handler::of(this, &AddUserDlg::onNameKeyUp));
//   dialogContent->addChild(name);   // lays out; a removed wrapper is used up
//
// Layout runs only while the wrapper is on the stage. The viewport follows the
// wrapper's x and y as its parent sees them.

#include <memory>
#include <optional>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/text/NativeTextInput.h"

namespace sdk::ui::controls {

class NativeText : public platform::Sprite {
public:
    explicit NativeText(unsigned numberOfLines = 1);
    ~NativeText() override;
    std::string className() const override { return "NativeText"; }

    /// Whether listeners of this event type go to the native input: text change,
    /// focus in and out, key down and up, and the keyboard's three events.
    static bool isInputEvent(const std::string& type);
    /// Input events (see isInputEvent) are heard on the native input, every other kind on the wrapper.
    void addEventListener(const std::string& type, platform::Handler handler, bool useCapture = false,
                          int priority = 0);
    void removeEventListener(const std::string& type, const platform::Handler& handler, bool useCapture = false);

    // Settings passed to the native input.
    void setAutoCapitalize(const std::string& v) { native_->setAutoCapitalize(v); }
    void setAutoCorrect(bool v) { native_->setAutoCorrect(v); }
    void setColor(std::uint32_t rgb) { native_->setColor(rgb); }
    /// The input has no ground of its own (the art beneath shows) unless one is set here.
    void setBackground(bool on, std::uint32_t rgb = 0xFFFFFF) { native_->setBackground(on, rgb); }
    void setDisplayAsPassword(bool v) { native_->setDisplayAsPassword(v); }
    void setEditable(bool v) { native_->setEditable(v); }
    /// Takes effect on the height at the next layout.
    void setFontFamily(const std::string& family) { native_->setFontFamily(family); }
    void setFontPosture(const std::string& posture) { native_->setFontPosture(posture); }
    /// Lays out again.
    void setFontSize(unsigned size);
    void setFontWeight(const std::string& weight) { native_->setFontWeight(weight); }
    void setLocale(const std::string& v) { native_->setLocale(v); }
    void setMaxChars(int n) { native_->setMaxChars(n); }
    void setRestrict(const std::string& r) { native_->setRestrict(r); }
    void setReturnKeyLabel(const std::string& v) { native_->setReturnKeyLabel(v); }
    void setSoftKeyboardType(const std::string& v) { native_->setSoftKeyboardType(v); }
    void setTextAlign(const std::string& align) { native_->setTextAlign(align); }
    std::string text() const { return native_->text(); }
    void setText(const std::string& t) { native_->setText(t); }
    int selectionActiveIndex() const { return native_->selectionActiveIndex(); }
    int selectionAnchorIndex() const { return native_->selectionAnchorIndex(); }
    bool multiline() const { return native_->multiline(); }
    unsigned numberOfLines() const { return numberOfLines_; }

    /// Shows or hides the native input only; the border and a still picture stay as they are.
    void setVisible(bool v) { native_->setVisible(v); }
    /// Gives the native input the keyboard (on the stage only).
    void assignFocus() { native_->assignFocus(); }
    void selectRange(int anchorIndex, int activeIndex) { native_->selectRange(anchorIndex, activeIndex); }

    unsigned borderThickness() const { return borderThickness_; }
    void setBorderThickness(unsigned v);
    std::uint32_t borderColor() const { return borderColor_; }
    void setBorderColor(std::uint32_t v);
    unsigned borderCornerSize() const { return borderCornerSize_; }
    void setBorderCornerSize(unsigned v);

    /// The stored width (fractions dropped when set).
    double width() const { return width_; }
    void setWidth(double w) override;
    /// The computed height; setting it does nothing.
    double height() const { return height_; }
    void setHeight(double h) override {}
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);

    /// Shows a still picture of the input (with its border, on the input's own ground) and
    /// hides the input; needs a layout.
    void freeze();
    /// Back to the live input when a still picture shows; otherwise nothing.
    void unfreeze();
    bool frozen() const { return snapshot_ != nullptr; }

    /// ascent + descent of "QQQ" in the input's font; cached until the next layout.
    double fontHeight() const;
    /// The input's viewport, in the coordinates of the wrapper's parent.
    platform::Rectangle viewPort() const;
    /// The platform input (disposed once the wrapper has left the stage).
    platform::NativeTextInput& nativeInput() { return *native_; }

private:
    void render();
    void drawBorder(platform::Graphics& g) const;
    void onAddedToStage(platform::Event& e);
    void onRemovedFromStage(platform::Event& e);

    std::unique_ptr<platform::NativeTextInput> native_;
    unsigned numberOfLines_;
    unsigned width_ = 0, height_ = 0;
    std::shared_ptr<platform::Bitmap> snapshot_;
    unsigned borderThickness_ = 0, borderCornerSize_ = 0;
    std::uint32_t borderColor_ = 0;
    mutable std::optional<double> fontHeight_;
};

}  // namespace sdk::ui::controls
