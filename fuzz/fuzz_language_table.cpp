// Language tables: any bytes give entries and at most an error, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "localization/LanguageTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    zuvo::LanguageFields fields;
    if (zuvo::isText(text)) zuvo::readLanguageTable(text, fields);
    return 0;
}
