// The browser build's site (`zuvo serve`): which file a path names, and the server itself over
// HTTP and HTTPS on 127.0.0.1.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <filesystem>

#include "support/RawHttp.h"
#include "support/TempDir.h"
#include "timeserver/SiteFiles.h"
#include "timeserver/SiteHttp.h"
#include "timeserver/TimeServer.h"

namespace zuvo::testing {
namespace {

namespace fs = std::filesystem;
using Outcome = SiteFile::Outcome;

// A built page, a sub-folder with and one without an index, a secret beside the folder and
// links pointing in and out.
class SiteFolder : public ::testing::Test {
  protected:
    // Runs anew for each test, on a fixture of its own, so a test may rewrite these files, as the
    // one over HTTP does, without disturbing the next.
    void SetUp() override {
        dir_.write("site/index.html", "<p>zuvo</p>");
        // Long and uniform, so that compression has something to gain; the HTTP test compares the
        // unpacked body with the same 4096 bytes.
        dir_.write("site/zuvo.wasm", std::string(4096, 'w'));
        dir_.write("site/zuvo.js", "var Module;");
        dir_.write("site/docs/index.html", "docs");
        // Gives the folder a file but no index.html, so "/empty/" names an existing folder and
        // still has no page to answer with.
        dir_.write("site/empty/.keep", "");
        dir_.write("secret.txt", "not for the network");
        // The path "/out" has no ".." in it and leaves the folder only once the link is followed,
        // so a check of the path's text alone would let it through.
        fs::create_symlink(dir_.file("secret.txt"), dir_.file("site/out"));
        fs::create_symlink(dir_.file("site/zuvo.js"), dir_.file("site/in.js"));
    }
    // The served folder is one level below the temporary one, which puts secret.txt exactly where
    // "/../secret.txt" points.
    [[nodiscard]] std::string site() const { return dir_.file("site"); }

