// A listening port whose connections are each served by a Session of their own.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "standin/link/listener.h"

namespace standin {

// Lives as long as its connection.
class Session {
public:
    virtual ~Session() = default;
    virtual void handle(const Request& request) = 0;
};

class Service {
public:
    using Factory = std::function<std::unique_ptr<Session>(Link&)>;

    explicit Service(Factory factory) : factory_(std::move(factory)) {}

    uint16_t port() const { return listener_.port(); }
    // Accepts, serves what has arrived and forgets closed connections.
    void poll();
    // Sends what the sessions have written.
    void flush();

private:
    struct Connection {
        std::unique_ptr<Link> link;
        std::unique_ptr<Session> session;
    };

    Factory factory_;
    Listener listener_;
    std::vector<std::unique_ptr<Connection>> connections_;
};

}  // namespace standin
