#pragma once
// A GL program made of a vertex and a fragment shader's source. A shader that does not compile,
// or a program that does not link, is logged with the driver's words and `what` it was for.
#include <string>

namespace zuvo {

// 0 when the program cannot be used.
unsigned linkProgram(const std::string& vertex, const std::string& fragment,
                     const std::string& what);

}  // namespace zuvo
