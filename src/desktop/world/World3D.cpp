#include "desktop/world/World3D.h"

#include <GLES3/gl3.h>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <vector>

#include "desktop/window/GlProgram.h"
#include "desktop/world/MeshShapes.h"
#include "platform/core/StdCompat.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/world/Space.h"

namespace zuvo {

namespace {

constexpr float kNear = 0.05f, kFar = 300;
constexpr float kHazeDistance = 90;  // world units at which the haze is thickest

// Light in three soft bands, the sky's colour from above and the ground's from below: what it
// makes of a surface's colour with the unit normal `n`.
const char* kLight = R"(
uniform int uLit;
uniform vec3 uToLight;
uniform vec3 uSky;
uniform vec3 uGround;
vec3 lightOn(vec3 n) {
    if (uLit == 0) return vec3(1.0);
    float d = dot(n, uToLight) * 0.5 + 0.5;
    float bands = smoothstep(0.30, 0.36, d) * 0.35 + smoothstep(0.62, 0.68, d) * 0.35 + 0.3;
    vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
    return ambient * 0.45 + vec3(1.0, 0.95, 0.86) * bands * 0.8;
}
)";

// The haze with distance: a share of the horizon colour over a surface at `p`, growing with
// the square of its distance up to the haze's own (the scale is one over that distance).
const char* kHaze = R"(
uniform vec3 uEye;
uniform float uHazeScale;
float hazeAt(vec3 p) {
    vec3 d = (p - uEye) * uHazeScale;
    return min(dot(d, d), 1.0) * 0.85;
}
)";

// The solids, lit and then hazed towards the horizon colour with distance. Built six ways:
// lit per pixel, or per vertex (LIGHT_PER_VERTEX) for shapes whose faces are flat, where every
// pixel of a face gets the light of its corners anyway, or with a picture (TEXTURED), so that
// no other pixel pays for a texture lookup; and each hazed per pixel, or per vertex
// (HAZE_PER_VERTEX) for solids whose triangles are small: the haze grows with the square of
// the distance, which a triangle's corners give to within a level of colour when its sides
// are short.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
#ifdef LIGHT_PER_VERTEX
out vec3 vLight;
#else
out vec3 vNormal;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef HAZE_PER_VERTEX
out float vHaze;
#else
out vec3 vWorld;
#endif
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
#ifdef HAZE_PER_VERTEX
    vHaze = hazeAt(world.xyz);
#else
    vWorld = world.xyz;
#endif
#ifdef LIGHT_PER_VERTEX
    vLight = lightOn(normalize(uNormalMatrix * aNormal));
#else
    vNormal = uNormalMatrix * aNormal;
#endif
#ifdef TEXTURED
    vUv = aUv;
#endif
    gl_Position = uViewProjection * world;
}
)";

const char* kMeshFragment = R"(
#ifdef LIGHT_PER_VERTEX
in vec3 vLight;
#else
in vec3 vNormal;
#endif
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#ifdef HAZE_PER_VERTEX
in float vHaze;
#else
in vec3 vWorld;
#endif
uniform vec4 uColor;
uniform vec3 uHaze;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    // A picture is the surface's colour: shown as it is, not tinted by the paint under it.
    vec4 picture = texture(uTexture, vUv);
    vec4 base = vec4(picture.rgb, picture.a * uColor.a);
#else
    vec4 base = uColor;
#endif
    vec3 c = base.rgb;
#ifdef LIGHT_PER_VERTEX
    c *= vLight;
#else
    c *= lightOn(normalize(vNormal));
#endif
#ifdef HAZE_PER_VERTEX
    c = mix(c, uHaze, vHaze);
#else
    c = mix(c, uHaze, hazeAt(vWorld));
#endif
    fragColor = vec4(c, base.a);
}
)";

// Whether every face of the shape is flat (one normal across it).
bool flatFaced(MeshShape s) {
    return s == MeshShape::Box || s == MeshShape::Plane;
}

// The longest side of a triangle of the shape, a unit across: the round shapes are made of
// rings of kAround segments.
float longestSideOf(MeshShape s) {
    return s == MeshShape::Sphere || s == MeshShape::Capsule ? 0.15f : 1.0f;
}

