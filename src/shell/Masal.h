#pragma once
// The component `masal`.
// The intro "masal": the wizard tells his story for 4 seconds, then asks for the user's name;
// a tap on the story moves it on at once. OK completes the intro and opens the main menu. While it shows, the intro grants the first
// continue.
#include <string>

#include "platform/engine/Component.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

class masal : public Component {
  public:
    static constexpr float kStorySeconds = 4.0f;

    TextField* mainInputField = nullptr;  // the name
    GameObject* tmmbtn = nullptr;
    std::string isimmanual;
    int ilkgiris = 0;
    GameObject* bilgial = nullptr;  // the name box
    float zaman = kStorySeconds;
    int devamsayi = 1;
    Animator* animm = nullptr;

    void awake() override;
    void update() override;
    void baslangıc();
    // A tap on the story: the name box comes now rather than when the story time runs out.
    void skipStory();

    static void describe(ClassBuilder<masal>& c);
};

}  // namespace zuvo
