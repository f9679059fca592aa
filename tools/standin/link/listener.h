// TCP on the loopback interface, without threads and without waiting: callers poll.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "standin/link/wire.h"

namespace standin {

// One accepted connection.
class Link {
public:
    virtual ~Link() = default;

    // The requests that have arrived whole.
    virtual std::vector<Request> receive() = 0;
    // Only queues. Many small writes would wait for acknowledgements, and arrive at the system's whim.
    virtual void write(std::string_view bytes) = 0;
    // Sends as much of the queue as the socket takes.
    virtual void flush() = 0;
    virtual bool isOpen() const = 0;
    virtual void close() = 0;

    void send(const Message& message) { write(frame(message)); }
};

// Listens on a port that the system chooses.
class Listener {
public:
    static constexpr const char* kHost = "127.0.0.1";

    Listener();
    ~Listener();

    uint16_t port() const;
    // A waiting connection, or null. It must not outlive the listener.
    std::unique_ptr<Link> accept();

private:
    struct Sockets;
    std::unique_ptr<Sockets> sockets_;
};

}  // namespace standin
