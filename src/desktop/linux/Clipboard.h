#pragma once
// The desktop's clipboard, through SDL (the window must be open).
#include "platform/services/ShareSheet.h"

namespace zuvo {

class SdlClipboard : public Clipboard {
  public:
    std::string setText(const std::string& text) override;
};

}  // namespace zuvo
