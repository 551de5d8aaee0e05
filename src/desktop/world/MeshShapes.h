#pragma once
// The solids of the world, made by code: each shape one unit across, centred on the origin
// (a capsule is one unit wide and two tall, a plane lies in x-z facing up), with normals for
// shading and texture coordinates that put a whole picture on each face.
#include <cstdint>
#include <vector>

#include "platform/world/Mesh.h"

namespace zuvo {

struct MeshVertex {
    float position[3];
    float normal[3];
    float uv[2];
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    // Triangles, their corners clockwise as seen from outside the shape in the 3D view's
    // camera (its back faces are not drawn); a plane's one face is drawn from both sides.
    std::vector<std::uint16_t> indices;
};

// `divisions`: a box's or a plane's faces are split into that many squares along each side
// (1 to kMostDivisions), for big ones whose corners' values should not be spread far; round
// shapes are made one way.
constexpr int kMostDivisions = 16;
MeshData makeShape(MeshShape shape, int divisions = 1);

}  // namespace zuvo
