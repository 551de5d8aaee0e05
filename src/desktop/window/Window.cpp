#include "desktop/window/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <string>

#include "desktop/window/FlatFills.h"
#include "platform/core/Log.h"

namespace zuvo {

namespace {
bool askedForDriver(const std::string& driver) {
    for (const char* variable : {"SDL_VIDEODRIVER", "SDL_VIDEO_DRIVER"})
        if (const char* v = std::getenv(variable);
            v && std::string(v).find(driver) != std::string::npos)
            return true;
    return false;
}
}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
    // The Android back key arrives as a key instead of closing the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // Without a display SDL falls back to drawing off screen, where nobody sees the window and
    // the frames run at full speed: only a run that asks for that driver gets it.
    if (std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        (driver == "offscreen" || driver == "dummy") && !askedForDriver(driver)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        error =
            "no display: neither DISPLAY nor WAYLAND_DISPLAY is set (SDL_VIDEODRIVER=" + driver +
            " runs without one)";
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);  // a 3D view's solids
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    w->window_ = SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
        options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        error = std::string("the window cannot be opened: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, 180, 320);
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    w->vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!options.vsync) SDL_GL_SetSwapInterval(0);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    w->imgui_ = true;
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the window keeps no files of its own
    io.LogFilename = nullptr;
    if (!ImGui_ImplOpenGL3_Init("#version 300 es")) {
        error = "the GL ES 3 renderer cannot start";
        return nullptr;
    }
    return w;
}

bool Window::setIcon(int width, int height, const unsigned char* rgba) {
    // SDL copies the pixels; the surface only lends them for the call.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<unsigned char*>(rgba), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) {
        log().error(std::string("the window's icon cannot be made: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
    return true;
}

Window::~Window() {
    releaseFrames();
    flat_.reset();
    if (imgui_) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui::DestroyContext();
    }
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vec2 Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Window::drawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void Window::beginFrame(float seconds) {
    int fw = 0, fh = 0;
    drawableSize(fw, fh);
    Vec2 s = size();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(s.x, s.y);
    io.DisplayFramebufferScale = ImVec2(s.x > 0 ? fw / s.x : 1, s.y > 0 ? fh / s.y : 1);
    io.DeltaTime = seconds > 0 ? seconds : 1.0f / 60.0f;
    ImGui_ImplOpenGL3_NewFrame();
    // The glyphs are on the GPU now (NewFrame uploads a new atlas).
    if (io.Fonts->TexPixelsAlpha8 || io.Fonts->TexPixelsRGBA32) io.Fonts->ClearTexData();
    ImGui::NewFrame();
}

bool Window::keepFrames(int width, int height) {
    if (frames_ && width == frames_->width() && height == frames_->height()) return true;
    releaseFrames();
    frames_ = std::make_unique<OffscreenTarget>(width, height);
    if (!frames_->complete()) {
        releaseFrames();
        cannotKeepFrames_ = true;
        log().line("the window cannot keep its frames: every frame is drawn whole");
    }
    return false;
}

void Window::releaseFrames() {
    frames_.reset();
    frameKept_ = false;
}

void Window::restartFrame(const std::function<void()>& between) {
    ImGui::EndFrame();
    between();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
}

bool Window::endFrame(Color clear, const std::optional<Rect>& region,
                      const std::function<void()>& under) {
    ImGui::Render();
    ImDrawData* data = ImGui::GetDrawData();
    // Over a 3D view the renderer fills the canvas the slow way, and flat fills pay for their
    // program's first compile; a flat screen, drawn in part and seldom, does without.
    if (under) {
        if (!flat_) flat_ = std::make_unique<FlatFills>();
        flat_->split(*data);
    }
    int fw = 0, fh = 0;
    drawableSize(fw, fh);
    // Once a region has been asked for, every frame goes through the texture, so that it
    // always holds the frame on screen; but a 3D view is drawn whole every frame, straight into
    // the window, sparing a copy of every pixel (a later part-drawn frame starts a new texture).
    if (under) releaseFrames();
    bool kept = (region || frames_) && !cannotKeepFrames_ && keepFrames(fw, fh) && frameKept_;
    if (frames_) glBindFramebuffer(GL_FRAMEBUFFER, frames_->framebuffer());
    glViewport(0, 0, fw, fh);
    glClearColor(clear.r, clear.g, clear.b, 1);
    if (region && kept) {
        // Only the region's pixels change: every draw is clipped to it, and so is the clear.
        ImVec4 r{region->x, region->y, region->x + region->w, region->y + region->h};
        for (ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) {
            for (ImDrawCmd& cmd : list->CmdBuffer) {
                ImVec4& c = cmd.ClipRect;
                c = {std::max(c.x, r.x), std::max(c.y, r.y), std::min(c.z, r.z),
                     std::min(c.w, r.w)};
            }
        }
        ImVec2 k = data->FramebufferScale;
        int x0 = static_cast<int>(std::floor(r.x * k.x)),
            x1 = static_cast<int>(std::ceil(r.z * k.x));
        int y0 = static_cast<int>(std::floor(r.y * k.y)),
            y1 = static_cast<int>(std::ceil(r.w * k.y));
        glEnable(GL_SCISSOR_TEST);
        glScissor(x0, fh - y1, x1 - x0, y1 - y0);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    } else {
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (under) under();
    ImGui_ImplOpenGL3_RenderDrawData(data);
    if (!frames_) return false;
    frameKept_ = true;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frames_->framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, fw, fh, 0, 0, fw, fh, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return region && kept;
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace zuvo
