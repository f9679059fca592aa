// The instruments that the benchmarks share.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace bench {

inline constexpr double kFrameSeconds = 1.0 / 60;

// The processor time of the calling thread, which does not run on while other programs have the core.
double threadSeconds();

template <class Work>
double secondsOf(Work&& work) {
    const double start = threadSeconds();
    work();
    return threadSeconds() - start;
}

double median(std::vector<double> values);
double residentMegabytes();
// How often the calling thread has used operator new. The C libraries below us, SDL among them, do not.
size_t allocationCount();

// Runs `work` in a copy of this process and returns its numbers, or none when it crashed or a step of its
// scenario failed. The game can be launched only once in a process.
std::vector<double> inOwnProcess(const std::function<std::vector<double>()>& work);

// Makes a test fixture usable outside a test.
template <class Fixture>
class Scenario : public Fixture {
    void TestBody() final {}
};

}  // namespace bench
