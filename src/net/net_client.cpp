/*
 * Keeps one socket and turns its bytes into calls of the registered handlers. Each Tick flushes
 * pending output, receives once, and passes the bytes through the ring to dispatchFrames and
 * solveNetMessage; a tick without data may send a heartbeat instead. Handlers may send, connect or
 * disconnect from inside a dispatch, so the receive path notices a changed socket through
 * `socketsClosed_`. While the socket is down, ticks only report that.
 */
#include "net/net_client.h"

#include <fmt/format.h>

#include <array>

#include "base/log.h"
#include "engine/time/clock.h"
#include "net/codec.h"
#include "net/frames.h"

namespace {

constexpr int kHeartbeatId = 115;
constexpr int64_t kHeartbeatAfterMs = 5000;
constexpr int kUnsolved = -3;

}  // namespace

netClient::netClient() : ring_(net::kReceiveRingSize) {}

int netClient::Connect(const std::string& host, uint16_t port) {
    Disconnect();
    const int result = socket_.Connect(host, port);
    lastActivityMs_ = engine::clock::milliseconds();
    return result;
}

// Clearing the ring keeps half a frame of the old server from joining the new one's bytes. The
// counter tells a running consume() that its remaining bytes are void.
void netClient::Disconnect() {
    socket_.Close();
    ring_.clear();
    ++socketsClosed_;
}

// The handler is not owned and must outlive its use here, as nothing removes it. The multimap
// keeps equal ids in the order of insertion.
int netClient::AddNetMessageHandler(int id, netMessageHandler* handler) {
    if (!handler) return -1;
    handlers_.emplace(id, handler);
    return 1;
}

// The largest body fills a frame of 4096 bytes: 3 for begin mark, salt and end mark, 32 for the
// header and 4061 for the body.
int netClient::SendNetMessage(const netMessage& message) {
    // The end mark inside a body would cut the frame and let the rest pose as another request.
    if (message.body().size() > net::kMaxRequestBody ||
        message.body().find(net::kFrameEnd) != std::string_view::npos) {
        base::logWarning(fmt::format("request {} not sent: its body does not fit a frame", message.id()));
        return -1;
    }
    // The encoded header needs no check for the end mark, since its characters start at 0x3C.
    return sendFrame(Encode6BitBuf(message.GetHeader().bytes()).append(message.body()));
}

int netClient::SendNetMessage(int id, int param1, int param2, int param3, int recog) {
    return SendNetMessage(netMessage(id, param1, param2, param3, session_, recog));
}

int netClient::SendNetStringNake(std::string_view text) {
    return text.empty() || text.size() > net::kMaxPlainText ? 0 : sendFrame(text);
}

int netClient::sendFrame(std::string_view content) {
    // A heartbeat passes here too, so the next one is due a full interval later and not on the
    // next tick.
    lastActivityMs_ = engine::clock::milliseconds();
    return socket_.Send(net::clientFrame(content));
}

void netClient::Tick() {
    if (!IsConnected()) return reportDisconnect();
    socket_.flush();
    std::array<char, net::kReceiveRingSize> buffer;
    const auto received = socket_.Recv(buffer);
    if (!received) {
        base::logInfo(fmt::format("Socket closed unexceptly! err:{}", GetClientSocketError()));
        Disconnect();
        return reportDisconnect();
    }
    // Zero bytes means nothing has arrived yet; a lost connection gave no value above.
    if (*received == 0) return heartBeat();
    lastActivityMs_ = engine::clock::milliseconds();
    consume({buffer.data(), *received});
}

void netClient::consume(std::string_view bytes) {
    // A handler may move on to the next server; what the last one still sent is then void.
    const unsigned socket = socketsClosed_;
    while (!bytes.empty() && socket == socketsClosed_) {
        // write takes only what fits. With 20000 of 20480 bytes in use and 1000 arriving, 480 go
        // in, frames are dispatched, and the other 520 follow.
        bytes.remove_prefix(ring_.write(bytes));
        dispatchFrames();
        // Still full after dispatching means a frame that can never be completed. write would then
        // take 0 bytes and the loop would not end; Disconnect changes the counter and stops it.
        if (ring_.full()) {
            base::logError("netClient::nextNetMessage fatal error: buffer overflow!");
            Disconnect();
        }
    }
}

// Skipped frames just lead to the next attempt. If a handler disconnects, the ring is empty and
// the next attempt gives Incomplete.
void netClient::dispatchFrames() {
    netMessage message;
    for (;;) {
        const auto result = net::nextNetMessage(ring_, message);
        if (result == net::FrameResult::Incomplete) return;
        if (result == net::FrameResult::Message && solveNetMessage(message) < 0) {
            base::logInfo(fmt::format("unsolved net message: {}", message.id()));
        }
    }
}

// Inserting into a multimap leaves its iterators valid. A handler added for this same id during
// the dispatch comes last and is still asked.
int netClient::solveNetMessage(const netMessage& message) {
    if (message.id() == netMessage::kNoId) return -1;
    // The end of the range is not taken beforehand, because a handler may add handlers.
    for (auto entry = handlers_.lower_bound(message.id());
         entry != handlers_.end() && entry->first == message.id(); ++entry) {
        if (entry->second->handleMessage(message) == netMessageHandler::kConsumed) return 1;
    }
    return kUnsolved;
}

// Ignores end marks before the first begin mark: "!#a!" gives 1 and 3. A find resets the position
// to 0, so the caller must cut off the found frame before the next call.
std::optional<std::pair<size_t, size_t>> netClient::findBeginEnd(std::string_view text) {
    while (scan_.next < text.size()) {
        const size_t at = scan_.next++;
        if (!scan_.begin && text[at] == net::kFrameBegin) scan_.begin = at;
        if (scan_.begin && text[at] == net::kFrameEnd) return std::pair(*std::exchange(scan_, {}).begin, at);
    }
    return std::nullopt;
}

void netClient::heartBeat() {
    if (engine::clock::milliseconds() - lastActivityMs_ >= kHeartbeatAfterMs)
        SendNetMessage(kHeartbeatId, 0, 0, 0, 0);
}

void netClient::reportDisconnect() {
    // The result is ignored, so a tick without a taker logs nothing.
    if (reportsDisconnect_) solveNetMessage(netMessage({.MsgId = netMessage::kDisconnectedId}));
}
