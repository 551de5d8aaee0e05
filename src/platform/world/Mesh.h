#pragma once
// A shaded solid drawn in the world: one of the shapes the window builds by code, centred on
// the object and one unit across before the object's scale.
#include <string>

#include "platform/core/Math.h"

namespace zuvo {

enum class MeshShape { Box, Sphere, Cylinder, Cone, Capsule, Plane };

struct MeshRenderer {
    MeshShape shape = MeshShape::Box;
    Color color;
    // A picture over the surface: a sprite name, or "file://" and a path (a picked picture).
    std::string texture;
    bool lit = true;  // unlit surfaces glow in their own colour (flashes, the sky)
};

// "box", "sphere", ... ; false for a name that is not a shape.
bool meshShapeFromName(const std::string& name, MeshShape& shape);

}  // namespace zuvo
