#include <gtest/gtest.h>

#include "platform/content/Template.h"

namespace zuvo {
namespace {

TEST(Template, FillsKnownPlaceholdersInOnePass) {
    TemplateValues v = {{"name", "Ayşe {wish}"}, {"wish", "ev"}};
    EXPECT_EQ(fillTemplate("{name}, {wish} dileğin", v), "Ayşe {wish}, ev dileğin");
    EXPECT_EQ(fillTemplate("{other} {name", v), "{other} {name");
    EXPECT_EQ(fillTemplate("", v), "");
    EXPECT_EQ(fillTemplate("{wish}{wish}", {{"wish", ""}}), "");
}

}  // namespace
}  // namespace zuvo
