#pragma once
// A resource folder made of copies of the app's own files, for tests that change one of them
// or add a screen of their own.
#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace zuvo::testing {

class AppFolder {
  public:
    AppFolder() {
        for (const char* dir : {"scenes", "content/languages", "config"}) {
            std::filesystem::create_directories(
                std::filesystem::path(dir_.file(dir)).parent_path());
            std::filesystem::copy(std::string(ZUVO_SOURCE_DIR) + "/" + dir, dir_.file(dir),
                                  std::filesystem::copy_options::recursive);
        }
    }
    void write(const std::string& relative, const std::string& text) const {
        dir_.write(relative, text);
    }
    void remove(const std::string& relative) const { std::filesystem::remove(dir_.file(relative)); }
    [[nodiscard]] const std::string& path() const { return dir_.path(); }

  private:
    TempDir dir_;
};

}  // namespace zuvo::testing
