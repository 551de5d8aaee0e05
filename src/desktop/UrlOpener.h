#pragma once
// Opens web pages in the user's browser.
#include "platform/services/Platform.h"

namespace zuvo {

class SdlUrlOpener : public UrlOpener {
  public:
    // Only http and https addresses; anything else is refused with an error line.
    bool open(const std::string& url) override;
};

}  // namespace zuvo
