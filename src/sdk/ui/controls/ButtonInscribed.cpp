/*
 * Keeps a button's inscription in place while its clip moves between state frames, and refits
 * labels for some languages. Each redraw looks up the text field again and writes the remembered
 * inscriptionText_ into it. WindowUtils::setText then sends CHILD_TEXT_CHANGE on the field's
 * parent, and onChildTextChanged answers by remembering the field's text and applying a correction
 * chosen by clip name and localization prefix.
 */
#include "sdk/ui/controls/ButtonInscribed.h"

#include <cmath>

#include "sdk/events/WindowEvent.h"
#include "sdk/ui/WindowUtils.h"
#include "sdk/utils/LocalizationPrefix.h"

namespace sdk::ui::controls {

using platform::Event;
using platform::Handler;
using platform::TextField;
using platform::TextFormat;
using platform::Value;

namespace {

enum class Multiline { Keep, BeforeFormat, AfterHeight };

// An empty optional leaves that property of the field as it is.
struct Correction {
    std::optional<double> size;
    std::optional<double> leading;
    Multiline multiline = Multiline::Keep;
    bool centreOnRateBox = false;  // y from the height instead of a fixed value
    std::optional<double> y;
    std::optional<double> letterSpacing;
};

// The tolerance absorbs rounding, as a position like 152.7 has no exact binary form.
bool near(double a, double b) { return std::fabs(a - b) < 0.01; }

Correction correction(std::optional<double> size, std::optional<double> leading = {},
                      Multiline multiline = Multiline::Keep, std::optional<double> y = {}) {
    Correction c;
    c.size = size;
    c.leading = leading;
    c.multiline = multiline;
    c.y = y;
    return c;
}

// Fixed corrections of labels too long for their button in French or German.
std::optional<Correction> correctionFor(const std::string& clipName, const std::string& prefix,
                                        const TextField& field) {
    const bool fr = prefix == "FR/", de = prefix == "DE/";
    if (clipName == "btnRate") {
        // Applies in every language: outside French and German the size stays, but the leading and
        // the centring are still set.
        Correction c = correction(fr ? 18.5 : de ? 18 : std::optional<double>(), -3, Multiline::AfterHeight);
        c.centreOnRateBox = true;
        return c;
    }
    if (fr) {
        if (clipName == "btnPrivacy") return correction(14, -3, Multiline::BeforeFormat, 17);
        if (clipName == "btnSupport") return correction(17, -3, Multiline::BeforeFormat, 21);
        if (clipName == "btnTerms") return correction(17, -3, Multiline::Keep, 21);
        if (clipName == "btnCollectableItems") return correction(19);
        if (clipName == "btnHome") {
            auto size = field.getTextFormat().size;
            // The size test picks out a field not yet corrected. Afterwards its size reads 20, and
            // setText carries that format over, so later text changes do not match here.
            if (size && near(*size, 32) && (near(field.y(), 152.7) || near(field.y(), 153.7))) {
                Correction c = correction(20);
                c.letterSpacing = 0;
                return c;
            }
        }
    }
    if (de) {
        if (clipName == "btnPrivacy" || clipName == "btnTerms") return correction(16, -3, Multiline::Keep, 22);
        if (clipName == "btnExit") return correction(19, {}, Multiline::Keep, 21);
    }
    return std::nullopt;
}

void applyCorrection(TextField& field, const Correction& c) {
    if (c.multiline == Multiline::BeforeFormat) field.setMultiline(true);
    TextFormat format = field.getTextFormat();
    if (c.size) format.size = c.size;
    if (c.leading) format.leading = c.leading;
    if (c.letterSpacing) format.letterSpacing = c.letterSpacing;
    field.setTextFormat(format);
    // Measured after the new format is set, since size and leading decide the text height.
    field.setHeight(field.textHeight() + 4);
    if (c.multiline == Multiline::AfterHeight) field.setMultiline(true);
    // Centres the field on y = 47, so the height must be final by now: a height of 34 gives 47 -
    // 17 = 30.
    if (c.centreOnRateBox) field.setY(20 + 54 / 2.0 - field.height() / 2);
    else if (c.y) field.setY(*c.y);
}

}  // namespace

ButtonInscribed::ButtonInscribed(Content content, const Value& params)
    : ButtonInscribed(std::move(content), params, DeferDraw{}) {
    // Drawn here because a virtual call made while ButtonBase is being constructed would run
    // ButtonBase::updateDisplay and never look up the text field.
    updateDisplay(*clip_);
}

ButtonInscribed::ButtonInscribed(Content content, const Value& params, DeferDraw)
    : ButtonBase(std::move(content), params, DeferDraw{}) {
    // Registered straight on the clip rather than through the window, so text changes are also
    // handled while the button is disabled or not yet created.
    clip_->addEventListener(events::WindowEvent::CHILD_TEXT_CHANGE,
                            Handler::of(this, &ButtonInscribed::onChildTextChanged));
}

void ButtonInscribed::Destroy() {
    if (clip_)
        clip_->removeEventListener(events::WindowEvent::CHILD_TEXT_CHANGE,
                                   Handler::of(this, &ButtonInscribed::onChildTextChanged));
    textField_.reset();
    ButtonBase::Destroy();
}

void ButtonInscribed::setText(const std::string& value) {
    inscriptionText_ = value;
    // Without a field in the current frame the text is only remembered, and the next redraw that
    // finds one writes it.
    if (textField_) WindowUtils::setText(*textField_, value);
}

std::optional<Value> ButtonInscribed::property(const std::string& name) const {
    if (name == "text") return Value(text());
    return ButtonBase::property(name);
}

bool ButtonInscribed::setProperty(const std::string& name, const Value& value) {
    if (name != "text") return ButtonBase::setProperty(name, value);
    setText(value.asString());
    return true;
}

void ButtonInscribed::updateDisplay(platform::MovieClip& clip) {
    // The clip has to move first, as the new frame may hold a different text field, or none.
    ButtonBase::updateDisplay(clip);
    updateInscription();
}

void ButtonInscribed::findTextField() {
    textField_ = clip_ ? std::dynamic_pointer_cast<TextField>(clip_->getChildByName(TEXT_NAME)) : nullptr;
}

void ButtonInscribed::updateInscription() {
    findTextField();
    // Until some text has been set, the field keeps what the clip gave it.
    if (inscriptionText_) setText(*inscriptionText_);
}

void ButtonInscribed::onChildTextChanged(Event& event) {
    auto* change = event.as<events::EventTrans>();
    // Other text fields in the clip report here too, so only the exact object found as the
    // inscription counts.
    if (!change || !textField_ || change->data().object().get() != textField_.get()) return;
    // Also picks up text written from outside, for example by setChildrenTexts, so it survives the
    // next redraw.
    inscriptionText_ = textField_->text();
    // The correction changes the field directly; going through WindowUtils::setText would send
    // this same event again.
    if (auto c = correctionFor(clip_->name(), utils::currentLocalizationPrefix(), *textField_))
        applyCorrection(*textField_, *c);
}

}  // namespace sdk::ui::controls
