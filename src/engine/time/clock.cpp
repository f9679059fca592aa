/*
 * Time is read from the system clock until freeze() stores a starting point; from then on it is
 * that point plus whatever advance() has added. The other readings derive from milliseconds(), so
 * they freeze with it. Chance comes from one shared generator, which seed() restarts so that a
 * sequence can be repeated.
 */
#include "engine/time/clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <random>

namespace engine::clock {
namespace {

std::atomic<bool> frozen = false;
std::atomic<int64_t> frozenAtMilliseconds = 0;
// Summed as fractions and rounded only on reading: sixty steps of 1/60 s make 1000 ms, where steps
// rounded to 17 ms would make 1020.
std::atomic<double> secondsSinceFreeze = 0;

}  // namespace

int64_t milliseconds() {
    if (frozen) return frozenAtMilliseconds + std::llround(secondsSinceFreeze * 1000);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

int64_t seconds() {
    return milliseconds() / 1000;
}

std::tm localTime() {
    const std::time_t now = seconds();
    std::tm parts{};
    localtime_r(&now, &parts);
    return parts;
}

void freeze(int64_t epochMilliseconds) {
    frozenAtMilliseconds = epochMilliseconds;
    secondsSinceFreeze = 0;
    frozen = true;
}

void advance(double seconds) {
    if (frozen) secondsSinceFreeze += seconds;
}

}  // namespace engine::clock

namespace engine::random {
namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 instance{std::random_device()()};
    return instance;
}

}  // namespace

void seed(uint64_t value) {
    generator().seed(value);
}

int between(int low, int high) {
    // The distribution requires low <= high, so an empty or reversed range gives `low` and draws
    // nothing from the generator.
    return low < high ? std::uniform_int_distribution(low, high)(generator()) : low;
}

float unit() {
    // As many bits as a float holds exactly, so that rounding never reaches 1.
    constexpr int kSteps = 1 << 24;
    return static_cast<float>(between(0, kSteps - 1)) / kSteps;
}

}  // namespace engine::random
