// libFuzzer's side of the entry points. TILEREALM_FUZZ names the target, because the jobs inherit it.
// With TILEREALM_SEEDS set to a folder, the program only writes the target's seeds there.

#include "fuzz/libfuzzer/script_mutator.h"
#include "fuzz/targets/target.h"

extern "C" {
size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);
}

namespace {

fuzz::Target* target = nullptr;
bool takesScripts = false;

std::string_view viewOf(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

size_t copyOut(std::string_view bytes, uint8_t* data, size_t maxSize) {
    return bytes.copy(reinterpret_cast<char*>(data), maxSize);
}

void mutateBytes(std::string& bytes, size_t maxSize) {
    const size_t size = bytes.size();
    bytes.resize(maxSize);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(bytes.data()), size, maxSize));
}

void writeSeeds(const char* folder) {
    int count = 0;
    for (const auto& seed : target->seeds())
        fuzz::writeScratchFile(fmt::format("{}/seed-{}", folder, ++count), seed);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // The window library would otherwise swallow Ctrl-C.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    const char* name = std::getenv("TILEREALM_FUZZ");
    target = fuzz::makeTarget(name ? name : "").release();
    if (!target) {
        fmt::print(stderr, "Set TILEREALM_FUZZ to one of: {}\n", fmt::join(fuzz::targetNames(), ", "));
        std::exit(EXIT_FAILURE);
    }
    std::atexit([] { delete target; });
    takesScripts = std::string_view(name) == "messages";
    if (const char* folder = std::getenv("TILEREALM_SEEDS")) {
        writeSeeds(folder);
        std::exit(EXIT_SUCCESS);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    target->run(viewOf(data, size));
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    if (!takesScripts) return LLVMFuzzerMutate(data, size, maxSize);
    auto script = harness::parseScript(viewOf(data, size));
    fuzz::ScriptMutator(seed, fuzz::registeredIds(), scriptRouteKeys(), mutateBytes).mutate(script);
    return copyOut(harness::writeScript(script), data, maxSize);
}

// The start of one input and the end of another. For scripts, that brings one feature's messages to another's
// open window.
extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t* first, size_t firstSize, const uint8_t* second,
                                            size_t secondSize, uint8_t* out, size_t maxSize, unsigned seed) {
    std::minstd_rand random(seed);
    std::string joined(viewOf(first, random() % (firstSize + 1)));
    if (takesScripts) joined += '\n';
    joined += viewOf(second, secondSize).substr(random() % (secondSize + 1));
    return copyOut(joined, out, maxSize);
}
