#pragma once
// Pages open in a new tab of the browser; a file of the page's storage is handed to the user
// as a download (what a phone keeps in its downloads or gallery).
#include <string>

#include "platform/services/Platform.h"

namespace zuvo {

class WebUrlOpener : public UrlOpener {
  public:
    // Only http and https addresses; false (with a log line) for another one, or when the
    // browser blocked the new tab.
    bool open(const std::string& url) override;
    // A file of the page's file system, by its path; empty, or why it cannot be downloaded.
    std::string openFile(const std::string& path) override;
};

}  // namespace zuvo
