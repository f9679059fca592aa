// Keeps what the game sends to its host, for as long as it lives.
#pragma once

#include <vector>

#include "platform/host_bridge.h"

namespace harness {

class HostLog {
public:
    HostLog() {
        platform::HostBridge::Inst()->setObserver(
            [this](const platform::HostMessage& message) { sent_[message.name].push_back(message.values); });
    }
    HostLog(const HostLog&) = delete;
    ~HostLog() { platform::HostBridge::Inst()->setObserver({}); }

    // The values of every message of that name so far.
    const std::vector<platform::HostValues>& operator[](const std::string& name) { return sent_[name]; }

private:
    std::map<std::string, std::vector<platform::HostValues>> sent_;
};

}  // namespace harness
