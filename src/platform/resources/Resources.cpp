/*
 * Finds named bytes by logical path, first in the folder if one was given, then in the table of
 * built-in files. read() is an owning copy made on top of view(), and exists() looks in the same
 * order without loading anything. A file in the folder therefore hides a built-in one of the same
 * path.
 */
#include "platform/resources/Resources.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "platform/resources/EmbeddedFiles.h"

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace zuvo {

namespace fs = std::filesystem;

namespace {
// Logical paths are relative and never climb out of the resource folder.
bool safePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    return path.find("..") == std::string_view::npos;
}
}  // namespace

std::optional<std::string> Resources::read(std::string_view path) const {
    std::string storage;
    auto bytes = view(path, storage);
    if (!bytes) return std::nullopt;
    // A view that points at `storage` means the bytes are already owned, so the string itself is
    // returned; built-in bytes lie elsewhere and are copied.
    if (bytes->data() == storage.data()) return storage;  // read from the folder
    return std::string(*bytes);
}

std::optional<std::string_view> Resources::view(std::string_view path, std::string& storage) const {
    if (!safePath(path)) return std::nullopt;
    if (!folder_.empty()) {
        std::ifstream in(fs::path(folder_) / fs::path(std::string(path)), std::ios::binary);
        if (in) {
            // Replaces whatever `storage` held; the returned view lasts only while the caller
            // leaves `storage` unchanged.
            storage.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            return storage;
        }
    }
    for (auto* f = embeddedFiles(); f->path; ++f)
        if (path == f->path)
            return std::string_view(reinterpret_cast<const char*>(f->data), f->size);
    return std::nullopt;
}

void Resources::letGo(std::string_view bytes) {
#ifdef __linux__
    // Only whole pages inside the bytes; read-only data pages in again from the file if needed.
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    auto begin = reinterpret_cast<std::uintptr_t>(bytes.data());
    // The start is rounded up and the end down: with pages of 4096, bytes from 5000 to 13000 give
    // 8192 to 12288, one page. Short data can give no whole page, hence the test below.
    auto first = (begin + page - 1) / page * page, last = (begin + bytes.size()) / page * page;
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
#else
    (void)bytes;
#endif
}

bool Resources::exists(std::string_view path) const {
    if (!safePath(path)) return false;
    if (!folder_.empty() && fs::is_regular_file(fs::path(folder_) / fs::path(std::string(path))))
        return true;
    for (auto* f = embeddedFiles(); f->path; ++f)
        if (path == f->path) return true;
    return false;
}

std::vector<std::string> Resources::list(std::string_view prefix) const {
    // The set sorts the paths and keeps one entry for a file found both in the folder and built
    // in.
    std::set<std::string> out;
    if (!folder_.empty()) {
        fs::path dir = fs::path(folder_) / fs::path(std::string(prefix));
        std::error_code ec;
        if (fs::is_directory(dir, ec))
            for (auto& e : fs::recursive_directory_iterator(dir, ec))
                if (e.is_regular_file())
                    out.insert(fs::relative(e.path(), folder_).generic_string());
    }
    for (auto* f = embeddedFiles(); f->path; ++f)
        if (std::string_view(f->path).starts_with(prefix)) out.insert(f->path);
    return {out.begin(), out.end()};
}

}  // namespace zuvo
