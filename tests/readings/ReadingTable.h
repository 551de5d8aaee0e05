#pragma once
// The four readings side by side, for the checks that every reading must pass alike: the screen
// each one sits on, its count of texts, and how a test reaches the component and the second
// name its texts are filled with (the partner for the love reading, the wish for the others).
#include <algorithm>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "games/love/LoveSteps.h"
#include "games/puzzle/PuzzleSteps.h"
#include "games/quiz/QuizSteps.h"
#include "games/slots/SlotSteps.h"

namespace zuvo::testing {

struct ReadingRow {
    const char* component;  // its name in the screen file
    const char* screen;
    int readingCount;
    ReadingComponent& (*reading)(AppRun&);
    // Opens the screen with the user's name and the second name stored, ready to read.
    void (*open)(AppRun&, const std::string& name, const std::string& second);
    const std::string& (*second)(AppRun&);

    friend void PrintTo(const ReadingRow& row, std::ostream* out) { *out << row.component; }
};

inline void openWithWish(AppRun& s, const char* screen, const std::string& name,
                         const std::string& wish) {
    s.store().setText("name", name);
    s.store().setText("globalHyl", wish);
    s.open(screen);
}

inline const ReadingRow kReadings[] = {
    {"AskText", screens::kLove, AskText::kReadingCount,
     [](AppRun& s) -> ReadingComponent& { return loveReading(s); },
     [](AppRun& s, const std::string& name, const std::string& partner) {
         s.store().setText("name", name);
         if (partner.empty())
             s.open(screens::kLove);  // no name, no continue: the reading is composed already
         else
             enterAsk(s, partner);
         s.frames(1);  // the title follows the name a frame behind the store
     },
     [](AppRun& s) -> const std::string& { return loveReading(s).globalEng; }},
    {"BilgiText", screens::kQuiz, BilgiText::kReadingCount,
     [](AppRun& s) -> ReadingComponent& { return knowledgeReading(s); },
     [](AppRun& s, const std::string& name, const std::string& wish) {
         openWithWish(s, screens::kQuiz, name, wish);
     },
     [](AppRun& s) -> const std::string& { return knowledgeReading(s).globalHyl; }},
    {"BulmacaText", screens::kPuzzle, BulmacaText::kReadingCount,
     [](AppRun& s) -> ReadingComponent& { return puzzleReading(s); },
     [](AppRun& s, const std::string& name, const std::string& wish) {
         openWithWish(s, screens::kPuzzle, name, wish);
     },
     [](AppRun& s) -> const std::string& { return puzzleReading(s).globalHyl; }},
    {"SansText", screens::kSlots, SansText::kReadingCount,
     [](AppRun& s) -> ReadingComponent& { return luckReading(s); },
     [](AppRun& s, const std::string& name, const std::string& wish) {
         openWithWish(s, screens::kSlots, name, wish);
     },
     [](AppRun& s) -> const std::string& { return luckReading(s).globalHyl; }},
};

inline const ReadingRow& row(const std::string& component) {
    for (const auto& r : kReadings)
        if (component == r.component) return r;
    throw std::invalid_argument("no reading " + component);
}

// The lowest and the highest of many percentages drawn, both ends seen.
struct DrawnRange {
    int lowest = 100;
    int highest = -1;
    friend bool operator==(const DrawnRange&, const DrawnRange&) = default;
    friend std::ostream& operator<<(std::ostream& out, const DrawnRange& r) {
        return out << r.lowest << " to " << r.highest;
    }
};

// Runs `draw` `times` times; each run gives one percentage.
template <class Draw>
DrawnRange drawnRange(int times, Draw&& draw) {
    DrawnRange range;
    for (int n = 0; n < times; ++n) {
        const int drawn = draw();
        range.lowest = std::min(range.lowest, drawn);
        range.highest = std::max(range.highest, drawn);
    }
    return range;
}

// The percentages a reading draws when its screen opens, over one run of each seed from 1 to
// `seeds`; `check` sees the opened screen and its draw.
inline DrawnRange drawnAtOpening(
    const ReadingRow& row, int seeds,
    const std::function<void(AppRun&, int drawn)>& check = [](AppRun&, int) {}) {
    AppRun s;
    std::uint64_t seed = 0;
    return drawnRange(seeds, [&] {
        s.seed(++seed);
        s.open(row.screen);
        const int drawn = row.reading(s).yuzdeint;
        check(s, drawn);
        return drawn;
    });
}

}  // namespace zuvo::testing
