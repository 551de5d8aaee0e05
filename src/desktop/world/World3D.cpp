#include "desktop/world/World3D.h"

#include <GLES3/gl3.h>
#include <imgui.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <vector>

#include "desktop/world/MeshShapes.h"
#include "platform/core/Log.h"
#include "platform/world/Space.h"

namespace zuvo {

namespace {

constexpr float kNear = 0.05f, kFar = 300;
constexpr float kHazeDistance = 90;  // world units at which the haze is thickest

const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
out vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

// Light in three soft bands, the sky's colour from above and the ground's from below, and a
// haze towards the horizon colour with distance.
const char* kMeshFragment = R"(#version 300 es
precision mediump float;
in vec3 vNormal;
in vec2 vUv;
in vec3 vWorld;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uTextured;
uniform int uLit;
uniform vec3 uToLight;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uHaze;
uniform vec3 uEye;
uniform float uHazeDistance;
out vec4 fragColor;
void main() {
    vec4 base = uColor;
    if (uTextured == 1) base *= texture(uTexture, vUv);
    vec3 c = base.rgb;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        float d = dot(n, uToLight) * 0.5 + 0.5;
        float bands = smoothstep(0.30, 0.36, d) * 0.35 + smoothstep(0.62, 0.68, d) * 0.35 + 0.3;
        vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
        c = c * (ambient * 0.45 + vec3(1.0, 0.95, 0.86) * bands * 0.8);
    }
    float f = clamp(length(vWorld - uEye) / uHazeDistance, 0.0, 1.0);
    c = mix(c, uHaze, f * f * 0.85);
    fragColor = vec4(c, base.a);
}
)";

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

struct SpriteVertex {
    float position[3];
    float color[4];
    float uv[2];
};

unsigned compile(GLenum kind, const char* source) {
    unsigned s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetShaderInfoLog(s, sizeof info, nullptr, info);
        log().error(std::string("3D shader does not compile: ") + info);
    }
    return s;
}

unsigned link(const char* vertex, const char* fragment) {
    unsigned p = glCreateProgram();
    unsigned v = compile(GL_VERTEX_SHADER, vertex), f = compile(GL_FRAGMENT_SHADER, fragment);
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    glDeleteShader(v);
    glDeleteShader(f);
    return p;
}

int at(unsigned program, const char* name) {
    return glGetUniformLocation(program, name);
}

