// Turns the reports of missing and faulty resources into test failures, for as long as it lives.
#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "base/log.h"

namespace harness {

class ProblemWatch {
public:
    ProblemWatch();
    ~ProblemWatch();

    // Lets through the reports of this kind that contain `part`. One that is `required` must come.
    void tolerate(base::Problem problem, std::string_view part, bool required);

private:
    struct Tolerated {
        base::Problem problem;
        std::string part;
        bool outstanding;
    };

    void observe(base::Problem problem, std::string_view what);

    std::mutex mutex_;
    std::vector<Tolerated> tolerated_;
    std::set<std::string> failed_;
};

}  // namespace harness
