/*
 * Brings the build folder up to date with as little work as possible. Within a step, add() either
 * carries over the stamp of a job that is still current or queues the job; the queue then runs on
 * several threads, and the results are recorded on the calling thread after all have joined.
 * finish() has to come after the last step, because it treats earlier outputs that no job has
 * claimed by then as stale.
 */
#include "baker/core/bakery.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "baker/core/error.h"

namespace baker {
namespace {

constexpr const char* kStampFile = "baker.stamps";
// Stamp under which leftover outputs are carried to the next bake, whose finish() finds them among
// the previous ones.
constexpr const char* kUnclaimed = "(unclaimed)";

// Kept in the stamps and compared in the next bake. A hash that came out differently there would
// only make the job run again.
std::string hashOf(const std::string& text) {
    return std::to_string(std::hash<std::string>{}(text));
}

}  // namespace

Bakery::Bakery(Path projectFolder, Path buildFolder)
    : projectFolder_(std::move(projectFolder)),
      buildFolder_(std::move(buildFolder)),
      previous_(loadStamps(buildFolder_ / kStampFile)) {}

void Bakery::runStep(const std::string& codeFolder, const std::function<void(Bakery&)>& addJobs) {
    // Set before addJobs is called, because add() mixes it into the recipe hash of each job.
    stepHash_ = codeHash("core") + codeHash(codeFolder);
    try {
        addJobs(*this);
    } catch (const std::exception& error) {
        // Jobs added before the exception stay queued and still run below.
        fail(error.what());
    }
    runPending();
}

void Bakery::add(const std::string& name, const std::string& recipe, Work work) {
    if (!names_.insert(name).second) return fail("two jobs are named " + name);
    const std::string recipeHash = hashOf(stepHash_ + recipe);
    const auto last = previous_.find(name);
    // The file checks come last, so they are skipped when the recipe alone has changed.
    if (last != previous_.end() && last->second.recipeHash == recipeHash && isCurrent(last->second)) {
        record(name, last->second);
    } else {
        pending_.push_back({.name = name, .work = std::move(work), .stamp = {.recipeHash = recipeHash}});
    }
}

void Bakery::fail(const std::string& message) {
    if (std::ranges::find(errors_, message) == errors_.end()) errors_.push_back(message);
}

// Outputs of a job queued in the running step are unknown until the queue has run; those carried
// over count at once.
bool Bakery::has(Tree tree, std::string_view resource) const {
    return jobsByOutput_.contains(outputName(tree, resource));
}

void Bakery::finish() {
    for (const auto& [name, stamp] : previous_) {
        for (const std::string& output : stamp.outputs) {
            if (jobsByOutput_.contains(output)) continue;
            // With no errors the leftovers are deleted; after any error they are kept and
            // remembered.
            if (errors_.empty()) {
                std::filesystem::remove(buildFolder_ / output);
            } else {
                // A failed step may not have added all its jobs, so the next good bake decides.
                current_[kUnclaimed].outputs.insert(output);
            }
        }
    }
    // Both folders exist afterwards, even if no job wrote to them.
    for (Tree tree : {Tree::Packaged, Tree::Served}) {
        std::filesystem::create_directories(buildFolder_ / outputName(tree, ""));
    }
    saveStamps(buildFolder_ / kStampFile, current_);
}

std::string Bakery::codeHash(const std::string& folder) const {
    std::string code;
    // filesBelow() sorts, so the same code gives the same hash in each bake.
    for (const Path& file : filesBelow(projectFolder_ / "tools/baker" / folder)) code += readFile(file);
    return hashOf(code);
}

bool Bakery::isCurrent(const Stamp& stamp) const {
    const auto unchanged = [](const auto& input) { return fileVersion(input.first) == input.second; };
    const auto exists = [&](const std::string& output) {
        return std::filesystem::exists(buildFolder_ / output);
    };
    return std::ranges::all_of(stamp.inputVersions, unchanged) && std::ranges::all_of(stamp.outputs, exists);
}

void Bakery::run(Pending& pending) const {
    // Declared outside the try block, so that inputs and outputs noted before a failure still
    // reach the stamp.
    Job job(buildFolder_);
    try {
        pending.work(job);
    } catch (const std::exception& error) {
        pending.error = error.what();
        // Recipe hashes consist of digits, so this word matches none and the job runs again next
        // time.
        pending.stamp.recipeHash = "failed";
    }
    pending.stamp.inputVersions = job.inputVersions();
    pending.stamp.outputs = job.outputs();
}

void Bakery::runPending() {
    // Each worker draws the next index, so no job runs twice. A worker changes only the Pending it
    // drew, and the list keeps its size until all have joined.
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < pending_.size(); i = next++) run(pending_[i]);
    };
    // hardware_concurrency() may return 0, hence the lower bound of one. Three jobs on eight cores
    // get three threads, and an empty queue gets none.
    const size_t count = std::min<size_t>(pending_.size(), std::max(1U, std::thread::hardware_concurrency()));
    std::vector<std::thread> workers;
    while (workers.size() < count) workers.emplace_back(work);
    for (std::thread& worker : workers) worker.join();

    // Goes by the order of adding, so errors do not depend on which thread ended first.
    for (const Pending& pending : pending_) {
        if (!pending.error.empty()) fail(pending.error);
        record(pending.name, pending.stamp);
    }
    jobsRun_ += int(pending_.size());
    pending_.clear();
}

void Bakery::record(const std::string& name, const Stamp& stamp) {
    current_[name] = stamp;
    for (const std::string& output : stamp.outputs) {
        // emplace() keeps the first owner when the output is already claimed, and that owner is
        // named in the message.
        const auto [owner, isNew] = jobsByOutput_.emplace(output, name);
        if (isNew) continue;
        fail(output + " is made by both '" + owner->second + "' and '" + name + "'");
        // Either may have written last, so whichever remains must write it again.
        current_[name].recipeHash = current_[owner->second].recipeHash = "failed";
    }
}

}  // namespace baker
