#include "desktop/paint/Sprites.h"

#include <GLES3/gl3.h>

#include <filesystem>

#include "desktop/paint/TextureFile.h"
#include "platform/core/Log.h"
#include "platform/media/Picture.h"
#include "platform/resources/Resources.h"

namespace zuvo {

namespace {

// The levels come made (a software GL such as llvmpipe answers glGenerateMipmap with a shader
// compile of a tenth of a second per picture), and pictures are drawn far smaller than they
// were drawn (a 512 px wizard in a 150 px slot).
Texture upload(const TextureFile& file) {
    const TextureLevel& top = file.levels.front();
    Texture t{0, top.width, top.height};
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (std::size_t i = 0; i < file.levels.size(); ++i) {
        const TextureLevel& l = file.levels[i];
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), GL_RGBA, l.width, l.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, l.pixels);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL,
                    static_cast<GLint>(file.levels.size() - 1));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

}  // namespace

Sprites::~Sprites() {
    for (auto* map : {&textures_, &files_})
        for (auto& [name, t] : *map)
            if (t.id) glDeleteTextures(1, &t.id);
}

const Texture* Sprites::file(const std::string& path) {
    // A new pick is copied over the same file name: its time tells the copies apart.
    std::error_code ec;
    // In whole ticks of the file clock (its count type is wider than any to_string takes).
    auto stamp = static_cast<long long>(
        std::filesystem::last_write_time(path, ec).time_since_epoch().count());
    std::string key = path + "@" + std::to_string(stamp);
    if (auto it = files_.find(key); it != files_.end())
        return it->second.id ? &it->second : nullptr;
    Texture& t = files_[key];
    std::string why;
    auto picture = readPicture(path, &why);
    if (!picture) {
        log().error("picture cannot be shown: " + path + " (" + why + ")");
        return nullptr;
    }
    TextureFile one{{TextureLevel{picture->width, picture->height, picture->rgba.data()}}};
    t = upload(one);
    return &t;
}

const Texture* Sprites::get(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end())
        return it->second.id ? &it->second : nullptr;
    Texture& t = textures_[name];
    std::string path = "assets/textures/" + name + ".tex";
    std::string storage;
    auto bytes = resources_.view(path, storage);
    if (!bytes) {
        log().error("sprite not found: " + name + " (" + path + ")");
        return nullptr;
    }
    std::string error;
    auto file = readTextureFile(*bytes, error);
    if (!file) {
        log().error("sprite cannot be decoded: " + path + " (" + error + ")");
        return nullptr;
    }
    t = upload(*file);
    if (bytes->data() != storage.data()) Resources::letGo(*bytes);
    return &t;
}

}  // namespace zuvo
