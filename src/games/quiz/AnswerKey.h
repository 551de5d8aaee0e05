#pragma once
// Where the right option of each question is. Both languages share it: the right option of
// row k sits at the same letter in either table, whatever the question says.
namespace zuvo::quiz {

inline constexpr int kTurkishRows = 56;
inline constexpr int kEnglishRows = 25;

// The letter of the right option of row `row` (1-based), 'A' to 'D'; 0 for a row that has none.
[[nodiscard]] char rightLetter(int row);

// The number of rows a question is drawn from in `language`; 0 for a language without questions.
[[nodiscard]] int rowCount(int language);

}  // namespace zuvo::quiz
