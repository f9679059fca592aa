// A scripted server on a real loopback socket. It has no thread and never sleeps: it steps the game instead.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "standin/link/listener.h"

class netClient;

class FakeServer {
public:
    using Message = standin::Message;
    using Request = standin::Request;
    static constexpr const char* kHost = standin::Listener::kHost;

    // `step` runs one frame of the client, which must tick its connection.
    explicit FakeServer(std::function<void()> step) : step_(std::move(step)) {}

    uint16_t port() const { return listener_.port(); }
    // Connects the client here, as if the login road had ended with this session number.
    void connect(netClient& client, int session);

    // Each send steps the game until the client has read it all.
    // send({.id = 5206, .recog = 2}), send({.id = 100, .body = "text"}), send({.id = 201, .records = {a, b}})
    void send(const Message& message);
    void sendLine(std::string_view line);
    void sendBytes(std::string_view bytes);
    void close();

    // Takes the oldest request with this id, stepping a few frames if there is none yet; else the test fails.
    Request next(int id);
    // Takes the oldest frame of plain text.
    std::string nextLine() { return next(Request::kPlainLine).body; }
    // Takes every request with this id that has been sent, without stepping.
    std::vector<Request> takeAll(int id);
    // Whether a request with this id waits to be taken: EXPECT_FALSE(server.sent(5186))
    bool sent(int id);
    // The ids of the requests not taken yet, oldest first and without heartbeats.
    std::vector<int> pendingIds();
    // Forgets the requests so far.
    void clear();

private:
    // A new connection replaces the one before, so that one server can play the whole login road.
    void receive();

    std::function<void()> step_;
    standin::Listener listener_;
    std::unique_ptr<standin::Link> link_;
    std::deque<Request> requests_;
};
