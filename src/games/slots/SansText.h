#pragma once
// The luck reading: a percentage from the band of the slot machine's prize total, and one of
// 21 fortune texts written to the user by name about the wish.
#include <string>

#include "readings/ReadingComponent.h"

namespace zuvo {

class SansText : public ReadingComponent {
  public:
    static constexpr int kReadingCount = 21;

    std::string isim;       // the user's name, read at creation
    std::string globalHyl;  // the wish, read at creation
    int prizeValues = 0;    // the prize total last read from "prizeValues"

    SansText() : ReadingComponent(kReadingCount) {}

    void awake() override;
    void update() override;

    // Draws the percentage from the band of the stored prize total.
    void RandomYuzde();

    static void describe(ClassBuilder<SansText>& c);

  protected:
    void beforeRecord() override;
};

}  // namespace zuvo
