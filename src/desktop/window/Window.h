#pragma once
// The app's window: SDL2 with an OpenGL ES 3.0 context and a Dear ImGui context whose draw
// lists are how everything is drawn. Portrait, resizable, aware of high-density displays.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "desktop/window/OffscreenTarget.h"
#include "platform/core/Math.h"

struct SDL_Window;

namespace zuvo {

class FlatFills;

struct WindowOptions {
    int width = 450;
    int height = 800;
    bool vsync = true;
    std::string title = "Zuvo";
};

class Window {
  public:
    // Null, with the reason in `error`, when there is no display or no GL ES 3 context.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    [[nodiscard]] SDL_Window* sdl() const { return window_; }
    // The picture the desktop shows for the window (its title bar, the task switcher): RGBA
    // pixels, rows top first. False, with SDL's reason logged, when it is refused.
    bool setIcon(int width, int height, const unsigned char* rgba);
    // In window units, the ones mouse positions come in.
    [[nodiscard]] Vec2 size() const;
    // In pixels of the drawing surface (larger than size() on high-density displays).
    void drawableSize(int& width, int& height) const;
    // Whether swapping waits for the display; otherwise the frame loop paces itself.
    [[nodiscard]] bool vsync() const { return vsync_; }

    // Starts an ImGui frame to draw into.
    void beginFrame(float seconds);
    // Throws away what was drawn into the ImGui frame, runs `between` (the fonts may change
    // then) and starts the frame again.
    void restartFrame(const std::function<void()>& between);
    // Hands the ImGui drawing to GL; the frame is then complete in the back buffer. With a
    // `region` (window units) only that part is drawn again, over the frame drawn before: the
    // window then keeps its frames in a texture of its own, which costs a copy per frame but
    // spares a redraw of everything for a small change. Returns whether only the region was
    // drawn (the first frame kept is drawn whole).
    // `under` draws with GL straight after the clear, beneath the ImGui drawing (a 3D view);
    // such a frame is never kept, nor drawn in part.
    bool endFrame(Color clear, const std::optional<Rect>& region,
                  const std::function<void()>& under = {});
    void swap();

  private:
    Window() = default;
    // The texture frames are kept in, at the drawing surface's size; false when it is new or
    // the GL cannot draw into one.
    bool keepFrames(int width, int height);
    void releaseFrames();

    SDL_Window* window_ = nullptr;
    std::unique_ptr<OffscreenTarget> frames_;
    std::unique_ptr<FlatFills> flat_;  // made at the first frame over a 3D view
    bool frameKept_ = false;         // the texture holds the last frame drawn
    bool cannotKeepFrames_ = false;  // the GL refused the texture as a framebuffer
    void* context_ = nullptr;
    bool imgui_ = false;
    bool vsync_ = false;
};

}  // namespace zuvo
