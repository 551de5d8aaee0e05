#pragma once
// The puzzle reading: a percentage from 30 to 99 drawn when the screen opens, whatever the
// puzzle's outcome, and one of 20 fortune texts written to the user by name about the wish.
#include <string>

#include "readings/ReadingComponent.h"

namespace zuvo {

class BulmacaText : public ReadingComponent {
  public:
    static constexpr int kReadingCount = 20;

    std::string isim;       // the user's name, read at creation
    std::string globalHyl;  // the wish, read at creation

    BulmacaText() : ReadingComponent(kReadingCount) {}

    void awake() override;
    void update() override;

    static void describe(ClassBuilder<BulmacaText>& c);
};

}  // namespace zuvo
