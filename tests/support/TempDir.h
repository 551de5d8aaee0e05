/*
 * Creates a uniquely named folder, writes test files beneath it and deletes the whole tree on
 * destruction.
 */
#pragma once
// A fresh folder under /tmp for one test, removed afterwards.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace zuvo::testing {

class TempDir {
  public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zuvo-test-XXXXXX").string();
        // mkdtemp rewrites the trailing X characters in pattern's own buffer, so on success
        // pattern holds the created folder's name.
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string{};
    }
    ~TempDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the folder while the original still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] std::string file(const std::string& relative) const {
        return path_ + "/" + relative;
    }
    void write(const std::string& relative, const std::string& text) const {
        auto p = std::filesystem::path(file(relative));
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }

  private:
    std::string path_;
};

}  // namespace zuvo::testing
