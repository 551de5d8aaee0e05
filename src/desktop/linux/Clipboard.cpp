/*
 * Passes text to SDL's clipboard; empty means success, otherwise SDL's error.
 */
#include "desktop/linux/Clipboard.h"

#include <SDL.h>

namespace zuvo {

std::string SdlClipboard::setText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) return SDL_GetError();
    return {};
}

}  // namespace zuvo
