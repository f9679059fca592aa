// The fuzzers' entry points. libFuzzer drives them, and an ordinary test replays their corpus.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// At most one lives in a process, since most of them start the client.
class Target {
public:
    Target();
    virtual ~Target();

    // Must survive any bytes. What would be wrong without crashing is stated with require().
    virtual void run(std::string_view input) = 0;
    // Inputs to start from that can be made from the program and its baked resources.
    virtual std::vector<std::string> seeds() { return {}; }
};

// Each has a folder of its name in corpus/, and a dictionary.
std::vector<std::string> targetNames();
// Null for an unknown name.
std::unique_ptr<Target> makeTarget(std::string_view name);

std::unique_ptr<Target> makeFrameTarget();
std::unique_ptr<Target> makeMessageTarget();
std::unique_ptr<Target> makeMarkupTarget();
std::unique_ptr<Target> makePatchTarget();
std::unique_ptr<Target> makeFileTarget();

// The ids in the connection's handler table.
std::vector<int> registeredIds();

// Aborts, which is how a fuzzer learns of a fault.
void require(bool condition, const char* what);
// Without the flush to disk that makes the client's own writing slow.
void writeScratchFile(const std::string& path, std::string_view content);

}  // namespace fuzz
