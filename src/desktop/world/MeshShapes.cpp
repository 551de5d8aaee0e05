/*
 * Builds the vertices and triangle indices of each solid on the CPU; World3D uploads the result
 * and draws it. makeShape picks the builder steps for a shape, and these append to one Builder:
 * face lays a grid for the box and the plane, lathe turns an outline about y for the round shapes,
 * and disc closes flat ends. Steps can follow one another in one mesh because each offsets its
 * indices by the vertices already there. Winding must stay clockwise from outside throughout,
 * since World3D culls by it.
 */
#include "desktop/world/MeshShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zuvo {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kAround = 24;  // segments around round shapes
// Must stay even: the capsule gives half of these rows to each end, and an odd count would leave
// no ring where the ends meet the cylinder.
constexpr int kRings = 12;   // from pole to pole

struct Builder {
    MeshData mesh;
    std::uint16_t vertex(float x, float y, float z, float nx, float ny, float nz, float u,
                         float v) {
        mesh.vertices.push_back({{x, y, z}, {nx, ny, nz}, {u, v}});
        // Indices are 16 bits wide, so a mesh can address at most 65536 vertices.
        return static_cast<std::uint16_t>(mesh.vertices.size() - 1);
    }
    void triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }
    // The corners go around the outline in order; both triangles share the diagonal a-c and keep
    // the quad's winding.
    void quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }
};

// A face of the box: its normal n and two in-plane axes u (right) and v (up) as seen from
// outside, so that pictures are upright and not mirrored; split into `divisions` x
// `divisions` squares.
void face(Builder& b, const float n[3], const float u[3], const float v[3], int divisions) {
    const auto first = static_cast<std::uint16_t>(b.mesh.vertices.size());
    const int row = divisions + 1;
    for (int j = 0; j <= divisions; ++j) {
        for (int i = 0; i <= divisions; ++i) {
            float su = -1 + 2.0f * static_cast<float>(i) / static_cast<float>(divisions);
            float sv = -1 + 2.0f * static_cast<float>(j) / static_cast<float>(divisions);
            float p[3];
            for (int k = 0; k < 3; ++k) p[k] = 0.5f * (n[k] + su * u[k] + sv * v[k]);
            // The second texture coordinate is flipped, so the face's upper edge (sv = 1) gets 0.
            b.vertex(p[0], p[1], p[2], n[0], n[1], n[2], (su + 1) / 2, 1 - (sv + 1) / 2);
        }
    }
    for (int j = 0; j < divisions; ++j) {
        for (int i = 0; i < divisions; ++i) {
            // Vertices lie row by row: with 2 divisions a row has 3, so at(1, 2) is first + 7.
            auto at = [&](int ii, int jj) { return static_cast<std::uint16_t>(first + jj * row + ii); };
            // Wound like the round shapes' faces, which the camera sees turning clockwise.
            b.quad(at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
        }
    }
}

// Faces share no vertices, so each keeps its own normal and the edges stay sharp: 24 vertices at 1
// division.
void box(Builder& b, int divisions) {
    const float faces[6][3][3] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},   // front, facing the camera at -z
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},   // back
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},    // right
        {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},  // left
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},    // top
        {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},  // bottom
    };
    for (auto& f : faces) face(b, f[0], f[1], f[2], divisions);
}

void plane(Builder& b, int divisions) {
    const float n[3] = {0, 1, 0}, u[3] = {1, 0, 0}, v[3] = {0, 0, 1};
    std::uint16_t first = static_cast<std::uint16_t>(b.mesh.vertices.size());
    face(b, n, u, v, divisions);
    // The face comes out half a unit along its normal, at y = 0.5; this brings it down to the
    // origin.
    for (auto i = first; i < b.mesh.vertices.size(); ++i) b.mesh.vertices[i].position[1] = 0;
}

