#include "standin/link/web_server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <map>
#include <mutex>
#include <thread>

#include "base/files.h"
#include "standin/link/listener.h"

namespace standin {
namespace {

constexpr size_t kThreads = 2;
constexpr int kNotFound = 404;

}  // namespace

struct WebServer::State {
    std::optional<std::string> find(const std::string& path) {
        std::unique_lock lock(mutex);
        requests.push_back(path);
        const auto notify = observer;
        std::optional<std::string> content;
        if (documents.contains(path)) content = documents[path];
        lock.unlock();

        if (notify) notify(path);
        if (content || folder.empty() || !base::isSafeRelativePath(path)) return content;
        return base::readFile(folder + "/" + path);
    }

    std::string folder;
    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;  // Guards the three below.
    std::map<std::string, std::string> documents;
    std::vector<std::string> requests;
    std::function<void(const std::string&)> observer;
};

WebServer::WebServer(std::string folder, uint16_t port) : state_(std::make_unique<State>()) {
    state_->folder = std::move(folder);
    auto& server = state_->server;
    server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);
    // Not the library's shared ports, with which a second stand-in would answer beside the first on the port
    // that it asks for; only a port whose last connections are still winding down may be taken again.
    server.set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server.Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
        if (const auto content = state_->find(request.matches[1])) {
            response.set_content(*content, "application/octet-stream");
        } else {
            response.status = kNotFound;
        }
    });
    state_->port = port != 0 && server.bind_to_port(Listener::kHost, port)
                       ? port
                       : server.bind_to_any_port(Listener::kHost);
    if (state_->port < 0) throw std::runtime_error("no free loopback port for HTTP");
    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    // A server that is stopped before it runs would run on for ever.
    while (!server.is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    state_->server.stop();
    state_->thread.join();
}

std::string WebServer::url() const {
    return std::string("http://") + Listener::kHost + ":" + std::to_string(state_->port) + "/";
}

void WebServer::put(const std::string& path, std::string content) {
    const std::lock_guard lock(state_->mutex);
    state_->documents[path] = std::move(content);
}

std::vector<std::string> WebServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

void WebServer::onRequest(std::function<void(const std::string&)> observer) {
    const std::lock_guard lock(state_->mutex);
    state_->observer = std::move(observer);
}

}  // namespace standin