// Triangles whose sides are no longer than this (world units) take the haze from their
// corners: the square of the distance, interpolated across a triangle, errs by at most the
// square of its circumradius (side / sqrt 2 for half a square) over kHazeDistance^2, about
// one level of colour here.
constexpr float kShortSide = 10;

const char* kSpriteVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* kSpriteFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
in vec2 vUv;
uniform int uRound;
out vec4 fragColor;
void main() {
    float a = vColor.a;
    if (uRound == 1) a *= 1.0 - smoothstep(0.25, 0.5, length(vUv - vec2(0.5)));
    fragColor = vec4(vColor.rgb, a);
}
)";

glm::mat4 projectionOf(const Camera& camera) {
    return glm::perspectiveLH_NO(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)),
                                 kCanvasWidth / kCanvasHeight, kNear, kFar);
}

// The value the depth buffer holds for a solid at `distance` in front of the camera: the
// projection's depth does not depend on the field of view.
float depthAt(float distance) {
    glm::vec4 clip = projectionOf(Camera{}) * glm::vec4(0, 0, std::max(distance, kNear), 1);
    return std::clamp(clip.z / clip.w * 0.5f + 0.5f, 0.0f, 1.0f);
}

glm::vec3 rgb(Color c) {
    return {c.r, c.g, c.b};
}

struct SpriteVertex {
    float position[3];
    float color[4];
    float uv[2];
};

void spriteAttributes() {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                          reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                          reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                          reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
}

void quad(std::vector<SpriteVertex>& out, glm::vec3 centre, glm::vec3 right, glm::vec3 up,
          Color top, Color bottom) {
    auto v = [&](glm::vec3 p, Color c, float u, float w) {
        out.push_back({{p.x, p.y, p.z}, {c.r, c.g, c.b, c.a}, {u, w}});
    };
    glm::vec3 a = centre - right + up, b = centre + right + up, c = centre + right - up,
              d = centre - right - up;
    v(a, top, 0, 0), v(b, top, 1, 0), v(c, bottom, 1, 1);
    v(a, top, 0, 0), v(c, bottom, 1, 1), v(d, bottom, 0, 1);
}

// Draws triangles of sprite vertices streamed into the sprite buffer.
void drawSprites(unsigned vao, unsigned vbo, const std::vector<SpriteVertex>& sprites) {
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sprites.size() * sizeof(SpriteVertex)),
                 sprites.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(sprites.size()));
}

Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// How the animator's flags move an object and what it carries: a sway, a tilt down and a kick,
// each while the flag the screen file names for it is on.
glm::mat4 lookOf(const Animator& a, double time) {
    constexpr float tau = 6.2831853f;
    auto t = static_cast<float>(time);
    glm::mat4 m(1);
    if (a.shows(a.looks.sway)) m = glm::translate(m, {0, 0.012f * std::sin(t * tau * 1.6f), 0});
    if (a.shows(a.looks.tilt)) {
        m = glm::translate(m, {0, -0.06f, 0});
        m = glm::rotate(m, glm::radians(35.0f), {1, 0, 0});
    }
    if (a.shows(a.looks.kick)) {
        float kick = 0.5f + 0.5f * std::sin(t * tau * 8);
        m = glm::translate(m, {0, 0, -0.035f * kick});
        m = glm::rotate(m, glm::radians(-4.0f * kick), {1, 0, 0});
    }
    return m;
}

// The object's world matrix as shown: with the looks of animated objects above it.
glm::mat4 shownMatrix(const GameObject& o, double time) {
    glm::mat4 m(1);
    for (const GameObject* p = &o; p; p = p->parent()) {
        glm::mat4 local = localMatrix(p->transform);
        if (p->animator) local = local * lookOf(*p->animator, time);
        m = local * m;
    }
    return m;
}

}  // namespace

World3D::~World3D() {
    for (auto& [s, g] : shapes_) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ibo);
    }
    if (spriteVao_) glDeleteVertexArrays(1, &spriteVao_);
    if (spriteVbo_) glDeleteBuffers(1, &spriteVbo_);
    for (const MeshProgram& m : meshes_)
        if (m.id) glDeleteProgram(m.id);
    if (spriteProgram_) glDeleteProgram(spriteProgram_);
}

