/*
 * Cuts the renderer's draw commands so that triangles needing no texture are drawn by a plain
 * colour program. split() stores the projection and rewrites the lists; the callbacks it inserts
 * run only later, while the renderer walks those lists, and read the program and projection from
 * this object. It must therefore outlive that rendering, and split() must come before it.
 */
#include "desktop/window/FlatFills.h"

#include <GLES3/gl3.h>
#include <imgui.h>

#include <span>

#include "desktop/window/GlProgram.h"

namespace zuvo {

namespace {

// The renderer's own vertex shader, so that every corner lands where it would have.
constexpr const char* kVertex = R"(#version 300 es
precision highp float;
layout (location = 0) in vec2 Position;
layout (location = 1) in vec2 UV;
layout (location = 2) in vec4 Color;
uniform mat4 ProjMtx;
out vec4 Frag_Color;
void main() {
    Frag_Color = Color;
    gl_Position = ProjMtx * vec4(Position.xy, 0, 1);
}
)";

constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
in vec4 Frag_Color;
layout (location = 0) out vec4 Out_Color;
void main() {
    Out_Color = Frag_Color;
}
)";

}  // namespace

FlatFills::FlatFills() {
    program_ = linkProgram(kVertex, kFragment, "flat fill");
    if (program_) projectionAt_ = glGetUniformLocation(program_, "ProjMtx");
}

FlatFills::~FlatFills() {
    if (program_) glDeleteProgram(program_);
}

// The renderer's program is known only while it draws, so it is read here, just before being
// replaced, for useTextured to put back.
void FlatFills::useFlat(const ImDrawList*, const ImDrawCmd* cmd) {
    auto* self = static_cast<FlatFills*>(cmd->UserCallbackData);
    glGetIntegerv(GL_CURRENT_PROGRAM, &self->textured_);
    glUseProgram(self->program_);
    glUniformMatrix4fv(self->projectionAt_, 1, GL_FALSE, self->projection_.data());
}

void FlatFills::useTextured(const ImDrawList*, const ImDrawCmd* cmd) {
    auto* self = static_cast<FlatFills*>(cmd->UserCallbackData);
    glUseProgram(static_cast<GLuint>(self->textured_));
}

void FlatFills::split(ImDrawData& data) {
    if (!program_) return;
    // The renderer's projection: the display's rectangle onto the whole target.
    float l = data.DisplayPos.x, r = l + data.DisplaySize.x;
    float t = data.DisplayPos.y, b = t + data.DisplaySize.y;
    // Column by column, as GL reads it. For an 800 by 600 display at the origin, x = 0 gives -1
    // and x = 800 gives 2 - 1 = 1, while y = 0 gives 1 and y = 600 gives -1.
    projection_ = {2 / (r - l),        0, 0,  0, 0, 2 / (t - b), 0, 0, 0, 0, -1, 0,
                   (r + l) / (l - r), (t + b) / (b - t), 0, 1};
    const ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    for (ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount))
        splitList(*list, atlas->TexID, atlas->TexUvWhitePixel, &FlatFills::useFlat,
                  &FlatFills::useTextured, this);
}

void FlatFills::splitList(ImDrawList& list, ImTextureID atlas, ImVec2 white,
                          ImDrawCallback toFlat, ImDrawCallback toTextured, void* user) {
    ImVector<ImDrawCmd> out;
    out.reserve(list.CmdBuffer.Size);
    bool flat = false;
    auto switchTo = [&](bool wantFlat, const ImDrawCmd& like) {
        if (wantFlat == flat) return;
        ImDrawCmd c = like;
        c.ElemCount = 0;
        c.UserCallback = wantFlat ? toFlat : toTextured;
        c.UserCallbackData = user;
        out.push_back(c);
        flat = wantFlat;
    };
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
        // Another texture or a foreign callback must find the renderer's own program in use, so a
        // filling run ends before it.
        if (cmd.UserCallback || cmd.TextureId != atlas) {
            switchTo(false, cmd);
            out.push_back(cmd);
            continue;
        }
        auto flatAt = [&](unsigned i) {
            for (unsigned k = i; k < i + 3; ++k) {
                // Indices count from the command's own VtxOffset, not from the start of the vertex
                // buffer.
                auto at = static_cast<int>(cmd.VtxOffset + list.IdxBuffer[static_cast<int>(k)]);
                const ImVec2& uv = list.VtxBuffer[at].uv;
                if (uv.x != white.x || uv.y != white.y) return false;
            }
            return true;
        };
        unsigned end = cmd.IdxOffset + cmd.ElemCount;
        // With IdxOffset 30 and ElemCount 12, two filling triangles then two of letters give
        // toFlat, a part at 30 of 6 indices, toTextured, and a part at 36 of 6.
        for (unsigned start = cmd.IdxOffset; start < end;) {
            bool runFlat = flatAt(start);
            unsigned stop = start + 3;
            while (stop < end && flatAt(stop) == runFlat) stop += 3;
            switchTo(runFlat, cmd);
            ImDrawCmd part = cmd;
            part.IdxOffset = start;
            part.ElemCount = stop - start;
            out.push_back(part);
            start = stop;
        }
    }
    // The next list starts out assuming the textured program, so this one must not end flat.
    if (flat) switchTo(false, out.back());
    list.CmdBuffer.swap(out);
}

}  // namespace zuvo
