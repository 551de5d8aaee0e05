#pragma once
// The knowledge reading: a percentage from the band of the quiz's right answers, and one of
// 20 fortune texts about the quiz and the wish, written to the user by name.
#include <string>

#include "readings/ReadingComponent.h"

namespace zuvo {

class BilgiText : public ReadingComponent {
  public:
    static constexpr int kReadingCount = 20;

    std::string isim;       // the user's name, read at creation
    std::string globalHyl;  // the wish, read at creation
    int dogruint = 0;       // the right answers last read from "dogruint"

    BilgiText() : ReadingComponent(kReadingCount) {}

    void awake() override;
    void update() override;

    // Draws the percentage from the band of the stored count of right answers.
    void RandomYuzde();

    static void describe(ClassBuilder<BilgiText>& c);
};

}  // namespace zuvo
