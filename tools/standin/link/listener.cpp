#include "standin/link/listener.h"

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace standin {
namespace {

using asio::ip::tcp;

class SocketLink : public Link {
public:
    explicit SocketLink(tcp::socket socket) : socket_(std::move(socket)) {
        socket_.non_blocking(true);
        socket_.set_option(tcp::no_delay(true));
    }

    std::vector<Request> receive() override {
        std::array<char, 8192> buffer;
        asio::error_code error;
        while (!error) received_.append(buffer.data(), socket_.read_some(asio::buffer(buffer), error));
        if (error != asio::error::would_block) close();

        std::vector<Request> requests;
        while (auto request = takeRequest(received_)) requests.push_back(std::move(*request));
        return requests;
    }

    void write(std::string_view bytes) override { unsent_ += bytes; }

    void flush() override {
        asio::error_code error;
        while (!unsent_.empty() && !error) unsent_.erase(0, socket_.write_some(asio::buffer(unsent_), error));
    }

    bool isOpen() const override { return socket_.is_open(); }

    void close() override {
        flush();
        asio::error_code ignored;
        socket_.close(ignored);
    }

private:
    tcp::socket socket_;
    std::string received_;
    std::string unsent_;
};

}  // namespace

struct Listener::Sockets {
    asio::io_context context;
    tcp::acceptor acceptor{context, {asio::ip::make_address(kHost), 0}};
};

Listener::Listener() : sockets_(std::make_unique<Sockets>()) {
    sockets_->acceptor.non_blocking(true);
}

Listener::~Listener() = default;

uint16_t Listener::port() const {
    return sockets_->acceptor.local_endpoint().port();
}

std::unique_ptr<Link> Listener::accept() {
    asio::error_code error;
    auto socket = sockets_->acceptor.accept(error);
    return error ? nullptr : std::make_unique<SocketLink>(std::move(socket));
}

}  // namespace standin
