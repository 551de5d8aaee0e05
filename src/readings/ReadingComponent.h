#pragma once
// The reading-component half of the finish that the four readings share: the readings table,
// the draws of the reading number and of the percentage, the percentage label, the reading
// label, the back key on the reading, and kayit, the reading's part of the finish step. Each
// reading derives from it and adds its texts, its title and the band its percentage comes from.
#include <optional>
#include <string>
#include <vector>

#include "platform/content/Template.h"
#include "platform/engine/Component.h"
#include "platform/widgets/Widgets.h"
#include "readings/PercentBand.h"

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

    // Draws the reading number, 1 to the reading's count of texts; a language without texts
    // keeps the number it has.
    void RandomA();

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
    explicit ReadingComponent(int readingCount) : readingCount_(readingCount) {}

    // Work of one reading that comes before the common recording (the luck reading clears
    // the machine's prize total).
    virtual void beforeRecord() {}

    // The language number the texts are chosen by.
    [[nodiscard]] int language() const;

    // Draws the percentage from `band`, both ends included; no band keeps the one it has.
    void drawPercent(std::optional<PercentBand> band);

    // Fills `readings` with the reading's count of rows of `table` in `language`, each a
    // template filled with `values`; a language without texts leaves them as they were.
    void composeReadings(const char* table, int language, const TemplateValues& values);
    // The same from a table already loaded, for a reading that composes on every frame.
    void composeReadings(const ContentTable& rows, int language, const TemplateValues& values);

    // The per-frame part all four readings share, in their common order: the counter copy,
    // the percentage label once OK shows, the back key, the reading label.
    void updateReadingCommon();

  private:
    void finishOnBackKey();
    int readingCount_;
    bool recorded_ = false;
};

}  // namespace zuvo
