// The host on a desktop: it logs in the local user, restarts the process and has no payment channel.
#pragma once

#include <functional>
#include <string>

#include "platform/host_bridge.h"

namespace platform {

class DesktopHost : public Host {
public:
    struct Options {
        std::string account;  // empty: the user's login name
        std::string versionName;
        int versionCode = 0;
        std::function<void()> restart;
    };

    explicit DesktopHost(Options options);

    void receive(const std::string& json) override;

private:
    void answerLogin();

    Options options_;
    std::string token_;
};

}  // namespace platform
