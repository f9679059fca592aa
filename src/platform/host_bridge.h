// The message bridge between the game and the host that supplies account login, payments and restarts.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/host_message.h"

namespace platform {

// The far side of the bridge. It answers through HostBridge::deliver.
class Host {
public:
    virtual ~Host() = default;
    virtual void receive(const std::string& json) = 0;
};

class HostBridge {
public:
    using Callback = std::function<void(const HostValues&)>;

    static HostBridge* Inst();

    // send("buyItemWithYB", {{"itemName", name}, {"itemCount", 3}});
    void send(std::string name, HostValues values = {});
    // Takes the place of an earlier callback of the same group and name.
    void addCallback(std::string group, std::string name, Callback callback);

    void setHost(std::unique_ptr<Host> host);
    // A message from the host. Its callbacks run on the main thread, in a later frame.
    void deliver(std::string json);

    // Sees every message that the game sends.
    void setObserver(std::function<void(const HostMessage&)> observer);

private:
    void dispatch(const std::string& json);

    std::unique_ptr<Host> host_;
    std::map<std::string, std::map<std::string, Callback>> callbacks_;  // by name, then by group
    std::function<void(const HostMessage&)> observer_;
};

}  // namespace platform
