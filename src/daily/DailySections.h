#pragma once
// The daily panels are sections of the main menu: the back key closes the menu's sections by
// hiding their container, and a daily panel left shown inside it would come back over the next
// section opened, or stay under another section opened over them. This closes them with their
// container and when another section shows, and leaves each one as its close button does, so
// that a page flag never outlives its page (a video watched later would unlock it instead of
// paying).
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace zuvo {

class DailySections : public Component {
  public:
    GameObject* container = nullptr;
    std::vector<GameObject*> panels;
    // For each panel, the operation of this object's components that leaves it (none: "").
    std::vector<std::string> leave;
    std::vector<GameObject*> others;  // the menu's other sections

    void awake() override;
    void update() override;

    static void describe(ClassBuilder<DailySections>& c);
};

}  // namespace zuvo
