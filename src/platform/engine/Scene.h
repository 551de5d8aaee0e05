#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/engine/GameObject.h"

namespace zuvo {

// How world objects are seen: an orthographic camera shows `size` world units from the
// centre to the top edge; a perspective camera has a vertical field of view in degrees.
struct Camera {
    bool perspective = false;
    float size = 5;
    float fieldOfView = 60;
    Vec3 position{0, 0, -10};
    Vec3 rotation;
    Color background = Color::rgb8(12, 10, 36);
    // Perspective views that draw solids: the sky fades from `background` at the top to this
    // colour at the horizon.
    std::optional<Color> horizon;
    // A path from the screen root: the camera takes that object's place and turn every frame
    // (a first-person view rides on the player's eyes).
    std::string follow;
};

struct Scene {
    std::string name;
    std::string file;
    Camera camera;
    std::vector<std::unique_ptr<GameObject>> roots;
    [[nodiscard]] GameObject* root(std::string_view n) const {
        for (auto& r : roots)
            if (r->name == n && !r->destroyRequested()) return r.get();
        return nullptr;
    }
};

struct LoadedScene {
    std::unique_ptr<Scene> scene;
    std::string error;  // set when scene is null
};

}  // namespace zuvo
