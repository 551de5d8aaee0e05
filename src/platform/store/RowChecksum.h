#pragma once
// Part of the store file's format: every row carries a checksum of its key and typed value,
// so that damage inside a row, which SQLite's own checks let through, is seen as damage.
#include <cstdint>
#include <string_view>

#include "platform/store/PreferenceStore.h"

namespace zuvo {

// 64-bit FNV-1a over the type's name, the key and the value as it is stored (texts as their
// bytes; ints and the 32 bits of floats as 8 little-endian bytes), with a zero byte between.
std::int64_t rowChecksum(std::string_view key, const PrefValue& value);

}  // namespace zuvo
