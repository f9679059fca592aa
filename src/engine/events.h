// Named events between parts of the program that do not know each other.
#pragma once

#include <any>
#include <functional>
#include <string_view>

#include "base/lifetime.h"

namespace engine::events {

// The listener dies with its owner. A second one of the same owner and name replaces the first.
void listen(const base::Watchable& owner, std::string_view name,
            std::function<void(const std::any&)> listener);
void stopListening(const base::Watchable& owner, std::string_view name);
// Calls the listeners at once, in the order in which they were added.
void send(std::string_view name, const std::any& value = {});

}  // namespace engine::events
