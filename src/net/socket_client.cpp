/*
 * Opens one non-blocking IPv4 connection and moves bytes over it. Connect resolves the host, waits
 * for the handshake and keeps the descriptor, whose value -1 stands for "not connected". Send
 * appends to unsent_ and flush drains that queue as far as the kernel takes it, so the owner has
 * to call flush again while bytes are left. Recv reports the end of a connection but leaves the
 * descriptor open: Close must follow before Connect can succeed again.
 */
#include "net/socket_client.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace {

constexpr int kConnectTimeoutMs = 5000;
constexpr int kReceiveBufferSize = 65535;

using Addresses = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

Addresses resolve(const std::string& host, uint16_t port) {
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    // getaddrinfo promises nothing about the pointer when it fails. Null keeps freeaddrinfo from
    // running on it.
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) found = nullptr;
    return {found, freeaddrinfo};
}

bool connectInTime(int descriptor, const addrinfo& address) {
    if (connect(descriptor, address.ai_addr, address.ai_addrlen) == 0) return true;
    if (errno != EINPROGRESS) return false;
    pollfd writable{.fd = descriptor, .events = POLLOUT};
    if (TEMP_FAILURE_RETRY(poll(&writable, 1, kConnectTimeoutMs)) <= 0) return false;
    // A failed attempt also makes the socket writable, so only SO_ERROR tells success from
    // refusal.
    int error = 0;
    socklen_t length = sizeof error;
    return getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

void setOption(int descriptor, int level, int name, int value) {
    setsockopt(descriptor, level, name, &value, sizeof value);
}

}  // namespace

int socketClient::Connect(const std::string& host, uint16_t port) {
    if (isConnected()) return kAlreadyConnected;
    const auto address = resolve(host, port);
    if (!address) return kUnknownHost;
    descriptor_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor_ < 0) return kNoSocket;
    // The receive buffer has to be set before connecting, since TCP agrees on its window scale
    // during the handshake.
    setOption(descriptor_, SOL_SOCKET, SO_RCVBUF, kReceiveBufferSize);
    setOption(descriptor_, IPPROTO_TCP, TCP_NODELAY, 1);
    if (!connectInTime(descriptor_, *address)) {
        Close();
        return kConnectFailed;
    }
    error_ = 0;
    return kConnected;
}

void socketClient::Close() {
    if (!isConnected()) return;
    shutdown(descriptor_, SHUT_RDWR);
    close(descriptor_);
    descriptor_ = -1;
    // Otherwise the next connection would begin with the rest of the old stream.
    unsent_.clear();
}

int socketClient::Send(std::string_view bytes) {
    if (!isConnected()) return -1;
    unsent_ += bytes;
    flush();
    return static_cast<int>(bytes.size());
}

// A broken socket is not reported here: the next Recv finds it.
void socketClient::flush() {
    while (!unsent_.empty()) {
        // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise SIGPIPE
        // and by default end the process.
        const ssize_t taken = send(descriptor_, unsent_.data(), unsent_.size(), MSG_NOSIGNAL);
        if (taken <= 0) return;
        // A partial send keeps the order: if 4 of 10 bytes are taken, the other 6 move to the
        // front.
        unsent_.erase(0, taken);
    }
}

std::optional<size_t> socketClient::Recv(std::span<char> buffer) {
    if (!isConnected()) return std::nullopt;
    // The buffer must not be empty, because a result of 0 is read below as the peer's orderly
    // close.
    const ssize_t count = recv(descriptor_, buffer.data(), buffer.size(), 0);
    if (count > 0) return count;
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) return 0;
    error_ = count < 0 ? errno : 0;
    return std::nullopt;
}
