/*
 * Converts between Euler degrees, matrices and directions, and places objects and camera rays in
 * the world. Everything rests on rotationMatrix(): local and world matrices, interpolation and the
 * camera's axes all use its YXZ order, so angles taken back out of a matrix must be extracted in
 * that same order.
 */
#include "platform/world/Space.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace zuvo {

namespace {

glm::quat quatOf(const Vec3& degrees) {
    return glm::quat_cast(rotationMatrix(degrees));
}

Vec3 eulerOf(const glm::mat4& m) {
    float y = 0, x = 0, z = 0;
    glm::extractEulerAngleYXZ(m, y, x, z);
    return {glm::degrees(x), glm::degrees(y), glm::degrees(z)};
}

}  // namespace

glm::mat4 rotationMatrix(const Vec3& degrees) {
    return glm::eulerAngleYXZ(glm::radians(degrees.y), glm::radians(degrees.x),
                              glm::radians(degrees.z));
}

glm::mat4 localMatrix(const Transform& t) {
    glm::mat4 m = glm::translate(glm::mat4(1), toGlm(t.position));
    m = m * rotationMatrix(t.rotation);
    // The matrix product applies right to left: a point is scaled, then rotated, then moved.
    return glm::scale(m, toGlm(t.scale));
}

glm::mat4 worldMatrix(const GameObject& object) {
    glm::mat4 m = localMatrix(object.transform);
    for (const GameObject* p = object.parent(); p; p = p->parent())
        m = localMatrix(p->transform) * m;
    return m;
}

Vec3 worldPosition(const GameObject& object) {
    return fromGlm(glm::vec3(worldMatrix(object)[3]));
}

Vec3 worldForward(const GameObject& object) {
    // The zero w leaves the translation out; only the direction is turned and scaled.
    glm::vec3 f(worldMatrix(object) * glm::vec4(0, 0, 1, 0));
    float len = glm::length(f);
    return len > 0 ? fromGlm(f / len) : Vec3{0, 0, 1};
}

Vec3 lookRotation(Vec3 direction) {
    glm::vec3 d = toGlm(direction);
    float len = glm::length(d);
    if (len <= 1e-6f) return {};
    d /= len;
    float yaw = std::atan2(d.x, d.z);
    // Negative because a positive turn about x tips +z downwards: looking along (0, 1, 0) gives a
    // pitch of -90. The clamp keeps rounding from pushing asin out of its range.
    float pitch = -std::asin(std::clamp(d.y, -1.0f, 1.0f));
    return {glm::degrees(pitch), glm::degrees(yaw), 0};
}

Vec3 slerpRotation(const Vec3& from, const Vec3& to, float t) {
    glm::quat q = glm::slerp(quatOf(from), quatOf(to), std::clamp(t, 0.0f, 1.0f));
    return eulerOf(glm::mat4_cast(q));
}

Ray cameraRay(const Camera& camera, Vec2 p) {
    glm::mat4 r = rotationMatrix(camera.rotation);
    glm::vec3 right(r[0]), up(r[1]), forward(r[2]);
    float halfHeight = kCanvasHeight / 2;
    // Measured from the canvas centre with y turned upwards: (360, 640) becomes (0, 0).
    float x = p.x - kCanvasWidth / 2, y = halfHeight - p.y;
    glm::vec3 origin = toGlm(camera.position);
    if (!camera.perspective) {
        // `size` is half the visible height: at 5, 640 / 5 makes 128 canvas units per world unit.
        // The rays stay parallel and only their origins shift.
        float perUnit = halfHeight / std::max(camera.size, 1e-4f);
        return {fromGlm(origin + right * (x / perUnit) + up * (y / perUnit)), fromGlm(forward)};
    }
    float fov = std::clamp(camera.fieldOfView, 1.0f, 179.0f);
    // The distance at which the canvas fills the vertical field of view: 90 degrees gives 640, so
    // the top edge lies 45 degrees up.
    float focal = halfHeight / std::tan(glm::radians(fov) / 2);
    glm::vec3 d = glm::normalize(forward * focal + right * x + up * y);
    return {fromGlm(origin), fromGlm(d)};
}

}  // namespace zuvo
