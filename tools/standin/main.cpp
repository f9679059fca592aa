// Runs the stand-in server until it is told to end, with its console on standard input.
#include <poll.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <array>
#include <chrono>
#include <iostream>

#include "standin/server/standin.h"

namespace {

// Longest wait in one pass of the loop, which has no other sleep: an idle console gives the server
// a step about every 10 ms, and typed input brings the next one sooner.
constexpr int kTickMs = 10;

class Console {
public:
    // Waits up to one tick for input and runs the lines that are complete.
    void serve(standin::Standin& server) {
        // Zero means the tick passed without input, a negative result that poll() failed, as when
        // a signal interrupts it; either way the loop goes on.
        if (poll(&input_, 1, kTickMs) <= 0) return;
        std::array<char, 4096> buffer;
        const ssize_t count = read(input_.fd, buffer.data(), buffer.size());
        if (count <= 0) {
            // poll() skips a negative descriptor, so from now on it only waits.
            input_.fd = -1;
            return;
        }
        typed_.append(buffer.data(), count);
        // Each line is erased after it has run, and an unfinished one waits for the next read:
        // "help\nra" runs "help" and keeps "ra".
        for (size_t end; (end = typed_.find('\n')) != std::string::npos; typed_.erase(0, end + 1)) {
            std::cout << server.runCommand(typed_.substr(0, end)) << std::flush;
        }
    }

private:
    pollfd input_{.fd = STDIN_FILENO, .events = POLLIN};
    std::string typed_;
};

[[noreturn]] void run(standin::Standin& server) {
    using Clock = std::chrono::steady_clock;
    Console console;
    for (auto before = Clock::now();;) {
        console.serve(server);
        const auto now = Clock::now();
        // Passes the measured time, not kTickMs, so a slow command or an early wake-up doesn't
        // skew the server's clock: a 3 ms pass advances it by 0.003.
        server.advance(std::chrono::duration<float>(now - before).count());
        before = now;
    }
}

}  // namespace

int main(int argc, char** argv) {
    standin::Folders folders;
    std::string clientFolder;
    CLI::App app("A loopback server to run the Tilerealm client against.");
    app.add_option("--resources", folders.resources, "The packaged resource tree")->required();
    app.add_option("--served", folders.served, "The tree to serve over HTTP")->required();
    app.add_option("--client-data", clientFolder, "The client's writable folder, which receives res_server")
        ->required();
    // Returns from main by itself on --help or a missing option, so the code below has all three
    // paths.
    CLI11_PARSE(app, argc, argv);

    try {
        standin::Standin server(folders, standin::Standin::webPortLeftIn(clientFolder));
        if (!server.writeAddresses(clientFolder)) throw std::runtime_error("cannot write to " + clientFolder);
        std::cout << "The stand-in serves " << server.web().url() << " - type help for its commands."
                  << std::endl;
        // Doesn't return; an exception from the loop ends in the handler below.
        run(server);
    } catch (const std::exception& error) {
        std::cerr << "tilerealm-standin: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