bool World3D::hasWorld(const Engine& engine) {
    if (!engine.scene() || !engine.scene()->camera.perspective) return false;
    bool found = false;
    engine.forEachRoot([&](GameObject& root) {
        if (!found)
            forEachObject(root, [&](GameObject& o) { found = found || o.mesh || o.particles; });
    });
    return found;
}

void World3D::prepare() {
    if (spriteVao_) return;  // made once
    auto in = [](unsigned program, const char* name) {
        return glGetUniformLocation(program, name);
    };
    for (int i = 0; i < kMeshPrograms; ++i) {
        auto light = static_cast<Light>(i / 2);
        bool hazePerVertex = i % 2 == 1;
        // The light and the haze go into the shader that works them out.
        bool lightPerVertex = light == Light::PerVertex;
        std::string defines = std::string(lightPerVertex             ? "#define LIGHT_PER_VERTEX\n"
                                          : light == Light::Textured ? "#define TEXTURED\n"
                                                                     : "") +
                              (hazePerVertex ? "#define HAZE_PER_VERTEX\n" : "");
        std::string vertex = "#version 300 es\n" + defines + (lightPerVertex ? kLight : "") +
                             (hazePerVertex ? kHaze : "") + kMeshVertex;
        std::string fragment = "#version 300 es\n" + defines + "precision mediump float;\n" +
                               (lightPerVertex ? "" : kLight) + (hazePerVertex ? "" : kHaze) +
                               kMeshFragment;
        MeshProgram& m = meshes_[i];
        unsigned p = m.id = linkProgram(vertex, fragment, "3D");
        m.at = {in(p, "uModel"),        in(p, "uViewProjection"),
                in(p, "uNormalMatrix"), in(p, "uColor"),
                in(p, "uTexture"),      in(p, "uLit"),
                in(p, "uToLight"),      in(p, "uSky"),
                in(p, "uGround"),       in(p, "uHaze"),
                in(p, "uEye"),          in(p, "uHazeScale")};
    }
    spriteProgram_ = linkProgram(kSpriteVertex, kSpriteFragment, "3D");
    sprite_ = {in(spriteProgram_, "uViewProjection"), in(spriteProgram_, "uRound")};
    glGenVertexArrays(1, &spriteVao_);
    glGenBuffers(1, &spriteVbo_);
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    spriteAttributes();
    glBindVertexArray(0);
}

const World3D::Gpu& World3D::shape(MeshShape s, int divisions) {
    if (auto it = shapes_.find({s, divisions}); it != shapes_.end()) return it->second;
    MeshData mesh = makeShape(s, divisions);
    Gpu g;
    g.count = static_cast<int>(mesh.indices.size());
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint16_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    glBindVertexArray(0);
    return shapes_[{s, divisions}] = g;
}

