// The built-in pictures' file format: the levels of a good file point into its bytes, and every
// kind of damaged file is refused with a reason instead of being read past its end.
#include <gtest/gtest.h>

#include <cstdint>

#include "desktop/paint/TextureFile.h"

namespace zuvo {
namespace {

std::string file(std::uint32_t w, std::uint32_t h, std::uint32_t levels, std::size_t pixelBytes) {
    std::string b = "ZTX1";
    for (std::uint32_t v : {w, h, levels})
        for (int i = 0; i < 4; ++i) b += static_cast<char>(v >> (8 * i));
    return b + std::string(pixelBytes, '\x7f');
}

TEST(TextureFile, LevelsHalveDownToOnePixelAndPointIntoTheBytes) {
    // 5 x 3, 2 x 1, 1 x 1
    std::string bytes = file(5, 3, 3, (15 + 2 + 1) * 4);
    std::string error;
    auto t = readTextureFile(bytes, error);
    ASSERT_TRUE(t) << error;
    ASSERT_EQ(t->levels.size(), 3u);
    EXPECT_EQ(t->levels[1].width, 2);
    EXPECT_EQ(t->levels[1].height, 1);
    EXPECT_EQ(t->levels[2].width, 1);
    EXPECT_EQ(reinterpret_cast<const char*>(t->levels[0].pixels), bytes.data() + 16);
    EXPECT_EQ(reinterpret_cast<const char*>(t->levels[2].pixels), bytes.data() + 16 + 17 * 4);
    // A chain that stops early is fine too.
    EXPECT_TRUE(readTextureFile(file(4, 4, 1, 64), error));
}

TEST(TextureFile, DamagedFilesAreRefusedWithAReason) {
    struct Case {
        std::string bytes;
        const char* error;
    };
    const Case cases[] = {
        {"", "not a texture file"},
        {"\x89PNG\r\n\x1a\n and the rest of a PNG", "not a texture file"},
        {file(0, 4, 1, 0), "bad size 0 x 4"},
        {file(70000, 1, 1, 0), "bad size 70000 x 1"},
        {file(2, 2, 0, 0), "no pixels"},
        {file(2, 2, 1, 15), "cut short in level 0"},
        {file(2, 2, 2, 16 + 3), "cut short in level 1"},
        {file(2, 2, 3, 16 + 4 + 4), "more levels than a 1 x 1 one"},
        {file(0xffffffffu, 0xffffffffu, 1, 4), "bad size 4294967295 x 4294967295"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(readTextureFile(c.bytes, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace zuvo
