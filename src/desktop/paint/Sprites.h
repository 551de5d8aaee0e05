#pragma once
// Pictures by name: "zuvo" is assets/textures/zuvo.tex (baked at build time from the SVG), uploaded
// on first use and kept as a GL texture while its screen shows.
// A name with no picture logs one error line and draws as a plain tinted rectangle.
#include <map>
#include <string>

namespace zuvo {

class Resources;

struct Texture {
    unsigned id = 0;
    int width = 0;
    int height = 0;
};

class Sprites {
  public:
    explicit Sprites(const Resources& resources) : resources_(resources) {}
    ~Sprites();
    Sprites(const Sprites&) = delete;
    Sprites& operator=(const Sprites&) = delete;

    // Null when the picture does not exist or cannot be decoded.
    [[nodiscard]] const Texture* get(const std::string& name);
    // A picture file outside the resources (one the user picked); null when it cannot be read.
    [[nodiscard]] const Texture* file(const std::string& path);
    // Lets go of every picture uploaded (between frames, when a new screen comes): the next
    // frames upload again what they draw.
    void letGo();

  private:
    const Resources& resources_;
    std::map<std::string, Texture, std::less<>> textures_;  // id 0: known to be missing
    std::map<std::string, Texture, std::less<>> files_;
};

}  // namespace zuvo
