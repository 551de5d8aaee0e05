/*
 * Carries out the state changes of the interactive widgets: text entry under a character limit,
 * image fades, and choices in dropdowns, toggles and sliders. A user's change goes through one
 * path: the new value is stored first, then the handlers from the screen file run, and for the
 * three choice controls the attached listeners follow. A change that leaves the value as it was
 * stops before that. Fades have no handlers; they advance only by the time passed to them.
 */
#include "platform/widgets/Widgets.h"

#include <utility>

#include "platform/core/Utf8.h"

namespace zuvo {

const char* widgetKindName(WidgetKind kind) {
    switch (kind) {
        case WidgetKind::Label:
            return "label";
        case WidgetKind::TextField:
            return "textfield";
        case WidgetKind::Button:
            return "button";
        case WidgetKind::Image:
            return "image";
        case WidgetKind::Dropdown:
            return "dropdown";
        case WidgetKind::Toggle:
            return "toggle";
        case WidgetKind::Slider:
            return "slider";
        case WidgetKind::Touch:
            return "touch";
        case WidgetKind::Text3D:
            return "text3d";
        case WidgetKind::Sprite:
            return "sprite";
    }
    return "?";
}

// Sanitizing comes before the cut, so the limit counts code points of valid text. It also clears
// the refusal mark left by earlier typing.
void TextField::setText(const std::string& text) {
    std::string checked = utf8::sanitize(text);
    text_ = characterLimit_ > 0 ? utf8::prefix(checked, characterLimit_) : std::move(checked);
    refused_ = false;
}

void TextField::type(const std::string& typed) {
    // Pasted bytes may be anything; once valid, every character below is one code point. A
    // field holds one line: line breaks and tabs become spaces.
    std::string characters = utf8::sanitize(typed);
    for (char& ch : characters)
        if (ch == '\n' || ch == '\r' || ch == '\t') ch = ' ';
    // Kept for the comparison at the end: typing over a selection with the same text runs no
    // handlers.
    std::string before = text_;
    if (std::exchange(allSelected, false)) text_.clear();
    refused_ = false;
    for (std::size_t i = 0; i < characters.size();) {
        std::size_t n = 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so n grows to its whole length
        // and no character is split.
        while (i + n < characters.size() &&
               (static_cast<unsigned char>(characters[i + n]) & 0xC0) == 0x80)
            ++n;
        // Checked before each character: with a limit of 4 and "abc" in the field, typing "de"
        // adds "d" and refuses "e".
        if (full()) {
            refused_ = true;
            break;
        }
        text_ += characters.substr(i, n);
        i += n;
    }
    if (text_ != before) runAll(onChange);
}

void TextField::erase() {
    refused_ = false;
    if (text_.empty()) return;
    if (std::exchange(allSelected, false))
        text_.clear();
    else
        utf8::popBack(text_);
    runAll(onChange);
}

bool TextField::full() const {
    return characterLimit_ > 0 && utf8::length(text_) >= static_cast<std::size_t>(characterLimit_);
}

bool TextField::nearLimit() const {
    if (characterLimit_ <= 0) return false;
    // A limit of 32 gives 32 - 8 = 24; a limit of 3 gives 3, since the integer quarter is 0.
    std::size_t shownFrom = static_cast<std::size_t>(characterLimit_ - characterLimit_ / 4);
    return utf8::length(text_) >= shownFrom;
}

std::string TextField::countText() const {
    return std::to_string(utf8::length(text_)) + "/" + std::to_string(characterLimit_);
}

void TextField::setCharacterLimit(int limit) {
    // Like the platform's field, a new limit does not cut text that is already there.
    characterLimit_ = limit < 0 ? 0 : limit;
}

void Image::crossFadeAlpha(float alpha, float seconds) {
    if (seconds <= 0) {
        fadeAlpha_ = fadeFrom_ = fadeTo_ = alpha;
        fadeDuration_ = fadeElapsed_ = 0;
        return;
    }
    // Starts from the opacity reached so far, so a fade that interrupts another does not jump.
    fadeFrom_ = fadeAlpha_;
    fadeTo_ = alpha;
    fadeDuration_ = seconds;
    fadeElapsed_ = 0;
}

void Image::advanceFade(float dt) {
    if (fadeDuration_ <= 0) return;
    fadeElapsed_ += dt;
    // Capped at 1 so that a long frame cannot overshoot the target. Fading from 1 to 0 over 2 s,
    // 0.5 s gives t = 0.25 and an opacity of 0.75.
    float t = std::min(1.0f, fadeElapsed_ / fadeDuration_);
    fadeAlpha_ = fadeFrom_ + (fadeTo_ - fadeFrom_) * t;
    if (t >= 1) fadeDuration_ = 0;
}

void Dropdown::select(int index) {
    if (index == value_) return;
    value_ = index;
    runAll(onChange);
    listeners.notify(index);
}

void Toggle::set(bool on) {
    if (on == on_) return;
    on_ = on;
    runAll(onChange);
    listeners.notify(on);
}

void Slider::set(float v) {
    // Clamped before the comparison, so dragging further past an end already reached notifies
    // nobody. Needs min <= max.
    v = std::clamp(v, min, max);
    if (v == value_) return;
    value_ = v;
    runAll(onChange);
    listeners.notify(v);
}

bool isTouchKey(const std::string& key) {
    // Single letters must be lower case: "r" is accepted, "R" is not.
    if (key.size() == 1) return (key[0] >= 'a' && key[0] <= 'z') || (key[0] >= '0' && key[0] <= '9');
    return key == "space" || key == "up" || key == "down" || key == "left" || key == "right" ||
           key == "mouse";
}

}  // namespace zuvo
