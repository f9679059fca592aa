// One TCP socket that never blocks once it is connected.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class socketClient {
public:
    static constexpr int kConnected = 1;
    static constexpr int kAlreadyConnected = -1;
    static constexpr int kUnknownHost = -2;
    static constexpr int kConnectFailed = -3;
    static constexpr int kNoSocket = -4;

    socketClient() = default;
    socketClient(const socketClient&) = delete;
    socketClient& operator=(const socketClient&) = delete;
    ~socketClient() { Close(); }

    // Waits for the peer, but no longer than five seconds.
    int Connect(const std::string& host, uint16_t port);
    bool isConnected() const { return descriptor_ >= 0; }
    void Close();

    // Returns the count, or -1 when not connected. What the socket does not take at once waits for flush().
    int Send(std::string_view bytes);
    void flush();
    // The bytes received, 0 when none wait; nothing when the peer has closed or the socket is broken.
    std::optional<size_t> Recv(std::span<char> buffer);
    // The system's error number that ended the connection, else 0.
    int GetLastErrCode() const { return error_; }

private:
    int descriptor_ = -1;
    int error_ = 0;
    std::string unsent_;
};
