/*
 * Carries messages both ways between game and host. send runs at once: the observer sees the
 * message, then the host gets it as JSON. deliver only queues the text, and dispatch later finds
 * the callbacks by the message's name. The callback map has no lock, so addCallback belongs on the
 * main thread, where dispatch reads it.
 */
#include "platform/host_bridge.h"

#include "base/lifetime.h"
#include "base/log.h"
#include "engine/time/timers.h"

namespace platform {

HostBridge* HostBridge::Inst() {
    return base::singleton<HostBridge>();
}

void HostBridge::send(std::string name, HostValues values) {
    const HostMessage message{std::move(name), std::move(values)};
    // The observer is told even when no host is set.
    if (observer_) observer_(message);
    if (host_) host_->receive(encodeHostMessage(message));
}

void HostBridge::addCallback(std::string group, std::string name, Callback callback) {
    callbacks_[std::move(name)][std::move(group)] = std::move(callback);
}

void HostBridge::setHost(std::unique_ptr<Host> host) {
    host_ = std::move(host);
}

void HostBridge::deliver(std::string json) {
    engine::postToMainThread([this, json = std::move(json)] { dispatch(json); });
}

void HostBridge::setObserver(std::function<void(const HostMessage&)> observer) {
    observer_ = std::move(observer);
}

void HostBridge::dispatch(const std::string& json) {
    const auto message = decodeHostMessage(json);
    if (!message) {
        base::logWarning("malformed message from the host");
        return;
    }
    const auto groups = callbacks_[message->name];  // a copy: a callback may replace itself
    // Groups run in the order of their names. A name without callbacks gives an empty map, and the
    // message is dropped silently.
    for (const auto& [group, callback] : groups) callback(message->values);
}

}  // namespace platform
