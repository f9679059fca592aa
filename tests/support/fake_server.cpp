/*
 * Plays the server's side of the connection from within the test, taking turns with the client
 * through step_. Outgoing bytes are written in pieces with a step after each; incoming requests
 * wait in a queue until a test takes or clears them. Both directions go through receive(), which
 * also picks up new connections, so the queue is brought up to date before it is read.
 */
#include "support/fake_server.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "net/frames.h"
#include "net/net_client.h"
#include "support/script.h"

namespace {

constexpr int kPatienceInFrames = 10;
constexpr int kHeartbeat = 115;

// Notes the messages as their handlers will see them.
void record(std::string_view bytes) {
    // Parses a copy of the bytes with the client's own frame reader, and stops at the first thing
    // that is not a whole message.
    if (!harness::recording::isOn()) return;
    ringBuffer ring(bytes.size() + 1);
    ring.write(bytes);
    for (netMessage message; net::nextNetMessage(ring, message) == net::FrameResult::Message;) {
        harness::recording::add({harness::Step::kMessage,
                                 {message.id(), message.recog(), message.param1(), message.param2(),
                                  message.param3(), message.param4()},
                                 std::string(message.body())});
    }
}

}  // namespace

void FakeServer::connect(netClient& client, int session) {
    ASSERT_EQ(client.Connect(kHost, port()), socketClient::kConnected);
    client.setSession(session);
    // Accepts the connection at once, so that a link exists before the first send.
    receive();
}

void FakeServer::send(const Message& message) {
    sendBytes(standin::frame(message));
}

void FakeServer::sendLine(std::string_view line) {
    sendBytes(standin::lineFrame(line));
}

void FakeServer::sendBytes(std::string_view bytes) {
    record(bytes);
    // The client reads at most one ring's worth a frame.
    for (size_t at = 0; at < bytes.size(); at += net::kReceiveRingSize) {
        // Repeated for each piece, since the step before may have made the client reconnect or
        // hang up. A text of two and a half rings takes three pieces and three steps.
        receive();
        ASSERT_TRUE(link_ && link_->isOpen()) << "the client is not connected";
        link_->write(bytes.substr(at, net::kReceiveRingSize));
        link_->flush();
        step_();
    }
}

void FakeServer::close() {
    // Saves the client's last requests before the link goes; the step after lets the client notice
    // the loss.
    receive();
    link_.reset();
    step_();
}

FakeServer::Request FakeServer::next(int id) {
    for (int frame = 0; frame < kPatienceInFrames && !sent(id); ++frame) step_();
    const auto found = std::ranges::find(requests_, id, &Request::id);
    if (found == requests_.end()) {
        ADD_FAILURE() << fmt::format("no request {}; the client sent [{}]", id,
                                     fmt::join(pendingIds(), ", "));
        return {};
    }
    Request request = std::move(*found);
    requests_.erase(found);
    return request;
}

std::vector<FakeServer::Request> FakeServer::takeAll(int id) {
    std::vector<Request> taken;
    while (sent(id)) taken.push_back(next(id));
    return taken;
}

bool FakeServer::sent(int id) {
    receive();
    return std::ranges::find(requests_, id, &Request::id) != requests_.end();
}

std::vector<int> FakeServer::pendingIds() {
    receive();
    std::vector<int> ids;
    for (const auto& request : requests_) {
        // Heartbeats are hidden from the list but stay in the queue.
        if (request.id != kHeartbeat) ids.push_back(request.id);
    }
    return ids;
}

void FakeServer::clear() {
    // Fetches what has already arrived, so that it is forgotten too and does not turn up later.
    receive();
    requests_.clear();
}

void FakeServer::receive() {
    if (link_) link_->flush();
    for (;;) {
        // The old link is drained before a newer one replaces it, which keeps its last requests
        // and their order. The loop then reads the new link as well, and ends when no connection
        // is waiting.
        if (link_) std::ranges::move(link_->receive(), std::back_inserter(requests_));
        auto newer = listener_.accept();
        if (!newer) return;
        link_ = std::move(newer);
    }
}
