// A role that is in the world, with the connection to its client.
#pragma once

#include <string_view>

#include "standin/link/listener.h"
#include "standin/server/role.h"

namespace standin {

class Player {
public:
    Player(Link& link, std::shared_ptr<Role> role) : link_(link), role_(std::move(role)) {}

    Role& role() const { return *role_; }
    template <class T>
    T& state() const {
        return role_->state<T>();
    }

    // player.send({.id = 5206, .recog = 2})
    void send(const Message& message) const { link_.send(message); }
    // player.confirm("+GOOD")
    void confirm(std::string_view line) const { link_.write(lineFrame(line)); }
    void disconnect() const { link_.close(); }

private:
    Link& link_;
    std::shared_ptr<Role> role_;
};

}  // namespace standin
