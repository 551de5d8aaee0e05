/*
 * Looks up a mesh shape by its exact, case-sensitive name in a small fixed table.
 */
#include "platform/world/Mesh.h"

#include <array>
#include <utility>

namespace zuvo {

bool meshShapeFromName(const std::string& name, MeshShape& shape) {
    static const std::array<std::pair<const char*, MeshShape>, 6> names{{
        {"box", MeshShape::Box},
        {"sphere", MeshShape::Sphere},
        {"cylinder", MeshShape::Cylinder},
        {"cone", MeshShape::Cone},
        {"capsule", MeshShape::Capsule},
        {"plane", MeshShape::Plane},
    }};
    for (auto& [n, s] : names)
        if (name == n) return shape = s, true;
    // `shape` is left untouched here, so a default the caller put there survives.
    return false;
}

}  // namespace zuvo
