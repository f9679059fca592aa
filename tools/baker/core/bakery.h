// Collects the jobs of a bake, runs those that are out of date side by side, and removes stale outputs.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "baker/core/job.h"
#include "baker/core/stamps.h"

namespace baker {

class Bakery {
public:
    using Work = std::function<void(Job&)>;

    Bakery(Path projectFolder, Path buildFolder);

    Path assets() const { return projectFolder_ / "assets"; }
    const Path& buildFolder() const { return buildFolder_; }

    // Calls `addJobs` and runs the jobs it added. They also run again when the baker's own code in core/ or
    // in `codeFolder` changes, so that work on one step does not repeat the others. Failures go to errors().
    void runStep(const std::string& codeFolder, const std::function<void(Bakery&)>& addJobs);

    // `work` runs later, on any thread, unless `recipe` (all that decides the result, apart from the files
    // read through the Job) is as in the last bake, those files are unchanged and its outputs exist. `name`
    // is unique.
    void add(const std::string& name, const std::string& recipe, Work work);
    // Records a failure and lets the step go on, so that one bake reports them all.
    void fail(const std::string& message);

    // What the finished steps have produced, as outputName() gives it.
    const std::map<std::string, std::string>& jobsByOutput() const { return jobsByOutput_; }
    bool has(Tree tree, std::string_view resource) const;

    // Saves the stamps and, if nothing failed, removes the outputs that no job claims any more.
    void finish();
    const std::vector<std::string>& errors() const { return errors_; }
    int jobsRun() const { return jobsRun_; }

private:
    struct Pending {
        std::string name;
        Work work;
        Stamp stamp;
        std::string error;
    };

    std::string codeHash(const std::string& folder) const;
    bool isCurrent(const Stamp& stamp) const;
    void run(Pending& pending) const;
    void runPending();
    void record(const std::string& name, const Stamp& stamp);

    Path projectFolder_;
    Path buildFolder_;
    std::string stepHash_;
    Stamps previous_;
    Stamps current_;
    std::set<std::string> names_;
    std::vector<Pending> pending_;
    std::map<std::string, std::string> jobsByOutput_;
    std::vector<std::string> errors_;
    int jobsRun_ = 0;
};

}  // namespace baker
