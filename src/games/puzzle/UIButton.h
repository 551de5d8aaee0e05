#pragma once
// A button drawn as a sprite in the world: tinted while the pointer is over it, bigger while
// pressed, and on release it sends a named message to a target object's components.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/engine/Component.h"

namespace zuvo {

class UIButton : public Component {
  public:
    static constexpr float kPressedScale = 0.4f;
    static constexpr float kReleasedScale = 0.3f;

    GameObject* targetObject = nullptr;  // none: the button only changes its scale
    std::string targetMessage;
    std::vector<float> highlightColor{0, 1, 1, 1};  // r, g, b, a

    void awake() override;
    void update() override;
    void onPointerEnter() override { over_ = true; }
    void onPointerExit() override;
    void onPointerDown() override;
    void onPointerUp() override;

    [[nodiscard]] bool pointerOver() const { return over_; }

    static void describe(ClassBuilder<UIButton>& c);

  private:
    void tint(const Color& color);
    Color highlight_{0, 1, 1, 1};
    bool over_ = false;
};

}  // namespace zuvo
