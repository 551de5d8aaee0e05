#pragma once
// The love reading: a percentage drawn once when the screen opens, whatever the answers, and
// one of 20 fortune texts written to the user about the user and the partner by name.
#include <optional>
#include <string>
#include <utility>

#include "platform/content/ContentTable.h"
#include "readings/ReadingComponent.h"

namespace zuvo {

class AskText : public ReadingComponent {
  public:
    static constexpr int kReadingCount = 20;

    std::string isim;       // the user's name, read at creation
    std::string globalEng;  // the partner's name, read from "ask" every frame

    AskText() : ReadingComponent(kReadingCount) {}

    void awake() override;
    void update() override;

    static void describe(ClassBuilder<AskText>& c);

  private:
    // Loaded once: the readings follow the partner's name and the language, which may change
    // on any frame, so they are composed again whenever either has changed.
    ContentTable templates_;
    std::optional<std::pair<int, std::string>> composedFor_;
};

}  // namespace zuvo
