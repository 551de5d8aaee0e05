#pragma once
// One card of the memory-card puzzle. Face down while its back shows; a click turns it when the
// board allows, and every card removes itself once the clearing marker shows.
#include <string>

#include "platform/engine/Component.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

class SceneController;

class MainCard : public Component {
  public:
    GameObject* dvm = nullptr;  // the continue control
    Text3D* scr = nullptr;      // the score label
    GameObject* kartlarisil = nullptr;
    SceneController* controller = nullptr;
    GameObject* Card_Back = nullptr;  // shown: face down
    int _id = 0;

    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] bool faceDown() const;

    void onPointerClick() override;
    void update() override;

    void ChangeSprite(int id, const std::string& image);
    void Unreveal();
    // Leaves the solved board: hides the continue control and clears every card.
    void Devam();

    static void describe(ClassBuilder<MainCard>& c);
};

}  // namespace zuvo
