/*
 * Supplies an empty list of built-in files: just the end entry.
 */
#include "platform/resources/EmbeddedFiles.h"

namespace zuvo {
namespace {
const EmbeddedFile none[] = {{nullptr, nullptr, 0}};
}
const EmbeddedFile* embeddedFiles() {
    return none;
}
}  // namespace zuvo
