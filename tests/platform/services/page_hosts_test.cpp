// The browser build's servers inside the page: which addresses reach them.
#include <gtest/gtest.h>

#include "platform/services/PageHosts.h"

namespace zuvo {
namespace {

TEST(PageHosts, AnswerTheAddressesThatNameThemAndNoOthers) {
    const int port = openPageHost([](const std::string& path) {
        return path == "/time" ? PageAnswer{200, "now"} : PageAnswer{404, path};
    });
    ASSERT_GE(port, 1);
    const std::string host = "http://127.0.0.1:" + std::to_string(port);
    struct Case {
        std::string url;
        std::optional<std::string> body;  // nothing: not the page's server
    } cases[] = {
        {host + "/time", "now"},
        {host + "/time?x=1", "now"},
        {host, "/"},
        {host + "/probe", "/probe"},
        {host + "0/time", std::nullopt},  // a real port
        {"https://127.0.0.1:" + std::to_string(port) + "/time", std::nullopt},
        {"http://localhost:" + std::to_string(port) + "/time", std::nullopt},
        {"http://127.0.0.1:/time", std::nullopt},
    };
    for (const auto& c : cases) {
        auto answer = askPageHost(c.url);
        ASSERT_EQ(answer.has_value(), c.body.has_value()) << c.url;
        if (answer) {
            EXPECT_EQ(answer->body, *c.body) << c.url;
        }
    }
    closePageHost(port);
    EXPECT_FALSE(askPageHost(host + "/time")) << "a closed server answers nothing";
}

}  // namespace
}  // namespace zuvo
