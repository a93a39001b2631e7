#pragma once
// The device's native text input as this desktop provides it: an input text
// field of our own (TextField editing) shown at a viewport rectangle of the
// node it is attached to. There is no on-screen keyboard; its events stand for
// the physical keyboard being taken (focus in) and given back (focus out,
// Enter or Escape released in a one-line input).
//
// The field has no ground of its own: what lies beneath it shows, as the art draws it,
// unless a background is asked for.
//
// Implemented: [x] attach, viewport, visibility, dispose, focus, range selection,
//              [x] drawing the viewport into a bitmap, [x] font, colour, background, alignment,
//              password, editable, maxChars, restrict, text, [x] change, focus, key and
//              keyboard events (heard on `events()`).
// Missing:     [ ] on-screen keyboard, auto-capitalisation and auto-correction (stored only),
//              [ ] return key label and keyboard type (stored only), [ ] locale-aware input.

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/EventDispatcher.h"
#include "platform/text/TextField.h"

namespace platform {

class BitmapData;
class FocusEvent;
class KeyboardEvent;

class NativeTextInput : public Trackable {
public:
    /// Name of the field node in the host, for scripts and dumps.
    static constexpr const char* NODE_NAME = "input";

    explicit NativeTextInput(bool multiline = false);
    ~NativeTextInput();
    NativeTextInput(const NativeTextInput&) = delete;
    NativeTextInput& operator=(const NativeTextInput&) = delete;

    /// Where the input's change, focus, key and keyboard events are heard.
    EventDispatcher& events() { return *field_; }
    /// The editing field (tests and scripts read it).
    const std::shared_ptr<TextField>& field() const { return field_; }

    /// Shows the input in `host`, above the host's other children; once only.
    void attach(DisplayObjectContainer& host);
    bool attached() const { return field_->parent() != nullptr; }
    /// In the host's coordinates.
    const Rectangle& viewPort() const { return viewPort_; }
    void setViewPort(const Rectangle& r);
    bool visible() const { return field_->visible(); }
    /// A hidden input also gives back the keyboard.
    void setVisible(bool v);
    /// Takes the input out of the tree for good; every later call is harmless.
    void dispose();
    bool disposed() const { return disposed_; }

    /// Gives the input the keyboard; needs it attached, visible and on a stage.
    void assignFocus();
    bool hasFocus() const { return field_->hasTextFocus(); }
    void selectRange(int anchorIndex, int activeIndex) { field_->setSelection(anchorIndex, activeIndex); }
    int selectionAnchorIndex() const { return field_->selectionAnchorIndex(); }
    int selectionActiveIndex() const { return field_->caretIndex(); }
    /// Draws what the viewport shows into `target`, at its top-left corner (the field only,
    /// over whatever `target` holds).
    void drawViewPortToBitmapData(BitmapData& target) const;

    bool multiline() const { return field_->multiline(); }
    std::string text() const { return field_->text(); }
    void setText(const std::string& t) { field_->setText(t); }
    void setMaxChars(int n) { field_->setMaxChars(n); }
    void setRestrict(const std::string& r) { field_->setRestrict(r); }
    void setDisplayAsPassword(bool v) { field_->setDisplayAsPassword(v); }
    /// A field that is not editable keeps its text and gives back the keyboard.
    void setEditable(bool v);
    void setColor(std::uint32_t rgb);
    /// An opaque ground of this colour behind the text; off by default.
    void setBackground(bool on, std::uint32_t rgb = 0xFFFFFF);
    bool background() const { return field_->background(); }
    std::uint32_t backgroundColor() const { return field_->backgroundColor(); }
    void setFontFamily(const std::string& family);
    void setFontSize(double size);
    /// "bold" or "normal".
    void setFontWeight(const std::string& weight);
    /// "italic" or "normal".
    void setFontPosture(const std::string& posture);
    /// "left", "center", "right", "justify"; "start" and "end" as left and right.
    void setTextAlign(const std::string& align);
    const TextFormat& format() const { return field_->defaultTextFormat(); }

    // Settings of the on-screen keyboard and of input methods: kept, nothing here uses them.
    void setAutoCapitalize(std::string v) { autoCapitalize_ = std::move(v); }
    void setAutoCorrect(bool v) { autoCorrect_ = v; }
    void setLocale(std::string v) { locale_ = std::move(v); }
    void setReturnKeyLabel(std::string v) { returnKeyLabel_ = std::move(v); }
    void setSoftKeyboardType(std::string v) { softKeyboardType_ = std::move(v); }
    const std::string& returnKeyLabel() const { return returnKeyLabel_; }

private:
    void applyFormat(const TextFormat& f);
    void onFocusIn(FocusEvent& e);
    void onFocusOut(FocusEvent& e);
    void onKeyUp(KeyboardEvent& e);
    void giveBackKeyboard();

    std::shared_ptr<TextField> field_;
    Rectangle viewPort_;
    bool disposed_ = false;
    std::string autoCapitalize_ = "none", locale_ = "en", returnKeyLabel_ = "default", softKeyboardType_ = "default";
    bool autoCorrect_ = false;
};

}  // namespace platform
