#pragma once
// The name entry of the battle, which the love test carries too: every frame it stores the
// name typed in its field under "ask", where the love reading finds the partner's name. The
// store gets the text of the frame before, so a field cleared in one frame still reaches the
// reading once more. No other component writes the key. It has to sit on an object that
// stays active after its panel closes, so that the name of the last frame is stored too.
#include <string>

#include "platform/engine/Component.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

class SavasController : public Component {
  public:
    TextField* mainInputField = nullptr;
    GameObject* tmmbtn = nullptr;  // offered only for a name of two characters or more
    Text3D* glbtextEngel = nullptr;
    Label* isimtxt = nullptr;
    // Its length in characters is the field's limit (an empty text leaves the field unlimited).
    std::string playerName;
    std::string globalEng;  // the field's text of the previous frame

    void start() override;
    void update() override;
    // The exit button: back to the main menu, storing nothing more.
    void cikis();

    static void describe(ClassBuilder<SavasController>& c);
};

}  // namespace zuvo
