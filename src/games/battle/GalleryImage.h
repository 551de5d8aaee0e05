#pragma once
// A picture prompt of the battle: its button opens the gallery, and the picked picture
// becomes the texture of a surface of the battlefield (the wish's board, the obstacle's
// shield).
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace zuvo {

template <class T>
class ClassBuilder;

class GalleryImage : public Component {
  public:
    GameObject* surface = nullptr;  // an object with a mesh
    std::string titleKey = "pictures_choose";  // the chooser's title, by its key
    std::string fileName = "picture.png";
    std::vector<int> sizes{512};  // the copy fits the largest of these

    void Pick();
    // Whether its chooser is open: asked and not yet answered.
    [[nodiscard]] bool picking() const { return picking_; }
    // Puts the picture at `path` on the surface, or logs why it cannot.
    void show(const std::string& path);
    static void describe(ClassBuilder<GalleryImage>& c);

  private:
    bool picking_ = false;
};

}  // namespace zuvo
