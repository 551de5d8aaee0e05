#pragma once
// The screen's camera as a projection of world points onto the canvas. The camera looks along
// its +z axis with y up (a camera at z = -10 sees the plane z = 0); an orthographic camera
// shows `size` world units from the middle of the canvas to its top edge, a perspective one
// has a vertical field of view.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Math.h"
#include "platform/engine/Scene.h"
#include "platform/world/Space.h"

namespace zuvo {

struct Projected {
    Vec2 canvas;
    float depth = 0;  // distance in front of the camera
    bool visible = false;
};

class WorldView {
  public:
    explicit WorldView(const Camera& camera);

    [[nodiscard]] Projected project(const glm::vec3& world) const;
    // Canvas units per world unit for something at that depth.
    [[nodiscard]] float unitsPerWorldUnit(float depth) const;
    [[nodiscard]] bool perspective() const { return perspective_; }

  private:
    glm::vec3 position_, right_, up_, forward_;
    bool perspective_;
    float focal_;  // orthographic: canvas units per world unit; perspective: at depth 1
};

}  // namespace zuvo
