#pragma once
// The phone's keyboard for the app's text fields: while a field has the keyboard, a hidden
// input of the page lies over it and holds the focus, so that the phone shows its keyboard.
// What the input's text becomes (typed letters, Turkish ones, a suggestion or a correction the
// keyboard puts in place of a word) reaches the field as erased and typed characters; Enter,
// Escape and Tab reach it as the window's keys. The page moves the canvas up when the keyboard
// would cover the field.
#include <optional>
#include <string>

#include "desktop/window/Desktop.h"

namespace zuvo {

class WebKeyboard {
  public:
    // After each frame: the field that has the keyboard now, or none.
    void follow(const std::optional<Desktop::TypingField>& field);

  private:
    std::optional<Desktop::TypingField> shown_;
};

}  // namespace zuvo
