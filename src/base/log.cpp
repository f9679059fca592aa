/*
 * Sends each log line to a replaceable sink, or to standard error while none is set, and passes
 * resource faults on to an observer. The functions share one Listeners instance, made on first
 * use, and hold its mutex while they call or replace a callback, so callbacks from several threads
 * run one at a time.
 */
#include "base/log.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "base/lifetime.h"
#include "base/not_built.h"

namespace base {
namespace {

struct Listeners {
    std::recursive_mutex mutex;  // a listener may log
    std::function<void(LogLevel, std::string_view)> sink;
    std::function<void(Problem, std::string_view)> problemObserver;
};

const char* describe(Problem problem) {
    // Without a default case, a compiler can warn when a new Problem has no text here.
    switch (problem) {
        case Problem::MissingFile:
            return "missing file: ";
        case Problem::BadFile:
            return "malformed file: ";
        case Problem::MissingWidget:
            return "missing widget: ";
        case Problem::MissingString:
            return "missing string: ";
        case Problem::BadFormat:
            return "format does not fit its arguments: ";
    }
    return "";
}

}  // namespace

void log(LogLevel level, std::string_view text) {
    auto& listeners = *singleton<Listeners>();
    const std::lock_guard lock(listeners.mutex);
    if (listeners.sink) {
        listeners.sink(level, text);
    } else {
        printLogLine(level, text);
    }
}

void printLogLine(LogLevel level, std::string_view text) {
    // Relies on the ascending order of LogLevel: Debug and Info print nothing.
    if (level < LogLevel::Warning) return;
    // The copy adds the closing zero that %s needs and a view may lack.
    std::fprintf(stderr, "%s: %s\n", level == LogLevel::Error ? "error" : "warning",
                 std::string(text).c_str());
}

void logDebug(std::string_view text) {
    log(LogLevel::Debug, text);
}
void logInfo(std::string_view text) {
    log(LogLevel::Info, text);
}
void logWarning(std::string_view text) {
    log(LogLevel::Warning, text);
}
void logError(std::string_view text) {
    log(LogLevel::Error, text);
}

void setLogSink(std::function<void(LogLevel, std::string_view)> sink) {
    auto& listeners = *singleton<Listeners>();
    const std::lock_guard lock(listeners.mutex);
    listeners.sink = std::move(sink);
}

void reportProblem(Problem problem, std::string_view what) {
    // log takes and releases the mutex itself before the observer's turn, so a line from another
    // thread may come between the two.
    logWarning(describe(problem) + std::string(what));
    auto& listeners = *singleton<Listeners>();
    const std::lock_guard lock(listeners.mutex);
    if (listeners.problemObserver) listeners.problemObserver(problem, what);
}

void setProblemObserver(std::function<void(Problem, std::string_view)> observer) {
    auto& listeners = *singleton<Listeners>();
    const std::lock_guard lock(listeners.mutex);
    listeners.problemObserver = std::move(observer);
}

void logNotBuilt(const char* operation) {
    // Logged as Info, so it shows up with a sink that takes that level but not in the default
    // output.
    logInfo(std::string("not built: ") + operation);
}

}  // namespace base
