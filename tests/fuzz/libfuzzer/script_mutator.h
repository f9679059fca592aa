// Changes a script so that it stays one: libFuzzer's own mutations would mostly break the line they hit.
#pragma once

#include <random>

#include "activity/script/script_routes.h"
#include "support/script.h"

namespace fuzz {

class ScriptMutator {
public:
    // libFuzzer's mutation, which knows the dictionary and what the program has compared lately.
    using MutateBytes = void (*)(std::string& bytes, size_t maxSize);

    // A script's event takes one of `scriptRoutes`, since their modules are seldom met by chance.
    ScriptMutator(unsigned seed, std::vector<int> messageIds, std::vector<ScriptRouteKey> scriptRoutes,
                  MutateBytes mutateBytes);

    void mutate(harness::Script& script);

private:
    size_t below(size_t bound) { return random_() % bound; }
    harness::Step newStep();
    void mutateStep(harness::Step& step);
    void takeARoute(harness::Step& event);
    void mutateNumber(int& number);
    void mutateBody(std::string& body);
    void mutateRecord(std::string& record);
    void saturate(std::string& record);
    void mutateDecimal(std::string& text);

    std::mt19937 random_;
    std::vector<int> messageIds_;
    std::vector<ScriptRouteKey> scriptRoutes_;
    MutateBytes mutateBytes_;
};

}  // namespace fuzz
