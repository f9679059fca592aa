/*
 * Runs the game from the command line to the exit code, and can replace the process with a new run
 * of the same program. Two flags decide how it ends: `restart`, raised by the game's callback, and
 * `interrupted`, raised by a signal. An interruption wins, so a game that is told to stop does not
 * come back.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/command_line.h"

namespace {

// Written inside a signal handler, hence the type. It is read before the main loop starts and
// again after it.
volatile std::sig_atomic_t interrupted = 0;

void quitOnSignal(int /*signal*/) {
    interrupted = 1;
    engine::application::quit();
}

int fail(const std::string& reason) {
    fmt::print(stderr, "tilerealm: {}\n", reason);
    return EXIT_FAILURE;
}

// The new program keeps the process id, so whoever started the game goes on waiting for it.
int startAgain(char** arguments) {
    // A successful exec discards whatever stdio still holds in its buffers, so they are written
    // out first.
    std::fflush(nullptr);
    setenv(app::kRestartedVariable, "1", 1);
    closefrom(STDERR_FILENO + 1);  // the server must see the connection end
    // Returns only on failure; otherwise the new program has taken over with the same arguments.
    execvp(arguments[0], arguments);
    return fail(fmt::format("cannot restart: {}", std::strerror(errno)));
}

}  // namespace

int main(int count, char** arguments) {
    app::CommandLine line = app::parseCommandLine(count, arguments);
    if (line.exitCode) return *line.exitCode;

    std::signal(SIGINT, quitOnSignal);
    std::signal(SIGTERM, quitOnSignal);
    // Writing to a closed pipe or socket then fails with an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    bool restart = false;
    // The callback refers to a local variable of main(), which outlives the main loop.
    line.options.restart = [&restart] {
        restart = true;
        engine::application::quit();
    };
    // Line by line, so that a reader sees each frame as it ends.
    const std::unique_ptr<FILE, int (*)(FILE*)> frameTimes(
        line.frameTimes.empty() ? nullptr : std::fopen(line.frameTimes.c_str(), "w"), std::fclose);
    if (!line.frameTimes.empty() && !frameTimes)
        return fail(fmt::format("cannot write {}: {}", line.frameTimes, std::strerror(errno)));
    if (frameTimes) {
        std::setvbuf(frameTimes.get(), nullptr, _IOLBF, BUFSIZ);
        // The observer holds the bare FILE pointer, while `frameTimes` owns the file and closes it
        // on return. That is why the observer is removed as soon as the loop has ended.
        engine::application::setFrameObserver([file = frameTimes.get()](const auto& frame) {
            constexpr double kMilliseconds = 1000;
            fmt::print(file, "{:.3f} {:.3f} {:.3f} {:.3f}\n", frame.update * kMilliseconds,
                       frame.draw * kMilliseconds, frame.present * kMilliseconds,
                       frame.processor * kMilliseconds);
        });
    }

    if (const std::string failure = app::launch(line.options); !failure.empty()) return fail(failure);
    // A signal during launch has already asked to quit, so the loop is not entered at all, but
    // shutDown() still runs.
    if (!interrupted) engine::application::run();
    engine::application::setFrameObserver(nullptr);
    app::shutDown();
    return restart && !interrupted ? startAgain(arguments) : EXIT_SUCCESS;
}