    TempDir dir_;
};

TEST_F(SiteFolder, APathNamesAFileInsideTheFolderOnly) {
    struct Case {
        // A std::string, since one case carries a NUL: "/zuvo.js" is 8 characters, the NUL 1 and
        // ".png" 4, hence the explicit 13. Without that length the text would end at the NUL and
        // name the real zuvo.js. Note also that "/docs/.." is refused although it leads only back
        // to the site folder, and "zuvo.js" because it lacks the leading slash.
        std::string path;
        Outcome outcome;
        const char* file;  // under the folder, when found
    } cases[] = {
        {"/", Outcome::Found, "index.html"},
        {"/zuvo.wasm", Outcome::Found, "zuvo.wasm"},
        {"/docs", Outcome::Found, "docs/index.html"},
        {"/docs/", Outcome::Found, "docs/index.html"},
        {"/in.js", Outcome::Found, "zuvo.js"},
        {"/empty/", Outcome::Missing, ""},
        {"/nothing.js", Outcome::Missing, ""},
        {"/../secret.txt", Outcome::Refused, ""},
        {"/docs/../../secret.txt", Outcome::Refused, ""},
        {"/docs/..", Outcome::Refused, ""},
        {"/..\\secret.txt", Outcome::Refused, ""},
        {"/out", Outcome::Refused, ""},
        {"zuvo.js", Outcome::Refused, ""},
        {"", Outcome::Refused, ""},
        {std::string("/zuvo.js\0.png", 13), Outcome::Refused, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const SiteFile f = siteFile(site(), c.path);
        EXPECT_EQ(f.outcome, c.outcome);
        if (c.outcome == Outcome::Found) {
            // The expected path is resolved through links too: "/in.js" must give the path of
            // zuvo.js, not of the link, and a temporary folder that itself lies behind a link
            // still compares equal.
            EXPECT_EQ(f.path, fs::canonical(dir_.file(std::string("site/") + c.file)).string());
        }
    }
    EXPECT_EQ(siteFile(dir_.file("no-such-folder"), "/").outcome, Outcome::Missing);
}

// The extension counts in either case (".PNG"), and an unknown one or none at all falls back to
// plain bytes.
TEST(SiteContentType, ByExtension) {
    struct Case {
        const char* path;
        const char* type;
    } cases[] = {
        {"index.html", "text/html; charset=utf-8"},
        {"zuvo.js", "text/javascript; charset=utf-8"},
        {"zuvo.wasm", "application/wasm"},
        {"manifest.webmanifest", "application/manifest+json"},
        {"icon-192.PNG", "image/png"},
        {"zuvo.data", "application/octet-stream"},
        {"README", "application/octet-stream"},
    };
    for (const auto& c : cases) EXPECT_STREQ(siteContentType(c.path), c.type) << c.path;
}

// A still clock, so that the bodies of /time and /datetime can be compared with fixed text.
TimeServerOptions fixedClock() {
    TimeServerOptions o;
    o.fixed = parseMoment("2026-12-24 08:30:00");
    return o;
}

TEST_F(SiteFolder, ServesTheFolderAndTheTimeFromOneAddress) {
    SiteOptions options;
    options.folder = site();
    // Port 0 lets the system choose a free one; the clients ask server->port() for the number.
    options.port = 0;
    std::string error;
    auto server = startSiteHttp(options, timeRoutes(fixedClock()), error);
    ASSERT_TRUE(server) << error;
    httplib::Client client("127.0.0.1", server->port());

    struct Case {
        const char* path;
        int status;
        const char* type;
        const char* body;  // the start of it
    } cases[] = {
        {"/", 200, "text/html; charset=utf-8", "<p>zuvo</p>"},
        {"/zuvo.js", 200, "text/javascript; charset=utf-8", "var Module;"},
        {"/time", 200, "text/plain", "2026-12-24/08:30:00"},
        {"/datetime", 200, "application/json", "{\"datetime\":\"2026-12-24T08:30:00"},
        {"/probe", 200, "text/plain", "ok"},
        {"/nothing.js", 404, "text/plain", "not found"},
        {"/out", 403, "text/plain", "refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto res = client.Get(c.path);
        ASSERT_TRUE(res) << httplib::to_string(res.error());
        EXPECT_EQ(res->status, c.status);
        EXPECT_EQ(res->get_header_value("Content-Type"), c.type);
        // A search backwards from position 0 can match only there, so this tests how the body
        // begins; the /datetime answer goes on after the seconds.
        EXPECT_EQ(res->body.rfind(c.body, 0), 0u) << res->body;
    }
    EXPECT_EQ(statusLine(rawGet(server->port(), "/../secret.txt")), "HTTP/1.1 403 Forbidden");
    // "%2e%2e" decodes to "..", so the refusal has to hold for the decoded path as well.
    EXPECT_EQ(statusLine(rawGet(server->port(), "/%2e%2e/secret.txt")), "HTTP/1.1 403 Forbidden");

    // The program comes compressed to a browser that takes it so, and a second visit gets
    // "not modified" for a file that did not change.
    auto wasm = client.Get("/zuvo.wasm", {{"Accept-Encoding", "gzip"}});
    ASSERT_TRUE(wasm);
    EXPECT_EQ(wasm->get_header_value("Content-Encoding"), "gzip");
    EXPECT_EQ(wasm->body, std::string(4096, 'w')) << "the client library unpacks it";
    const std::string tag = wasm->get_header_value("ETag");
    // An empty tag would leave the two conditional requests below with nothing to compare.
    ASSERT_FALSE(tag.empty());
    auto again = client.Get("/zuvo.wasm", {{"If-None-Match", tag}});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 304);
    // Rewritten while the server runs: the old tag must stop matching and the new bytes must be
    // sent, not a copy kept from the first visit.
    dir_.write("site/zuvo.wasm", "a new build");
    auto changed = client.Get("/zuvo.wasm", {{"If-None-Match", tag}});
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->status, 200);
    EXPECT_EQ(changed->body, "a new build");
}

TEST_F(SiteFolder, HttpsWithACertificateAndItsKey) {
    // Makes a self-signed certificate with its key, and a second key that belongs to no
    // certificate here. The "&&" makes a failure of either command fail the whole.
    const std::string make =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost"
        " -keyout " +
        dir_.file("key.pem") + " -out " + dir_.file("cert.pem") +
        " 2>/dev/null && openssl genrsa -out " + dir_.file("other.pem") + " 2048 2>/dev/null";
    ASSERT_EQ(std::system(make.c_str()), 0) << "openssl (scripts/install-deps installs it)";
    SiteOptions options;
    options.folder = site();
    options.port = 0;
    options.certificateFile = dir_.file("cert.pem");
    options.keyFile = dir_.file("key.pem");
    std::string error;
    auto server = startSiteHttp(options, timeRoutes(fixedClock()), error);
    ASSERT_TRUE(server) << error;
    httplib::SSLClient client("127.0.0.1", server->port());
    // No authority vouches for a self-signed certificate, so the client would otherwise break off
    // before any request.
    client.enable_server_certificate_verification(false);
    for (const char* path : {"/probe", "/"}) {
        auto res = client.Get(path);
        ASSERT_TRUE(res) << path << ": " << httplib::to_string(res.error());
        EXPECT_EQ(res->status, 200) << path;
    }
    // Plain HTTP to the same port is not answered as a page.
    httplib::Client plain("127.0.0.1", server->port());
    auto res = plain.Get("/probe");
    // Either no answer or another status will do; the test does not fix how the refusal looks.
    EXPECT_FALSE(res && res->status == 200);

    struct Bad {
        const char* what;
        std::string certificate, key;
    } bad[] = {
        {"a key of another certificate", dir_.file("cert.pem"), dir_.file("other.pem")},
        {"no such certificate", dir_.file("none.pem"), dir_.file("key.pem")},
        {"a key that is not one", dir_.file("cert.pem"), dir_.file("site/index.html")},
    };
    // The port is still 0, so no attempt can fail merely because the server above holds its port.
    for (const auto& b : bad) {
        SCOPED_TRACE(b.what);
        options.certificateFile = b.certificate;
        options.keyFile = b.key;
        // Otherwise the message of the case before could satisfy the search below.
        error.clear();
        EXPECT_FALSE(startSiteHttp(options, {}, error));
        EXPECT_NE(error.find("certificate"), std::string::npos) << error;
    }
}

TEST_F(SiteFolder, ATakenPortIsSaid) {
    SiteOptions options;
    options.folder = site();
    options.port = 0;
    std::string error;
    auto first = startSiteHttp(options, {}, error);
    ASSERT_TRUE(first) << error;
    // `first` stays alive to the end of the test and so keeps holding this port while the second
    // start tries it.
    options.port = first->port();
    EXPECT_FALSE(startSiteHttp(options, {}, error));
    EXPECT_EQ(error, "cannot listen on 127.0.0.1:" + std::to_string(first->port()));
}

}  // namespace
}  // namespace zuvo::testing
