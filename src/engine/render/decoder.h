// Internal: the thread that reads and decodes pictures, one after another.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "engine/render/texture.h"

namespace engine {

class Decoder {
public:
    struct Job {
        explicit Job(std::string path);
        ~Job();

        const std::string file;
        std::unique_ptr<Texture::Pixels> pixels;  // null on failure; the worker's until `done`
        std::atomic<bool> done = false;
    };

    // Null when the file cannot be read or is no picture.
    static std::unique_ptr<Texture::Pixels> decodeFile(const std::string& file);

    // A file that is still waiting shares its job.
    Ref<Job> request(const std::string& file);
    void waitUntilIdle();
    // Drops the waiting jobs and ends the thread. A later request starts it again.
    void stop();

private:
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Ref<Job>> jobs_;  // the first is being decoded
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
