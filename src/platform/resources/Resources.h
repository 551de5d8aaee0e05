#pragma once
// Named data: texts, screens, art and sounds. Read from a folder while developing
// (--resources DIR), else from the files built into the executable.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuvo {

class Resources {
  public:
    // Built-in files only.
    Resources() = default;
    // A folder first, then the built-in files for anything the folder lacks.
    explicit Resources(std::string folder) : folder_(std::move(folder)) {}

    // "content/languages/en.txt", "scenes/baslangıc.json", "assets/zuvo.png".
    [[nodiscard]] std::optional<std::string> read(std::string_view path) const;
    [[nodiscard]] bool exists(std::string_view path) const;
    // Every path under a folder prefix ("scenes/"), sorted.
    [[nodiscard]] std::vector<std::string> list(std::string_view prefix) const;

  private:
    std::string folder_;
};

}  // namespace zuvo
