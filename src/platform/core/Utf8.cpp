/*
 * Checks, repairs, counts and cuts UTF-8 text. Validation and repair both walk the text with one
 * decoder, which gives the size of a good sequence or how many bytes to skip for a bad one.
 * Counting and cutting only tell continuation bytes from the rest, so their results are characters
 * only for valid text.
 */
#include "platform/core/Utf8.h"

namespace zuvo::utf8 {

namespace {
bool continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
// The length of the valid sequence at `at`, or 0; `part` is set to the bytes of the longest
// start of one (at least 1), which an invalid sequence is replaced as.
std::size_t sequenceAt(std::string_view text, std::size_t at, std::size_t& part) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char c = byte(at);
    part = 1;
    if (c < 0x80) return 1;
    std::size_t size = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        size = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        size = 3;
        if (c == 0xE0) low = 0xA0;   // overlong
        if (c == 0xED) high = 0x9F;  // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        size = 4;
        if (c == 0xF0) low = 0x90;   // overlong
        if (c == 0xF4) high = 0x8F;  // beyond U+10FFFF
    } else {
        // A stray continuation byte, C0, C1 or anything above F4 cannot start a sequence; `part`
        // stays 1, so the caller still moves on.
        return 0;
    }
    for (std::size_t k = 1; k < size; ++k) {
        if (at + k >= text.size()) return 0;
        unsigned char n = byte(at + k);
        if (k == 1 ? n < low || n > high : !continuation(static_cast<char>(n))) return 0;
        // Counts the bytes accepted so far: E2 82 41 fails at 41 with `part` 2, so sanitize writes
        // one U+FFFD and resumes at 41, keeping the letter.
        part = k + 1;
    }
    return size;
}

}  // namespace

bool valid(std::string_view text) {
    std::size_t part = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = sequenceAt(text, i, part);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string sanitize(std::string_view text) {
    if (valid(text)) return std::string(text);
    std::string out;
    // The replacement takes three bytes and may stand for a single one, so the result can outgrow
    // the input.
    out.reserve(text.size() + 16);
    std::size_t part = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = sequenceAt(text, i, part);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            i += part;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    return out;
}

std::size_t length(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        if (!continuation(c)) ++n;
    return n;
}

std::string prefix(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!continuation(text[i])) {
            // Cutting at the start of the next character keeps the last one whole: for 61 C3 A9 62
            // and a count of 2, the cut is at index 3.
            if (seen == count) return std::string(text.substr(0, i));
            ++seen;
        }
    }
    return std::string(text);
}

void popBack(std::string& text) {
    while (!text.empty()) {
        char c = text.back();
        text.pop_back();
        if (!continuation(c)) return;
    }
}

std::string_view trimmed(std::string_view text) {
    // Two bytes in UTF-8, C2 A0, so it is matched whole: A0 alone also ends other characters, such
    // as C3 A0.
    constexpr std::string_view kNoBreakSpace = "\u00A0";
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    for (;;) {
        if (!text.empty() && space(text.front())) text.remove_prefix(1);
        else if (text.starts_with(kNoBreakSpace)) text.remove_prefix(kNoBreakSpace.size());
        else break;
    }
    for (;;) {
        if (!text.empty() && space(text.back())) text.remove_suffix(1);
        else if (text.ends_with(kNoBreakSpace)) text.remove_suffix(kNoBreakSpace.size());
        else break;
    }
    return text;
}

}  // namespace zuvo::utf8
