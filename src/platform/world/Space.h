#pragma once
// Where things are in the world. Angles are Euler degrees, turned about z, then x, then y (the
// way the screen files are authored); +z is forward, +y up, +x right.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Math.h"

namespace zuvo {

class GameObject;
struct Camera;

[[nodiscard]] inline glm::vec3 toGlm(Vec3 v) {
    return {v.x, v.y, v.z};
}
[[nodiscard]] inline Vec3 fromGlm(glm::vec3 v) {
    return {v.x, v.y, v.z};
}

[[nodiscard]] glm::mat4 rotationMatrix(const Vec3& degrees);
// An object's transform relative to its parent (translate, rotate, scale).
[[nodiscard]] glm::mat4 localMatrix(const Transform& t);
[[nodiscard]] glm::mat4 worldMatrix(const GameObject& object);
[[nodiscard]] Vec3 worldPosition(const GameObject& object);
// The object's forward direction (+z) in the world, of length 1.
[[nodiscard]] Vec3 worldForward(const GameObject& object);

// Euler angles that look along `direction` (y up); no turn for a zero direction.
[[nodiscard]] Vec3 lookRotation(Vec3 direction);
// The spherical interpolation between two orientations, t from 0 (from) to 1 (to).
[[nodiscard]] Vec3 slerpRotation(const Vec3& from, const Vec3& to, float t);

struct Ray {
    Vec3 origin;
    Vec3 direction;  // length 1
};

// The ray from the camera through a point of the 720 x 1280 canvas (y down).
[[nodiscard]] Ray cameraRay(const Camera& camera, Vec2 canvasPoint);

}  // namespace zuvo
