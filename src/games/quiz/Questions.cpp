/*
 * Reads one language's rows from the content table into a list and finds a question's row number
 * again from its text. loadQuestions passes each row through readQuestion, which refuses a wrong
 * shape, and puts an empty Question where one was refused. That keeps list index plus one equal to
 * the table row, which findRow relies on.
 */
#include "games/quiz/Questions.h"

#include <optional>

#include "platform/content/ContentTable.h"
#include "platform/core/Log.h"

namespace zuvo::quiz {

namespace {

constexpr const char* kTable = "content/quiz/questions.json";

// The type test must come first: get_ref throws when the value is not a string.
bool isText(const nlohmann::json& j) {
    return j.is_string() && !j.get_ref<const std::string&>().empty();
}

std::optional<Question> readQuestion(const nlohmann::json& row) {
    // Both keys are tested before they are read, because operator[] on a const json object must
    // not be given a missing key.
    if (!row.is_object() || !row.contains("question") || !row.contains("options")) return {};
    const auto& question = row["question"];
    const auto& options = row["options"];
    if (!isText(question) || !options.is_array() || options.size() != 4) return {};
    Question q{question.get<std::string>(), {}};
    for (std::size_t i = 0; i < 4; ++i) {
        if (!isText(options[i])) return {};
        q.options[i] = options[i].get<std::string>();
    }
    return q;
}

}  // namespace

std::vector<Question> loadQuestions(const Resources& resources, int language) {
    auto table = ContentTable::load(resources, kTable);
    std::vector<Question> questions;
    // Table rows count from 1, so the last one is size(language) itself.
    for (std::size_t n = 1; n <= table.size(language); ++n) {
        auto q = readQuestion(table.row(language, n));
        if (!q)
            log().error(std::string(kTable) + ": row " + std::to_string(n) +
                        " is not a question with four options");
        questions.push_back(q ? std::move(*q) : Question{});
    }
    return questions;
}

int findRow(const std::vector<Question>& questions, const std::string& text) {
    if (text.empty()) return 0;
    // When two rows share a text, the lower row number is returned.
    for (std::size_t i = 0; i < questions.size(); ++i)
        if (questions[i].text == text) return static_cast<int>(i + 1);
    return 0;
}

}  // namespace zuvo::quiz
