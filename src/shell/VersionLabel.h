#pragma once
// The version line of the settings section: the translation of `key` and the version that
// `zuvo --version` prints, set in the start hook like a translated label.
#include <string>

#include "platform/engine/Component.h"

namespace zuvo {

class VersionLabel : public Component {
  public:
    std::string key;
    void start() override;
    static void describe(ClassBuilder<VersionLabel>& c);
};

}  // namespace zuvo
