#pragma once
// The components `BurcDrop_` and `CinsDrop_`.
// The profile's sign and gender choosers. Each fills its dropdown with the translated names,
// opens on the stored choice and keeps the store equal to its selection on every frame while
// it shows. A selection reaches the index only through Dropdown_IndexChangeed, which refuses
// indices that name no option; the next frame sets the dropdown back to the index.
#include "platform/engine/Component.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

class BurcDrop_ : public Component {
  public:
    Dropdown* burcdrop = nullptr;
    int burcsayi = 0;  // 0 to 11

    void awake() override;
    void start() override;
    void update() override;
    void Dropdown_IndexChangeed(int index);

    static void describe(ClassBuilder<BurcDrop_>& c);

  private:
    Connection choiceHeard_;
};

class CinsDrop_ : public Component {
  public:
    Dropdown* cinsdrop = nullptr;
    int cinssayi = 0;  // 0 or 1

    void awake() override;
    void start() override;
    void update() override;
    void Dropdown_IndexChangeed(int index);

    static void describe(ClassBuilder<CinsDrop_>& c);

  private:
    Connection choiceHeard_;
};

}  // namespace zuvo