void World3D::draw(const Engine& engine, const CanvasView& view, float pixels, int surfaceHeight) {
    const Camera& camera = engine.scene()->camera;
    prepare();
    Rect area = view.area();
    int x = static_cast<int>(area.x * pixels), w = static_cast<int>(area.w * pixels);
    int h = static_cast<int>(area.h * pixels);
    int y = surfaceHeight - static_cast<int>(area.y * pixels) - h;
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    // The sky covers every pixel the solids leave: only the depth needs clearing.
    glClearDepthf(1);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glm::mat4 eye = rotationMatrix(camera.rotation);
    eye[3] = glm::vec4(toGlm(camera.position), 1);
    glm::mat4 viewProjection = projectionOf(camera) * glm::inverse(eye);
    Color horizon = camera.horizon.value_or(camera.background);

    // What is drawn, in screen order; the opaque solids then nearest first, so that the depth
    // test spares the shading of what lies behind them (the ground and the hills, whose far
    // edges are farthest, come last).
    // The sides of the view: a solid whose bounds lie wholly outside one is not drawn.
    std::array<glm::vec4, 6> sides;
    glm::vec4 clipW(viewProjection[0][3], viewProjection[1][3], viewProjection[2][3],
                    viewProjection[3][3]);
    for (int i = 0; i < 3; ++i) {
        glm::vec4 row(viewProjection[0][i], viewProjection[1][i], viewProjection[2][i],
                      viewProjection[3][i]);
        sides[2 * i] = clipW + row;
        sides[2 * i + 1] = clipW - row;
    }
    for (glm::vec4& side : sides) side /= glm::length(glm::vec3(side));
    auto inView = [&](glm::vec3 centre, float radius) {
        return std::all_of(sides.begin(), sides.end(), [&](const glm::vec4& side) {
            return glm::dot(glm::vec3(side), centre) + side.w >= -radius;
        });
    };
    std::vector<Solid> solids, seeThrough;
    std::vector<const GameObject*> effects;
    glm::vec3 from = toGlm(camera.position);
    engine.forEachRoot([&](GameObject& root) {
        forEachObject(root, [&](GameObject& o) {
            if (o.destroyRequested() || !o.activeInHierarchy()) return;
            if (o.particles && !o.particles->particles.empty()) effects.push_back(&o);
            if (!o.mesh) return;
            Solid s{&o, shownMatrix(o, engine.time()), nullptr, 0};
            const MeshRenderer& m = *o.mesh;
            if (m.texture.rfind("file://", 0) == 0)
                s.texture = sprites_.file(m.texture.substr(7));
            else if (!m.texture.empty())
                s.texture = sprites_.get(m.texture);
            float reach = (glm::length(glm::vec3(s.model[0])) + glm::length(glm::vec3(s.model[1])) +
                           glm::length(glm::vec3(s.model[2]))) /
                          2;
            // A capsule is two units tall.
            float bound = reach + (m.shape == MeshShape::Capsule
                                       ? glm::length(glm::vec3(s.model[1])) / 2
                                       : 0);
            if (!inView(glm::vec3(s.model[3]), bound)) return;
            s.farthest = glm::length(glm::vec3(s.model[3]) - from) + reach;
            (s.texture || m.color.a < 1 ? seeThrough : solids).push_back(s);
        });
    });
    std::stable_sort(solids.begin(), solids.end(),
                     [](const Solid& a, const Solid& b) { return a.farthest < b.farthest; });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    for (const MeshProgram& program : meshes_) {
        const MeshProgram* m = &program;
        glUseProgram(m->id);
        glUniformMatrix4fv(m->at.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform3fv(m->at.toLight, 1,
                     glm::value_ptr(glm::normalize(glm::vec3(-0.4f, 0.85f, -0.35f))));
        glUniform3fv(m->at.sky, 1, glm::value_ptr(rgb(camera.background) * 0.6f + 0.4f));
        glUniform3fv(m->at.ground, 1, glm::value_ptr(rgb(horizon) * 0.5f));
        glUniform3fv(m->at.haze, 1, glm::value_ptr(rgb(horizon)));
        glUniform3fv(m->at.eye, 1, glm::value_ptr(from));
        glUniform1f(m->at.hazeScale, 1 / kHazeDistance);
        glUniform1i(m->at.texture, 0);
    }
    glActiveTexture(GL_TEXTURE0);
    for (const Solid& s : solids) drawSolid(s);
    glDisable(GL_CULL_FACE);

    // The sky at the far plane, where no solid is: the background at the top of the view, the
    // horizon colour from its middle down.
    std::vector<SpriteVertex> sprites;
    quad(sprites, {0, 0.5f, 1}, {1, 0, 0}, {0, 0.5f, 0}, camera.background, horizon);
    quad(sprites, {0, -0.5f, 1}, {1, 0, 0}, {0, 0.5f, 0}, horizon, horizon);
    for (auto& v : sprites) v.color[3] = 1;
    glUseProgram(spriteProgram_);
    glm::mat4 identity(1);
    glUniformMatrix4fv(sprite_.viewProjection, 1, GL_FALSE, glm::value_ptr(identity));
    glUniform1i(sprite_.round, 0);
    glDepthMask(GL_FALSE);
    drawSprites(spriteVao_, spriteVbo_, sprites);
    glDepthMask(GL_TRUE);

    // Textured and translucent solids over what they let through, in screen order.
    glEnable(GL_BLEND);
    for (const Solid& s : seeThrough) drawSolid(s);
    glDisable(GL_CULL_FACE);

    // Particles face the camera and are seen through each other: drawn after the solids,
    // tested against them but not hiding one another.
    sprites.clear();
    glm::vec3 right(eye[0]), up(eye[1]);
    for (const GameObject* o : effects) {
        const ParticleSystem& ps = *o->particles;
        for (const Particle& p : ps.particles) {
            float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1;
            Color c = mix(ps.color, ps.endColor, t);
            float half = ps.size / 2;
            quad(sprites, toGlm(p.position), right * half, up * half, c, c);
        }
    }
    if (!sprites.empty()) {
        glUseProgram(spriteProgram_);
        glUniformMatrix4fv(sprite_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform1i(sprite_.round, 1);
        glDepthMask(GL_FALSE);
        drawSprites(spriteVao_, spriteVbo_, sprites);
        glDepthMask(GL_TRUE);
    }
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
}

float World3D::longestSide(const Solid& s) {
    float longest = std::max({glm::length(glm::vec3(s.model[0])), glm::length(glm::vec3(s.model[1])),
                              glm::length(glm::vec3(s.model[2]))});
    return longest * longestSideOf(s.object->mesh->shape);
}

void World3D::drawSolid(const Solid& s) {
    const MeshRenderer& m = *s.object->mesh;
    Light light = s.texture ? Light::Textured : flatFaced(m.shape) ? Light::PerVertex : Light::PerPixel;
    // A big flat solid (the ground) is made of smaller squares, so that it too takes the haze
    // from their corners.
    float longest = longestSide(s);
    int divisions = 1;
    if (flatFaced(m.shape) && longest > kShortSide)
        divisions = std::min(kMostDivisions, static_cast<int>(std::ceil(longest / kShortSide)));
    bool hazePerVertex = longest / static_cast<float>(divisions) <= kShortSide;
    const MeshProgram& p = meshes_[static_cast<int>(light) * 2 + (hazePerVertex ? 1 : 0)];
    glUseProgram(p.id);
    glUniformMatrix4fv(p.at.model, 1, GL_FALSE, glm::value_ptr(s.model));
    glUniformMatrix3fv(p.at.normalMatrix, 1, GL_FALSE,
                       glm::value_ptr(glm::inverseTranspose(glm::mat3(s.model))));
    glUniform4f(p.at.color, m.color.r, m.color.g, m.color.b, m.color.a);
    glUniform1i(p.at.lit, m.lit ? 1 : 0);
    if (s.texture) glBindTexture(GL_TEXTURE_2D, s.texture->id);
    const Gpu& g = shape(m.shape, divisions);
    glBindVertexArray(g.vao);
    // A closed shape's far side lies behind its near one: only its near side is drawn. A
    // mirrored solid turns its corners the other way.
    if (m.shape == MeshShape::Plane) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glFrontFace(glm::determinant(glm::mat3(s.model)) < 0 ? GL_CCW : GL_CW);
    }
    glDrawElements(GL_TRIANGLES, g.count, GL_UNSIGNED_SHORT, nullptr);
}

void World3D::standAt(ImDrawList& list, float distance) {
    // The canvas draws flat at one depth, which the depth range turns into the distance's.
    auto bits = static_cast<std::uintptr_t>(std::bit_cast<std::uint32_t>(depthAt(distance)));
    list.AddCallback(
        [](const ImDrawList*, const ImDrawCmd* cmd) {
            auto depth = std::bit_cast<float>(static_cast<std::uint32_t>(
                reinterpret_cast<std::uintptr_t>(cmd->UserCallbackData)));
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
            glDepthMask(GL_FALSE);
            glDepthRangef(depth, depth);
        },
        reinterpret_cast<void*>(bits));
}

void World3D::standDone(ImDrawList& list) {
    list.AddCallback(
        [](const ImDrawList*, const ImDrawCmd*) {
            glDisable(GL_DEPTH_TEST);
            glDepthMask(GL_TRUE);
            glDepthRangef(0, 1);
        },
        nullptr);
}

}  // namespace zuvo
