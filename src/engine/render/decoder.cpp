/*
 * Decodes picture files on one worker thread in the order they were requested, and hands each
 * result back through a shared job. The mutex guards the queue and the stop flag, but is released
 * while a file is read.
 */
#include "engine/render/decoder.h"

#include "base/files.h"
#include "engine/render/pixels.h"

namespace engine {

Decoder::Job::Job(std::string path) : file(std::move(path)) {}

// Defined here because deleting the pixels needs their complete type.
Decoder::Job::~Job() = default;

std::unique_ptr<Texture::Pixels> Decoder::decodeFile(const std::string& file) {
    auto bytes = base::readFile(file);
    return bytes ? Texture::Pixels::fromFile(file, std::move(*bytes)) : nullptr;
}

Ref<Decoder::Job> Decoder::request(const std::string& file) {
    const std::lock_guard lock(mutex_);
    if (const auto same = std::ranges::find(jobs_, file, &Job::file); same != jobs_.end()) return *same;
    if (!thread_.joinable()) thread_ = std::thread(&Decoder::work, this);
    changed_.notify_all();
    return jobs_.emplace_back(std::make_shared<Job>(file));
}

void Decoder::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty(); });
}

void Decoder::stop() {
    if (!thread_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
    jobs_.clear();
    stopping_ = false;
}

void Decoder::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        // The job stays in the queue while it is decoded, so requests can still share it and
        // waitUntilIdle() keeps waiting.
        const Ref<Job> job = jobs_.front();
        lock.unlock();
        job->pixels = decodeFile(job->file);
        lock.lock();
        jobs_.pop_front();
        // Set after the pixels, so whoever sees it may read them.
        job->done = true;
        changed_.notify_all();
    }
}

}  // namespace engine