glm::vec3 rgb(Color c) {
    return {c.r, c.g, c.b};
}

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

Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// How the animator's flags move an object and what it carries (the gun): a kick while
// "Shoot" is on, a tilt down while "Reload" is on, a sway while "Move" is on.
glm::mat4 lookOf(const Animator& a, double time) {
    constexpr float tau = 6.2831853f;
    auto t = static_cast<float>(time);
    glm::mat4 m(1);
    if (a.getBool("Move")) m = glm::translate(m, {0, 0.012f * std::sin(t * tau * 1.6f), 0});
    if (a.getBool("Reload")) {
        m = glm::translate(m, {0, -0.06f, 0});
        m = glm::rotate(m, glm::radians(35.0f), {1, 0, 0});
    }
    if (a.getBool("Shoot")) {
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
    if (meshProgram_) glDeleteProgram(meshProgram_);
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
    if (meshProgram_) return;
    meshProgram_ = link(kMeshVertex, kMeshFragment);
    spriteProgram_ = link(kSpriteVertex, kSpriteFragment);
    glGenVertexArrays(1, &spriteVao_);
    glGenBuffers(1, &spriteVbo_);
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    spriteAttributes();
    glBindVertexArray(0);
}

const World3D::Gpu& World3D::shape(MeshShape s) {
    if (auto it = shapes_.find(s); it != shapes_.end()) return it->second;
    MeshData mesh = makeShape(s);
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
    return shapes_[s] = g;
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
    glClearColor(camera.background.r, camera.background.g, camera.background.b, 1);
    glClearDepthf(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    Color horizon = camera.horizon.value_or(camera.background);
    std::vector<SpriteVertex> sprites;
    // The sky: the background at the top of the view, the horizon colour at its middle.
    glUseProgram(spriteProgram_);
    glm::mat4 identity(1);
    glUniformMatrix4fv(at(spriteProgram_, "uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(identity));
    glUniform1i(at(spriteProgram_, "uRound"), 0);
    quad(sprites, {0, 0.5f, 0.99f}, {1, 0, 0}, {0, 0.5f, 0}, camera.background, horizon);
    quad(sprites, {0, -0.5f, 0.99f}, {1, 0, 0}, {0, 0.5f, 0}, horizon, horizon);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sprites.size() * sizeof(SpriteVertex)),
                 sprites.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(sprites.size()));

    glm::mat4 eye = rotationMatrix(camera.rotation);
    eye[3] = glm::vec4(toGlm(camera.position), 1);
    glm::mat4 viewProjection = projectionOf(camera) * glm::inverse(eye);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glUseProgram(meshProgram_);
    glUniformMatrix4fv(at(meshProgram_, "uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glUniform3fv(at(meshProgram_, "uToLight"), 1,
                 glm::value_ptr(glm::normalize(glm::vec3(-0.4f, 0.85f, -0.35f))));
    glUniform3fv(at(meshProgram_, "uSky"), 1, glm::value_ptr(rgb(camera.background) * 0.6f + 0.4f));
    glUniform3fv(at(meshProgram_, "uGround"), 1, glm::value_ptr(rgb(horizon) * 0.5f));
    glUniform3fv(at(meshProgram_, "uHaze"), 1, glm::value_ptr(rgb(horizon)));
    glUniform3fv(at(meshProgram_, "uEye"), 1, glm::value_ptr(toGlm(camera.position)));
    glUniform1f(at(meshProgram_, "uHazeDistance"), kHazeDistance);
    glUniform1i(at(meshProgram_, "uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);

    std::vector<const GameObject*> effects;
    engine.forEachRoot([&](GameObject& root) {
        forEachObject(root, [&](GameObject& o) {
            if (o.destroyRequested() || !o.activeInHierarchy()) return;
            if (o.particles && !o.particles->particles.empty()) effects.push_back(&o);
            if (!o.mesh) return;
            const MeshRenderer& m = *o.mesh;
            glm::mat4 model = shownMatrix(o, engine.time());
            const Texture* texture = nullptr;
            if (m.texture.rfind("file://", 0) == 0)
                texture = sprites_.file(m.texture.substr(7));
            else if (!m.texture.empty())
                texture = sprites_.get(m.texture);
            glUniformMatrix4fv(at(meshProgram_, "uModel"), 1, GL_FALSE, glm::value_ptr(model));
            glUniformMatrix3fv(at(meshProgram_, "uNormalMatrix"), 1, GL_FALSE,
                               glm::value_ptr(glm::inverseTranspose(glm::mat3(model))));
            glUniform4f(at(meshProgram_, "uColor"), m.color.r, m.color.g, m.color.b, m.color.a);
            glUniform1i(at(meshProgram_, "uLit"), m.lit ? 1 : 0);
            glUniform1i(at(meshProgram_, "uTextured"), texture ? 1 : 0);
            if (texture) glBindTexture(GL_TEXTURE_2D, texture->id);
            const Gpu& g = shape(m.shape);
            glBindVertexArray(g.vao);
            glDrawElements(GL_TRIANGLES, g.count, GL_UNSIGNED_SHORT, nullptr);
        });
    });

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
        glUniformMatrix4fv(at(spriteProgram_, "uViewProjection"), 1, GL_FALSE,
                           glm::value_ptr(viewProjection));
        glUniform1i(at(spriteProgram_, "uRound"), 1);
        glDepthMask(GL_FALSE);
        glBindVertexArray(spriteVao_);
        glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(sprites.size() * sizeof(SpriteVertex)), sprites.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(sprites.size()));
        glDepthMask(GL_TRUE);
    }
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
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
