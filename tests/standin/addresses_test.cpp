// Where the stand-in listens, and where it comes back when it starts again.
#include <gtest/gtest.h>

#include "standin/link/web_server.h"
#include "standin/server/documents.h"

namespace standin {
namespace {

// Zero stands for no usable port. The digits must fill the space between the colon and the slash
// and fit 16 bits, so 65535 passes and 65536 does not.
TEST(StandinAddresses, ThePortIsReadFromAnAddressOfThisHostOnly) {
    const std::pair<const char*, uint16_t> cases[] = {
        {R"({"versionUrl": "http://127.0.0.1:41234/version.json", "bulletinUrl": "x"})", 41234},
        {R"({"versionUrl": "http://127.0.0.1:65535/"})", 65535},
        {R"({"versionUrl": "http://127.0.0.1:65536/"})", 0},
        {R"({"versionUrl": "http://127.0.0.1:12x4/"})", 0},
        {R"({"versionUrl": "http://127.0.0.1:/"})", 0},
        {R"({"versionUrl": "https://example.org:8080/version.json"})", 0},
        {R"({"versionUrl": 41234})", 0},
        {R"({"bulletinUrl": "http://127.0.0.1:41234/"})", 0},
        {"[]", 0},
        {"", 0},
    };
    for (const auto& [addresses, port] : cases) EXPECT_EQ(webPortIn(addresses), port) << addresses;
    // Ties the reader to the writer: the document the program makes itself must give its port
    // back.
    EXPECT_EQ(webPortIn(addressDocument("http://127.0.0.1:4321/")), 4321);
}

TEST(StandinAddresses, AServerThatStartsAgainTakesItsPortUnlessAnotherHoldsIt) {
    std::string url;
    {
        // The inner scope destroys the first server, which frees the port for the next one.
        const WebServer first;
        url = first.url();
    }
    const uint16_t port = webPortIn(addressDocument(url));
    ASSERT_NE(port, 0);
    const WebServer again({}, port);
    EXPECT_EQ(again.url(), url);
    // The server before it is still alive and holds the port, so this one has to settle on another
    // instead of failing.
    const WebServer other({}, port);
    EXPECT_NE(other.url(), url);
}

}  // namespace
}  // namespace standin
