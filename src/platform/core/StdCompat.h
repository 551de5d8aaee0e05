#pragma once
// The C++20 pieces that the browser build's standard library (LLVM's libc++ 13) lacks, added
// under their standard names there, so that one set of sources builds for both targets.
// Elsewhere this header only includes the standard headers. Include it instead of <bit>,
// <charconv> or <coroutine>.
#include <bit>
#include <charconv>
#include <version>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <experimental/coroutine>
#include <string>
#include <system_error>

namespace std {

// The coroutine support of libc++ 13 is in std::experimental, which clang 14 also accepts.
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;

#ifndef __cpp_lib_bit_cast
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif

// Floating-point conversions: the shortest digits that read back as the same float, and a
// reading that takes what std::from_chars takes (no spaces, no '+', no hexadecimal).
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format) {
    const char* pattern = format == chars_format::scientific ? "%.*e" : "%.*g";
    char buf[64];
    int n = 0;
    for (int precision = format == chars_format::scientific ? 0 : 1; precision <= 9; ++precision) {
        n = std::snprintf(buf, sizeof buf, pattern, precision, static_cast<double>(value));
        if (std::strtof(buf, nullptr) == value) break;
    }
    if (n < 0 || n > last - first) return {last, errc::value_too_large};
    for (int i = 0; i < n; ++i) first[i] = buf[i];
    return {first + n, errc{}};
}

namespace compat_detail {
template <class T>
from_chars_result readFloat(const char* first, const char* last, T& value) {
    const string text(first, last);
    const bool refused = text.empty() || text[0] == ' ' || text[0] == '+' ||
                         text.find_first_of("xX\t\n") != string::npos;
    if (refused) return {first, errc::invalid_argument};
    char* end = nullptr;
    errno = 0;
    const T v = sizeof(T) == sizeof(float) ? std::strtof(text.c_str(), &end)
                                           : std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    if (errno == ERANGE) return {first + (end - text.c_str()), errc::result_out_of_range};
    value = v;
    return {first + (end - text.c_str()), errc{}};
}
}  // namespace compat_detail

inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return compat_detail::readFloat(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return compat_detail::readFloat(first, last, value);
}

}  // namespace std
#else
#include <coroutine>
#endif
