/*
 * Installs itself as the observer of problem reports and turns those that match no tolerate()
 * entry into test failures. Required entries are settled as reports arrive and checked at
 * destruction, so tolerate() has to run before the report it is meant for. The mutex guards the
 * lists that tolerate() and observe() share.
 */
#include "support/problem_watch.h"

#include <gtest/gtest.h>

#include "base/text.h"

namespace harness {
namespace {

const char* nameOf(base::Problem problem) {
    switch (problem) {
        case base::Problem::MissingFile:
            return "missing file";
        case base::Problem::BadFile:
            return "bad file";
        case base::Problem::MissingWidget:
            return "missing widget";
        case base::Problem::MissingString:
            return "missing string";
        case base::Problem::BadFormat:
            return "bad format";
    }
    return "problem";
}

}  // namespace

ProblemWatch::ProblemWatch() {
    base::setProblemObserver(
        [this](base::Problem problem, std::string_view what) { observe(problem, what); });
}

ProblemWatch::~ProblemWatch() {
    // Taken out first, since the observer holds `this`.
    base::setProblemObserver({});
    for (const Tolerated& entry : tolerated_) {
        if (entry.outstanding)
            ADD_FAILURE() << "Expected but not reported: " << nameOf(entry.problem) << " " << entry.part;
    }
}

void ProblemWatch::tolerate(base::Problem problem, std::string_view part, bool required) {
    const std::lock_guard lock(mutex_);
    tolerated_.push_back({problem, std::string(part), required});
}

void ProblemWatch::observe(base::Problem problem, std::string_view what) {
    const std::lock_guard lock(mutex_);
    bool tolerated = false;
    // There is no early exit: one report settles all the entries it matches.
    for (Tolerated& entry : tolerated_) {
        if (entry.problem != problem || !base::contains(what, entry.part)) continue;
        entry.outstanding = false;
        tolerated = true;
    }
    // The same text fails only once, even if it comes again as another kind of problem.
    if (!tolerated && failed_.emplace(what).second)
        ADD_FAILURE() << "Unexpected " << nameOf(problem) << ": " << what;
}

}  // namespace harness
