#pragma once
// Whether this build has threads: the browser build runs without (a page gets them only with
// cross-origin isolation), and what a thread does on the desktop then runs on the frame loop.
namespace zuvo {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHaveThreads = false;
#else
inline constexpr bool kHaveThreads = true;
#endif

}  // namespace zuvo
