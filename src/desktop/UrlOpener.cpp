#include "desktop/UrlOpener.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace zuvo {

bool SdlUrlOpener::open(const std::string& url) {
    if (!isWebAddress(url)) {
        log().error("refused to open address: " + url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        log().error("cannot open address: " + url + " (" + SDL_GetError() + ")");
        return false;
    }
    log().line("open url: " + url);
    return true;
}

}  // namespace zuvo
