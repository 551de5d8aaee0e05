#pragma once
// A table of texts from "content/<feature>/<table>.json": one object with an "en" and a "tr"
// array, row 1 first. Rows are texts or objects (questions, cards); code reads them by the
// language number (0 English, 1 Turkish) and a 1-based row number.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace zuvo {

class Resources;

class ContentTable {
  public:
    // Loads and checks the file; a missing or malformed file logs an error and gives an empty
    // table (every row reads as empty).
    static ContentTable load(const Resources& resources, const std::string& path);

    // 0 English, 1 Turkish; other numbers have no rows.
    [[nodiscard]] std::size_t size(int language) const;
    // Row `number` (1-based) as a text; empty when absent or not a text.
    [[nodiscard]] std::string text(int language, std::size_t number) const;
    // Row `number` (1-based) as it is in the file; null when absent.
    [[nodiscard]] const nlohmann::json& row(int language, std::size_t number) const;

  private:
    [[nodiscard]] const nlohmann::json* rows(int language) const;
    nlohmann::json doc_ = nlohmann::json::object();
};

}  // namespace zuvo
