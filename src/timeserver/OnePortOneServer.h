#pragma once
// cpp-httplib lets any other server that asks share a server's port (SO_REUSEPORT by default):
// a second server started on a taken port would take half the visits, silently. The servers of
// this library keep their port to themselves, so a taken port is said at start.
#include <httplib.h>
#include <sys/socket.h>

namespace zuvo {

inline void keepThePortToItself(httplib::Server& server) {
    server.set_socket_options([](int socket) {
        int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

}  // namespace zuvo
