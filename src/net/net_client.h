// The one connection, which walks from the gateway to the game server: it frames, dispatches and keeps alive.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "net/net_message_handler.h"
#include "net/ring_buffer.h"
#include "net/socket_client.h"

class netClient {
public:
    static constexpr int kNoSession = -1;

    netClient();

    // Closes the current socket first. Returns socketClient::kConnected or one of its failures.
    int Connect(const std::string& host, uint16_t port);
    void Disconnect();
    bool IsConnected() const { return socket_.isConnected(); }
    int GetClientSocketError() const { return socket_.GetLastErrCode(); }

    // Assigned by the login server; requests carry it in Param4.
    int session() const { return session_; }
    void setSession(int session) { session_ = session; }

    // Handlers of one id are asked in the order they were added, and stay for good. -1 for a null handler.
    int AddNetMessageHandler(int id, netMessageHandler* handler);
    const std::multimap<int, netMessageHandler*>& handlers() const { return handlers_; }

    // The sends return the frame's length, or -1 when not connected or when the body does not fit a frame.
    int SendNetMessage(const netMessage& message);
    int SendNetMessage(int id, int param1, int param2, int param3, int recog);
    // A frame of plain text without a header. 0 unless the text has 1 to 4096 bytes.
    int SendNetStringNake(std::string_view text);

    // Once a frame: receives, dispatches and sends the heartbeat. Never waits.
    void Tick();
    // Offers the message to the handlers of its id. 1 when one consumed it, -3 when none did, -1 without id.
    int solveNetMessage(const netMessage& message);

    // While the socket is down every tick dispatches netMessage::kDisconnectedId, until this is called.
    void stopReportingDisconnect() { reportsDisconnect_ = false; }

    // Scans a text that keeps growing for its first whole frame, going on where the last call stopped. Gives
    // the places of "#" and "!" once both have come, and then starts afresh.
    std::optional<std::pair<size_t, size_t>> findBeginEnd(std::string_view text);

private:
    struct Scan {
        std::optional<size_t> begin;
        size_t next = 0;
    };

    int sendFrame(std::string_view content);
    void consume(std::string_view bytes);
    void dispatchFrames();
    void heartBeat();
    void reportDisconnect();

    socketClient socket_;
    ringBuffer ring_;
    std::multimap<int, netMessageHandler*> handlers_;
    Scan scan_;
    int session_ = kNoSession;
    int64_t lastActivityMs_ = 0;
    unsigned socketsClosed_ = 0;
    bool reportsDisconnect_ = true;
};
