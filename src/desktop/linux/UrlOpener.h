#pragma once
// Opens web pages in the user's browser, through the desktop's opener (xdg-open). The opener
// runs on its own and says only when it ends whether a browser took the page; `poll()`, once a
// frame, logs the ones that failed.
#include <string>
#include <vector>

#include "platform/services/Platform.h"

namespace zuvo {

class XdgUrlOpener : public UrlOpener {
  public:
    // Only http and https addresses; anything else is refused with an error line, and so is
    // every address on a machine without an opener.
    bool open(const std::string& url) override;
    // An existing file or folder, by its absolute path.
    std::string openFile(const std::string& path) override;
    // Logs the openers that have ended without opening their page.
    void poll();
    [[nodiscard]] bool openersRunning() const { return !running_.empty(); }

    // The program that opens addresses (a test points it elsewhere).
    std::string opener = "xdg-open";

  private:
    // Starts the opener on one argument; empty, or why not.
    std::string spawn(const std::string& argument);

    struct Running {
        int pid;
        std::string url;
    };
    std::vector<Running> running_;
};

}  // namespace zuvo
