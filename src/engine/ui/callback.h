// How widgets call the callbacks they hold.
#pragma once

#include <functional>
#include <utility>

namespace engine {

// Takes a copy, because a callback may replace itself while it runs.
template <class Signature, class... Arguments>
void notify(std::function<Signature> callback, Arguments&&... arguments) {
    if (callback) callback(std::forward<Arguments>(arguments)...);
}

}  // namespace engine
