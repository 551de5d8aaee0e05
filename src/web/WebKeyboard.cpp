#include "web/WebKeyboard.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

extern "C" {
// WebKeyboard.js: the field at (x, y, w, h) in the canvas's CSS pixels, holding `text`.
void zuvo_keyboard_show(float x, float y, float w, float h, const char* text);
void zuvo_keyboard_hide();
}

namespace zuvo {

namespace {

bool same(const Desktop::TypingField& a, const Desktop::TypingField& b) {
    return a.text == b.text && a.at.x == b.at.x && a.at.y == b.at.y && a.at.w == b.at.w &&
           a.at.h == b.at.h;
}

void pushKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
}

// A text as the window's text events, each at most as long as one holds, split between
// UTF-8 characters.
void pushText(const std::string& text) {
    constexpr std::size_t kMost = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = std::min(text.size(), at + kMost);
        while (end < text.size() && end > at && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::memcpy(e.text.text, text.data() + at, end - at);
        SDL_PushEvent(&e);
        at = end;
    }
}

}  // namespace

void WebKeyboard::follow(const std::optional<Desktop::TypingField>& field) {
    if (!field) {
        if (shown_) zuvo_keyboard_hide();
        shown_.reset();
        return;
    }
    if (shown_ && same(*shown_, *field)) return;
    shown_ = field;
    zuvo_keyboard_show(field->at.x, field->at.y, field->at.w, field->at.h, field->text.c_str());
}

}  // namespace zuvo

extern "C" {
// The hidden input's text changed (WebKeyboard.js): `erase` characters went from its end, then
// `typed` came; `typed` is the page's to free.
EMSCRIPTEN_KEEPALIVE void zuvo_keyboard_edit(int erase, char* typed) {
    for (int i = 0; i < erase; ++i) zuvo::pushKey(SDLK_BACKSPACE);
    zuvo::pushText(typed ? typed : "");
    std::free(typed);
}

// Enter, Escape or Tab on the hidden input, by its key code.
EMSCRIPTEN_KEEPALIVE void zuvo_keyboard_key(int key) {
    if (key == SDLK_RETURN || key == SDLK_ESCAPE || key == SDLK_TAB) zuvo::pushKey(key);
}
}
