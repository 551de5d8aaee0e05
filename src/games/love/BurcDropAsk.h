#pragma once
// The component `BurcDrop_Ask`.
// The partner's sign on the love test's name panel. It is offered for the fun of it: the
// choice is not stored and the reading does not look at it.
#include <string>
#include <vector>

#include "localization/Keys.h"
#include "platform/engine/Component.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

class BurcDrop_Ask : public Component {
  public:
    std::vector<std::string> names{keys::kSigns.begin(), keys::kSigns.end()};
    Dropdown* burcdrop = nullptr;

    // After the creation hooks, in which the screen's lookup loads the language table.
    void start() override;

    static void describe(ClassBuilder<BurcDrop_Ask>& c);
};

}  // namespace zuvo
