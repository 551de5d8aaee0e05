/*
 * Loads real system libraries into a table of function pointers and checks the two possible
 * outcomes: a shared table, or no table and a text saying why. The caller supplies one callback
 * that binds functions by name and one that starts the library, where an empty text means success.
 */
#include <gtest/gtest.h>

#include "platform/core/SharedLibrary.h"

namespace zuvo {
namespace {

// The pointers start out null and are filled only by a bind callback.
struct MathApi {
    double (*cos)(double) = nullptr;
    double (*missing)(double) = nullptr;
};

TEST(SharedLibrary, HandsOutTheTableOrWhyNotOnceAndForAll) {
    int starts = 0;
    auto load = [&](const std::string& library) {
        // The start callback counts its runs, so the test can tell a reused table from a second
        // start.
        return loadLibraryOnce<MathApi>(
            library, [](MathApi& api, auto& bind) { bind(api.cos, "cos"); },
            [&](const MathApi&) { return ++starts, std::string{}; });
    };
    auto gone = load("libzuvo-no-such-library.so.9");
    EXPECT_EQ(gone.api, nullptr);
    EXPECT_NE(gone.error.find("libzuvo-no-such-library.so.9"), std::string::npos) << gone.error;

    auto opened = load("libm.so.6");
    ASSERT_NE(opened.api, nullptr) << opened.error;
    EXPECT_DOUBLE_EQ(opened.api->cos(0), 1.0);
    EXPECT_EQ(load("libm.so.6").api, opened.api) << "the same table every time";
    EXPECT_EQ(starts, 1) << "started once";
}

TEST(SharedLibrary, AMissingFunctionOrAFailedStartGivesNoTable) {
    // Same library and table type as in the test above, yet this call must report its own missing
    // function and not hand out an earlier success.
    auto incomplete = loadLibraryOnce<MathApi>(
        "libm.so.6",
        [](MathApi& api, auto& bind) {
            bind(api.cos, "cos");
            bind(api.missing, "no_such_function_here");
        },
        [](const MathApi&) { return std::string{}; });
    EXPECT_EQ(incomplete.api, nullptr);
    EXPECT_EQ(incomplete.error, "libm.so.6 has no no_such_function_here");

    // Binding succeeds here; the non-empty text from the start callback alone withholds the table
    // and becomes the error unchanged.
    auto refused = loadLibraryOnce<MathApi>(
        "libm.so.6", [](MathApi& api, auto& bind) { bind(api.cos, "cos"); },
        [](const MathApi&) { return std::string("libm.so.6 did not start"); });
    EXPECT_EQ(refused.api, nullptr);
    EXPECT_EQ(refused.error, "libm.so.6 did not start");
}

}  // namespace
}  // namespace zuvo
