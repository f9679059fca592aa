// The one source of time and the one source of chance, both of which a test can take over.
#pragma once

#include <cstdint>
#include <ctime>

namespace engine::clock {

// Milliseconds and seconds since the epoch. Thread-safe.
int64_t milliseconds();
int64_t seconds();
std::tm localTime();

// From now on time stands still at `epochMilliseconds` and moves only with the frames that are stepped.
void freeze(int64_t epochMilliseconds);
// Moves a frozen clock; does nothing to a running one.
void advance(double seconds);

}  // namespace engine::clock

namespace engine::random {

void seed(uint64_t value);
// Both ends included.
int between(int low, int high);
// From 0 up to, but without, 1.
float unit();

}  // namespace engine::random
