// Runs every fuzzer's seeds and committed corpus once, with any compiler. A fault ends the process.

#include <gtest/gtest.h>

#include "base/files.h"
#include "fuzz/targets/target.h"
#include "support/driver.h"

namespace {

namespace fs = std::filesystem;

class Fuzzer : public testing::TestWithParam<std::string> {};

TEST_P(Fuzzer, SurvivesItsSeedsAndCorpus) {
    const fs::path folder = harness::buildFolder() + "fuzz-corpus/" + GetParam();
    // The set sorts the files, as a directory has no fixed order. A missing folder throws here.
    const std::set<fs::path> files{fs::directory_iterator(folder), fs::directory_iterator()};
    ASSERT_FALSE(files.empty());

    // One target takes all the inputs, so state it keeps carries over from one to the next.
    const auto target = fuzz::makeTarget(GetParam());
    for (const auto& file : files) {
        // endl flushes, so the last name printed is the file that ended the process.
        std::cout << file.filename().string() << std::endl;
        target->run(base::readFile(file).value());
    }
    for (const auto& seed : target->seeds()) target->run(seed);
}

INSTANTIATE_TEST_SUITE_P(Replay, Fuzzer, testing::ValuesIn(fuzz::targetNames()),
                         [](const auto& test) { return test.param; });

}  // namespace
