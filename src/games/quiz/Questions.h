#pragma once
// The quiz's questions of one language, from content/quiz/questions.json: a question text and
// its four options, A to D.
#include <array>
#include <string>
#include <vector>

namespace zuvo {
class Resources;
}

namespace zuvo::quiz {

struct Question {
    std::string text;
    std::array<std::string, 4> options;  // A, B, C, D
};

// Row k of the table is element k - 1. A row that is not a question with four options logs an
// error and stays in its place, empty, so that the rows after it keep their numbers (and
// their letters of the answer key); an empty question is never drawn as a match.
[[nodiscard]] std::vector<Question> loadQuestions(const Resources& resources, int language);

// The row (1-based) whose question is `text`, or 0 when none is.
[[nodiscard]] int findRow(const std::vector<Question>& questions, const std::string& text);

}  // namespace zuvo::quiz
