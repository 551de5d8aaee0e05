#include "desktop/paint/Sprites.h"

#include <GLES3/gl3.h>

#include <filesystem>
#include <functional>

#include "desktop/paint/TextureFile.h"
#include "platform/core/Log.h"
#include "platform/media/Picture.h"
#include "platform/resources/Resources.h"

namespace zuvo {

namespace {

// The levels come made (a software GL such as llvmpipe answers glGenerateMipmap with a shader
// compile of a tenth of a second per picture), and pictures are drawn far smaller than they
// were drawn (a 512 px wizard in a 150 px slot).
// `uploaded` is told each level once the GL holds its copy.
Texture upload(const TextureFile& file,
               const std::function<void(const TextureLevel&)>& uploaded = {}) {
    const TextureLevel& top = file.levels.front();
    Texture t{0, top.width, top.height};
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Room for every level at once, rather than a level at a time.
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(file.levels.size()), GL_RGBA8, top.width,
                   top.height);
    for (std::size_t i = 0; i < file.levels.size(); ++i) {
        const TextureLevel& l = file.levels[i];
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), 0, 0, l.width, l.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, l.pixels);
        if (uploaded) uploaded(l);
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
    // A picture built into the program is let go of level by level as the GL takes its copy,
    // so that the two are not held whole side by side.
    bool builtIn = bytes->data() != storage.data();
    t = upload(*file, [&](const TextureLevel& l) {
        if (builtIn)
            Resources::letGo({reinterpret_cast<const char*>(l.pixels),
                              static_cast<std::size_t>(l.width) * l.height * 4});
    });
    if (builtIn) Resources::letGo(*bytes);
    return &t;
}

void Sprites::letGo() {
    for (auto* map : {&textures_, &files_}) {
        for (auto it = map->begin(); it != map->end();) {
            if (it->second.id) {
                glDeleteTextures(1, &it->second.id);
                it = map->erase(it);
            } else {
                ++it;  // known to be missing: said once
            }
        }
    }
}

}  // namespace zuvo
