/*
 * Serves one port by polling, with no thread of its own: poll() accepts and handles, flush()
 * sends.
 */
#include "standin/server/service.h"

namespace standin {

void Service::poll() {
    while (auto link = listener_.accept()) {
        auto session = factory_(*link);
        connections_.push_back(std::make_unique<Connection>(std::move(link), std::move(session)));
    }
    for (auto& connection : connections_) {
        for (const auto& request : connection->link->receive()) connection->session->handle(request);
        // Leaves a null in place, so the vector keeps its size until the loop is done.
        if (!connection->link->isOpen()) connection.reset();
    }
    std::erase(connections_, nullptr);
}

void Service::flush() {
    for (const auto& connection : connections_) connection->link->flush();
}

}  // namespace standin
