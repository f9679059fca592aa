/*
 * Runs the engine's services headless, with audio silenced, against scratch folders and a small
 * web server that the tests play themselves. The fixture starts the application, collects the
 * kinds of reported problems in order and shuts the application down again. Tests step the
 * application by hand where a callback or a save is due in a frame. Several compare the whole list
 * of problems, so an extra report fails them too.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "base/log.h"
#include "engine/application.h"
#include "engine/audio/audio.h"
#include "engine/io/http_client.h"
#include "engine/io/settings.h"
#include "engine/io/xml.h"
#include "support/scratch_folders.h"
#include "support/silent_wav.h"

using namespace engine;
using base::Problem;
using testing::ElementsAre;

namespace {

// A web server that the test plays by hand.
class Listener {
public:
    // The port is left at zero, so bind picks a free one and getsockname reads it back for the
    // url. Once listen has run, clients can connect and queue up before answer accepts them.
    Listener() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(socket_, 4);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    ~Listener() { close(socket_); }

    // Blocks until a client connects, so the request has to be under way first. No length is sent;
    // closing the connection marks the end of the body.
    void answer(const std::string& status, const std::string& body) const {
        const int client = accept(socket_, nullptr, nullptr);
        std::array<char, 4096> request{};
        EXPECT_GT(read(client, request.data(), request.size()), 0);
        const std::string response = "HTTP/1.0 " + status + "\r\n\r\n" + body;
        EXPECT_GT(write(client, response.data(), response.size()), 0);
        close(client);
    }

    std::string url;

private:
    int socket_;
};

class Services : public testing::Test {
protected:
    Services() {
        audio::silence();
        EXPECT_EQ(application::start({.headless = true}), "");
        base::setProblemObserver([this](Problem problem, std::string_view) { problems.push_back(problem); });
    }
    ~Services() override {
        // The observer holds a pointer to this fixture, so it is removed while the fixture still
        // exists.
        base::setProblemObserver({});
        application::shutDown();
    }

    // Starts the request, lets serve answer it on this thread, then steps the application until
    // the callback has filled in the response. The owner lives across the whole loop. There is no
    // time limit, so the request has to end in a callback, be it a success or a failure.
    static http::Response fetch(const std::string& url, const std::function<void()>& serve) {
        const base::Watchable owner;
        std::optional<http::Response> response;
        http::get(url, owner, [&](const http::Response& answer) { response = answer; });
        serve();
        for (; !response; std::this_thread::yield()) application::step(0);
        return *response;
    }

    ScratchFolders folders;
    std::vector<Problem> problems;
};

TEST_F(Services, ADownloadedFileWinsOverThePackagedOne) {
    folders.package("ui/a", "packaged");
    EXPECT_EQ(resources::read("ui/a"), "packaged");
    base::writeFileAtomically(folders.writable("ui/a"), "downloaded");
    EXPECT_EQ(resources::read("ui/a"), "downloaded");
    // The folder exists but is not a file: reading it gives nothing and reports the one expected
    // problem.
    EXPECT_FALSE(resources::read("ui"));
    EXPECT_THAT(problems, ElementsAre(Problem::MissingFile));
}

TEST_F(Services, XmlKeepsTheOrderOfAttributesAndRefusesBrokenFiles) {
    folders.package("good.xml", "<root><a z='1' b='&lt;'>text</a></root>");
    const XmlElement element = *readXml("good.xml").value().child("a");
    // The attributes stay as written; sorted by name, b would come first and give "<".
    EXPECT_EQ(element.attributeAt(0), "1");
    EXPECT_EQ(element.attribute("b"), "<");
    EXPECT_EQ(element.text, "text");

    folders.package("bad.xml", "<root><a></root>");
    EXPECT_FALSE(readXml("bad.xml"));
    EXPECT_THAT(problems, ElementsAre(Problem::BadFile));
}

TEST_F(Services, SettingsAreReadBackAndSavedInTheNextFrame) {
    // Written after the application has started, so reading 7 shows that the settings were not
    // fixed at the start.
    base::writeFileAtomically(settings::filePath(), "<settings><entry key='old' value='7'/></settings>");
    EXPECT_EQ(settings::getInt("old"), 7);
    EXPECT_TRUE(settings::getBool("absent", true));

    // Key and value carry characters that XML has to escape, and some outside ASCII; they must
    // come back unchanged.
    settings::setString("any <key>", "\"中\" & more");
    application::step(0);
    const auto saved = readXml(settings::filePath()).value().children;
    ASSERT_EQ(saved.size(), 2U);
    EXPECT_EQ(saved[0].attribute("key"), "any <key>");
    EXPECT_EQ(saved[0].attribute("value"), "\"中\" & more");
}

TEST_F(Services, HttpSucceedsOnlyWithAGoodStatusFromAWebServer) {
    const Listener server;
    const auto found = fetch(server.url, [&] { server.answer("200 OK", "hello"); });
    EXPECT_TRUE(found.succeeded);
    EXPECT_EQ(found.body, "hello");

    const auto missing = fetch(server.url, [&] { server.answer("404 Not Found", ""); });
    EXPECT_FALSE(missing.succeeded);
    EXPECT_EQ(missing.status, 404);

    folders.package("private", "secret");
    EXPECT_EQ(fetch("file://" + folders.packaged("private"), [] {}).body, "");
}

TEST_F(Services, HttpShutDownDoesNotWaitForASilentServer) {
    // Nobody accepts here, yet the system completes the connection from the listen queue, so the
    // client is left waiting for a reply.
    const Listener server;
    const base::Watchable owner;
    http::get(server.url, owner, [](const http::Response&) { ADD_FAILURE() << "called back"; });
    const auto start = std::chrono::steady_clock::now();
    http::shutDown();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    application::step(0);
}

TEST_F(Services, SoundsAreRecognisedByContent) {
    // The names are swapped against the contents: sound data called .mp3 plays, and plain text
    // called .wav does not.
    folders.package("music.mp3", silentWav());
    folders.package("noise.wav", "not a sound at all, whatever its name");
    audio::playMusic("music.mp3");
    EXPECT_EQ(audio::currentMusic(), "music.mp3");
    EXPECT_NE(audio::playEffect("music.mp3"), 0);

    EXPECT_EQ(audio::playEffect("noise.wav"), 0);
    audio::playMusic("absent.mp3");
    EXPECT_EQ(audio::currentMusic(), "");
    EXPECT_THAT(problems, ElementsAre(Problem::BadFile, Problem::MissingFile));
}

}  // namespace
