#pragma once
// The desktop portal's file chooser (org.freedesktop.portal.FileChooser on the session bus),
// the one that fits a sandboxed or any other modern desktop. Asking blocks the calling thread
// (a worker) until the user answers, the chooser goes away, or it turns out there is none.
#include <string>

namespace zuvo {

struct PortalAnswer {
    enum Kind { Picked, Cancelled, NoPortal } kind = NoPortal;
    std::string path;  // Picked: the local file
    std::string why;   // NoPortal, or a choice that gave no local file: for the log
};

PortalAnswer choosePictureThroughPortal(const std::string& title);

}  // namespace zuvo
