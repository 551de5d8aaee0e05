#pragma once
// The component `openGalery`.
// Opens the user's pictures folder in the system's viewer.
#include "platform/engine/Component.h"

namespace zuvo {

class openGalery : public Component {
  public:
    void OpenAndroidGallery();

    static void describe(ClassBuilder<openGalery>& c);
};

}  // namespace zuvo
