/*
 * Reduces a camera to three axes and one focal number, so that projecting a point takes three dot
 * products and a scale, with canvas y flipped to run down.
 */
#include "platform/layout/WorldView.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace zuvo {

namespace {
constexpr float kNear = 0.01f;
}  // namespace

WorldView::WorldView(const Camera& camera)
    : position_(camera.position.x, camera.position.y, camera.position.z),
      perspective_(camera.perspective) {
    glm::mat4 r = rotationMatrix(camera.rotation);
    right_ = glm::vec3(r * glm::vec4(1, 0, 0, 0));
    up_ = glm::vec3(r * glm::vec4(0, 1, 0, 0));
    forward_ = glm::vec3(r * glm::vec4(0, 0, 1, 0));
    float halfHeight = kCanvasHeight / 2;
    if (perspective_) {
        // The clamp keeps the tangent finite and above zero. A 90 degree field gives focal 640, so
        // an object at depth 10 gets 64 canvas units per world unit.
        float fov = std::clamp(camera.fieldOfView, 1.0f, 179.0f);
        focal_ = halfHeight / std::tan(glm::radians(fov) / 2);
    } else {
        focal_ = halfHeight / std::max(camera.size, 1e-4f);
    }
}

Projected WorldView::project(const glm::vec3& world) const {
    glm::vec3 d = world - position_;
    float x = glm::dot(d, right_), y = glm::dot(d, up_), z = glm::dot(d, forward_);
    Projected p;
    p.depth = z;
    float k = perspective_ ? (z > kNear ? focal_ / z : 0) : focal_;
    // An orthographic camera also shows points behind it, with negative depth.
    p.visible = !perspective_ || z > kNear;
    p.canvas = {kCanvasWidth / 2 + x * k, kCanvasHeight / 2 - y * k};
    return p;
}

float WorldView::unitsPerWorldUnit(float depth) const {
    if (!perspective_) return focal_;
    return depth > kNear ? focal_ / depth : 0;
}

}  // namespace zuvo
