#pragma once
// The desktop portal's file chooser (org.freedesktop.portal.FileChooser on the session bus),
// the one that fits a sandboxed or any other modern desktop. Asking blocks the calling thread
// (a worker) until the user answers, the chooser goes away, or it turns out there is none.
#include <mutex>
#include <string>

typedef struct _GMainContext GMainContext;

namespace zuvo {

struct GioApi;

struct PortalAnswer {
    enum Kind { Picked, Cancelled, NoPortal } kind = NoPortal;
    std::string path;  // Picked: the local file
    std::string why;   // NoPortal, or a choice that gave no local file: for the log
};

// Lets another thread abandon a choice: the portal's request is closed (its dialog goes away)
// and the asking thread answers Cancelled. Once stopped, it stays stopped.
class PortalStop {
  public:
    void stop();
    [[nodiscard]] bool stopped();
    // The asking thread's loop while it waits for the answer, woken by `stop`; null after.
    void waitIn(const GioApi* gio, GMainContext* context);

  private:
    std::mutex mutex_;
    bool stopped_ = false;
    const GioApi* gio_ = nullptr;
    GMainContext* waiting_ = nullptr;
};

PortalAnswer choosePictureThroughPortal(const std::string& title, PortalStop& stop);

}  // namespace zuvo
