// An HTTP server on a loopback port, on threads of its own. It serves documents from memory and a folder.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace standin {

// Paths are relative, as in "patches/0004.zip". Anything unknown is answered with 404.
class WebServer {
public:
    // On `port` when it is free, or else on a port that the system chooses.
    explicit WebServer(std::string folder = {}, uint16_t port = 0);
    ~WebServer();

    // With the closing "/".
    std::string url() const;

    // A document hides a file of the same path.
    void put(const std::string& path, std::string content);
    // The paths asked for so far, in order.
    std::vector<std::string> requests() const;
    // Runs on a server thread before each answer, and may delay it.
    void onRequest(std::function<void(const std::string& path)> observer);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace standin