// A surface of revolution about y: `ring(t)` gives the radius and height at t (0 bottom,
// 1 top) and the slope of the outline there, for the normals.
template <class Ring>
void lathe(Builder& b, int rows, Ring ring) {
    std::uint16_t first = static_cast<std::uint16_t>(b.mesh.vertices.size());
    for (int r = 0; r <= rows; ++r) {
        float t = static_cast<float>(r) / rows;
        auto [radius, y, nr, ny] = ring(t);
        // The last column repeats the first one's place with s = 1 instead of 0, so that a picture
        // closes at the seam instead of running backwards across the last segment.
        for (int a = 0; a <= kAround; ++a) {
            float s = static_cast<float>(a) / kAround, ang = s * 2 * kPi;
            float c = std::cos(ang), sn = std::sin(ang);
            b.vertex(radius * c, y, radius * sn, nr * c, ny, nr * sn, s, 1 - t);
        }
    }
    for (int r = 0; r < rows; ++r)
        for (int a = 0; a < kAround; ++a) {
            auto at = [&](int rr, int aa) {
                return static_cast<std::uint16_t>(first + rr * (kAround + 1) + aa);
            };
            // Where a ring's radius is 0, at a pole or a tip, one of the quad's two triangles has
            // no area.
            b.quad(at(r, a), at(r + 1, a), at(r + 1, a + 1), at(r, a + 1));
        }
}

void disc(Builder& b, float y, float ny) {
    std::uint16_t centre = b.vertex(0, y, 0, 0, ny, 0, 0.5f, 0.5f);
    for (int a = 0; a <= kAround; ++a) {
        float ang = static_cast<float>(a) / kAround * 2 * kPi;
        b.vertex(0.5f * std::cos(ang), y, 0.5f * std::sin(ang), 0, ny, 0,
                 0.5f + 0.5f * std::cos(ang), 0.5f + 0.5f * std::sin(ang));
    }
    // The rim's first point is repeated at its end, so i + 1 needs no wrapping.
    for (int a = 0; a < kAround; ++a) {
        auto i = static_cast<std::uint16_t>(centre + 1 + a);
        // Angles run from +x towards +z, which is anticlockwise from above, so the upward disc
        // takes its rim points in reverse.
        if (ny > 0)
            b.triangle(centre, static_cast<std::uint16_t>(i + 1), i);
        else
            b.triangle(centre, i, static_cast<std::uint16_t>(i + 1));
    }
}

struct RingAt {
    float radius, y, nr, ny;
};

}  // namespace

MeshData makeShape(MeshShape shape, int divisions) {
    Builder b;
    // At least 1, as face divides by it; at 16 a box has 6 * 17 * 17 = 1734 vertices, well within
    // 16-bit indices.
    divisions = std::clamp(divisions, 1, kMostDivisions);
    switch (shape) {
        case MeshShape::Box:
            box(b, divisions);
            break;
        case MeshShape::Plane:
            plane(b, divisions);
            break;
        case MeshShape::Sphere:
            lathe(b, kRings, [](float t) {
                float phi = (t - 0.5f) * kPi;
                return RingAt{0.5f * std::cos(phi), 0.5f * std::sin(phi), std::cos(phi),
                              std::sin(phi)};
            });
            break;
        case MeshShape::Capsule:
            // Two half spheres of radius 0.5 joined by a cylinder: 2 units from end to end.
            lathe(b, kRings + 1, [](float t) {
                int rows = kRings + 1;
                // Back to a row number, 0 to 13: rows 0 to 6 make the lower half sphere (y -1 to
                // -0.5) and 7 to 13 the upper (0.5 to 1).
                float r = t * rows;
                float half = static_cast<float>(kRings) / 2;
                if (r <= half) {
                    float phi = (r / half - 1) * kPi / 2;
                    return RingAt{0.5f * std::cos(phi), -0.5f + 0.5f * std::sin(phi), std::cos(phi),
                                  std::sin(phi)};
                }
                if (r >= half + 1) {
                    float phi = (r - half - 1) / half * kPi / 2;
                    return RingAt{0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi), std::cos(phi),
                                  std::sin(phi)};
                }
                // Spans the one row between 6 and 7. It agrees with the half spheres at both ends,
                // so a row number rounded slightly past either limit still lands in place.
                return RingAt{0.5f, -0.5f + (r - half), 1, 0};
            });
            break;
        case MeshShape::Cylinder:
            lathe(b, 1, [](float t) { return RingAt{0.5f, t - 0.5f, 1, 0}; });
            disc(b, 0.5f, 1);
            disc(b, -0.5f, -1);
            break;
        case MeshShape::Cone: {
            // The outline goes 0.5 in and 1 up, so its normal is (1, 0.5) over sqrt(1.25), about
            // (0.89, 0.45).
            const float slope = 1 / std::sqrt(1.25f);  // outline from (0.5, -0.5) to (0, 0.5)
            lathe(b, 1, [slope](float t) {
                return RingAt{0.5f * (1 - t), t - 0.5f, slope, 0.5f * slope};
            });
            disc(b, -0.5f, -1);
            break;
        }
    }
    return b.mesh;
}

}  // namespace zuvo
