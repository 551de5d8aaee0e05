/*
 * Asks the platform's gallery for a picture and puts the picked file on the mesh of a surface as
 * its texture. Pick raises picking_ before the request goes out, the callback lowers it when the
 * answer comes, and a non-empty path goes on to show.
 */
#include "games/battle/GalleryImage.h"

#include <algorithm>

#include "localization/GameMultiLang.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/media/Picture.h"
#include "platform/services/Gallery.h"

namespace zuvo {

void GalleryImage::describe(ClassBuilder<GalleryImage>& c) {
    c.field("surface", &GalleryImage::surface)
        .field("titleKey", &GalleryImage::titleKey)
        .field("fileName", &GalleryImage::fileName)
        .field("sizes", &GalleryImage::sizes)
        .op("Pick", &GalleryImage::Pick);
}

void GalleryImage::Pick() {
    PictureRequest request{GameMultiLang::GetTraduction(titleKey), fileName, 0, GameMultiLang::GetTraduction("no_pictures"),
                           GameMultiLang::GetTraduction("pictures_cancel")};
    // Sizes of 256 and 1024 ask for 1024; an empty list leaves the request's own limit as built
    // above.
    if (!sizes.empty()) request.maxSize = *std::max_element(sizes.begin(), sizes.end());
    picking_ = true;
    // The answer can come after this component is gone, so the callback tests the lifetime token
    // before it touches a member.
    engine().gallery().pick(request, [this, alive = lifetime()](std::string path) {
        if (alive.expired()) return;  // the screen is gone
        picking_ = false;
        if (!path.empty()) show(path);  // else no picture
    });
}

void GalleryImage::show(const std::string& path) {
    std::string url = "file://" + path;
    // Checked before the assignment, so a picture that cannot be read leaves the old texture in
    // place.
    if (!readPicture(path) || !surface->mesh) {
        log().error("Failed to load texture url:" + url);
        return;
    }
    surface->mesh->texture = url;
}

}  // namespace zuvo
