/*
 * Computes the checksum that is stored with a row and compared when the row is read, so any change
 * to the bytes fed in makes existing rows read as damaged.
 */
#include "platform/store/RowChecksum.h"

#include "platform/core/StdCompat.h"

namespace zuvo {

namespace {

struct Fnv1a {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    void add(std::string_view bytes) {
        // Unsigned, or bytes from 0x80 up would be sign-extended and flip the hash's high bits.
        for (unsigned char c : bytes) {
            hash ^= c;
            hash *= 0x100000001b3ull;
        }
    }
    void add(std::uint64_t n) {
        for (int i = 0; i < 8; ++i) {
            // Shifting fixes the byte order on any machine: 258 goes in as 2, 1, then six zeros.
            char byte = static_cast<char>(n >> (8 * i));
            add(std::string_view(&byte, 1));
        }
    }
    void separator() { add(std::string_view("", 1)); }
};

}  // namespace

std::int64_t rowChecksum(std::string_view key, const PrefValue& value) {
    Fnv1a f;
    auto header = [&](std::string_view type) {
        f.add(type);
        f.separator();
        f.add(key);
        f.separator();
    };
    if (auto i = std::get_if<std::int32_t>(&value)) {
        header("int");
        // Widened with its sign: -1 becomes eight 0xff bytes.
        f.add(static_cast<std::uint64_t>(static_cast<std::int64_t>(*i)));
    } else if (auto x = std::get_if<float>(&value)) {
        header("float");
        f.add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(*x)));
    } else {
        header("text");
        f.add(std::get<std::string>(value));
    }
    return std::bit_cast<std::int64_t>(f.hash);
}

}  // namespace zuvo
