/*
 * Opens an SDL window with an OpenGL ES 3.0 context and runs ImGui's frames in it. A frame goes
 * beginFrame(), drawing, endFrame(), swap(); restartFrame() may come in between. Opening can stop
 * at any step, and the destructor then takes down only what had been made.
 */
#include "desktop/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>

namespace zuvo {

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
    // The Android back key arrives as a key instead of closing the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Failing here returns before a Window exists, so the destructor's SDL_QuitSubSystem stays
    // paired with a successful start.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window);
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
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
    // True only when vsync was asked for and the driver accepted it.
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

// Runs in reverse order of opening: the renderer frees its GL objects, so it must go while the
// context still exists.
Window::~Window() {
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

// ImGui lays out in window units and the scale maps them to pixels: a window 400 wide with a
// drawable 800 wide gives 2. A side of zero gives scale 1 instead of a division by zero, and a
// step that is not positive becomes 1/60 s, since ImGui needs time to advance.
void Window::beginFrame(Color clear, float seconds) {
    int fw = 0, fh = 0;
    drawableSize(fw, fh);
    Vec2 s = size();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(s.x, s.y);
    io.DisplayFramebufferScale = ImVec2(s.x > 0 ? fw / s.x : 1, s.y > 0 ? fh / s.y : 1);
    io.DeltaTime = seconds > 0 ? seconds : 1.0f / 60.0f;
    glViewport(0, 0, fw, fh);
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
}

// Drops what ImGui has gathered in this frame without rendering it, and runs `between` while no
// frame is open. The clear done by beginFrame() stands.
void Window::restartFrame(const std::function<void()>& between) {
    ImGui::EndFrame();
    between();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
}

void Window::endFrame() {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace zuvo
