/*
 * Measures processor time, memory and allocations, and runs work in a forked child that returns
 * its numbers through a pipe. Replacing the global operator new puts the whole program's use of it
 * under the count, kept per thread.
 */
#include "measure.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>

namespace {

thread_local size_t allocations = 0;

}  // namespace

// The array and nothrow forms lead here too.
void* operator new(size_t size) {
    ++allocations;
    // malloc may return null for zero bytes, which would look like a failure here.
    if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    operator delete(memory);
}

namespace bench {

double threadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// Takes a copy, as the search reorders it. It must not be empty; of an even number the upper
// middle counts, so 1, 2, 3, 4 gives 3.
double median(std::vector<double> values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

double residentMegabytes() {
    double pages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

size_t allocationCount() {
    return allocations;
}

std::vector<double> inOwnProcess(const std::function<std::vector<double>()>& work) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) return {};
    const auto [readEnd, writeEnd] = ends;
    // Text still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // Standard output is for the figures alone.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        const std::vector<double> numbers = work();
        const auto bytes = std::as_bytes(std::span(numbers));
        const bool sent = write(writeEnd, bytes.data(), bytes.size()) == std::ssize(bytes);
        std::fflush(nullptr);
        _exit(sent && !testing::Test::HasFailure() ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    // The reading below ends only when no process holds the writing end open. It also comes before
    // the wait, since a child facing a full pipe could not exit.
    close(writeEnd);
    std::vector<double> numbers;
    for (double number = 0; read(readEnd, &number, sizeof number) == sizeof number;)
        numbers.push_back(number);
    close(readEnd);
    int status = 0;
    // A crash or a failed expectation leaves a status other than 0, and the numbers are dropped.
    // After a failed fork `child` is -1 and nothing is awaited.
    const bool succeeded = child > 0 && waitpid(child, &status, 0) == child && status == 0;
    return succeeded ? numbers : std::vector<double>();
}

}  // namespace bench
