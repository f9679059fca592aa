// Changes a script so that it stays one: libFuzzer's own mutations would mostly break the line they hit.
#pragma once

#include <random>

#include "support/script.h"

namespace fuzz {

class ScriptMutator {
public:
    // libFuzzer's mutation, which knows the dictionary and what the program has compared lately.
    using MutateBytes = void (*)(std::string& bytes, size_t maxSize);

    ScriptMutator(unsigned seed, std::vector<int> messageIds, MutateBytes mutateBytes);

    void mutate(harness::Script& script);

private:
    size_t below(size_t bound) { return random_() % bound; }
    harness::Step newStep();
    void mutateStep(harness::Step& step);
    void mutateNumber(int& number);
    void mutateBody(std::string& body);
    void mutateRecord(std::string& record);
    void saturate(std::string& record);
    void mutateDecimal(std::string& text);

    std::mt19937 random_;
    std::vector<int> messageIds_;
    MutateBytes mutateBytes_;
};

}  // namespace fuzz
