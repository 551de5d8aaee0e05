#pragma once
// The reading-component half of the finish that the four readings share: the readings table,
// the percentage label, the reading label, the back key on the reading, and kayit, the
// reading's part of the finish step. Each reading derives from it and adds its texts, its
// title and its draws.
#include <string>
#include <vector>

#include "platform/content/Template.h"
#include "platform/engine/Component.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

class ContentTable;

class ReadingComponent : public Component {
  public:
    int message = 0;                    // chosen reading, 1-based; 0 until one is drawn
    std::vector<std::string> readings;  // a1, a2, ... of the current language
    std::string sostext;                // the result title
    // A whole number in every reading (the love reading's float never holds a fraction).
    int yuzdeint = 0;
    int tamamintask = 0;  // copy of "tmm"
    Label* askText = nullptr;
    Label* yuzde = nullptr;
    GameObject* loadingobj = nullptr;
    GameObject* tamambuton = nullptr;

    // The reading half of the finish step: title, percentage and reading into the slot that
    // the controller has just advanced to. Runs once per visit of the screen.
    void kayit();

    // Reading `number` (1-based), or an empty text when there is none.
    [[nodiscard]] const std::string& reading(int number) const;
    [[nodiscard]] bool validReading(int number) const {
        return number >= 1 && number <= static_cast<int>(readings.size());
    }

    static void describe(ClassBuilder<ReadingComponent>& c);

  protected:
    // Work of one reading that comes before the common recording (the luck reading clears
    // the machine's prize total).
    virtual void beforeRecord() {}

    // The language number the texts are chosen by.
    [[nodiscard]] int language() const;

    // Fills `readings` with the first `count` rows of `table` in `language`, each a template
    // filled with `values`; a language without texts leaves them as they were.
    void composeReadings(const char* table, int count, int language, const TemplateValues& values);
    // The same from a table already loaded, for a reading that composes on every frame.
    void composeReadings(const ContentTable& rows, int count, int language,
                         const TemplateValues& values);

    // The per-frame part all four readings share, in their common order: the counter copy,
    // the percentage label once OK shows, the back key, the reading label.
    void updateReadingCommon();

  private:
    void finishOnBackKey();
    bool recorded_ = false;
};

}  // namespace zuvo
