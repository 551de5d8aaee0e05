#pragma once
// The solids and particle effects of a screen, drawn with GL under a perspective camera with a
// depth buffer, before the canvas is painted over them: a sky that fades to the horizon, shaded
// meshes made by code (flat bands of light and a haze with distance, to match the painted
// art), textured surfaces, and particles as soft round sprites facing the camera.
#include <glm/mat4x4.hpp>
#include <array>
#include <map>
#include <utility>
#include <vector>

#include "desktop/paint/CanvasView.h"
#include "desktop/paint/Sprites.h"
#include "platform/world/Mesh.h"

struct ImDrawList;

namespace zuvo {

class Engine;
class GameObject;

class World3D {
  public:
    explicit World3D(Sprites& sprites) : sprites_(sprites) {}
    ~World3D();
    World3D(const World3D&) = delete;
    World3D& operator=(const World3D&) = delete;

    // Whether the screen has anything this draws (meshes or particles under a perspective
    // camera); the canvas then leaves out its background.
    [[nodiscard]] static bool hasWorld(const Engine& engine);
    // Draws into the canvas's part of the drawing surface; `pixels` per window unit.
    void draw(const Engine& engine, const CanvasView& view, float pixels, int surfaceHeight);

    // What the canvas draws between these two stands in the world at `distance` in front of
    // the camera (a label over a figure): the solids nearer than that hide it, as far as they
    // cover it.
    static void standAt(ImDrawList& list, float distance);
    static void standDone(ImDrawList& list);

  private:
    struct Solid {
        const GameObject* object;
        glm::mat4 model;
        const Texture* texture;
        float farthest;  // from the camera to the far side of its bounds
    };
    struct MeshUniforms {
        int model, viewProjection, normalMatrix, color, texture, lit, toLight, sky, ground, haze,
            eye, hazeScale;
    };
    // How a build of the solids' shader lights a surface.
    enum class Light { PerPixel, PerVertex, Textured };
    // A build of the solids' shader.
    struct MeshProgram {
        unsigned id = 0;
        MeshUniforms at{};
    };
    struct SpriteUniforms {
        int viewProjection, round;
    };
    struct Gpu {
        unsigned vao = 0, vbo = 0, ibo = 0;
        int count = 0;
    };
    void prepare();
    // The shape's buffers, its flat faces split into `divisions` squares a side.
    const Gpu& shape(MeshShape s, int divisions);
    void drawSolid(const Solid& s);
    // The longest side of the solid's triangles in the world.
    static float longestSide(const Solid& s);

    Sprites& sprites_;
    // By light, and each hazed per pixel, then per vertex.
    static constexpr int kMeshPrograms = 6;
    std::array<MeshProgram, kMeshPrograms> meshes_{};
    unsigned spriteProgram_ = 0;
    unsigned spriteVao_ = 0, spriteVbo_ = 0;
    SpriteUniforms sprite_{};
    std::map<std::pair<MeshShape, int>, Gpu> shapes_;
};

}  // namespace zuvo
