// Builds the packaged and the served resource tree from assets/ and the installed art.
#include <cstdio>

#include "baker/core/bakery.h"
#include "baker/interface_steps.h"
#include "baker/world/world_step.h"

namespace {

// A step may use the outputs of those before it.
void runSteps(baker::Bakery& bakery) {
    baker::runInterfaceSteps(bakery);
    bakery.runStep("world", baker::addWorldJobs);
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3) {
        std::fputs("usage: tilerealm-baker PROJECT_FOLDER BUILD_FOLDER\n", stderr);
        return 2;
    }
    baker::Bakery bakery(std::filesystem::absolute(argv[1]), std::filesystem::absolute(argv[2]));
    runSteps(bakery);
    bakery.finish();
    for (const std::string& error : bakery.errors()) std::fprintf(stderr, "%s\n", error.c_str());
    return bakery.errors().empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
