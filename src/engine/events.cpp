/*
 * Keeps a roster of listeners for each event name and calls them directly from send(). A listener
 * whose owner has died is not called but marked as ended when its roster is next walked.
 */
#include "engine/events.h"

#include "engine/roster.h"
#include "engine/string_map.h"

namespace engine::events {
namespace {

struct Listener {
    base::Weak<const base::Watchable> owner;
    std::function<void(const std::any&)> callback;
    bool ended = false;
};

StringMap<Roster<Listener>>& listeners() {
    return *base::singleton<StringMap<Roster<Listener>>>();
}

template <class Visit>
void forEachListener(std::string_view name, Visit visit) {
    const auto found = listeners().find(name);
    // A name that nobody has listened to is no error and gets no entry.
    if (found == listeners().end()) return;
    found->second.forEach([&](Listener& listener) {
        if (listener.owner) {
            visit(listener);
        } else {
            listener.ended = true;
        }
    });
}

}  // namespace

void listen(const base::Watchable& owner, std::string_view name,
            std::function<void(const std::any&)> listener) {
    stopListening(owner, name);
    // An empty function thus only removes the former listener.
    if (listener) listeners()[std::string(name)].add({&owner, std::move(listener)});
}

void stopListening(const base::Watchable& owner, std::string_view name) {
    forEachListener(name, [&](Listener& listener) { listener.ended = listener.owner.get() == &owner; });
}

void send(std::string_view name, const std::any& value) {
    forEachListener(name, [&](Listener& listener) { listener.callback(value); });
}

}  // namespace engine::events
