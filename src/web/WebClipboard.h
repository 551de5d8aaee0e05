#pragma once
// The browser's clipboard (a secure context only: HTTPS or localhost). The copy itself
// finishes after the call; when the browser refuses it then, a log line says why.
#include "platform/services/ShareSheet.h"

namespace zuvo {

class WebClipboard : public Clipboard {
  public:
    std::string setText(const std::string& text) override;
};

}  // namespace zuvo
