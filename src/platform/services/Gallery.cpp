/*
 * Turns a picked picture into a PNG copy of bounded size in a given folder, and answers picks from
 * a queue filled in advance. `LocalGallery::pick` takes the next answer and passes it through
 * `importPicture`, calling `done` before it returns.
 */
#include "platform/services/Gallery.h"

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/media/Picture.h"

namespace zuvo {

std::string importPicture(const std::string& picked, const PictureRequest& request,
                          const std::string& folder) {
    std::string why;
    auto picture = readPicture(picked, &why);
    if (!picture) {
        log().error("picture not used: " + picked + " (" + why + ")");
        return picked;  // the caller's load of it fails too, and says so in its own words
    }
    // Only a plain file name: a request cannot write outside the folder.
    std::string name = std::filesystem::path(request.fileName).filename().string();
    // The path "a/b.png" gives "b.png", but "a/" gives an empty name and ".." stays as it is, so
    // these cases get a fixed name.
    if (name.empty() || name == "." || name == "..") name = "picture.png";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string copy = (std::filesystem::path(folder) / name).string();
    // A folder that could not be made shows up here, as a failed write.
    if (!writePng(fitWithin(*picture, request.maxSize), copy)) {
        log().error("picture cannot be copied to " + copy);
        return {};
    }
    return copy;
}

void LocalGallery::pick(const PictureRequest& request, std::function<void(std::string)> done) {
    asked.push_back(request);
    if (answers.empty()) {
        done({});
        return;
    }
    std::string picked = answers.front();
    // Taken off before `done` runs, so a pick made inside it gets the next answer.
    answers.pop_front();
    if (picked.empty()) {
        done({});
        return;
    }
    std::string where = folder.empty()
                            ? (std::filesystem::temp_directory_path() / "zuvo-pictures").string()
                            : folder;
    done(importPicture(picked, request, where));
}

}  // namespace zuvo
