#pragma once
// Reading one object of a screen file, key by key: layout, transform, widget, attachments
// (the parts feature, which places one file inside another, is ScreenParts).
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace zuvo {

struct LoadError : std::runtime_error {
    LoadError(std::string objectPath, const std::string& what, std::string partFile = {})
        : std::runtime_error(what), object(std::move(objectPath)), part(std::move(partFile)) {}
    std::string object;
    std::string part;  // set when the object was placed from a part
};

// "#rrggbb", "#rrggbbaa" or [r, g, b] / [r, g, b, a] with 0..255 channels.
Color readColor(const nlohmann::json& value);
void readCamera(const nlohmann::json& spec, Camera& camera);
// Everything of an object except its children, components and handlers.
void readObject(const nlohmann::json& spec, GameObject& object);

}  // namespace zuvo
