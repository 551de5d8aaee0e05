#pragma once
#include <cstddef>

namespace zuvo {

struct EmbeddedFile {
    const char* path;
    const unsigned char* data;
    std::size_t size;
};

// The files built into the executable, ended by an entry with a null path. Defined by the
// generated source of the build; programs that embed nothing link EmptyEmbeddedFiles.cpp.
const EmbeddedFile* embeddedFiles();

}  // namespace zuvo
