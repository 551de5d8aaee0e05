#pragma once
// The web client of the build's target: libcurl on the desktop, the browser's fetch in the
// browser build.
#ifdef __EMSCRIPTEN__
#include "platform/services/FetchWeb.h"
namespace zuvo {
using DefaultWeb = FetchWeb;
}
#else
#include "platform/services/CurlWeb.h"
namespace zuvo {
using DefaultWeb = CurlWeb;
}
#endif
