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
    // The same bytes without copying built-in ones (large pictures): a view of the built-in
    // copy, or of `storage`, into which a file of the folder is read.
    [[nodiscard]] std::optional<std::string_view> view(std::string_view path,
                                                       std::string& storage) const;
    // Tells the system that built-in bytes got from view() will not be read again soon (a
    // picture now held by the GPU), so that their memory can be given back; they stay valid.
    static void letGo(std::string_view bytes);
    [[nodiscard]] bool exists(std::string_view path) const;
    // Every path under a folder prefix ("scenes/"), sorted.
    [[nodiscard]] std::vector<std::string> list(std::string_view prefix) const;

  private:
    std::string folder_;
};

}  // namespace zuvo
